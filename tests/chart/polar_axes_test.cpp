/*
 * Checks the angular and radial axes of a polar chart, along with the outline of a polygonal grid
 * between spokes. The fixture is itself the plot that the angular axis asks for its centre, radius
 * and radial axis, so no chart is needed. Scales are set first, then labels, positions and image
 * maps are read back. Angles start at the top and run clockwise unless an axis is told otherwise.
 */
#include "engine/chart/axis/angular_axis.h"
#include "engine/chart/axis/angular_scale.h"
#include "engine/chart/axis/label_map.h"
#include "engine/text/objects/text_box.h"
#include "tests/chart/axis_fixture.h"

namespace qlx::test {
namespace {

class PolarAxes : public AxisFixture, public PolarPlot {
protected:
    Axis* radialAxis() override { return radial.get(); }
    int getPlotCenterX() const override { return 200; }
    int getPlotCenterY() const override { return 200; }
    int getPlotRadius() const override { return 100; }

    std::unique_ptr<Axis> radial = createRadialAxis(nullptr, area.get(), &formatter);
    // Takes the fixture as its plot, with the drawing area and formatter of the base class, which
    // are built before these members.
    std::unique_ptr<AngularAxis> angular = createAngularAxis(nullptr, this, area.get(), &formatter);
};

TEST_F(PolarAxes, AngularLabelsAndSpokes) {
    angular->setLinearScale(-180, 180, 90, 45);
    // The prefix decides what becomes of a label: "-~" keeps it in the full list with its text
    // stripped of the prefix, while "~~" drops it.
    angular->addLabel(10, "-~hidden");
    angular->addLabel(20, "~~gone");
    // 180 is missing because it falls on the same spoke as -180.
    EXPECT_EQ(angular->getLabelPositions(false, false), (Values{-180, -90, 0, 90}));
    EXPECT_EQ(angular->getAllLabelPositions(), (Values{-180, -135, -90, -45, 0, 10, 45, 90, 135}));
    EXPECT_EQ(angular->getLabelText(-90), "-90");
    EXPECT_EQ(angular->getLabelText(10), "hidden");
    angular->paintLabels(200, 200, 100);
    EXPECT_EQ(countAreas(angular->getHTMLImageMap("u")), 4);

    angular->setStartAngle(90);
    angular->setCounterClockwise(true);
    // -90 lies a quarter turn after the scale's start of -180; counted back from a start angle of
    // 90, that gives 0.
    EXPECT_EQ(angular->getAngle(-90), 0);

    // Neighbouring doubles are 16 apart at this size, so adding 0.001 changes nothing, and a loop
    // that adds the step would not end.
    angular->setLinearScale(1e17, 1e17 + 16, 1e-3, 1e-9);
    EXPECT_EQ(angular->getAllLabelPositions().size(), 1u);
}

TEST_F(PolarAxes, AngularSegmentsSurviveAnyStartAndCount) {
    angular->setStartAngle(270);
    const std::string expected = angular->getAxisImageMap(4, 20, "u");
    EXPECT_NE(expected.find("value=315&"), expected.npos);
    // 270 and -90 are the same direction, so the maps must match to the letter.
    angular->setStartAngle(-90);
    EXPECT_EQ(angular->getAxisImageMap(4, 20, "u"), expected);
    // A count of zero is raised to two segments.
    EXPECT_EQ(countAreas(angular->getAxisImageMap(0, 20, "u")), 2);
    EXPECT_EQ(countAreas(angular->getAxisImageMap(400, 20, "u")), 400);
}

TEST(PolygonArc, FollowsTheEdgesBetweenTheSpokes) {
    const auto arc = [](double start, double end) {
        std::vector<std::pair<int, int>> points;
        for (const auto [x, y] : polygonArc({}, Values{0, 90, 180, 270}, start, end)) {
            // Points are compared in tenths of the radius, which hides rounding errors in the
            // sines.
            points.emplace_back(roundToInt(10 * x), roundToInt(10 * y));
        }
        return points;
    };
    using Points = std::vector<std::pair<int, int>>;
    // At 45 degrees the outline is halfway along the straight edge between two spokes, at 5, -5,
    // and not on the circle at about 7, -7.
    EXPECT_EQ(arc(45, 135), (Points{{5, -5}, {10, 0}, {5, 5}}));
    EXPECT_EQ(arc(-45, 90), (Points{{-5, -5}, {0, -10}, {10, 0}}));
    EXPECT_EQ(arc(0, 315), (Points{{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {-5, -5}}));
    EXPECT_EQ(arc(0, 360).size(), 5u);
    // An end below the start is taken one turn further on, so this arc runs from 315 to 360.
    EXPECT_EQ(arc(315, 0), (Points{{-5, -5}, {0, -10}}));
    // An endless arc gives no points instead of walking the spokes for ever.
    EXPECT_TRUE(arc(0, HUGE_VAL).empty());
}

TEST_F(PolarAxes, RadialLabelsSitOnTheLineOrBesideIt) {
    radial->setPos(200, 200);
    radial->setLabelStyle()->setSize(20, 10);
    radial->scaleFromData(60, 100);
    EXPECT_EQ(radial->getThickness(), 0);
    const auto cornerOfLabel40 = [&](double angle, int gap) {
        radial->setAngle(angle);
        radial->setLabelGap(gap);
        radial->paintAxis();
        const std::vector<int>* outline = radial->labelOutline(40);
        // A missing label gives a pair that matches no expected corner, so the test fails without
        // reading through a null pointer.
        return !outline || outline->size() < 2 ? std::pair(INT_MIN, INT_MIN) : std::pair((*outline)[0], (*outline)[1]);
    };
    EXPECT_EQ(cornerOfLabel40(0, 0), std::pair(194, 155));
    EXPECT_EQ(cornerOfLabel40(0, 2), std::pair(206, 155));
    // The value 40 lies 40 pixels from the centre, at x = 240, and half the label's width of 20 is
    // taken off. To the left it is 160 - 10 = 150.
    EXPECT_EQ(cornerOfLabel40(90, 2), std::pair(230, 206));
    EXPECT_EQ(cornerOfLabel40(-90, 2), std::pair(150, 185));
}

}  // namespace
}  // namespace qlx::test
