/*
 * Declares a polar layer that draws an arrow for its items, joining the public vector interface to
 * the shared polar layer implementation. The setters for the arrow's shape and icon size pass
 * straight to one ArrowStyle that serves the whole layer, while lengths, directions, alignment and
 * margins are state of the layer itself.
 */
#pragma once

#include "engine/charts/polar/polar_layer_impl.h"
#include "engine/layers/arrows/arrow_style.h"

namespace qlx {

/// An arrow from each item of a polar layer.
class PolarVectorLayerImpl final : public PolarVectorLayer, public PolarLayerImpl {
public:
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override;
    void setArrowHead(int width, int height) override { arrows_.setArrowHead(width, height); }
    void setArrowHead(IntArray polygon) override { arrows_.setArrowHeadPolygon(polygon); }
    void setArrowStem(IntArray polygon) override { arrows_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { alignment_ = alignment; }
    // The height comes first here, while setArrowHead takes the width first.
    void setIconSize(int height, int width) override { arrows_.setIconSize(height, width); }
    void setVectorMargin(double startMargin, double endMargin) override;

    void addLegendEntry(LegendBox* legend) override;
    HotSpot getItemShape(int item) const override;

private:
    /// Where an item's arrow starts, where it points and how long it is; no arrow without a length.
    struct Vector {
        int x = 0;
        int y = 0;
        double direction = 0;
        double length = NoValue;
    };

    double directionAt(int item) const;
    double lengthAt(int item) const;
    Vector vectorOf(int item) const;
    // Gives the fill and border pair twice, so both halves of ArrowColors follow the layer's own
    // colours.
    ArrowColors colors() const { return {color_, borderColor_, color_, borderColor_}; }

    void paintShape() override;
    void lookupField(LabelTemplate& labelTemplate, int item, std::string_view field) override;
    const char* getDefaultQuery() const override;
    const char* getDefaultLabel() const override;

    // Both lists come from setVector, while the scale and alignment below hold until a setter
    // replaces them.
    std::vector<double> directions_;
    std::vector<double> lengths_;
    int lengthScale_ = kPixelVectors;
    int alignment_ = kArrowFromPoint;
    double startMargin_ = 0;
    double endMargin_ = 0;
    ArrowStyle arrows_;
};

}  // namespace qlx
