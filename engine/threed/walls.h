#pragma once

#include <initializer_list>

#include "engine/base/alignment.h"
#include "engine/threed/plot_space.h"
#include "engine/threed/tick_colors.h"

namespace qlx {

/// How the three walls of a 3D chart look.
struct WallStyle {
    struct Wall {
        bool visible = true;
        int thickness = 10;
        Color color = 0xEEEEEE;
    };

    static constexpr TickColors kDefaultGrid{0xCCCCCC, 0xDDDDDD};

    Wall floor;  ///< spanned by the x and y axes
    Wall side;   ///< by the y and z axes
    Wall back;   ///< by the z and x axes
    Color borderColor = 0x888888;
    TickColors xGrid = kDefaultGrid;
    TickColors yGrid = kDefaultGrid;
    TickColors zGrid = kDefaultGrid;
    int zAxisPos = kTop;
};

/// Paints the three faces of the box that meet in the corner farthest from the viewer, as slabs with grids and axes.
class WallPainter {
public:
    /// Puts the three axes on the free edges of the walls.
    WallPainter(DrawArea& area, const PlotSpace& space, const WallStyle& style);

    int backCorner() const { return back_; }
    /// The slabs, and the ticks and labels of the axes.
    void paintWalls();
    /// What lies on the slabs: the grids, the marks, the outline, and the lines and titles of the axes.
    void paintLines();

private:
    using Wall = WallStyle::Wall;

    /// The narrow face of a slab, from the corner `end` to where it meets the face of the next slab.
    struct Rim {
        Vector3 end;
        Vector3 outward;  ///< as long as the slab is thick; zero without one
        Color color;
    };

    /// The corner that is reached from the back corner along the sides named by `bits`.
    Vector3 corner(int bits) const { return space_.corner(back_ ^ bits); }
    Vector3 viewCorner(int bits) const { return space_.toView(corner(bits)); }

    void placeFloorAxes();
    void placeZAxis();

    Rim rim(int endBits, const Wall& wall, BoxCornerBit across) const;
    void paintRims(const Rim& first, const Vector3& joint, const Rim& second, double brightness);
    void paintTopRims();
    void paintLowerRims();
    void paintAxisLabels();
    void fillFace(std::initializer_list<Vector3> points, Color color);
    void outline(std::initializer_list<Vector3> points);
    void paintOutlinedFace(std::initializer_list<Vector3> points, Color color);

    void paintGrid(const Axis& axis, const TickColors& colors);
    void paintMarks(const Axis& axis);
    void drawGridLine(const Axis& axis, double value, Color color, int width);
    void paintOutline();

    DrawArea& area_;
    const PlotSpace& space_;
    const WallStyle& style_;
    int back_;
    bool zAxisOnBackWall_ = false;
};

}  // namespace qlx
