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
/// Marks the faces and edges of the part of a layer that carries its labels.
constexpr int kLabelPart = 1;
/// Added to the group id of the upper part of a layer that straddles the neck of a funnel.
constexpr int kUpperPartGroup = 9999999;
constexpr double kTubeDarkening = 0.9;
constexpr int kBrightnessUnit = 1024;
constexpr int kGradientEnd = 256;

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

}  // namespace

/// The state of the solid while it is being built.
struct PyramidChartImpl::Solid {
    int n = 0;
    bool flat = false;
    bool gradient = false;
    /// A cone of more than two segments, shaded smoothly.
    bool smooth = false;
    double slope = 1;
    double scaledTotal = 0;
    std::vector<Vector3*> ring;
    std::vector<Edge3D*> ringEdges;
    std::vector<const Vector3*> normals;
    std::vector<int> gradientStops;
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
    if (!buildSolid()) return;
    setView(segments_);
    const std::optional<int> frontFace = pickLight(segments_);
    paintLayers();
    placeLabels(frontFace, segments_);
}

bool PyramidChartImpl::buildSolid() {
    // A radius of 0 would divide by zero in the view.
    if (layers_.empty() || total_ == 0 || radius_ == 0) return false;
    const auto drawable = [](const auto& layer) { return layer->isDrawable(); };
    const auto firstIt = std::ranges::find_if(layers_, drawable);
    if (firstIt == layers_.end()) return false;
    double gaps = 0;
    for (std::size_t i = 0; i + 1 < layers_.size(); ++i) {
        if (layers_[i]->isDrawable()) gaps += gapOf(*layers_[i]);
    }
    if (!(gaps < 1)) return false;

    DrawArea& area = *peekDrawArea();
    scene_ = std::make_unique<Scene3D>();
    Scene3D& scene = *scene_;
    Solid solid;
    solid.flat = isFlatView();
    const bool cone = sides_ < 2;
    solid.n = segmentCount();
    if (solid.flat && (!cone || shading_ == PyramidShading::kGradient)) solid.n = kFlatSegments;
    segments_ = solid.n;
    const int n = solid.n;
    solid.gradient = (!cone && shading_ != PyramidShading::kLighting) || (cone && n == kFlatSegments);
    solid.smooth = cone && n > kFlatSegments;
    solid.gradientStops = {0, truncToInt(endBrightness_ * kBrightnessUnit), kGradientEnd,
                           truncToInt(startBrightness_ * kBrightnessUnit)};
    const Lighting& light = lighting_;
    const auto litFlat = [&](Polygon3D* face) { face->setLighting(2 * light.ambient, 2 * light.diffuse, 0, 0); };
    const auto litGapCap = [&](Polygon3D* face) { face->setLighting(2 * light.ambient, 0, 0, 0); };

    PyramidLayerImpl* layer = firstIt->get();
    for (int j = 0; j < n; ++j) solid.ring.push_back(scene.addPoint(ringPoint(j, n, 1, 0)));
    if (cone) {
        for (int j = 0; j < n; ++j) {
            const double a = segmentAngle(j, n);
            solid.normals.push_back(scene.addNormal(normalizeVector3({std::cos(a), 0.5, std::sin(a)})));
        }
    }
    const auto addRingEdges = [&](Color color) {
        solid.ringEdges.clear();
        for (int j = 0; j < n; ++j) {
            solid.ringEdges.push_back(scene.addEdge(solid.ring[at(j)], solid.ring[at((j + 1) % n)], color));
        }
    };
    addRingEdges(borderColorOf(*layer));
    if (!solid.flat) {
        layer->bottomCap = scene.addPolygon(solid.ringEdges, layer->color);
        litFlat(layer->bottomCap);
    }
    const auto addCap = [&](PyramidLayerImpl& owner, bool reversed) {
        std::vector<Edge3D*> edges = solid.ringEdges;
        if (reversed) std::ranges::reverse(edges);
        return scene.addPolygon(std::move(edges), owner.color);
    };

    solid.scaledTotal = total_ / (1 - gaps);
    solid.slope = (1 - tubeRadius_) / (1 - tubeHeight_);
    const double neck = 1 - tubeHeight_;
    const auto radiusAt = [&](double f) { return std::max(1 - f * solid.slope, tubeRadius_); };
    Vector3* correction = scene.addDirection({0, 0, 0});
    correction_ = correction;
    up_ = scene.addDirection({0, 1, 0});

    // Side faces of one band, from the current ring up to a new one.
    const auto shade = [&](Polygon3D* face, const Vector3* p0, const Vector3* p1) {
        if (solid.gradient) {
            face->setBrush(std::make_unique<Lighting3D>(p0, p1, solid.gradientStops));
        } else {
            litFlat(face);
        }
    };
    const auto addBand = [&](double radius, double f, bool darken, PyramidLayerImpl& owner, int groupId,
                             bool labelPart) {
        const Color fill = darken ? area.adjustBrightness(owner.color, kTubeDarkening) : owner.color;
        const Color edgeColor = borderColorOf(owner);
        const int flags = labelPart ? kLabelPart : 0;
        std::vector<Vector3*> top;
        std::vector<Edge3D*> verticals;
        for (int j = 0; j < n; ++j) {
            top.push_back(scene.addPoint(ringPoint(j, n, radius, f)));
            verticals.push_back(scene.addEdge(solid.ring[at(j)], top.back(), edgeColor));
            verticals.back()->flags = flags;
        }
        std::vector<Edge3D*> topEdges;
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            topEdges.push_back(scene.addEdge(top[at(j)], top[at(k)], edgeColor));
            std::vector<const Vector3*> normals;
            if (solid.smooth && countOf(solid.normals) == n) {
                normals = {solid.normals[at(k)], solid.normals[at(j)], solid.normals[at(j)], solid.normals[at(k)]};
            }
            Polygon3D* face =
                scene.addPolygon({solid.ringEdges[at(j)], verticals[at(j)], topEdges.back(), verticals[at(k)]}, fill,
                                 std::move(normals));
            if (solid.smooth) {
                face->setLighting(2 * light.ambient, 2.8 * light.diffuse, 2 * light.specular, light.shininess);
            } else {
                shade(face, solid.ring[at(j)], solid.ring[at(k)]);
            }
            face->setFlags(flags);
            face->setGroupId(groupId);
            owner.sideFaces.push_back(face);
        }
        solid.ring = std::move(top);
        solid.ringEdges = std::move(topEdges);
    };
    const auto addApex = [&](PyramidLayerImpl& owner) {
        Vector3* apex = scene.addPoint({0, 2, 0});
        std::vector<Edge3D*> spokes;
        for (int j = 0; j < n; ++j) {
            spokes.push_back(scene.addEdge(solid.ring[at(j)], apex, borderColorOf(owner)));
            spokes.back()->flags = kLabelPart;
        }
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            std::vector<const Vector3*> normals;
            if (solid.smooth && countOf(solid.normals) == n) {
                const Vector3* middle =
                    scene.addNormal(normalizeVector3(*solid.normals[at(j)] + *solid.normals[at(k)]));
                normals = {solid.normals[at(k)], solid.normals[at(j)], middle};
            }
            Polygon3D* face = scene.addPolygon({solid.ringEdges[at(j)], spokes[at(j)], spokes[at(k)]}, owner.color,
                                               std::move(normals));
            if (solid.smooth) {
                face->setLighting(2 * light.ambient, 2.8 * light.diffuse, 2 * light.specular, light.shininess);
            } else {
                shade(face, solid.ringEdges[at(j)]->p0, solid.ringEdges[at(j)]->p1);
            }
            face->setFlags(kLabelPart);
            face->setGroupId(owner.index + 1);
            owner.sideFaces.push_back(face);
        }
    };

    double cumulative = 0;
    double bottomRadius = 1;
    for (std::size_t position = static_cast<std::size_t>(firstIt - layers_.begin()); position < layers_.size();) {
        PyramidLayerImpl& current = *layers_[position];
        cumulative += std::abs(current.value);
        double f = cumulative / solid.scaledTotal;
        const double h = std::abs(current.value) / solid.scaledTotal;
        const bool lastInList = position + 1 == layers_.size();
        if (!isFunnel() && (f == 1 || lastInList)) {
            addApex(current);
            break;
        }
        const double topRadius = radiusAt(f);
        if (tubeRadius_ > 1.00001 - f * solid.slope && bottomRadius > tubeRadius_ + 0.00001) {
            const bool conePartTaller = f - h / 2 < neck;
            const double shift = h / 2 - std::abs(f - h / 2 - neck);
            correction->y = conePartTaller ? shift : -shift;
            addBand(tubeRadius_, neck, false, current, current.index + 1, conePartTaller);
            for (Edge3D* edge : solid.ringEdges) edge->lineColor = kTransparent;
            addBand(tubeRadius_, f, true, current, current.index + 1 + kUpperPartGroup, !conePartTaller);
            current.partCount = 2;
            splitLayer_ = &current;
        } else {
            addBand(topRadius, f, false, current, current.index + 1, true);
        }
        bottomRadius = topRadius;

        std::size_t next = position + 1;
        while (next < layers_.size() && !layers_[next]->isDrawable()) ++next;
        if (next == layers_.size()) {
            if (!solid.flat) {
                current.topCap = addCap(current, true);
                litFlat(current.topCap);
            }
            break;
        }
        if (const double gap = gapOf(current); gap != 0) {
            if (!solid.flat) {
                current.topCap = addCap(current, true);
                litGapCap(current.topCap);
            }
            PyramidLayerImpl& following = *layers_[next];
            cumulative += gap * solid.scaledTotal;
            f = cumulative / solid.scaledTotal;
            bottomRadius = radiusAt(f);
            solid.ring.clear();
            for (int j = 0; j < n; ++j) solid.ring.push_back(scene.addPoint(ringPoint(j, n, bottomRadius, f)));
            addRingEdges(borderColorOf(following));
            if (!solid.flat) {
                following.bottomCap = addCap(following, false);
                litGapCap(following.bottomCap);
            }
        }
        position = next;
    }
    return true;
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
    scene.setScreenMapping(radius_, -radius_, cx_, cy_);
    scene.transform();
}

std::optional<int> PyramidChartImpl::pickLight(int segments) {
    const auto first = std::ranges::find_if(layers_, [](const auto& layer) { return layer->isDrawable(); });
    const std::vector<Polygon3D*>& faces = (*first)->sideFaces;
    std::optional<int> best;
    double bestZ = 0;
    for (int i = 0; i < std::min(segments, countOf(faces)); ++i) {
        const Vector3& normal = faces[at(i)]->normal();
        if (normal.z <= 0) continue;
        if (!best || normal.z + 0.00001 * normal.y > bestZ) {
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
            far->setLighting(2 * lighting_.ambient, 0, 0, 0);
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
