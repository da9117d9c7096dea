#pragma once

#include "engine/base/color.h"
#include "engine/text/objects/draw_obj.h"
#include "engine/text/objects/metric_source.h"

namespace qlx {

/// The corner radii of a box in pixels. A negative one follows the chart's frame where the box spans a whole edge of
/// the image, and is 0 elsewhere.
struct BoxRadii {
    int topLeft = -1;
    int topRight = -1;
    int bottomRight = -1;
    int bottomLeft = -1;
};

/// As an edge colour: the same as the background.
inline constexpr Color kEdgeAsBackground = kDefaultColor;

/// A rectangle with a background, an edge and rounded corners.
class Box : public DrawObj {
public:
    virtual void setPos(int x, int y) = 0;
    /// A width or height below 1 is left to the content.
    virtual void setSize(int width, int height) = 0;
    virtual void setBackground(Color color, Color edgeColor = kEdgeAsBackground, int raisedEffect = 0) = 0;
    /// Clockwise from the top-left corner; a later radius of -1 takes the value of the first.
    void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1);

    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The shape and coordinates attributes of an image-map area; valid until the next call.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;

    /// Names the chart whose frame supplies the automatic radii. It must outlive the box.
    void setChart(const MetricSource* chart) { chart_ = chart; }
    const MetricSource* getChart() const { return chart_; }
    const BoxRadii& getRadii() const { return radii_; }
    /// Copies the chart and the radii.
    void copyBoxStyle(const Box& other);

private:
    const MetricSource* chart_ = nullptr;
    BoxRadii radii_;
};

/// The background of a box, between two inclusive corners.
struct BoxFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    BoxRadii radii;
    Color edgeColor = 0;
    Color fillColor = 0;
    int raisedEffect = 0;
};

/// Paints `frame`. `chart` supplies the automatic radii and may be null.
void drawBoxFrame(DrawArea& area, const MetricSource* chart, const BoxFrame& frame);

}  // namespace qlx
