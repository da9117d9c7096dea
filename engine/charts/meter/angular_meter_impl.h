/*
 * Declares the round meter, the objects that decorate it and the state they share. BaseMeterImpl
 * keeps the ticks and label style and runs the painting, while the private overrides here supply
 * the geometry of a dial. Pointers and decorations work through the public accessors and
 * valueToCoor, so the centre, radius and angles are stored in one place.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/charts/meter/base_meter_impl.h"

namespace qlx {

// A forward declaration is enough for the pointer member and the identity test below; creating one
// needs the full type.
class AngularPointer;

/// The round meter. Its decorations (rings, ring sectors, zones, scale backgrounds) are free objects at z-order 4095
/// that read the dial's centre and radius when they paint.
class AngularMeterImpl final : public AngularMeter, public BaseMeterImpl {
public:
    /// A filled ring about the centre.
    class MeterRing final : public DrawObj {
    public:
        MeterRing(const AngularMeterImpl& meter, int startRadius, int endRadius, Color fillColor, Color edgeColor)
            : meter_(meter), startRadius_(startRadius), endRadius_(endRadius), fill_(fillColor), edge_(edgeColor) {}
        void paint(DrawArea* area) override;

    private:
        // A reference, not a copy of the geometry: a later setMeter still takes effect, and the
        // meter has to outlive the object. The same goes for the other decorations.
        const AngularMeterImpl& meter_;
        int startRadius_, endRadius_;
        Color fill_, edge_;
    };

    /// A part of a ring between two angles, which are passed on as they stand.
    class MeterRingSector final : public DrawObj {
    public:
        MeterRingSector(const AngularMeterImpl& meter, int startRadius, int endRadius, double a1, double a2,
                        Color fillColor, Color edgeColor)
            : meter_(meter),
              startRadius_(startRadius),
              endRadius_(endRadius),
              a1_(a1),
              a2_(a2),
              fill_(fillColor),
              edge_(edgeColor) {}
        void paint(DrawArea* area) override;

    private:
        const AngularMeterImpl& meter_;
        int startRadius_, endRadius_;
        // Angles in degrees, not scale values, so a change of the scale limits does not move the
        // sector.
        double a1_, a2_;
        Color fill_, edge_;
    };

    /// A value range of the dial between two radii.
    class MeterZone final : public DrawObj {
    public:
        MeterZone(const AngularMeterImpl& meter, double startValue, double endValue, int startRadius, int endRadius,
                  Color fillColor, Color edgeColor)
            : meter_(meter),
              startValue_(startValue),
              endValue_(endValue),
              startRadius_(startRadius),
              endRadius_(endRadius),
              fill_(fillColor),
              edge_(edgeColor) {}
        void paint(DrawArea* area) override;

    private:
        const AngularMeterImpl& meter_;
        // Kept as values, since the angles they stand for depend on the limits and the sweep that
        // are in force at painting.
        double startValue_, endValue_;
        int startRadius_, endRadius_;
        Color fill_, edge_;
    };

    /// A circular segment behind the scale that keeps the same margin around its arc and its chord.
    class MeterCircleSegment final : public DrawObj {
    public:
        struct Settings {
            int scaleRadius;
            double startAngle, endAngle;
            int bgRadius;
            Color fillColor;
            int edgeWidth;
            Color edgeColor;
        };
        MeterCircleSegment(const AngularMeterImpl& meter, const Settings& settings)
            : meter_(meter), settings_(settings) {}
        void paint(DrawArea* area) override;

    private:
        const AngularMeterImpl& meter_;
        // Held by value, so the caller's settings need not live until painting.
        Settings settings_;
    };

    /// A colour scale along the arc, which tapers where its radii or widths differ.
    class AngularColorScale final : public ColorScale {
    public:
        // The stops arrive as pairs of value and colour. addColorScale has already expanded an
        // odd-length list of bands: {0, A, 50, B, 100} becomes {0, A, 50, A, 50, B, 100, B}.
        AngularColorScale(const AngularMeterImpl& meter, std::vector<double> stops, const Band& band, Color edgeColor)
            : ColorScale(std::move(stops), band, edgeColor), meter_(meter) {}
        void paint(DrawArea* area) override;

    private:
        const AngularMeterImpl& meter_;
    };

    AngularMeterImpl();

    void addRing(int startRadius, int endRadius, Color fillColor, Color edgeColor) override;
    void addRingSector(int startRadius, int endRadius, double a1, double a2, Color fillColor, Color edgeColor) override;
    void addGlare(double radius, double span, double rotate, double glareRadius, double intensity) override;
    Color relativeRadialGradient(DoubleArray gradient, double radius) override;
    Color relativeLinearGradient(DoubleArray gradient, double angle, double radius) override;
    void setCap(int radius, Color fillColor, Color edgeColor) override;
    void setCap2(Color backColor, Color frontColor, Color frontEdgeColor, double lightingRatio, double backRadiusRatio,
                 double frontRadiusRatio, double frontEdgeWidthRatio) override;
    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) override;
    void addScaleBackground(int bgRadius, Color fillColor, int edgeWidth, Color edgeColor, int scaleRadius,
                            double startAngle, double endAngle) override;
    void addZone(double startValue, double endValue, Color fillColor, Color edgeColor) override;
    void addZone(double startValue, double endValue, int startRadius, int endRadius, Color fillColor,
                 Color edgeColor) override;
    // Declaring this overload hides the shorter one of the base class, which the using declaration
    // below brings back.
    MeterPointer* addPointer(double value, Color fillColor, Color edgeColor, int pointerType, double startOffset,
                             double endOffset, double widthRatio) override;
    using BaseMeterImpl::addPointer;

    // Returns an angle in degrees, not limited to the sweep and not finite for an infinite value,
    // so callers test it before drawing.
    double valueToCoor(double value) const override;
    int centerX() const { return cx_; }
    int centerY() const { return cy_; }
    int radius() const { return radius_; }
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }
    /// Half the distance that no shape on the dial need exceed: the farthest corner of the chart, plus 5.
    int farthestRadius() const;
    // Compares addresses only. The answer changes with each added pointer, so it is meaningful at
    // painting, once all pointers exist.
    bool isLastPointer(const AngularPointer& pointer) const { return lastPointer_ == &pointer; }
    /// The front cap over the pointer bases.
    void paintCap(DrawArea& area) const;
    /// Appends the smoothed points of an arc (angles in degrees) to `outline`.
    static void appendArc(DrawArea& area, std::vector<double>& outline, double cx, double cy, double r, double a1,
                          double a2);

private:
    // The defaults describe a plain cap of radius 3 without a back disc, painted when neither
    // setter has been called and no pointer has brought in the ratio style.
    struct Cap {
        // Records that a setter has run, so that adding a pointer does not overwrite the caller's
        // cap.
        bool set = false;
        int radius = 3;
        Color frontColor = 0xDDDDDD;
        Color frontEdgeColor = 0x000000;
        // Applies in absolute mode only, and setCap leaves it alone; any value but 0 keeps the
        // edge visible.
        int edgeWidth = -1;
        int backRadius = 0;
        Color backColor = kTransparent;
        // Brightness relative to the plain colour: 1.0 means no shading, and 0.2 becomes 205 of
        // 1024.
        double lightingRatio = 1.0;
        // Chooses between the absolute sizes and the ratios. Ratios are multiplied by the dial's
        // radius at painting, so the cap follows a later setMeter.
        bool ratioMode = false;
        double frontRadiusRatio = 0.11;
        double backRadiusRatio = 0.15;
        double edgeWidthRatio = 0.01;
    };
    // paintChart asks for the glare at every painting, so these zeros also have to stand for a
    // dial without one.
    struct Glare {
        double intensity = 0, radius = 0, glareRadius = 0, span = 0, rotate = 0;
    };

    bool isFullCircle() const override;
    std::unique_ptr<MeterPointerImpl> newPointer(double value, Color fillColor, Color edgeColor) override;
    // Hands ownership to the base class, which adds the object to the chart and sets its z-order.
    std::unique_ptr<ColorScale> newColorScale(std::vector<double> stops, const ColorScale::Band& band,
                                              Color edgeColor) override;
    void drawAxis(DrawArea& area, Color color, int width) override;
    void drawTick(DrawArea& area, double value, int length, int width, Color color) override;
    // Called before paintLabel for the same label; returning false makes the base class skip that
    // label.
    bool layoutLabel(DrawArea& area, TextBoxImpl& label, double value) override;
    void paintLabel(DrawArea& area, TextBoxImpl& label, double value) override;
    void drawScale(DrawArea& area) override;
    void paintChart() override;

    int capRadiusOf(int absolute, double ratio) const;
    Color capShade(Color color, int r) const;
    void paintGlare(DrawArea& area) const;

    int cx_ = 0;
    int cy_ = 0;
    int radius_ = 0;
    // Clockwise from the top, so the default sweep is the upper half, from the left over the top
    // to the right. An end below the start makes a dial that runs anticlockwise.
    double startAngle_ = -90;
    double endAngle_ = 90;
    // Not owned. Null until the first pointer is added, which is how drawScale knows that it has
    // to paint the front cap itself.
    const AngularPointer* lastPointer_ = nullptr;
    Cap cap_;
    Glare glare_;
};

}  // namespace qlx
