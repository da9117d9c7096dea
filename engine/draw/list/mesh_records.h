#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/base/prefetch.h"
#include "engine/base/shaded_mesh.h"
#include "engine/draw/list/meta_brushes.h"
#include "engine/draw/list/object_store.h"
#include "engine/draw/list/record_format.h"
#include "engine/draw/list/record_reader.h"

namespace qlx {

/// What a `ShadedMesh` record names: triangles `first` up to `end` of a mesh, and the z colour that those coloured by
/// plane are drawn in, with what its definitions map.
struct MeshRun {
    int first = 0;
    int end = 0;
    Color color = kTransparent;
    ZPlaneMap map;

    /// The run's first and end triangle, within the mesh.
    std::pair<std::size_t, std::size_t> within(const ShadedMesh& mesh) const {
        const std::size_t end = std::min(static_cast<std::size_t>(std::max(this->end, 0)), mesh.size());
        return {std::min(static_cast<std::size_t>(std::max(first, 0)), end), end};
    }
};

/// A `ShadedMesh` record: the mesh it names, the run, and the run's triangles within the mesh.
struct MeshRecord {
    const ShadedMesh& mesh;
    MeshRun run;
    std::size_t first;
    std::size_t end;
};

/// Reads the `ShadedMesh` record at `reader`. None, with nothing read, where it names no mesh of `objects`: such a
/// record is none of this list's.
inline std::optional<MeshRecord> readMeshRecord(RecordReader& reader, const ObjectStore& objects) {
    RecordReader arguments = reader;
    const auto [id, first, end, color, strip, scale, offset] = arguments.read<Opcode::kShadedMesh>();
    const ShadedMesh* mesh = objects.findMesh(uint32_t(id));
    if (!mesh) return std::nullopt;
    reader = std::move(arguments);
    const MeshRun run{first, end, color, {strip, scale, offset}};
    const auto [from, to] = run.within(*mesh);
    return MeshRecord{*mesh, run, from, to};
}

/// Makes again the records that triangles `first` up to `end` of a mesh stand for, and hands each to
/// `sink.template record<opcode>(arguments...)`: for a triangle coloured by plane the definition of its colour, then
/// the triangle, as drawing each triangle on its own would have written them.
template <class Sink>
void forEachMeshRecord(const ShadedMesh& mesh, const MeshRun& run, std::size_t first, std::size_t end, Sink& sink) {
    // The corners of a triangle lie anywhere in the mesh; those of a later one are fetched while this one is made.
    constexpr std::size_t kFetchAhead = 16;
    const std::vector<MeshCorner>& corners = mesh.corners().corners;
    for (std::size_t index = first; index < end; ++index) {
        if (index + kFetchAhead < end) {
            for (const std::uint32_t corner : mesh.triangle(index + kFetchAhead).corners) {
                prefetchSpan(corners[corner], corners[corner]);
            }
        }
        const auto& [corner, color] = mesh.triangle(index);
        Color fill = color;
        if (mesh.isByPlane(index)) {
            const ScreenPlane plane = planeThroughPoints(mesh.planePoints(index));
            const auto [a, b, c, d, e, f] = run.map.transform(plane.a, plane.b, plane.c);
            sink.template record<Opcode::kTransformedColor>(run.color, run.map.strip, a, b, c, d, e, f);
            fill = run.color;
        }
        const auto [b0, b1, b2] = mesh.brightness(index);
        const MeshCorner& p0 = corners[corner[0]];
        const MeshCorner& p1 = corners[corner[1]];
        const MeshCorner& p2 = corners[corner[2]];
        sink.template record<Opcode::kGouraudShadedTriangle>(p0.x, p0.y, b0, p1.x, p1.y, b1, p2.x, p2.y, b2, fill);
    }
}

}  // namespace qlx
