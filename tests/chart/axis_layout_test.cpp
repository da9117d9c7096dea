#include "engine/base/limits.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/axis/label_overlap.h"
#include "engine/chart/axis/mark.h"
#include "engine/text/format/json_writer.h"
#include "engine/text/objects/markup_table.h"
#include "tests/chart/axis_fixture.h"

namespace qlx::test {
namespace {

/// The labels have a fixed size, so that no expectation depends on a font.
class AxisLayout : public AxisFixture {
protected:
    std::unique_ptr<Axis> scaledAxis(int side) {
        auto axis = makeAxis(side, 200);
        axis->setLinearScale(0, 100, 25);
        axis->setLabelStyle()->setSize(30, 10);
        axis->scaleFromData(0, 0);
        return axis;
    }

    static std::pair<int, int> cornerOf(const TextBox& box) { return {box.getLeftX(), box.getTopY()}; }
    /// The top-left corner of a label as it was painted.
    static std::pair<int, int> cornerOf(const Axis& axis, double position) {
        const std::vector<int>* outline = axis.labelOutline(position);
        return !outline || outline->size() < 2 ? std::pair(INT_MIN, INT_MIN) : std::pair((*outline)[0], (*outline)[1]);
    }
};

TEST(LabelOverlap, HigherLevelsAndEarlierLabelsWin) {
    constexpr int kUser = LabelClaim::kUnlevelled;
    constexpr int kGone = LabelClaim::kRemoved;
    const auto resolved = [](std::vector<int> levels) {
        std::vector<LabelClaim> labels;  // each overlaps its two neighbours
        for (int i = 0; i < countOf(levels); ++i) labels.push_back({{10 * i, 10 * i + 15}, levels[i]});
        resolveLabelLevels(labels);
        for (int i = 0; i < countOf(levels); ++i) levels[i] = labels[i].level;
        return levels;
    };
    EXPECT_EQ(resolved({0, 0, 0, 0}), (std::vector{0, kGone, 0, kGone}));
    EXPECT_EQ(resolved({0, 1, 0, 0}), (std::vector{kGone, 1, kGone, 0}));
    EXPECT_EQ(resolved({5, kUser, kUser, 5}), (std::vector{kGone, kUser, kUser, kGone}));
}

TEST_F(AxisLayout, LabelsAndThicknessOnEverySide) {
    const struct {
        int side, thickness;
        std::pair<int, int> middleLabel;
    } cases[] = {{kSideBottom, 15, {135, 305}},
                 {kSideTop, 14, {135, 286}},
                 {kSideLeft, 34, {16, 195}},
                 {kSideRight, 35, {55, 195}}};
    for (const auto& c : cases) {
        EXPECT_EQ(makeAxis(c.side)->getThickness(), 0);
        const auto axis = scaledAxis(c.side);
        axis->paintAxis();
        EXPECT_EQ(axis->getThickness(), c.thickness);
        ASSERT_TRUE(axis->labelOutline(50)) << "measuring must count the painted labels";
        EXPECT_EQ(cornerOf(*axis, 50), c.middleLabel);
    }
}

// Labels that the user gives never give way to each other: far more of them than the axis has pixels are all painted
// and all in the image map, on a horizontal and on a vertical axis. Each is laid out while the walk passes it, and lets
// its layout go once painted: each of these costs as much as 400 lines, and together they cost more than the texts
// that a thread may keep laid out at once.
TEST_F(AxisLayout, EveryGivenLabelOfACrowdedAxisIsPainted) {
    constexpr int kLabels = 3000;
    std::string tags;
    for (int i = 0; i < 400; ++i) tags += "<*/*>";
    ASSERT_GT(kLabels * (400 * kTextNodeCost + std::ssize(tags)), kMaxLiveTextCost);
    std::vector<std::string> texts;
    for (int i = 0; i < kLabels; ++i) texts.push_back(tags + std::to_string(i));
    std::vector<const char*> pointers;
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    for (const auto& [side, thickness] : {std::pair(kSideBottom, 15), std::pair(kSideLeft, 34)}) {
        const auto axis = makeAxis(side, 200);
        axis->setLabels(StringArray(pointers.data(), kLabels))->setSize(30, 10);
        EXPECT_EQ(axis->getThickness(), thickness);
        axis->paintAxis();
        int painted = 0;
        for (const double position : axis->getTicks()) painted += axis->labelOutline(position) ? 1 : 0;
        EXPECT_EQ(painted, kLabels) << side;
        const std::string map = axis->getHTMLImageMap("u", "", "", 0, 0);
        EXPECT_EQ(countAreas(map), kLabels) << side;
        const auto [left, top] = cornerOf(*axis, kLabels - 1);
        const std::string corner = std::to_string(left) + "," + std::to_string(top) + ",";
        EXPECT_NE(map.find(corner), map.npos) << corner;
    }
}

TEST_F(AxisLayout, TitleTurnsWithTheAxisAndStandsBeyondTheLabels) {
    const auto axis = scaledAxis(kSideLeft);
    TextBox* title = axis->setTitle("T");
    title->setSize(12, 40);
    EXPECT_EQ(axis->getThickness(), 34 + 3 + 11);
    EXPECT_EQ(title->getFontAngle(), 90);
    EXPECT_EQ(cornerOf(*title), std::pair(2, 180));

    axis->setTitlePos(8);
    axis->paintAxis();
    EXPECT_EQ(title->getFontAngle(), 0);
    EXPECT_EQ(cornerOf(*title), std::pair(44, 100 - 3 - 6 - 39));
}

// The outer corners stand beyond an end of the axis, on one side of its line; a horizontal axis also takes a title on
// its left or right. The axis starts at (50, 300) and is 200 long; the title is 12 by 40, the gap 3, the labels' font
// 8 pixels high.
TEST_F(AxisLayout, TitlesAtTheOuterCornersAndTheEnds) {
    const struct {
        int side, alignment;
        std::pair<int, int> corner;
    } cases[] = {{kSideLeft, kTopLeft2, {39, 52}},       {kSideLeft, kTopRight2, {50, 52}},
                 {kSideLeft, kBottomLeft2, {39, 309}},   {kSideLeft, kBottomRight2, {50, 309}},
                 {kSideBottom, kTopLeft2, {36, 261}},    {kSideBottom, kTopRight2, {253, 261}},
                 {kSideBottom, kBottomLeft2, {36, 300}}, {kSideBottom, kBottomRight2, {253, 300}},
                 {kSideBottom, kLeft, {36, 280}},        {kSideBottom, kRight, {253, 280}}};
    for (const auto& c : cases) {
        const auto axis = scaledAxis(c.side);
        TextBox* title = axis->setTitle("T");
        title->setSize(12, 40);
        axis->setTitlePos(c.alignment);
        axis->paintAxis();
        EXPECT_EQ(title->getFontAngle(), 0) << c.side << " " << c.alignment;
        EXPECT_EQ(cornerOf(*title), c.corner) << c.side << " " << c.alignment;
    }
}

TEST_F(AxisLayout, LabelsGiveWayToMarksCrossingsAndTheEnd) {
    const auto axis = scaledAxis(kSideBottom);
    axis->addMark(52, 0xFF0000, "mark");
    Mark* outside = axis->addMark(101, 0xFF0000, "outside");
    axis->setCrossPositions(50, kNoCrossing);
    axis->setLabelAlignment(5, 10);
    axis->paintAxis();
    Values painted;
    for (const double position : axis->getTicks()) {
        if (axis->labelOutline(position)) painted.push_back(position);
    }
    EXPECT_EQ(painted, (Values{25, 75}));
    EXPECT_EQ(cornerOf(*axis, 25), std::pair(104, 301));
    EXPECT_STREQ(outside->getImageCoor(), "");
}

TEST_F(AxisLayout, ALabelDroppedBesideAMarkTakesNoRoomFromTheGlyphsOfOneShown) {
    // At 4000 points a glyph takes 28 to 39 MB of the 256 MB that large glyphs have together. The glyphs of the label
    // dropped beside the mark would take all of it, so that its own B finds no room, or less than half, or nearly all;
    // the label shown, or the title, needs more than they leave. The label stands at the other end of an axis longer
    // than both, and hangs from its top centre just below (20000, -1500); the title ends left of the axis, its middle
    // at the axis's height. So their glyphs reach down into the picture, and are drawn as they are on an axis without
    // the dropped label.
    const struct {
        const char* dropped;
        const char* shown;
        const char* title;
    } cases[] = {{"ACDEFGHIJB", "B", ""}, {"ACD", "EFGHK", ""}, {"ACDEFGH", "", "K"}};
    for (const auto& [dropped, shown, title] : cases) {
        const auto picture = [&](bool withDropped) {
            const Ref<DrawArea> surface = DrawArea::create();
            surface->setSize(40000, 100, 0xFFFFFF);
            const std::unique_ptr<Axis> axis = createAxis(nullptr, surface.get(), &formatter);
            axis->setSide(kSideBottom);
            axis->setPos(20000, -1500);
            axis->setLength(60000);
            const char* const labels[] = {withDropped ? dropped : "", shown};
            axis->setLabels(labels);
            axis->setReverse();
            axis->setLabelStyle(nullptr, 4000, 0x000000);
            axis->setTitle(title, nullptr, 4000, 0x000000);
            axis->setTitlePos(kLeft);
            axis->addMark(0, 0xFF0000, "mark");
            axis->paintAxis();
            if (withDropped) {
                EXPECT_FALSE(axis->labelOutline(0));
            }
            return surface->getPixels().toVector();
        };
        const std::vector<int> alone = picture(false);
        EXPECT_GT(std::ranges::count_if(alone, [](int pixel) { return pixel != 0xFFFFFF; }), 10000) << shown << title;
        EXPECT_EQ(picture(true), alone) << dropped << " beside " << shown << title;
    }
}

TEST_F(AxisLayout, LabelTableFillsTheAxisInEveryDirection) {
    for (const int side : {kSideBottom, kSideLeft}) {
        for (const bool reversed : {false, true}) {
            const auto axis = makeAxis(side, 120);
            const char* const labels[] = {"A", "B", "C"};
            axis->setLabels(labels);
            axis->setReverse(reversed);
            QlpMLTable* replaced = axis->makeLabelTable();
            QlpMLTable* table = axis->makeLabelTable();
            axis->paintAxis();

            const bool vertical = axis->isVertical();
            for (int i = 0; i < 3; ++i) EXPECT_EQ(vertical ? table->getRowHeight(i) : table->getColWidth(i), 40);
            EXPECT_STREQ(table->getCell(0, 0)->getText(), vertical != reversed ? "C" : "A");
            EXPECT_EQ(replaced->getColCount(), table->getColCount());
        }
    }
}

TEST_F(AxisLayout, LabelTableKeepsDatesExact) {
    const auto axis = makeAxis();
    axis->setDateScale(date(2021, 5, 1, 7), date(2021, 5, 2, 7), kSecondsPerDay);
    axis->makeLabelTable();
    axis->paintAxis();
    const std::string map = axis->getHTMLImageMap("u", "t={value|dd_hh_nn}");
    EXPECT_NE(map.find("t=02_07_00"), map.npos) << map;
}

TEST_F(AxisLayout, ImageMaps) {
    const auto axis = scaledAxis(kSideBottom);
    EXPECT_STREQ(axis->getHTMLImageMap("u"), "");
    axis->paintAxis();
    axis->getThickness();  // a measuring walk keeps what was painted
    const std::string labels = axis->getHTMLImageMap("u", "", "title='{label}'", 1, 2);
    EXPECT_EQ(countAreas(labels), 5);
    for (const char* part : {"136,307,165,316", "value=50&", "label=50", "title='50'"}) {
        EXPECT_NE(labels.find(part), labels.npos) << part << " in " << labels;
    }
    EXPECT_STREQ(axis->getHTMLImageMap("{disable}"), "");

    EXPECT_EQ(countAreas(axis->getAxisImageMap(0, 10, "u")), 1);
    const std::string halves = axis->getAxisImageMap(2, 10, "u");
    EXPECT_NE(halves.find("value=75&"), halves.npos) << halves;
    EXPECT_NE(halves.find("coords=\"150,"), halves.npos) << halves;
}

TEST_F(AxisLayout, Model) {
    const auto axis = makeAxis(kSideLeft, 250);
    axis->setLinearScale(0, 10, 10, 5);
    axis->setLabelStyle()->setSize(30, 10);
    axis->addLabel(10, "top");
    axis->scaleFromData(0, 0);
    JsonWriter writer;
    axis->writeAxisModel(writer);
    EXPECT_EQ(writer.text(), R"({"x":50,"y":300,"l":250,"dir":4,"th":34,"st":3,"minV":0,"maxV":10,"minC":300,)"
                             R"("maxC":50,"labels":{"0":["0",0],"5":["",5],"10":["top",null]}})");
}

}  // namespace
}  // namespace qlx::test
