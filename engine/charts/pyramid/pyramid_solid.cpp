// The pyramid chart's solid: the scene of its layers, the view, the light and the painting.
#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/charts/pyramid/pyramid_chart_impl.h"
#include "engine/threed/geometry/segment_joiner.h"

namespace qlx {
namespace {

constexpr int kMaxSegments = 1024;
constexpr int kConeSegments = 120;
constexpr int kFlatSegments = 2;
/// Added to the group id of the upper part of a layer that straddles the neck of a funnel.
constexpr int kUpperPartGroup = 9999999;
constexpr double kTubeDarkening = 0.9;
constexpr int kBrightnessUnit = 1024;
constexpr int kGradientEnd = 256;
/// How far a radius must pass the tube's before a layer counts as straddling the neck, so that rounding in the
/// radius of a ring that already lies in the tube does not split the layer above it.
constexpr double kNeckTolerance = 0.00001;
/// Where two faces turn equally to the viewer, the higher one takes the light.
constexpr double kHigherFaceBias = 0.00001;

/// The angle of segment j of n, so that a face of a four-sided pyramid is centred on 90 degrees.
double segmentAngle(int j, int n) {
    return 2 * kDrawPi * ((j - 0.5) / n + 0.25);
}

Vector3 ringPoint(int j, int n, double radius, double fraction) {
    const double a = segmentAngle(j, n);
    return {radius * std::cos(a), 2 * fraction, radius * std::sin(a)};
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

/// A cap seen through a gap, or the far cap seen through transparent layers, takes doubled ambient light alone.
void lightByAmbientAlone(Polygon3D& face, double ambient) {
    face.setLighting(2 * ambient, 0, 0, 0);
}
}  // namespace

/// Builds the scene of the layers from the base up, one ring of points and edges after another.
class PyramidChartImpl::Solid {
public:
    Solid(PyramidChartImpl& chart, double gaps);

    int segments() const { return n_; }
    /// The base ring and the bottom cap of the first drawable layer.
    void addBase(PyramidLayerImpl& first);
    /// The layers from `position`, the first drawable one, to the top.
    void stackLayers(std::size_t position);

private:
    /// The top of a band: the ring that it rises to, and what its faces are marked with.
    struct BandTop {
        double radius = 0;
        double fraction = 0;
        bool darken = false;
        int groupId = 0;
        bool labelPart = false;
    };

    double radiusAt(double fraction) const { return std::max(1 - fraction * slope_, chart_.tubeRadius_); }
    /// Whether a layer whose top lies at `fraction` rises from the narrowing part into the tube.
    bool straddlesNeck(double fraction) const {
        return chart_.tubeRadius_ > 1 + kNeckTolerance - fraction * slope_ &&
               bottomRadius_ > chart_.tubeRadius_ + kNeckTolerance;
    }

    void startRing(double radius, double fraction, Color edgeColor);
    Polygon3D* addCap(PyramidLayerImpl& owner, bool reversed);
    void addLayer(PyramidLayerImpl& layer, double fraction);
    void addSplitLayer(PyramidLayerImpl& layer, double fraction);
    void addBand(PyramidLayerImpl& owner, const BandTop& top);
    void addApex(PyramidLayerImpl& owner);
    void addGap(PyramidLayerImpl& below, PyramidLayerImpl& above, double gap);

    void lightFlat(Polygon3D& face) const;
    void lightGapCap(Polygon3D& face) const;
    /// The side faces: smooth lighting on a cone, else the gradient across the face from `from` to `to`, else flat.
    void shadeSide(Polygon3D& face, const Vector3* from, const Vector3* to) const;

    PyramidChartImpl& chart_;
    Scene3D& scene_;
    DrawArea& area_;
    int n_ = 0;
    bool flat_ = false;
    bool gradient_ = false;
    /// A cone of more than two segments, shaded smoothly.
    bool smooth_ = false;
    std::vector<int> gradientStops_;
    double slope_ = 1;
    double scaledTotal_ = 0;
    double neck_ = 0;
    Vector3* correction_ = nullptr;

    // Where the next band starts
    double cumulative_ = 0;
    double bottomRadius_ = 1;
    std::vector<Vector3*> ring_;
    std::vector<Edge3D*> ringEdges_;
    /// Of a smooth cone: the normal at each point of a ring, the same on every ring.
    std::vector<const Vector3*> normals_;
};

int segmentCountOf(int sides) {
    if (sides >= 2) return std::min(sides, kMaxSegments);
    if (sides >= -1) return kConeSegments;
    return static_cast<int>(std::min<std::int64_t>(-std::int64_t{sides}, kMaxSegments));
}

int PyramidChartImpl::segmentCount() const {
    return segmentCountOf(sides_);
}

bool PyramidChartImpl::isFlatView() const {
    if (std::fmod(elevation_, 180) != 0) return false;
    if (sides_ < 2) return true;
    // An integer step: from 361 sides on it is 0, and no view is flat.
    const int step = 360 / std::min(sides_, kMaxSegments);
    return step != 0 && std::fmod(rotation_, step) == 0;
}

double PyramidChartImpl::gapOf(const PyramidLayerImpl& layer) const {
    return layer.layerGap != NoValue ? layer.layerGap : layerGap_;
}

Color PyramidChartImpl::borderColorOf(const PyramidLayerImpl& layer) const {
    return layer.borderColor != kDefaultColor ? layer.borderColor : borderColor_;
}

void PyramidChartImpl::paintChart() {
    scene_.reset();
    up_ = correction_ = nullptr;
    splitLayer_ = nullptr;
    for (const auto& layer : layers_) {
        layer->sideFaces.clear();
        layer->topCap = layer->bottomCap = nullptr;
        layer->partCount = 1;
        for (auto& placed : layer->placedLabels) placed.reset();
    }
    const std::optional<int> segments = buildSolid();
    if (!segments) return;
    setView(*segments);
    const std::optional<int> frontFace = pickLight(*segments);
    paintLayers();
    drawLabels(frontFace, *segments);
}

double PyramidChartImpl::sumOfGaps() const {
    // The gap above the last layer of the list is never drawn, so it takes no room.
    double gaps = 0;
    for (std::size_t i = 0; i + 1 < layers_.size(); ++i) {
        if (layers_[i]->isDrawable()) gaps += gapOf(*layers_[i]);
    }
    return gaps;
}

std::size_t PyramidChartImpl::firstDrawable(std::size_t from) const {
    while (from < layers_.size() && !layers_[from]->isDrawable()) ++from;
    return from;
}

std::optional<int> PyramidChartImpl::buildSolid() {
    // A radius of 0 would divide by zero in the view.
    if (layers_.empty() || total_ == 0 || radius_ == 0) return std::nullopt;
    const std::size_t first = firstDrawable();
    if (first == layers_.size()) return std::nullopt;
    const double gaps = sumOfGaps();
    if (!(gaps < 1)) return std::nullopt;

    scene_ = std::make_unique<Scene3D>();
    Solid solid(*this, gaps);
    solid.addBase(*layers_[first]);
    solid.stackLayers(first);
    return solid.segments();
}

PyramidChartImpl::Solid::Solid(PyramidChartImpl& chart, double gaps)
    : chart_(chart), scene_(*chart.scene_), area_(*chart.peekDrawArea()), flat_(chart.isFlatView()) {
    const bool cone = chart.sides_ < 2;
    n_ = chart.segmentCount();
    if (flat_ && (!cone || chart.shading_ == PyramidShading::kGradient)) n_ = kFlatSegments;
    gradient_ = (!cone && chart.shading_ != PyramidShading::kLighting) || (cone && n_ == kFlatSegments);
    smooth_ = cone && n_ > kFlatSegments;
    gradientStops_ = {0, truncToInt(chart.endBrightness_ * kBrightnessUnit), kGradientEnd,
                      truncToInt(chart.startBrightness_ * kBrightnessUnit)};
    scaledTotal_ = chart.total_ / (1 - gaps);
    slope_ = (1 - chart.tubeRadius_) / (1 - chart.tubeHeight_);
    neck_ = 1 - chart.tubeHeight_;
}

void PyramidChartImpl::Solid::addBase(PyramidLayerImpl& first) {
    if (smooth_) {
        for (int j = 0; j < n_; ++j) {
            const double a = segmentAngle(j, n_);
            normals_.push_back(scene_.addNormal(normalizeVector3({std::cos(a), 0.5, std::sin(a)})));
        }
    }
    startRing(1, 0, chart_.borderColorOf(first));
    if (!flat_) {
        first.bottomCap = addCap(first, false);
        lightFlat(*first.bottomCap);
    }
    correction_ = scene_.addDirection({0, 0, 0});
    chart_.correction_ = correction_;
    chart_.up_ = scene_.addDirection({0, 1, 0});
}

void PyramidChartImpl::Solid::stackLayers(std::size_t position) {
    const auto& layers = chart_.layers_;
    for (;;) {
        PyramidLayerImpl& layer = *layers[position];
        cumulative_ += std::abs(layer.value) * chart_.valueScale_;
        const double fraction = cumulative_ / scaledTotal_;
        if (!chart_.isFunnel() && (fraction == 1 || position + 1 == layers.size())) {
            addApex(layer);
            return;
        }
        addLayer(layer, fraction);
        const std::size_t next = chart_.firstDrawable(position + 1);
        if (next == layers.size()) {
            if (!flat_) {
                layer.topCap = addCap(layer, true);
                lightFlat(*layer.topCap);
            }
            return;
        }
        if (const double gap = chart_.gapOf(layer); gap != 0) addGap(layer, *layers[next], gap);
        position = next;
    }
}

void PyramidChartImpl::Solid::startRing(double radius, double fraction, Color edgeColor) {
    ring_.clear();
    for (int j = 0; j < n_; ++j) ring_.push_back(scene_.addPoint(ringPoint(j, n_, radius, fraction)));
    ringEdges_.clear();
    for (int j = 0; j < n_; ++j) ringEdges_.push_back(scene_.addEdge(ring_[at(j)], ring_[at((j + 1) % n_)], edgeColor));
}

Polygon3D* PyramidChartImpl::Solid::addCap(PyramidLayerImpl& owner, bool reversed) {
    std::vector<Edge3D*> edges = ringEdges_;
    if (reversed) std::ranges::reverse(edges);
    return scene_.addPolygon(std::move(edges), owner.color);
}

void PyramidChartImpl::Solid::addLayer(PyramidLayerImpl& layer, double fraction) {
    const double topRadius = radiusAt(fraction);
    if (straddlesNeck(fraction)) {
        addSplitLayer(layer, fraction);
    } else {
        addBand(layer, {.radius = topRadius, .fraction = fraction, .groupId = layer.index + 1, .labelPart = true});
    }
    bottomRadius_ = topRadius;
}

void PyramidChartImpl::Solid::addSplitLayer(PyramidLayerImpl& layer, double fraction) {
    // The labels go on the taller part, moved to the middle of the whole layer by the correction vector.
    const double height = std::abs(layer.value) * chart_.valueScale_ / scaledTotal_;
    const bool conePartTaller = fraction - height / 2 < neck_;
    const double shift = height / 2 - std::abs(fraction - height / 2 - neck_);
    correction_->y = conePartTaller ? shift : -shift;
    const double tube = chart_.tubeRadius_;
    addBand(layer, {.radius = tube, .fraction = neck_, .groupId = layer.index + 1, .labelPart = conePartTaller});
    for (Edge3D* edge : ringEdges_) edge->lineColor = kTransparent;  // the neck is never outlined
    addBand(layer, {.radius = tube,
                    .fraction = fraction,
                    .darken = true,
                    .groupId = layer.index + 1 + kUpperPartGroup,
                    .labelPart = !conePartTaller});
    layer.partCount = 2;
    chart_.splitLayer_ = &layer;
}

void PyramidChartImpl::Solid::addBand(PyramidLayerImpl& owner, const BandTop& top) {
    const Color fill = top.darken ? area_.adjustBrightness(owner.color, kTubeDarkening) : owner.color;
    const Color edgeColor = chart_.borderColorOf(owner);
    const int flags = top.labelPart ? kLabelPart : 0;
    std::vector<Vector3*> points;
    std::vector<Edge3D*> verticals;
    for (int j = 0; j < n_; ++j) {
        points.push_back(scene_.addPoint(ringPoint(j, n_, top.radius, top.fraction)));
        verticals.push_back(scene_.addEdge(ring_[at(j)], points.back(), edgeColor));
        verticals.back()->flags = flags;
    }
    std::vector<Edge3D*> topEdges;
    for (int j = 0; j < n_; ++j) {
        const int k = (j + 1) % n_;
        topEdges.push_back(scene_.addEdge(points[at(j)], points[at(k)], edgeColor));
        std::vector<const Vector3*> normals;
        if (smooth_) normals = {normals_[at(k)], normals_[at(j)], normals_[at(j)], normals_[at(k)]};
        Polygon3D* face = scene_.addPolygon({ringEdges_[at(j)], verticals[at(j)], topEdges.back(), verticals[at(k)]},
                                            fill, std::move(normals));
        shadeSide(*face, ring_[at(j)], ring_[at(k)]);
        face->setFlags(flags);
        face->setGroupId(top.groupId);
        owner.sideFaces.push_back(face);
    }
    ring_ = std::move(points);
    ringEdges_ = std::move(topEdges);
}

void PyramidChartImpl::Solid::addApex(PyramidLayerImpl& owner) {
    Vector3* apex = scene_.addPoint({0, 2, 0});
    std::vector<Edge3D*> spokes;
    for (int j = 0; j < n_; ++j) {
        spokes.push_back(scene_.addEdge(ring_[at(j)], apex, chart_.borderColorOf(owner)));
        spokes.back()->flags = kLabelPart;
    }
    for (int j = 0; j < n_; ++j) {
        const int k = (j + 1) % n_;
        std::vector<const Vector3*> normals;
        if (smooth_) {
            const Vector3* middle = scene_.addNormal(normalizeVector3(*normals_[at(j)] + *normals_[at(k)]));
            normals = {normals_[at(k)], normals_[at(j)], middle};
        }
        Polygon3D* face =
            scene_.addPolygon({ringEdges_[at(j)], spokes[at(j)], spokes[at(k)]}, owner.color, std::move(normals));
        shadeSide(*face, ringEdges_[at(j)]->p0, ringEdges_[at(j)]->p1);
        face->setFlags(kLabelPart);
        face->setGroupId(owner.index + 1);
        owner.sideFaces.push_back(face);
    }
}

void PyramidChartImpl::Solid::addGap(PyramidLayerImpl& below, PyramidLayerImpl& above, double gap) {
    if (!flat_) {
        below.topCap = addCap(below, true);
        lightGapCap(*below.topCap);
    }
    cumulative_ += gap * scaledTotal_;
    const double fraction = cumulative_ / scaledTotal_;
    bottomRadius_ = radiusAt(fraction);
    startRing(bottomRadius_, fraction, chart_.borderColorOf(above));
    if (!flat_) {
        above.bottomCap = addCap(above, false);
        lightGapCap(*above.bottomCap);
    }
}

void PyramidChartImpl::Solid::lightFlat(Polygon3D& face) const {
    const Lighting& light = chart_.lighting_;
    face.setLighting(2 * light.ambient, 2 * light.diffuse, 0, 0);
}

void PyramidChartImpl::Solid::lightGapCap(Polygon3D& face) const {
    lightByAmbientAlone(face, chart_.lighting_.ambient);
}

void PyramidChartImpl::Solid::shadeSide(Polygon3D& face, const Vector3* from, const Vector3* to) const {
    const Lighting& light = chart_.lighting_;
    if (smooth_) {
        face.setLighting(2 * light.ambient, 2.8 * light.diffuse, 2 * light.specular, light.shininess);
    } else if (gradient_) {
        face.setBrush(std::make_unique<Lighting3D>(from, to, gradientStops_));
    } else {
        lightFlat(face);
    }
}

void PyramidChartImpl::setView(int segments) {
    Scene3D& scene = *scene_;
    scene.setTranslation({0, -1, 0});
    const double t = twist_;
    const double e = elevation_ + (isFunnel() ? 180 : 0);
    // A cone looks the same from every side. A flat view has only the two ring points (1, 0, 0) and (-1, 0, 0),
    // which must face the viewer: its rotation, a whole number of faces, would otherwise turn them edge-on.
    const double r = sides_ < 2 || isFlatView() ? 0 : rotation_;
    const double k = segments == 4 ? std::sqrt(2.0) : 1;
    const double stretch = height_ / (2.0 * radius_);
    Matrix3 m = kIdentityMatrix3;
    m = multiplyMatrix3(m, {cosDeg(t), -sinDeg(t), 0, sinDeg(t), cosDeg(t), 0, 0, 0, 1});
    m = multiplyMatrix3(m, {1, 0, 0, 0, cosDeg(e), -sinDeg(e), 0, sinDeg(e), cosDeg(e)});
    m = multiplyMatrix3(m, {cosDeg(r), 0, -sinDeg(r), 0, 1, 0, sinDeg(r), 0, cosDeg(r)});
    m = multiplyMatrix3(m, {k, 0, 0, 0, stretch, 0, 0, 0, k});
    scene.setRotation(m);
    scene.setScreenMapping(radius_, -static_cast<double>(radius_), cx_, cy_);  // the radius is stored as given
    scene.transform();
}

std::optional<int> PyramidChartImpl::pickLight(int segments) {
    const std::vector<Polygon3D*>& faces = layers_[firstDrawable()]->sideFaces;
    std::optional<int> best;
    double bestZ = 0;
    for (int i = 0; i < std::min(segments, countOf(faces)); ++i) {
        const Vector3& normal = faces[at(i)]->normal();
        if (normal.z <= 0) continue;
        if (!best || normal.z + kHigherFaceBias * normal.y > bestZ) {
            best = i;
            bestZ = normal.z;
        }
    }
    if (!best) return std::nullopt;
    const Polygon3D& face = *faces[at(*best)];
    Vector3 direction = face.normal();
    if (!face.vertexNormals().empty()) {
        direction = {};
        for (const Vector3* normal : face.vertexNormals()) direction = direction + *normal;
        direction = direction * (1.0 / static_cast<double>(face.vertexNormals().size()));
    }
    scene_->setLightDirection(direction);
    scene_->setViewDirection(direction);
    return best;
}

void PyramidChartImpl::paintLayers() {
    DrawArea& area = *peekDrawArea();
    const bool upFacing = up_->z >= 0;
    const bool transparent = !isFlatView() && std::ranges::any_of(layers_, [&](const auto& layer) {
        return !area.isOpaqueColor(layer->color);
    });
    std::vector<PyramidLayerImpl*> order;
    for (const auto& layer : layers_) {
        if (layer->isDrawable()) order.push_back(layer.get());
    }
    if (!upFacing) std::ranges::reverse(order);

    area.beginSuperPixelMode();
    if (transparent) {
        PyramidLayerImpl* firstLayer = upFacing ? order.front() : order.back();
        PyramidLayerImpl* lastLayer = upFacing ? order.back() : order.front();
        if (Polygon3D* far = upFacing ? firstLayer->bottomCap : lastLayer->topCap) {
            lightByAmbientAlone(*far, lighting_.ambient);
        }
        for (PyramidLayerImpl* layer : order) paintLayer(*layer, true, upFacing);
    }
    for (PyramidLayerImpl* layer : order) paintLayer(*layer, false, upFacing);
    area.commitSuperPixels();
}

void PyramidChartImpl::paintLayer(PyramidLayerImpl& layer, bool backFaces, bool upFacing) {
    DrawArea& area = *peekDrawArea();
    const int color = static_cast<int>(layer.color);
    area.setColorTable(&color, 1, kSameAsMainColor);
    const Color border = area.getARGBColor(borderColorOf(layer));
    const int width = layer.borderWidth != -1 ? layer.borderWidth : borderWidth_;
    const bool outlined = width >= 1 && border != kTransparent;
    const auto qualifies = [&](const Polygon3D& face) {
        return backFaces ? face.isBackFacing() : face.isFrontFacing();
    };

    std::vector<std::span<Polygon3D* const>> groups;
    Polygon3D* const* farCap = upFacing ? &layer.bottomCap : &layer.topCap;
    Polygon3D* const* nearCap = upFacing ? &layer.topCap : &layer.bottomCap;
    if (*farCap) groups.emplace_back(farCap, 1);
    const int count = countOf(layer.sideFaces);
    const int parts = std::max(layer.partCount, 1);
    for (int step = 0; step < parts; ++step) {
        const int p = upFacing ? step : parts - 1 - step;
        const int begin = p * count / parts;
        const int end = (p + 1) * count / parts;
        groups.emplace_back(layer.sideFaces.data() + begin, static_cast<std::size_t>(end - begin));
    }
    if (*nearCap) groups.emplace_back(nearCap, 1);

    for (const std::span<Polygon3D* const> group : groups) {
        for (Polygon3D* face : group) {
            if (qualifies(*face)) face->paint(*scene_, area);
        }
        if (!outlined) continue;
        SegmentJoiner joiner;
        for (Polygon3D* face : group) {
            if (qualifies(*face)) face->addVisibleEdges(joiner, *scene_);
        }
        joiner.drawPaths(area, {.color = border, .width = width, .reverse = width == 2});
    }
}

}  // namespace qlx
