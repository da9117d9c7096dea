#include "tests/pictures/primitive_scenes.h"

#include <array>
#include <vector>

// Few examples reach these primitives, and none in every case, so each picture lays its cases out side by side: what
// tells them apart (border inside or outside, square or rounded corners, one edge colour or four) shows at a glance.

namespace qlx::test {
namespace {

constexpr Color kInk = 0x1F2937, kBlue = 0x2563EB, kPale = 0xBFDBFE, kAmber = 0xF59E0B, kTeal = 0x0D9488;
constexpr Color kRose = 0xE11D48, kGreen = 0x16A34A, kHalfAmber = 0x80F59E0B;

struct Turn {
    double cos, sin;
};

// Points round a circle by repeated turns, with the cosine and sine of the step written out: the C libraries' own
// may differ in the last bit, and a scene must give the same pixels everywhere.
std::vector<Turn> turns(int count, Turn step) {
    std::vector<Turn> points{{1, 0}};
    for (int i = 1; i < count; ++i) {
        const Turn& last = points.back();
        points.push_back({last.cos * step.cos - last.sin * step.sin, last.sin * step.cos + last.cos * step.sin});
    }
    return points;
}

void thickSectors(DrawArea& area) {
    area.thickSector(36, 44, 28, 300, 60, kPale, kBlue, 4);     // a segment, its border inside
    area.thickSector(108, 44, 28, 200, 100, kPale, kBlue, -4);  // a segment past the half, its border outside
    area.thickSector(180, 44, 28, 0, 360, kPale, kBlue, 5);     // a disc, its border inside
    area.thickSector(252, 44, 24, 0, 360, kPale, kBlue, -5);    // a disc, its border outside
    area.thickSector(36, 112, 28, 45, 315, kAmber, kTransparent, 4);
    area.thickSector(108, 112, 28, 90, 270, kHalfAmber, kInk, 1);
    area.thickSector(180, 112, 28, 30, 330, kTransparent, kTeal, 3);
    area.thickSector(252, 112, 28, 135, 225, kAmber, kInk, 2);
}

void ringBodies(DrawArea& area) {
    area.ringBody(40, 40, 30, 30, 16, 16, kRose, kBlue, 1, kPale);
    area.ringBody(116, 40, 34, 22, 18, 10, kInk, kInk, 5, kPale);
    area.ringBody(192, 40, 30, 30, 14, 14, kBlue, kBlue, 5, kPale, false, true);
    area.ringBody(264, 40, 30, 30, 22, 22, kTeal, kTeal, 1, kAmber, true);
    area.ringSectorBody(40, 110, 32, 32, 14, 14, 20, 160, kRose, kGreen, kBlue, kAmber, 1, kPale);
    area.ringSectorBody(116, 110, 34, 24, 16, 10, 300, 120, kInk, kInk, kInk, kInk, 4, kPale);
    area.ringSectorBody(192, 110, 32, 32, 0, 0, 200, 340, kBlue, kBlue, kBlue, kBlue, 1, kHalfAmber);
    area.ringSectorBody(264, 110, 30, 30, 22, 22, 45, 405, kRose, kRose, kTeal, kTeal, 1, kPale);
}

void frames(DrawArea& area) {
    area.frameRect(6, 6, 94, 70, {}, 6, kBlue, kInk, kPale);
    area.frameRect(102, 6, 190, 70, {12, 12, 12, 12}, 8, kAmber, kInk, kTransparent);
    area.frameRect(198, 6, 294, 70, {0, 20, 4, 28}, 10, kTeal, kTransparent, kInk);
    area.frameRect(6, 80, 94, 144, {16, 16, 16, 16}, 1, kRose, kInk, kInk);
    area.frameRect(102, 80, 190, 144, {24, 24, 24, 24}, 12, kHalfAmber, kBlue, kBlue);
    area.frameRect(198, 80, 294, 144, {6, 6, 6, 6}, 3, kGreen, kGreen, kTransparent);
}

void roundedRects(DrawArea& area) {
    area.rect(0, 28, 299, 38, kTransparent, kInk);  // bars under the translucent ones
    area.rect(0, 112, 299, 122, kTransparent, kInk);
    area.roundedRect(8, 8, 92, 60, {10, 10, 10, 10}, EdgeColors::all(kBlue), kPale);
    area.roundedRect(104, 8, 196, 60, {0, 18, 0, 18}, {kRose, kGreen, kBlue, kAmber}, kPale);
    area.roundedRect(208, 8, 292, 60, {26, 26, 26, 26}, EdgeColors::all(kInk), kHalfAmber);
    area.roundedRect(8, 92, 92, 144, {4, 24, 8, 0}, {kTransparent, kRose, kTransparent, kRose}, kHalfAmber);
    area.rectWithEffect(104, 92, 196, 144, {14, 14, 14, 14}, kInk, kTeal, 0);
    area.rectWithEffect(208, 92, 292, 144, {60, 0, 60, 0}, kBlue, kPale, 0);
}

// A hexagon of six triangles, bright at the centre and darker round the rim, and two triangles that share a side.
void gouraudTriangles(DrawArea& area) {
    constexpr double kCx = 78, kCy = 76, kRadius = 64;
    const std::vector<Turn> rim = turns(6, {0.5, 0.8660254037844386});
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const std::size_t next = (i + 1) % rim.size();
        area.gouraudTriangle(kCx, kCy, 1.6, kCx + kRadius * rim[i].cos, kCy + kRadius * rim[i].sin, 0.3 + i * 0.12,
                             kCx + kRadius * rim[next].cos, kCy + kRadius * rim[next].sin, 0.3 + next * 0.12, kBlue);
    }
    area.gouraudTriangle(170.5, 12.25, 0.2, 290.5, 12.25, 1.0, 170.5, 140.75, 1.8, kAmber);
    area.gouraudTriangle(290.5, 12.25, 1.0, 290.5, 140.75, 0.6, 170.5, 140.75, 1.8, kAmber);
}

// On black, faces that meet at fractional coordinates must leave no dark seam between them.
void superPixels(DrawArea& area) {
    area.rect(0, 0, 299, 149, 0x000000, 0x000000);
    area.beginSuperPixelMode();
    constexpr int kColumns = 7, kRows = 4;
    const auto corner = [](int column, int row) {
        return std::array{10.3 + column * 18.7 + row * 4.1, 8.6 + row * 30.4 + column * 1.9};
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const auto [x0, y0] = corner(column, row);
            const auto [x1, y1] = corner(column + 1, row);
            const auto [x2, y2] = corner(column + 1, row + 1);
            const auto [x3, y3] = corner(column, row + 1);
            const Color color = (row + column) % 2 ? 0xF5F5F5 : 0xD4D4D8;
            area.exactPolygon(std::array{x0, x1, x2, x3}, std::array{y0, y1, y2, y3}, color);
        }
    }
    constexpr double kCx = 236.5, kCy = 75.25, kRadius = 54.5;
    const std::vector<Turn> rim = turns(9, {0.766044443118978, 0.6427876096865393});
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Turn& a = rim[i];
        const Turn& b = rim[(i + 1) % rim.size()];
        area.gouraudTriangle(kCx, kCy, 1, kCx + kRadius * a.cos, kCy + kRadius * a.sin, 1, kCx + kRadius * b.cos,
                             kCy + kRadius * b.sin, 1, 0xFAFAFA);
    }
    area.commitSuperPixels();
}

// Segments drawn as one path are joined, and a path that starts with `moveTo` closes neatly on its last segment.
void paths(DrawArea& area) {
    const auto path = [&](const std::vector<double>& xs, const std::vector<double>& ys, bool closed, Color color,
                          int width) {
        const std::size_t count = xs.size(), last = count - 1;
        if (closed) area.moveTo(xs[last], ys[last], xs[0], ys[0], width);
        for (std::size_t i = 1; i < count; ++i) area.lineTo(xs[i - 1], ys[i - 1], xs[i], ys[i], color, width);
        if (closed) area.lineTo(xs[last], ys[last], xs[0], ys[0], color, width);
        area.flushPath();
    };
    for (int row = 0; row < 3; ++row) {
        const double top = 14 + row * 44;
        path({8, 36, 60, 96, 126}, {top + 26, top, top + 28, top + 4, top + 22}, false, kBlue,
             std::array{1, 4, 9}[row]);
    }
    path({150, 222, 204, 158}, {16, 34, 132, 110}, true, kAmber, 7);
    std::vector<double> xs, ys;
    for (const Turn& turn : turns(24, {0.9659258262890683, 0.25881904510252074})) {
        xs.push_back(262 + 28 * turn.cos);
        ys.push_back(75 + 56 * turn.sin);
    }
    path(xs, ys, true, kTeal, 3);
}

constexpr std::array kScenes{
    PrimitiveScene{"thick_sectors", 290, 150, thickSectors},
    PrimitiveScene{"ring_bodies", 300, 150, ringBodies},
    PrimitiveScene{"frames", 300, 150, frames},
    PrimitiveScene{"rounded_rects", 300, 150, roundedRects},
    PrimitiveScene{"gouraud_triangles", 300, 150, gouraudTriangles},
    PrimitiveScene{"super_pixels", 300, 150, superPixels},
    PrimitiveScene{"paths", 300, 150, paths},
};

}  // namespace

std::span<const PrimitiveScene> primitiveScenes() {
    return kScenes;
}

}  // namespace qlx::test
