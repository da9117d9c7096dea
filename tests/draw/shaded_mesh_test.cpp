/*
 * Compares a ShadedMesh drawn in one call with the same triangles drawn one by one, by their PNG,
 * listing, SVG and PDF outputs. RandomMesh builds a scene from a seed, drawWay draws it through
 * shadedMesh or through drawEach, which serves as the reference, and outputsOf turns a surface
 * into strings to compare. Both ways have to share one scene and make the same calls around it, or
 * the outputs differ for reasons that have nothing to do with the mesh. The last tests pin the
 * triangles that a mesh refuses, the listing of a record without a mesh, and planeThroughPoints.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/screen_plane.h"
#include "engine/base/shaded_mesh.h"
#include "engine/base/stream.h"
#include "engine/base/transformable_gradient.h"
#include "engine/draw/list/listing.h"
#include "engine/draw/list/object_store.h"
#include "engine/draw/list/record_buffer.h"

namespace qlx {
namespace {

using Light = ShadedMesh::Light;

constexpr Color kWhite = 0xFFFFFF;

/// From red at 0 to blue at 10, in steps at 2, 5 and 8.
class Steps final : public TransformableGradient {
public:
    DoubleArray getValues() const override { return values_; }
    Color getColor(double value) const override {
        // A bound belongs to the step above it: 1.9 is red and 2 is 0xC04000. Values outside 0 to
        // 10 take the colour of the nearest end, which matters as RandomMesh makes values from -1
        // to 11.
        return value < 2 ? 0xFF0000 : value < 5 ? 0xC04000 : value < 8 ? 0x4080C0 : 0x0000FF;
    }
    bool isSmooth() const override { return false; }

private:
    std::vector<double> values_{0, 2, 5, 8, 10};
};

/// A grid of corners over a picture of 60 x 40 with random values and brightness, and its triangles in a random
/// order, lit in every way, most coloured by plane and some in colours of their own.
struct RandomMesh {
    explicit RandomMesh(unsigned seed, bool ownBrightness) : random(seed) {
        constexpr int kColumns = 13;
        constexpr int kRows = 9;
        auto shared = makeRef<MeshCorners>();
        // Without brightness at the corners the mesh refuses triangles lit by Light::kFront, as
        // RefusesCornersThatItDoesNotHave shows, and the scene would lose a good part of its
        // triangles.
        shared->lit = true;
        // Corners stand 5 apart and move by at most 1.5, so neighbours in a row keep their order
        // and stay at least 2 apart in x. Those at the rim may fall outside the picture.
        std::uniform_real_distribution<double> jitter(-1.5, 1.5), value(-1, 11), light(0.2, 1.4);
        for (int j = 0; j < kRows; ++j) {
            for (int i = 0; i < kColumns; ++i) {
                // Elements in braces are evaluated from left to right, so the random numbers go to
                // x, y, value and the two brightnesses in a fixed order. In the parentheses of a
                // function call that order would be open.
                shared->corners.push_back(
                    {i * 5.0 + jitter(random), j * 5.0 + jitter(random), value(random), light(random), light(random)});
            }
        }
        corners = shared;
        mesh = makeRef<ShadedMesh>(corners, ownBrightness);
        std::vector<std::array<std::uint32_t, 3>> triangles;
        for (std::uint32_t j = 0; j + 1 < kRows; ++j) {
            for (std::uint32_t i = 0; i + 1 < kColumns; ++i) {
                // Corners are numbered row by row. In the cell i = 1, j = 0, `at` is 1 and the two
                // triangles are {1, 14, 15} and {1, 15, 2}, which share the diagonal from 1 to 15.
                // The 12 x 8 cells give 192 triangles.
                const std::uint32_t at = j * kColumns + i;
                triangles.push_back({at, at + kColumns, at + kColumns + 1});
                triangles.push_back({at, at + kColumns + 1, at + 1});
            }
        }
        std::shuffle(triangles.begin(), triangles.end(), random);
        for (const auto& triangle : triangles) add(triangle, ownBrightness);
    }

    void add(const std::array<std::uint32_t, 3>& triangle, bool ownBrightness) {
        const unsigned kind = random() % 8;
        // Two kinds in eight get a colour of their own; the other six are coloured by plane.
        const Color color = kind == 0 ? 0x40A000 : kind == 1 ? 0x80FF8000 : ShadedMesh::kByPlane;
        // Ten levels from 0.3 to 1.2. Light::kOwn needs a mesh made with ownBrightness true, which
        // is why the constructor passes the same flag to both.
        if (ownBrightness) return mesh->add(triangle, color, Light::kOwn, 0.3 + 0.1 * (random() % 10));
        // kFront stands twice, so it comes up for about half of the triangles, and kBack and kFull
        // for a quarter each.
        const Light light[] = {Light::kFront, Light::kBack, Light::kFull, Light::kFront};
        mesh->add(triangle, color, light[random() % 4]);
    }

    std::mt19937 random;
    Ref<const MeshCorners> corners;
    Ref<ShadedMesh> mesh;
};

/// Draws the triangles one by one, as a mesh stands for them.
void drawEach(DrawArea& area, const ShadedMesh& mesh, Color zColor) {
    const std::vector<MeshCorner>& corners = mesh.corners().corners;
    for (std::size_t index = 0; index < mesh.size(); ++index) {
        const auto& [corner, color] = mesh.triangle(index);
        if (mesh.isByPlane(index)) {
            // The plane gives the value at a pixel as a * x + b * y + c. The call defines zColor
            // anew under the same word, so it has to come right before the triangle that it
            // colours, and the definition of the last such triangle is the one that stays.
            const ScreenPlane plane = planeThroughPoints(mesh.planePoints(index));
            area.brightnessColor(zColor, plane.a, plane.b, plane.c, 1);
        }
        const auto [b0, b1, b2] = mesh.brightness(index);
        const MeshCorner &p0 = corners[corner[0]], &p1 = corners[corner[1]], &p2 = corners[corner[2]];
        area.gouraudTriangle(p0.x, p0.y, b0, p1.x, p1.y, b1, p2.x, p2.y, b2, mesh.isByPlane(index) ? zColor : color);
    }
}

/// Every output of a surface, with what differs between two equal drawings (serial numbers, dates) taken out.
std::vector<std::string> outputsOf(DrawArea& area) {
    const auto text = [](MemBlock block) { return std::string(block.begin(), block.end()); };
    // The first alternative takes lower-case letters followed by digits, so a name like p12
    // becomes #. The other two take the dates of the PDF up to their closing bracket.
    const std::regex serials("[a-z]+[0-9]+|/CreationDate *\\([^)]*\\)|/ModDate *\\([^)]*\\)");
    // Each output is taken before the next, which may reuse its memory.
    std::vector<std::string> outputs{text(area.outPNG()), text(area.outAGF())};
    // The order is PNG, listing, SVG, PDF. The names in the first test and the index 1 in
    // withoutSymbolIds depend on it.
    outputs.push_back(std::regex_replace(text(area.outSVG()), serials, "#"));
    outputs.push_back(std::regex_replace(text(area.outPDF()), serials, "#"));
    return outputs;
}

enum class Drawing { kEach, kMesh };

/// Draws the mesh one way or the other.
void drawWay(DrawArea& area, const RandomMesh& scene, Drawing drawing, Color zColor) {
    if (drawing == Drawing::kMesh) {
        area.shadedMesh(scene.mesh, zColor);
    } else {
        drawEach(area, *scene.mesh, zColor);
    }
}

/// The listing's serial numbers of symbols taken out as well.
std::vector<std::string> withoutSymbolIds(std::vector<std::string> outputs) {
    // DefineSymbol(12 becomes DefineSymbol(#, so the kind of each record is still compared and
    // just the number is not. The showings that put one surface into another go through this.
    const std::regex ids("(DefineSymbol|EndDefineSymbol|MergeWithRotation|MergeWithScaling)\\([0-9]+");
    outputs[1] = std::regex_replace(outputs[1], ids, "$1(#");
    return outputs;
}

/// Draws a mesh into a new surface, one way or the other, between other drawings that use its colour.
Ref<DrawArea> drawMesh(const RandomMesh& scene, Drawing drawing, const char* options, bool superPixels) {
    Ref<DrawArea> area = DrawArea::create();
    area->setOutputOptions(options);
    area->setSize(60, 40, kWhite);
    // The colour has to be the first dynamic one of the new surface:
    // KeepsTheLastDefinitionOfItsColourWhenTheDrawingIsDiscarded counts on its word being
    // 0xFFFE0000.
    const Color zColor = area->transformableZColor(std::make_unique<Steps>());
    area->rect(2, 2, 20, 20, kWhite, 0x00C0C0);
    if (superPixels) area->beginSuperPixelMode();
    drawWay(*area, scene, drawing, zColor);
    if (superPixels) area->commitSuperPixels();
    // What comes after sees the colour as the last triangle defined it.
    area->rect(40, 25, 58, 38, kWhite, zColor);
    return area;
}

TEST(ShadedMesh, DrawsWhatItsTrianglesDrawnOneByOneDraw) {
    for (const unsigned seed : {1U, 2U, 3U}) {
        for (const bool ownBrightness : {false, true}) {
            const RandomMesh scene(seed, ownBrightness);
            // The scene adds 192 triangles. If the mesh refused 42 or more of them, both ways
            // would draw the same poor picture and agree without proving much.
            ASSERT_GT(scene.mesh->size(), 150U);
            for (const char* options : {"", "dpi=144"}) {
                for (const bool superPixels : {false, true}) {
                    const Ref<DrawArea> each = drawMesh(scene, Drawing::kEach, options, superPixels);
                    const Ref<DrawArea> mesh = drawMesh(scene, Drawing::kMesh, options, superPixels);
                    const std::vector<std::string> expected = outputsOf(*each);
                    const std::vector<std::string> outputs = outputsOf(*mesh);
                    const char* names[] = {"PNG", "listing", "SVG", "PDF"};
                    for (std::size_t k = 0; k < expected.size(); ++k) {
                        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both outputs in
                        // full when they differ.
                        EXPECT_TRUE(outputs[k] == expected[k])
                            << names[k] << " seed " << seed << " own brightness " << ownBrightness << " '" << options
                            << "' super pixels " << superPixels;
                    }
                }
            }
        }
    }
}

/// A mesh drawn where its colour is another surface's, or where the drawing is taken back and drawn again, or drawn
/// twice and shown by another surface: the outputs of the surface that shows it.
using Showing = std::vector<std::string> (*)(const RandomMesh&, Drawing);

std::vector<std::string> inASubArea(const RandomMesh& scene, Drawing drawing) {
    const Ref<DrawArea> area = DrawArea::create();
    area->setSize(60, 40, kWhite);
    const Color zColor = area->transformableZColor(std::make_unique<Steps>());
    const Ref<DrawArea> sub = area->createSubDrawArea(60, 40);
    // The mesh goes into the sub-area while its colour is defined in the parent, so the
    // definitions made on the way have to reach the parent, where the rectangle below uses the
    // colour.
    drawWay(*sub, scene, drawing, zColor);
    sub->commitToParent(0, 0, 0);
    area->rect(40, 25, 58, 38, kWhite, zColor);
    return withoutSymbolIds(outputsOf(*area));
}

std::vector<std::string> inADynamicLayer(const RandomMesh& scene, Drawing drawing) {
    const Ref<DrawArea> area = DrawArea::create();
    area->setSize(60, 40, kWhite);
    const Color zColor = area->transformableZColor(std::make_unique<Steps>());
    area->initDynamicLayer();
    drawWay(*area, scene, drawing, zColor);
    // Renders the layer while the mesh is in it, so that the mesh has really been drawn before it
    // is taken back.
    area->getPixels();
    area->removeDynamicLayer();
    area->rect(40, 25, 58, 38, kWhite, zColor);
    std::vector<std::string> outputs = outputsOf(*area);
    drawWay(*area, scene, drawing, zColor);
    const std::vector<std::string> again = outputsOf(*area);
    // Eight outputs in all: 0 to 3 show the surface after the layer is gone, 4 to 7 after the mesh
    // is drawn again.
    outputs.insert(outputs.end(), again.begin(), again.end());
    return outputs;
}

std::vector<std::string> shownTwice(const RandomMesh& scene, Drawing drawing) {
    const Ref<DrawArea> inner = DrawArea::create();
    inner->setSize(60, 40, kWhite);
    const Color zColor = inner->transformableZColor(std::make_unique<Steps>());
    drawWay(*inner, scene, drawing, zColor);
    inner->beginSuperPixelMode();
    drawWay(*inner, scene, drawing, zColor);
    inner->commitSuperPixels();
    const Ref<DrawArea> outer = DrawArea::create();
    outer->setSize(130, 50, kWhite);
    inner->clone(outer.get(), 0, 0, 7);
    // This copy goes 65 to the right of the first, more than the width of 60, so the two do not
    // overlap. Unlike the first, it is given a size.
    inner->clone(outer.get(), 65, 5, 7, 60, 40);
    return withoutSymbolIds(outputsOf(*outer));
}

TEST(ShadedMesh, DrawsTheSameWhereverItIsShown) {
    const std::pair<const char*, Showing> showings[] = {
        {"in a sub-area", inASubArea}, {"in a dynamic layer", inADynamicLayer}, {"shown twice", shownTwice}};
    unsigned seed = 5;
    for (const auto& [name, show] : showings) {
        // Seeds 5, 6 and 7 go to the three showings in turn, so the dynamic layer, with seed 6, is
        // the one whose triangles have their own brightness.
        const RandomMesh scene(seed, seed % 2 == 0);
        ++seed;
        const std::vector<std::string> expected = show(scene, Drawing::kEach);
        const std::vector<std::string> outputs = show(scene, Drawing::kMesh);
        ASSERT_EQ(outputs.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(outputs[k] == expected[k]) << name << " " << k;
    }
}

TEST(ShadedMesh, DrawsTheSameOnTwoThreadsThatShowItAtOnce) {
    const RandomMesh scene(8, false);
    const Ref<DrawArea> inner = DrawArea::create();
    inner->setSize(60, 40, kWhite);
    inner->shadedMesh(scene.mesh, inner->transformableZColor(std::make_unique<Steps>()));
    // Each call makes an outer surface of its own, so what the two threads share is inner with its
    // mesh.
    const auto show = [&](const char* options) {
        const Ref<DrawArea> outer = DrawArea::create();
        outer->setSize(70, 50, kWhite);
        outer->setOutputOptions(options);
        inner->clone(outer.get(), 5, 5, 7);
        return outputsOf(*outer);
    };
    const std::vector<std::string> expected[] = {show(""), show("dpi=192")};
    // One element for each thread, so neither needs a lock; the sum is read after both have been
    // joined.
    int mismatches[2] = {};
    const auto work = [&](int thread) {
        for (int round = 0; round < 20; ++round)
            mismatches[thread] += show(round % 2 ? "dpi=192" : "") != expected[round % 2];
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();
    EXPECT_EQ(mismatches[0] + mismatches[1], 0);
}

// The rectangle is the one thing drawn after the discard, so the pixels show which definition of
// the colour outlived the drawing.
TEST(ShadedMesh, KeepsTheLastDefinitionOfItsColourWhenTheDrawingIsDiscarded) {
    const RandomMesh scene(4, false);
    std::vector<std::vector<int>> pixels;
    for (const Drawing drawing : {Drawing::kEach, Drawing::kMesh}) {
        const Ref<DrawArea> area = drawMesh(scene, drawing, "", false);
        area->getPixels();
        area->discardDrawing();
        area->setSize(60, 40, kWhite);
        const Color zColor = 0xFFFE0000;  // the first dynamic colour, which the mesh was drawn in
        area->rect(5, 5, 50, 30, kWhite, zColor);
        pixels.push_back(area->getPixels().toVector());
    }
    EXPECT_TRUE(pixels[0] == pixels[1]);
}

TEST(ShadedMesh, RefusesCornersThatItDoesNotHave) {
    auto corners = makeRef<MeshCorners>();
    corners->corners.resize(3);
    const auto mesh = makeRef<ShadedMesh>(corners, false);
    mesh->add({0, 1, 2}, 0x102030, Light::kFull);
    // Three corners have the indices 0 to 2, so 3 is one too many. A refused triangle is dropped
    // without an exception, and the size at the end counts just the first one.
    mesh->add({0, 1, 3}, 0x102030, Light::kFull);
    mesh->add({0, 1, 2}, 0x102030, Light::kFront);  // the corners have no brightness
    mesh->add({0, 1, 2}, 0x102030, Light::kOwn);    // nor the triangles
    EXPECT_EQ(mesh->size(), 1U);
}

TEST(ShadedMesh, ARecordThatNamesNoMeshIsOfAnUnknownOpcode) {
    RecordBuffer records;
    records.write<Opcode::kShadedMesh>(7, 0, 5, Color(0xFFFE0000), Color(0xFFFE0001), 2.0, 0.5);
    records.write<Opcode::kSetBgColor>(Color(0x0000FF));
    ostrstream out;
    listRecords(records.words(), ObjectStore(), out);
    // The 36 bytes are those after the opcode: three integers, two colours and two doubles, 12 + 8
    // + 16. The whole text is compared, so the record behind it must add nothing.
    EXPECT_EQ(out.str(), "/* Unknown OpCode 25, skipping 36 bytes*/\n");
}

TEST(ScreenPlane, PassesThroughThreePointsAndOpensOneSeenEdgeOn) {
    // From 1 to 5 over 2 in x is a slope of 2, and from 1 to 9 over 4 in y is 2 as well; c is the
    // value at the origin.
    const ScreenPlane tilted = planeThroughPoints({{{0, 0, 1}, {2, 0, 5}, {0, 4, 9}}});
    EXPECT_DOUBLE_EQ(tilted.a, 2);
    EXPECT_DOUBLE_EQ(tilted.b, 2);
    EXPECT_DOUBLE_EQ(tilted.c, 1);
    // On the line x = y the points are moved 0.2 apart along x, which leaves the quantity that of y.
    const ScreenPlane edgeOn = planeThroughPoints({{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}});
    EXPECT_DOUBLE_EQ(edgeOn.a, 0);
    EXPECT_DOUBLE_EQ(edgeOn.b, 1);
    EXPECT_DOUBLE_EQ(edgeOn.c, 0);
    // Three points in one place give no slope, so the plane is level at 6, the mean of 3, 6 and 9.
    const ScreenPlane point = planeThroughPoints({{{1, 1, 3}, {1, 1, 6}, {1, 1, 9}}});
    EXPECT_TRUE(point.isLevel());
    EXPECT_DOUBLE_EQ(point.c, 6);
}

}  // namespace
}  // namespace qlx
