#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/abstract_axis.h"
#include "engine/base/transformable_gradient.h"
#include "engine/draw/list/meta_draw.h"

namespace qlx {

/// The list that a brush writes its definition into.
class BrushTarget {
public:
    BrushTarget(MetaDraw& list, MetaBrush& brush, Color id) : list_(list), brush_(brush), id_(id) {}

    /// The dynamic colour that the brush stands for.
    Color id() const { return id_; }
    DrawArea& surface() const { return list_.owner(); }
    Color registerColor(Color color) { return list_.registerColor(color); }
    /// Set while the list registers the background of a new size.
    const std::optional<RelativeFrame>& frame() const { return list_.relativeFrame_; }

    template <Opcode opcode, class... Args>
    void write(const Args&... args) {
        // The pending path may have been drawn with the definition that this one replaces.
        if (brush_.writtenUpTo > 0) list_.flushPath();
        list_.records_.write<opcode>(args...);
        brush_.writtenUpTo = list_.records_.size();
    }

private:
    MetaDraw& list_;
    MetaBrush& brush_;
    Color id_;
};

/// A colour that is defined already, but is built from colours that may have to be defined again at each use.
class MetaDependentBrush final : public MetaBrush {
public:
    explicit MetaDependentBrush(std::vector<Color> colors) : colors_(std::move(colors)) {}
    void replay(BrushTarget& target) override;

private:
    std::vector<Color> colors_;
};

/// A variant of one base colour, defined again whenever that resolves to something else.
template <Opcode opcode, class Parameter>
class VariantBrush final : public MetaBrush {
public:
    VariantBrush(Color base, Parameter parameter) : base_(base), parameter_(parameter) {}

    void replay(BrushTarget& target) override {
        const Color base = target.registerColor(base_);
        if (writtenBase_ == base) return;
        writtenBase_ = base;
        target.write<opcode>(target.id(), base, parameter_);
    }
    void forget() override { writtenBase_.reset(); }

private:
    Color base_;
    Parameter parameter_;
    std::optional<Color> writtenBase_;
};

using MetaDashLineBrush = VariantBrush<Opcode::kDashLineColor, int>;
using MetaBrightnessBrush = VariantBrush<Opcode::kAdjustBrightness, double>;

/// A gradient, or the lighting of a base colour, along a line given in fractions of the picture's size.
class MetaRelativeBrush final : public MetaBrush {
public:
    /// Without `base` the stops hold colours, with it brightnesses.
    MetaRelativeBrush(std::vector<int> stops, std::optional<Color> base, double angle, double length, double offset);
    void replay(BrushTarget& target) override;
    void forget() override { written_ = false; }

private:
    template <Opcode gradient, Opcode lighting>
    void write(BrushTarget& target, double width, double height) const;

    std::vector<int> stops_;
    std::optional<Color> base_;
    double dx_;
    double dy_;
    double offset_;
    bool written_ = false;
};

/// Two colours that meet at a value of an axis.
class MetaZoneBrush final : public MetaBrush {
public:
    MetaZoneBrush(std::unique_ptr<AbstractAxis> axis, double value, Color below, Color above);
    void replay(BrushTarget& target) override;
    void forget() override { writtenColors_.reset(); }

private:
    struct Boundary {
        bool vertical;
        int pixel;
    };

    std::unique_ptr<AbstractAxis> axis_;
    double value_;
    Color before_;
    Color past_;
    std::optional<Boundary> boundary_;
    std::optional<std::pair<Color, Color>> writtenColors_;
};

/// A colour scale along an axis, which becomes a linear gradient.
class MetaScaleBrush final : public MetaBrush {
public:
    MetaScaleBrush(std::unique_ptr<AbstractAxis> axis, DoubleArray scale);
    void replay(BrushTarget& target) override;
    void forget() override { written_ = false; }

private:
    std::unique_ptr<AbstractAxis> axis_;
    std::vector<double> scale_;
    bool written_ = false;
};

/// The strip of a z colour's colours, and how a value becomes a place on it.
struct ZPlaneMap {
    Color strip = kTransparent;
    double scale = 0;
    double offset = 0;

    /// The arguments after the strip of the `TransformedColor` record that defines the plane z = u x + v y + w.
    std::array<double, 6> transform(double u, double v, double w) const {
        return {scale * u, scale * v, scale * w + offset, -v, u, 0.0};
    }
};

/// A colour scale that is laid out once as a horizontal strip, and then mapped onto one plane after another.
class MetaZColorBrush final : public MetaBrush {
public:
    explicit MetaZColorBrush(std::unique_ptr<TransformableGradient> source) : source_(std::move(source)) {}
    void replay(BrushTarget& target) override;
    void forget() override;
    /// Defines the colour as that of the plane z = u x + v y + w.
    void transform(BrushTarget& target, double u, double v, double w, double brightness);
    /// How the definitions of planes at brightness 1 map values onto the strip of colours, which is written first
    /// where it is not yet.
    ZPlaneMap planeMap(BrushTarget& target);

private:
    std::vector<int> stripStops(DoubleArray values) const;

    std::unique_ptr<TransformableGradient> source_;
    double lowest_ = 0;
    double highest_ = 0;
    std::optional<Color> strip_;
    std::optional<Color> unbrightened_;
};

}  // namespace qlx
