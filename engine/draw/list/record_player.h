#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/draw/list/mesh_records.h"
#include "engine/draw/list/object_store.h"
#include "engine/draw/list/record_reader.h"
#include "engine/raster/draw_bmp.h"
#include "engine/vector/vector_writer.h"

namespace qlx {

/// Turns records into calls on a back end: the bitmap renderer or a vector writer.
///
/// Records that mean the same for both are dispatched here, each naming the two operations that it goes to. Those that
/// need objects, or have no vector form, go to the `playOwnRecord` of the derived replay. A scaled replay is the same
/// code: the reader scales the arguments.
template <class Backend>
class RecordPlayer {
public:
    /// Plays a record that a mesh stands for, given by its arguments, as `playRecord` would play it.
    template <Opcode opcode, class... Args>
    void record(const Args&... args) {
        const auto scaled = reader_.scaled<opcode>(args...);
        if constexpr (opcode == Opcode::kTransformedColor) {
            passGiven<&Bmp::transformedColor, &Vec::transformedColor>(scaled);
        } else {
            static_assert(opcode == Opcode::kGouraudShadedTriangle);
            passGiven<&Bmp::gouraudTriangle, &Vec::gouraudShadedTriangle>(scaled);
        }
    }

protected:
    RecordPlayer(Backend& backend, RecordReader reader) : backend_(backend), reader_(std::move(reader)) {}
    ~RecordPlayer() = default;

    virtual void playOwnRecord(Opcode opcode) = 0;

    /// Plays the reader's current record.
    void playRecord() {
        const Opcode opcode = reader_.opcode();
        if (!layoutOf(opcode)) return skipRecord(kUnknownOpcodeMessage, int(opcode));
        if (definesColor(opcode)) {
            playColor(opcode);
        } else {
            playDrawing(opcode);
        }
        if (reader_.wordsLeft() > 0) skipRecord(kExtraWordsMessage, int(opcode));
    }

    /// Plays the records that a mesh record stands for, as if they stood in its place.
    /// One that names no mesh is not a record of this list's, and is skipped as one of an unknown opcode.
    void playShadedMesh(const ObjectStore& objects) {
        const std::optional<MeshRecord> record = readMeshRecord(reader_, objects);
        if (!record) return skipRecord(kUnknownOpcodeMessage, int(Opcode::kShadedMesh));
        forEachMeshRecord(record->mesh, record->run, record->first, record->end, *this);
    }

    Backend& backend_;
    RecordReader reader_;
    std::vector<DrawBMP::SquareRect> squareRects_;  ///< scratch

private:
    using Bmp = DrawBMP;
    using Vec = VectorWriter;
    static constexpr bool kDrawsPixels = std::is_same_v<Backend, DrawBMP>;

    /// Calls whichever of the two operations is the back end's.
    template <auto bitmapOperation, auto vectorOperation, class... Args>
    void call(const Args&... args) {
        if constexpr (kDrawsPixels) {
            std::invoke(bitmapOperation, backend_, args...);
        } else {
            std::invoke(vectorOperation, backend_, args...);
        }
    }

    /// The same with arguments given as a tuple, in their order.
    template <auto bitmapOperation, auto vectorOperation, class Arguments>
    void passGiven(const Arguments& arguments) {
        std::apply([this](const auto&... args) { this->call<bitmapOperation, vectorOperation>(args...); }, arguments);
    }

    /// The same with the record's arguments.
    template <Opcode opcode, auto bitmapOperation, auto vectorOperation>
    void pass() {
        passGiven<bitmapOperation, vectorOperation>(reader_.read<opcode>());
    }

    void skipRecord(std::string_view problem, int detail) {
        call<&Bmp::logMessage, &Vec::reportError>(reader_.skipRecord(problem, detail).c_str());
    }

    void playDrawing(Opcode opcode) {
        using enum Opcode;
        switch (opcode) {
            case kSetSize: return pass<kSetSize, &Bmp::setSize, &Vec::setSize>();
            case kResize: return pass<kResize, &Bmp::resize, &Vec::resize>();
            case kAffineTransform: return playAffineTransform();
            case kSetClipRect: return pass<kSetClipRect, &Bmp::setClipRect, &Vec::setClipRect>();
            case kSetBgColor: return pass<kSetBgColor, &Bmp::setBgColor, &Vec::setBgColor>();
            case kSetBgRoundedClip: return pass<kSetBgRoundedClip, &Bmp::roundCorners, &Vec::setBgRoundedClip>();
            case kSetBgDropShadow: return pass<kSetBgDropShadow, &Bmp::applyDropShadow, &Vec::setBgDropShadow>();
            case kLine: return pass<kLine, &Bmp::line, &Vec::line>();
            case kPolyLine: return playPath<false>();
            case kMultiLine: return playPath<true>();
            case kRoundedRect: return playRoundedRect();
            case kMultiRoundedRect: return playMultiRoundedRect();
            case kPolygon: return playPolygon();
            case kShape: return playShape();
            case kGouraudShadedTriangle:
                return pass<kGouraudShadedTriangle, &Bmp::gouraudTriangle, &Vec::gouraudShadedTriangle>();
            default: return playOwnRecord(opcode);
        }
    }

    void playColor(Opcode opcode) {
        using enum Opcode;
        switch (opcode) {
            case kSetSubDrawMode: return pass<kSetSubDrawMode, &Bmp::enableSubDraw, &Vec::setSubDrawMode>();
            case kAdjustBrightness: return pass<kAdjustBrightness, &Bmp::brightnessColor, &Vec::adjustBrightness>();
            case kTransformedColor: return pass<kTransformedColor, &Bmp::transformedColor, &Vec::transformedColor>();
            case kPreciseTransformColor:
                return pass<kPreciseTransformColor, &Bmp::preciseTransformColor, &Vec::transformedColor>();
            case kBrushedTextureColor:
                return pass<kBrushedTextureColor, &Bmp::metalTextureColor, &Vec::brushedTextureColor>();
            case kAngleGradientColor:
                return pass<kAngleGradientColor, &Bmp::angleGradientColor, &Vec::angleGradientColor>();
            case kZoneColor: return pass<kZoneColor, &Bmp::zoneColor, &Vec::zoneColor>();
            case kDashLineColor: return playDashLineColor();
            case kLinearGradientColor: return playLinearGradient<kLinearGradientColor>(1, 1);
            case kRelativeLinearGradientColor:
                return playLinearGradient<kRelativeLinearGradientColor>(backend_.getWidth(), backend_.getHeight());
            case kRadialGradientColor: return playRadialGradient();
            case kLightingColor: return playLighting();
            case kLinearLightingColor: return playLinearLighting<kLinearLightingColor>(1, 1);
            case kRelativeLinearLightingColor:
                return playLinearLighting<kRelativeLinearLightingColor>(backend_.getWidth(), backend_.getHeight());
            case kRadialLightingColor: return playRadialLighting();
            default: return playOwnRecord(opcode);
        }
    }

    void playAffineTransform() {
        const auto [a, b, c, d, e, f, background, filter, blur] = reader_.read<Opcode::kAffineTransform>();
        const PixelScale& scale = reader_.scale();
        backend_.affineTransform(a, b, scale.translation(a, b, c), d, e, scale.translation(d, e, f), background, filter,
                                 blur);
    }

    /// The segment before a polyline is not drawn; it tells from where the line comes, for the first join.
    void leadIn(double x0, double y0, double x1, double y1, int width) {
        if (x0 == x1 && y0 == y1) {
            call<&Bmp::clearLastSegment, &Vec::clearPolylineLeadIn>();
        } else {
            call<&Bmp::setLastSegment, &Vec::setPolylineLeadIn>(x0, y0, x1, y1, width);
        }
    }

    /// A PolyLine is a style, a count and bare points; a MultiLine tags each style and point. Either is read point
    /// by point, because it may be very long.
    template <bool tagged>
    void playPath() {
        Color color = 0;
        int width = 1;
        if constexpr (!tagged) {
            std::tie(color, width) = reader_.read<PathItem::kStyle>();
            reader_.word();
        }
        int points = 0;
        double lastX = 0;
        double lastY = 0;
        while (reader_.wordsLeft() > 0) {
            if (tagged && PathItem(reader_.word()) == PathItem::kStyle) {
                std::tie(color, width) = reader_.read<PathItem::kStyle>();
                continue;
            }
            const auto [x, y] = reader_.read<PathItem::kPoint>();
            if (++points == 2) leadIn(lastX, lastY, x, y, width);
            if (points > 2) call<&Bmp::lineSegment, &Vec::polylineSegment>(lastX, lastY, x, y, color, width);
            lastX = x;
            lastY = y;
        }
    }

    void playRoundedRect() {
        const auto [x1, y1, x2, y2, r, edge, fill] = reader_.read<Opcode::kRoundedRect>();
        if constexpr (kDrawsPixels) {
            const bool isSquare = r <= 0 && reader_.wordsLeft() == 0;
            if (isSquare && reader_.nextIs(Opcode::kRoundedRect)) return playSquareRects({x1, y1, x2, y2, edge, fill});
        }
        call<&Bmp::rect, &Vec::roundedRect>(x1, y1, x2, y2, CornerRadii{r, r, r, r}, EdgeColors::all(edge), fill);
    }

    /// The square rectangles that follow each other, in one call: bars and candles, many to a column of pixels, then
    /// cost what their pixels cost. A rectangle with corners or words to spare is left for the next record.
    void playSquareRects(const Bmp::SquareRect& first) {
        constexpr std::size_t kMostSquareRects = 1 << 12;
        squareRects_.assign(1, first);
        while (squareRects_.size() < kMostSquareRects && reader_.nextIs(Opcode::kRoundedRect)) {
            reader_.nextRecord();
            const auto [x1, y1, x2, y2, r, edge, fill] = reader_.read<Opcode::kRoundedRect>();
            if (r > 0 || reader_.wordsLeft() > 0) {
                reader_.continueAt(reader_.recordStart());
                break;
            }
            squareRects_.push_back({x1, y1, x2, y2, edge, fill});
        }
        backend_.squareRects(squareRects_);
    }

    void playMultiRoundedRect() {
        const auto [x1, y1, x2, y2, r1, r2, r3, r4, left, top, right, bottom, fill] =
            reader_.read<Opcode::kMultiRoundedRect>();
        call<&Bmp::rect, &Vec::roundedRect>(x1, y1, x2, y2, CornerRadii{r1, r2, r3, r4},
                                            EdgeColors{left, top, right, bottom}, fill);
    }

    void playPolygon() {
        const auto [edge, fill, xs, ys] = reader_.read<Opcode::kPolygon>();
        backend_.polygon(xs, ys, edge, fill);
    }

    void playShape() {
        const auto [fill, interiorOnly, skipOutlines] = reader_.read<Opcode::kShape>();
        auto& shape = backend_.shape();
        shape.clear();
        while (reader_.wordsLeft() > 0) addShapeElement(shape, ShapeElement(reader_.word()));
        if constexpr (kDrawsPixels) {
            shape.fill(fill, interiorOnly, skipOutlines);
        } else {
            backend_.drawShape(fill, interiorOnly, skipOutlines);
        }
    }

    void addShapeElement(auto& shape, ShapeElement element) {
        if (element == ShapeElement::kLine) {
            const auto [x1, y1, x2, y2, color, exact] = reader_.read<ShapeElement::kLine>();
            if constexpr (kDrawsPixels) {
                shape.addLine(x1, y1, x2, y2, color, exact);
            } else {
                shape.addLine(x1, y1, x2, y2, color);
            }
        } else if (element == ShapeElement::kArc) {
            const auto [cx, cy, rx, ry, x1, y1, x2, y2, color] = reader_.read<ShapeElement::kArc>();
            if constexpr (kDrawsPixels) {
                shape.addEllipseEdge(cx, cy, rx, ry, x1, y1, x2, y2, color);
            } else {
                shape.addArcSegment(cx, cy, rx, ry, x1, y1, x2, y2, color);
            }
        } else if (element == ShapeElement::kArc2) {
            std::apply([&](const auto&... args) { shape.addArc(args...); }, reader_.read<ShapeElement::kArc2>());
        } else {
            skipRecord(kUnknownElementMessage, int(element));
        }
    }

    void playDashLineColor() {
        const auto [id, color, code] = reader_.read<Opcode::kDashLineColor>();
        backend_.dashLineColor(id, color, reader_.scale().dashCode(code));
    }

    /// The record's coordinates count in units of `unitX` and `unitY` pixels.
    template <Opcode opcode>
    void playLinearGradient(double unitX, double unitY) {
        const auto [id, x1, y1, x2, y2, periodic, stops] = reader_.read<opcode>();
        call<&Bmp::gradientColor, &Vec::linearGradientColor>(id, x1 * unitX, y1 * unitY, x2 * unitX, y2 * unitY, stops,
                                                             periodic);
    }

    template <Opcode opcode>
    void playLinearLighting(double unitX, double unitY) {
        const auto [id, base, x1, y1, x2, y2, periodic, stops] = reader_.read<opcode>();
        backend_.linearLightingColor(id, stops, base, x1 * unitX, y1 * unitY, x2 * unitX, y2 * unitY, periodic);
    }

    void playRadialGradient() {
        const auto [id, cx, cy, rx, ry, periodic, stops] = reader_.read<Opcode::kRadialGradientColor>();
        backend_.radialGradientColor(id, cx, cy, rx, ry, stops, periodic);
    }

    void playLighting() {
        const auto [id, base, angle, length, x, y, periodic, stops] = reader_.read<Opcode::kLightingColor>();
        backend_.lightingColor(id, stops, base, angle, length, x, y, periodic);
    }

    void playRadialLighting() {
        const auto [id, base, cx, cy, rx, ry, stops] = reader_.read<Opcode::kRadialLightingColor>();
        backend_.radialLightingColor(id, stops, base, cx, cy, rx, ry);
    }
};

}  // namespace qlx
