/*
 * Keeps the data and settings of a stacked solid and turns them into label texts, legend keys and
 * an image map. setData makes one layer per value and sums the drawable magnitudes into total_,
 * which percentages are divided by. The labels of a layer register with the chart-wide style of
 * their side, so a change there reaches them. Legend texts, links and area attributes are all
 * filled in by expandLayerField. The image map reads the scene, faces and placed labels that
 * painting leaves behind, so painting has to come first.
 */
#include "engine/charts/pyramid/pyramid_chart_impl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/data_sum.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/legend/legend_text.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr const char* kSkip = "{skip}";
constexpr const char* kDefaultQuery = "index={index}&label={label}&value={value}&percent={percent}";
constexpr const char* kDefaultPercentFormat = "2";
// Spaces the order numbers of the legend keys: layer 0 gets 10000, layer 1 gets 20000.
constexpr int kLegendOrderStep = 10000;

bool isSkip(const char* text) {
    return text && std::string_view(text) == kSkip;
}

/// The rule that every label setter follows.
TextBox* configureLabel(TextBoxImpl2& box, const char* labelTemplate, const char* font, double fontSize,
                        Color fontColor) {
    // A null template is not a skip: it sets an empty text, which makes a layer's label fall back
    // to the chart's template. A null font, by contrast, changes nothing.
    if (!isSkip(labelTemplate)) box.setText(orEmpty(labelTemplate));
    if (font && !isSkip(font)) box.setFontStyle(font, 0);
    // A size of 0 is stored; a negative size, NaN or NoValue keeps the present one.
    if (fontSize >= 0 && fontSize != NoValue) box.setFontSize(fontSize, 0);
    if (fontColor != kDefaultColor) box.setFontColor(fontColor);
    // The box is returned even when no argument changed it, so a call with the defaults alone
    // serves to fetch it.
    return &box;
}

/// The legend text of one layer.
class PyramidLegend final : public LegendText {
public:
    // Holds the chart and an index, not the layer, so the text is expanded from whatever layer has
    // that index when it is asked for. The chart must outlive this object.
    PyramidLegend(PyramidChartImpl& chart, int index) : chart_(chart), index_(index) {}
    std::string text(std::string_view labelTemplate, int escapeFlags) const override {
        return chart_.expandLayerField(index_, labelTemplate, escapeFlags);
    }

private:
    PyramidChartImpl& chart_;
    int index_;
};

}  // namespace

// ---- Labels

void PyramidLabelStyle::invalidate() {
    // The children are raw pointers, so a label has to be released before it is destroyed, or this
    // loop would reach a dead object.
    for (PyramidLabel* child : children_) child->invalidate();
}

// Labels of replaced layers have been released and no longer count. With no labels the result is
// 0.
int PyramidLabelStyle::getWidth() const {
    int widest = 0;
    for (const PyramidLabel* child : children_) widest = std::max(widest, child->getWidth());
    return widest;
}

int PyramidLabelStyle::getHeight() const {
    int highest = 0;
    for (const PyramidLabel* child : children_) highest = std::max(highest, child->getHeight());
    return highest;
}

// "{none}" is tested after the choice between the two texts, so it works at both levels: on a
// layer it hides that label alone, on the style it hides the labels that have no text of their
// own. An empty own text with a style text of "{label}" gives "{label}".
std::string PyramidLabel::templateText() const {
    const std::string& own = ownText();
    const std::string& text = own.empty() ? style_->ownText() : own;
    return text == "{none}" ? std::string() : text;
}

// ---- Layers

PyramidLayerImpl::PyramidLayerImpl(PyramidChartImpl& chart, int layerIndex, double layerValue, std::string label)
    : index(layerIndex),
      value(layerValue),
      text(std::move(label)),
      color(kDataColor + static_cast<Color>(layerIndex)),
      chart_(&chart) {
    for (const LabelSide side : {LabelSide::kCenter, LabelSide::kLeft, LabelSide::kRight}) {
        PyramidLabelStyle& style = chart.labelStyle(side);
        auto& label = labels_[static_cast<std::size_t>(side)];
        label = std::make_unique<PyramidLabel>(chart.peekDrawArea(), style);
        // The style keeps this raw pointer until detach releases it; the label's address is stable
        // because it is allocated on its own.
        style.adopt(label.get());
    }
}

PyramidLayerImpl::~PyramidLayerImpl() {
    detach();
}

// Clearing chart_ at the end makes a second call do nothing. A layer retired by setData is
// therefore not released again when its destructor runs.
void PyramidLayerImpl::detach() {
    if (!chart_) return;
    for (const LabelSide side : {LabelSide::kCenter, LabelSide::kLeft, LabelSide::kRight}) {
        chart_->labelStyle(side).release(&label(side));
    }
    chart_ = nullptr;
}

// NaN differs from 0, so the first test lets it through and isValidValue has to stop it. Negative
// values are drawable and count by their magnitude.
bool PyramidLayerImpl::isDrawable() const {
    return value != 0 && isValidValue(value);
}

TextBox* PyramidLayerImpl::setCenterLabel(const char* labelTemplate, const char* font, double fontSize,
                                          Color fontColor) {
    return configureLabel(label(LabelSide::kCenter), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidLayerImpl::setRightLabel(const char* labelTemplate, const char* font, double fontSize,
                                         Color fontColor) {
    return configureLabel(label(LabelSide::kRight), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidLayerImpl::setLeftLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) {
    return configureLabel(label(LabelSide::kLeft), labelTemplate, font, fontSize, fontColor);
}

void PyramidLayerImpl::setColor(Color newColor) {
    if (newColor != kDefaultColor) color = newColor;
}

void PyramidLayerImpl::setJoinLine(Color newColor, int width) {
    if (newColor != kDefaultColor) joinLineColor = newColor;
    if (width >= 0) joinLineWidth = width;
}

// Any other value is stored as given, including those at or below kGapFloor. After a gap of 5,
// passing -9999 stores -9999 and the layer follows the chart again, whereas kKeepJoinLineGap
// leaves the 5.
void PyramidLayerImpl::setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) {
    if (pyramidGap != kKeepJoinLineGap) gaps.pyramidGap = pyramidGap;
    if (pyramidMargin != kKeepJoinLineGap) gaps.pyramidMargin = pyramidMargin;
    if (textGap != kKeepJoinLineGap) gaps.textGap = textGap;
}

// NoValue is stored as it is, to follow the chart. Any other gap that is not positive becomes an
// explicit 0: -0.1 means no gap here, whatever the chart's setting is.
void PyramidLayerImpl::setLayerGap(double gap) {
    // NaN is not above 0 either, so it stores 0.
    layerGap = gap == NoValue ? NoValue : gap > 0 ? gap : 0;
}

void PyramidLayerImpl::setLayerBorder(Color newColor, int width) {
    if (newColor != kDefaultColor) borderColor = newColor;
    if (width >= 0) borderWidth = width;
}

// ---- The chart

std::unique_ptr<PyramidChart> PyramidChart::create(int width, int height, Color bgColor, Color edgeColor,
                                                   int raisedEffect) {
    return createChart<PyramidChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

std::unique_ptr<PyramidChart> createPyramidChart(int width, int height, Color bgColor, Color edgeColor,
                                                 int raisedEffect) {
    return PyramidChart::create(width, height, bgColor, edgeColor, raisedEffect);
}

PyramidChartImpl::PyramidChartImpl() {
    // Indexed by LabelSide, so its order has to match the enum: centre, left, right.
    const std::array<int, 3> alignments{kCenter, kRight, kLeft};  // the left column is right-aligned
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        styles_[i] = std::make_unique<PyramidLabelStyle>(peekDrawArea());
        styles_[i]->setAlignment(alignments[i]);
    }
}

// Members are destroyed in reverse order of declaration, which would free styles_ before layers_.
// The destructor of a layer calls detach, which reaches into the styles, so the layers are cleared
// by hand while these still exist.
PyramidChartImpl::~PyramidChartImpl() {
    // The layers leave the styles before these go.
    layers_.clear();
    retired_.clear();
}

void PyramidChartImpl::setPyramidSize(int cx, int cy, int radius, int height) {
    cx_ = cx;
    cy_ = cy;
    radius_ = radius;
    height_ = height;
}

void PyramidChartImpl::setConeSize(int cx, int cy, int radius, int height) {
    setPyramidSize(cx, cy, radius, height);
    setPyramidSides(0);
}

// Goes through setConeSize, so the side count is reset to 0 as well. Either fraction above 0 makes
// isFunnel true.
void PyramidChartImpl::setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius, double tubeHeight) {
    setConeSize(cx, cy, radius, height);
    tubeRadius_ = tubeRadius;
    tubeHeight_ = tubeHeight;
}

void PyramidChartImpl::setData(DoubleArray data, StringArray labels) {
    for (auto& layer : layers_) {
        // Detaching stops the old labels from counting towards the style's width and height. The
        // layer itself moves to retired_, so pointers handed out by getLayer stay valid until the
        // chart is destroyed.
        layer->detach();
        retired_.push_back(std::move(layer));
    }
    layers_.clear();
    total_ = 0;
    for (int i = 0; i < data.len; ++i) {
        // A value with no matching label gets an empty text, and addLegendEntries then gives it no
        // key.
        std::string label = orEmpty(labels.valueOr(i, nullptr));
        PyramidLayerImpl& layer =
            *layers_.emplace_back(std::make_unique<PyramidLayerImpl>(*this, i, data[i], std::move(label)));
        // Values of 30, -10, 0 and NoValue give a total of 40.
        if (layer.isDrawable()) total_ += std::abs(layer.value);
    }
    // Has to follow the loop, because it may sum the finished layers_ a second time.
    scaleTotal();
    for (const auto& style : styles_) style->invalidate();
}

void PyramidChartImpl::scaleTotal() {
    // Reset first, so that a scale needed by earlier data does not carry over.
    valueScale_ = 1;
    // Two values of 1e308 are finite, but their sum is not. Each is then scaled before it is
    // added, and the scale is remembered so that percentages can apply it to the value too.
    if (std::isfinite(total_)) return;
    double scaled = 0;
    for (const auto& layer : layers_) {
        if (layer->isDrawable()) scaled += std::abs(layer->value) * DataSum::kScale;
    }
    if (!std::isfinite(scaled)) return;  // a value is infinite
    total_ = scaled;
    valueScale_ = DataSum::kScale;
}

TextBox* PyramidChartImpl::setCenterLabel(const char* labelTemplate, const char* font, double fontSize,
                                          Color fontColor) {
    return configureLabel(labelStyle(LabelSide::kCenter), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidChartImpl::setRightLabel(const char* labelTemplate, const char* font, double fontSize,
                                         Color fontColor) {
    return configureLabel(labelStyle(LabelSide::kRight), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidChartImpl::setLeftLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) {
    return configureLabel(labelStyle(LabelSide::kLeft), labelTemplate, font, fontSize, fontColor);
}

// The chart has no parent setting to follow, so a gap at or below the floor is ignored, not
// stored. On a new chart, (5, -9999) sets the first gap to 5 and leaves the others at 10 and 3.
void PyramidChartImpl::setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) {
    if (pyramidGap > kGapFloor) gaps_.pyramidGap = pyramidGap;
    if (pyramidMargin > kGapFloor) gaps_.pyramidMargin = pyramidMargin;
    if (textGap > kGapFloor) gaps_.textGap = textGap;
}

// Through the PyramidChart interface, rotation and twist default to 0, not NoValue. A call with an
// elevation alone therefore resets both; pass NoValue to keep them.
void PyramidChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    if (elevation != NoValue) elevation_ = elevation;
    if (rotation != NoValue) rotation_ = rotation;
    if (twist != NoValue) twist_ = twist;
}

// Selects gradient shading even when both arguments are negative. This and setLighting switch the
// same mode, so the later call decides, while the other's numbers stay stored.
void PyramidChartImpl::setGradientShading(double startBrightness, double endBrightness) {
    shading_ = PyramidShading::kGradient;
    if (startBrightness >= 0) startBrightness_ = startBrightness;
    if (endBrightness >= 0) endBrightness_ = endBrightness;
}

void PyramidChartImpl::setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                                   double shininess) {
    shading_ = PyramidShading::kLighting;
    if (ambientIntensity >= 0) lighting_.ambient = ambientIntensity;
    if (diffuseIntensity >= 0) lighting_.diffuse = diffuseIntensity;
    if (specularIntensity >= 0) lighting_.specular = specularIntensity;
    if (shininess >= 0) lighting_.shininess = shininess;
}

void PyramidChartImpl::setJoinLine(Color color, int width) {
    if (color != kDefaultColor) joinLineColor_ = color;
    if (width >= 0) joinLineWidth_ = width;
}

// NoValue has nothing to fall back on at chart level, so it becomes 0, as do NaN and negative
// gaps.
void PyramidChartImpl::setLayerGap(double layerGap) {
    layerGap_ = layerGap > 0 && layerGap != NoValue ? layerGap : 0;
}

void PyramidChartImpl::setLayerBorder(Color color, int width) {
    if (color != kDefaultColor) borderColor_ = color;
    if (width >= 0) borderWidth_ = width;
}

PyramidLayer* PyramidChartImpl::getLayer(int layerNo) {
    return layerNo >= 0 && layerNo < countOf(layers_) ? layers_[static_cast<std::size_t>(layerNo)].get() : nullptr;
}

// ---- Fields and legend

std::string PyramidChartImpl::expandLayerField(int layerIndex, std::string_view text, int escapeFlags) {
    // An index outside the present list gives an empty text, which covers a legend text whose
    // layer went away with a later setData.
    if (layerIndex < 0 || layerIndex >= countOf(layers_)) return {};
    const PyramidLayerImpl& layer = *layers_[static_cast<std::size_t>(layerIndex)];
    const ValueFormatter& formatter = *getFormatter();
    LabelTemplate label(text, escapeFlags);
    while (const std::optional<std::string_view> name = label.nextField()) {
        if (*name == "label" || *name == "dataSetName") {
            label.setFieldValue(layer.text);
        } else if (*name == "value") {
            label.setFieldNumber(formatter, layer.value);
        } else if (*name == "percent") {
            // With nothing drawable the total is 0, and a share of it is 0 too.
            const double percent = total_ == 0 ? 0 : layer.value * valueScale_ * 100 / total_;
            // Values of 30 and -10 have a total of 40, so they give 75 and -25: the sign stays
            // although the total adds magnitudes. The value takes the same scale as the total, so
            // the scale cancels out. A format written in the field wins over the default.
            const std::string& format = label.fieldFormat();
            label.setFieldValue(qlx::formatValue(formatter, format.empty() ? kDefaultPercentFormat : format, percent));
        } else if (*name == "index" || *name == "dataSet") {
            label.setFieldNumber(formatter, layerIndex);
        } else {
            formatExtraField(label, formatter, -1, layerIndex, *name);
        }
    }
    // Expressions come last, so they work on field values that are already filled in.
    return label.evalExpressions(formatter);
}

void PyramidChartImpl::addLegendEntries() {
    LegendBox* const legend = peekLegend();
    if (!legend) return;
    for (const auto& layer : layers_) {
        // A layer of value 0 or NaN is not drawn, but it still has its key.
        if (layer->value == NoValue || layer->text.empty()) continue;
        // The plain product would pass the largest int from index 214748 on, hence satMul.
        legend->addKeyWithIcon(satMul(kLegendOrderStep, layer->index + 1),
                               std::make_unique<PyramidLegend>(*this, layer->index), layer->color, 0, nullptr);
    }
}

// ---- Image map

void PyramidChartImpl::writeArea(ostream& out, std::span<Polygon3D* const> faces, const std::string& href,
                                 const std::string& attributes, int offsetX, int offsetY) const {
    const std::vector<const Edge3D*> loop = Scene3D::frontOutline(faces);
    if (loop.empty()) return;
    std::vector<int> coords;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // Each corner is the point an edge shares with the one before it, and the first edge pairs
        // with the last to close the loop. Four edges give four corners and eight numbers.
        const Edge3D& previous = *loop[i == 0 ? loop.size() - 1 : i - 1];
        const Vector3& point = *loop[i]->pointSharedWith(previous);
        // Adding 0.5 and taking the floor sends halves upwards on both sides of zero: 2.5 becomes
        // 3 and -2.5 becomes -2.
        coords.push_back(roundToInt(std::floor(scene_->screenX(point.x) + 0.5)));
        coords.push_back(roundToInt(std::floor(scene_->screenY(point.y) + 0.5)));
    }
    writeImageMapArea(out, coords, offsetX, offsetY, href, attributes);
}

const char* PyramidChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    // A total of 0 means that no layer is drawable, so there is nothing to link.
    if (layers_.empty() || !scene_ || total_ == 0 || std::string_view(orEmpty(url)) == "{disable}") return nullptr;
    const std::string link = addQueryParameter(url, applyDefaultTemplate(queryFormat, kDefaultQuery));
    const bool upFacing = up_ && up_->z >= 0;
    const int nominal = segmentCountOf(sides_);
    const std::size_t first = firstDrawable();

    ostrstream out;
    for (std::size_t step = 0; step < layers_.size(); ++step) {
        // Where areas overlap, a browser takes the first one listed, so the order matters. Three
        // layers are written as 2, 1, 0 when facing up, otherwise as 0, 1, 2.
        const std::size_t position = upFacing ? layers_.size() - 1 - step : step;
        PyramidLayerImpl& layer = *layers_[position];
        if (!layer.isDrawable()) continue;
        // The same expansion is escaped in two ways, because the link ends up in a URL and the
        // attributes in HTML.
        const std::string href = expandLayerField(layer.index, link, kEscapeUrl);
        const std::string attributes = expandLayerField(layer.index, orEmpty(extraAttr), kEscapeHtml);
        // Tells whether a drawable layer lies above; if so, the top cap is left out. With values
        // 5, 3 and 0, the search from position 2 finds none and returns 3, the list size, so the
        // layer of 3 includes its top cap.
        const bool followed = firstDrawable(position + 1) != layers_.size();
        const bool withBottom = position == first && layer.bottomCap;
        const bool withTop = layer.topCap && !followed;
        const std::vector<Polygon3D*>& faces = layer.sideFaces;
        // Twice the nominal number of faces means two rings, the lower stored first. With a
        // nominal 4, faces 0 to 3 are the lower ring and 4 to 7 the upper. Each ring gets its own
        // area with the same link, and a cap joins the ring it touches.
        if (countOf(faces) == 2 * nominal) {
            std::vector<Polygon3D*> lower(faces.begin(), faces.begin() + nominal);
            if (withBottom) lower.insert(lower.begin(), layer.bottomCap);
            std::vector<Polygon3D*> upper(faces.begin() + nominal, faces.end());
            if (withTop) upper.push_back(layer.topCap);
            writeArea(out, lower, href, attributes, offsetX, offsetY);
            writeArea(out, upper, href, attributes, offsetX, offsetY);
        } else {
            std::vector<Polygon3D*> all;
            if (withBottom) all.push_back(layer.bottomCap);
            all.insert(all.end(), faces.begin(), faces.end());
            if (withTop) all.push_back(layer.topCap);
            writeArea(out, all, href, attributes, offsetX, offsetY);
        }
        for (const LabelSide side : {LabelSide::kLeft, LabelSide::kRight}) {
            // Empty where no label was placed on that side. The centre label gets no area of its
            // own.
            const std::optional<PyramidLabel>& placed = layer.placedLabels[static_cast<std::size_t>(side)];
            if (placed) writeImageMapArea(out, placed->getOutline(), offsetX, offsetY, href, attributes);
        }
    }
    // The stream is local, so its text goes to keepImageMap and the pointer returned is the one
    // from there.
    return keepImageMap(out.str());
}

}  // namespace qlx
