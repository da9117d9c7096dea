/*
 * Checks how a 3D scene turns points, normals and light into view coordinates and brightness, and
 * which polygon edges it outlines or draws. The transform and lighting tests need only an empty
 * scene. The edge tests share a builder of two adjoining squares, whose common middle edge tells
 * the cases apart.
 */
#include "engine/threed/geometry/scene_3d.h"

#include <gtest/gtest.h>

#include "engine/base/draw_area.h"
#include "engine/threed/geometry/segment_joiner.h"

namespace qlx {
namespace {

/// Two unit squares side by side, facing the viewer.
std::vector<Polygon3D*> addTwoSquares(Scene3D& scene, std::size_t normalCount) {
    std::array<const Vector3*, 3> low{};
    std::array<const Vector3*, 3> high{};
    std::array<Edge3D*, 3> upright{};
    for (std::size_t i = 0; i < 3; ++i) {
        low[i] = scene.addPoint({static_cast<double>(i), 0, 0});
        high[i] = scene.addPoint({static_cast<double>(i), 1, 0});
        // Each upright is a single edge; the middle one is handed to both squares, which makes it
        // an inner edge.
        upright[i] = scene.addEdge(low[i], high[i], 0);
    }
    const std::vector<const Vector3*> normals(normalCount, scene.addNormal({0, 0, 1}));
    std::vector<Polygon3D*> squares;
    for (std::size_t i = 0; i < 2; ++i) {
        squares.push_back(scene.addPolygon(
            {scene.addEdge(low[i], low[i + 1], 0), upright[i + 1], scene.addEdge(high[i], high[i + 1], 0), upright[i]},
            0x808080, normals));
        squares.back()->setGroupId(1);
    }
    return squares;
}

TEST(Scene3D, TranslatesRotatesAndForeshortens) {
    Scene3D scene;
    scene.setTranslation({1, 0, 0});
    scene.setRotation(multiplyMatrix3({0, -1, 0, 1, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 1, 0, 0, 0, 1}));
    // The translation comes first and gives (2, 3, 5); then the right-hand matrix doubles x to 4,
    // and the left-hand one turns (4, 3) into (-3, 4).
    EXPECT_EQ(scene.transformPoint({1, 3, 5}), (Vector3{-3, 4, 5}));
    scene.setPerspective(10);
    // The factor is 10 / (10 - 5) = 2. At z = 10 that divisor would be 0, and the factor expected
    // is 100.
    EXPECT_EQ(scene.transformPoint({1, 3, 5}), (Vector3{-6, 8, 5}));
    EXPECT_EQ(scene.transformPoint({1, 3, 10}), (Vector3{-300, 400, 10}));
    // A normal stays perpendicular to its surface, although the matrix stretches.
    EXPECT_NEAR(dot(scene.transformNormal({1, 1, 0}), scene.rotateVector({1, -1, 0})), 0, 1e-15);
}

TEST(Scene3D, LightsWithAmbientDiffuseAndSpecularTerms) {
    const Scene3D scene;
    EXPECT_EQ(scene.lightIntensity({0, 0, 1}, {}), 1);
    EXPECT_EQ(scene.lightIntensity({0, 0, -1}, {}), 0.5);
    // 0.4 is half the normal's z of 0.8, and 0.28 = 2 * 0.8 * 0.8 - 1 is the z of a ray along the
    // z axis after reflection.
    EXPECT_DOUBLE_EQ(scene.lightIntensity({0.6, 0, 0.8}, {1, 1, 2, 2}), 0.5 + 0.4 + 0.28 * 0.28);
}

TEST(Scene3D, OutlinesOnlyWhatFacesTheViewer) {
    for (const double mirror : {1.0, -1.0}) {
        Scene3D scene;
        const std::vector<Polygon3D*> squares = addTwoSquares(scene, 0);
        // A mirror of -1 turns the squares half way round the y axis, so they show their backs.
        scene.setRotation({mirror, 0, 0, 0, 1, 0, 0, 0, mirror});
        scene.transform();
        EXPECT_EQ(Scene3D::frontOutline(squares).size(), mirror > 0 ? 6u : 0u);
    }
}

TEST(Scene3D, SmoothSurfacesHaveNoInnerEdges) {
    for (const auto& [normalCount, expectedSegments] : {std::pair(0u, 7), {4u, 6}}) {
        Scene3D scene;
        const Ref<DrawArea> area = DrawArea::create();
        SegmentJoiner joiner;
        for (Polygon3D* square : addTwoSquares(scene, normalCount)) {
            square->paint(scene, *area);
            square->addVisibleEdges(joiner, scene);
        }
        int segments = 0;
        // Counts segments rather than polylines, so it does not matter how the joiner chains them:
        // the squares have 7 distinct edges, 6 without the shared one.
        for (const Polyline& line : joiner.polylines()) segments += line.size() - 1;
        EXPECT_EQ(segments, expectedSegments);
    }
}

}  // namespace
}  // namespace qlx
