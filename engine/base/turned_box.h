#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/degrees.h"

namespace qlx {

/// A width × height picture turned counter-clockwise on the screen by an angle, placed so that its turned bounding box
/// has its top-left corner at (x, y). Its point (u, v) lands at origin + u (cos, -sin) + v (sin, cos): the top side
/// runs along (cos, -sin) and the left side along (sin, cos), and whichever points left or up sticks out.
struct TurnedBox {
    TurnedBox(double x, double y, double width, double height, double angle)
        : turn(normalizeDegrees(angle)), sine(sinDeg(turn)), cosine(cosDeg(turn)) {
        originX = x - std::min(width * cosine, 0.0) - std::min(height * sine, 0.0);
        originY = y + std::max(width * sine, 0.0) - std::min(height * cosine, 0.0);
    }

    /// The picture's point that lands at the surface's point (x, y).
    void pictureAt(double x, double y, double& u, double& v) const {
        const double dx = x - originX;
        const double dy = y - originY;
        u = dx * cosine - dy * sine;
        v = dx * sine + dy * cosine;
    }

    /// Where the picture's point (u, v) lands when it is drawn. A turn near a quarter turn (`quarterTurnNear`) is
    /// drawn as that quarter turn, from the pixel corner nearest to the origin.
    void landingOf(double u, double v, double& x, double& y) const {
        if (const std::optional<double> quarter = quarterTurnNear(turn)) {
            const double quarterSine = sinDeg(*quarter);
            const double quarterCosine = cosDeg(*quarter);
            x = std::floor(originX + 0.5) + u * quarterCosine + v * quarterSine;
            y = std::floor(originY + 0.5) - u * quarterSine + v * quarterCosine;
            return;
        }
        x = originX + u * cosine + v * sine;
        y = originY - u * sine + v * cosine;
    }

    /// The top-left corner of the turned bounding box of the width × height part of the picture whose top-left corner
    /// is its point (u, v), placed so that it lands where it lands in the whole picture.
    void cornerOfPart(double u, double v, double width, double height, double& x, double& y) const {
        double partX = 0;
        double partY = 0;
        landingOf(u, v, partX, partY);
        x = partX + std::min(width * cosine, 0.0) + std::min(height * sine, 0.0);
        y = partY - std::max(width * sine, 0.0) + std::min(height * cosine, 0.0);
    }

    double turn;  ///< From 0 to 360.
    double sine;
    double cosine;
    double originX = 0;
    double originY = 0;
};

}  // namespace qlx
