/*
 * Checks how an axis turns values into pixels and back, follows a partner axis and chooses its
 * label texts. Most tests build axes with the fixture's makeAxis, set a scale or labels, and read
 * the outcome through getCoor or textsOf. An axis that follows another must be scaled with
 * scaleFromPartner before its ticks are read. The chain tests share one refusal text and the link
 * orders of chain_links.h, and hold the bound on chain length from several sides. Label maps and
 * label prefixes are tested directly, without an axis.
 */
#include "engine/base/label_filter_code.h"
#include "engine/base/limits.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/axis/label_text.h"
#include "engine/chart/scale/date_steps.h"
#include "tests/chart/axis_fixture.h"
#include "tests/chart/chain_links.h"
#include "tests/support/small_stack.h"

namespace qlx::test {
namespace {

using AxisCoordinates = AxisFixture;
using AxisPartner = AxisFixture;
using AxisLabels = AxisFixture;

// Five labels, so an indented axis of 100 pixels gives each a slot of 20; the label map test takes
// them one by one.
const char* const kLetters[] = {"A", "B", "C", "D", "E"};

TEST_F(AxisCoordinates, FollowReversalMarginsAndIndent) {
    const auto axis = makeAxis();
    EXPECT_EQ(axis->getCoor(25), 25);
    // A half rounds up on the default side and down on the left one: 2.5 becomes 3 here and 2
    // there.
    EXPECT_EQ(axis->getCoor(2.5), 3);
    EXPECT_EQ(makeAxis(kSideLeft)->getCoor(2.5), 2);
    // A coordinate beyond the range of int is held at its largest value, since converting such a
    // double to int would be undefined.
    EXPECT_EQ(axis->getCoor(1e12), INT_MAX);

    // The second margin lies at the end where coordinates begin, so value 0 moves to 20. Once
    // reversed, value 0 sits at the other end, inside the first margin: 100 - 10 = 90.
    axis->setMargin(10, 20);
    EXPECT_EQ(axis->getCoor(0), 20);
    axis->setReverse();
    EXPECT_EQ(axis->getCoor(0), 90);
    EXPECT_TRUE(axis->isReversed() && axis->isInRange(50) && !axis->isInRange(100.02));

    // Indenting puts each label in the middle of its slot: label 0 at 10 and label 4 at 4 * 20 +
    // 10 = 90. toValue has to undo the same shift.
    const auto indented = makeAxis();
    indented->setLabels(kLetters);
    indented->setIndent(true);
    EXPECT_EQ(indented->getCoor(0), 10);
    EXPECT_EQ(indented->getCoor(4), 90);
    EXPECT_NEAR(indented->toValue(10), 0, 1e-12);
}

TEST_F(AxisCoordinates, LogScaleIgnoresLimitsAcrossZero) {
    const auto axis = makeAxis(kSideBottom, 300);
    axis->setLogScale(1, 1000, 10);
    // Limits on both sides of zero have no logarithmic scale, so this call leaves 1 to 1000 in
    // force. Three decades over 300 pixels take 100 each, which puts 10 at 100 and 100 at 200.
    axis->setLogScale(-10, 100, 10);
    EXPECT_EQ(axis->getCoor(10), 100);
    // A value without a logarithm still gets a coordinate, 0, and not whatever a NaN would convert
    // to.
    EXPECT_EQ(axis->getCoor(-1), 0);
    EXPECT_NEAR(axis->toValue(200), 100, 1e-9);
    EXPECT_EQ(textsOf(*axis), (Texts{"1", "10", "100", "1000"}));
}

TEST_F(AxisCoordinates, OpenLimitsAreRoundedAndToggleTheDirection) {
    const auto axis = makeAxis(kSideBottom, 250);
    // Limits given without a tick step are open: 97 and 3 are rounded outwards to 100 and 0 and
    // keep their descending order. The narrow data from 40 to 50 does not pull them in.
    axis->setLinearScale(97, 3);
    axis->scaleFromData(40, 50);
    EXPECT_EQ(axis->getMinValue(), 100);
    EXPECT_EQ(axis->getMaxValue(), 0);
    // Scaling again with data far wider than the limits changes nothing: the limits first reached
    // stay.
    axis->scaleFromData(-500, 500);
    EXPECT_EQ(axis->getMinValue(), 100);

    // Descending limits flip the direction instead of setting it, so the same call made twice
    // brings the axis back to its normal direction.
    axis->setLinearScale(97, 3);
    EXPECT_FALSE(axis->isReversed());
}

TEST_F(AxisPartner, SyncSharesTicksSyncScaleMakesItsOwnAndCopyTakesTexts) {
    // The source has ticks at 0, 5 and 10 and one added text at 7. The three followers below
    // differ in how much of this they take over.
    const auto source = makeAxis();
    source->setLinearScale(0, 10, 5);
    source->addLabel(7, "seven");
    source->scaleFromData(0, 0);

    const auto synced = makeAxis(kSideBottom, 200);
    // A partner value v reads as 2 * v + 13, so the ticks 0, 5 and 10 become 13, 23 and 33, while
    // the added text stays behind. Pixels come from the partner too: 23 stands for 5, which lies
    // at 50 on the source, although this axis is 200 long.
    synced->syncAxis(source.get(), 2, 13);
    synced->scaleFromPartner();
    EXPECT_EQ(textsOf(*synced), (Texts{"13", "23", "33"}));
    EXPECT_EQ(synced->getCoor(23), 50);

    const auto scaled = makeAxis(kSideBottom, 200);
    // The same formula gives the limits 13 and 33, but the axis then picks round ticks of its own
    // and uses its own length: 23 is halfway, at pixel 100.
    scaled->syncScale(source.get(), 2, 13);
    scaled->scaleFromPartner();
    EXPECT_EQ(textsOf(*scaled), (Texts{"15", "20", "25", "30"}));
    EXPECT_EQ(scaled->getCoor(23), 100);

    const auto copy = makeAxis();
    copy->copyAxis(source.get());
    // The copy's own label at 5 wins over the partner's tick there, while the partner's added text
    // at 7 comes along.
    copy->addLabel(5, "own");
    copy->scaleFromPartner();
    EXPECT_EQ(textsOf(*copy), (Texts{"0", "own", "seven", "10"}));
}

// A copying map holds its partner's entries themselves until one of the two changes them, and then each sees only its
// own changes; outlines of painted labels stay with the map that painted them.
TEST(LabelMapCopy, SharesTheEntriesUntilEitherChanges) {
    // Entries that show no text appear as "~", so a thinned entry can be told from one that is
    // gone.
    const auto textsIn = [](const LabelMap& map) {
        Texts texts;
        for (const auto& [position, entry] : map) texts.push_back(entry.showsText() ? entry.text : "~");
        return texts;
    };
    LabelMap partner;
    for (int i = 0; i < 4; ++i) partner.set(i, LabelEntry::ofText(kLetters[i]));
    LabelMap copy;
    copy.addMissing(partner);
    // Equal addresses, not just equal contents, show that the entries are shared and were not
    // duplicated.
    EXPECT_EQ(&*copy.begin(), &*partner.begin());

    partner.keepOutline(1, {1, 2, 3, 4});
    EXPECT_EQ(copy.outline(1), nullptr);
    // Adding an entry separates the copy from its partner, so the thinning of the partner on the
    // next line cannot reach B and D here.
    copy.set(4, LabelEntry::ofText("E"));
    // With a label step of 2, positions 0 and 2 keep their texts; 1 and 3 stay in the map without
    // one, and the outline kept for 1 survives.
    partner.thin(2, 0, 0, 0);
    EXPECT_EQ(textsIn(partner), (Texts{"A", "~", "C", "~"}));
    EXPECT_EQ(textsIn(copy), (Texts{"A", "B", "C", "D", "E"}));
    ASSERT_NE(partner.outline(1), nullptr);

    LabelMap second;
    second.addMissing(copy);
    // Clearing must let go of the shared entries, not empty them, or the copy would lose its five
    // texts as well.
    second.clear();
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(textsIn(copy), (Texts{"A", "B", "C", "D", "E"}));

    // An entry thinned to nothing is one that a copy leaves out, shared or not.
    LabelMap minor;
    minor.set(0, LabelEntry::ofValue(kMinorTickOnly));
    minor.set(1, LabelEntry::ofText("B"));
    minor.thin(2, 0, 1, 0);
    LabelMap fromMinor;
    fromMinor.addMissing(minor);
    EXPECT_EQ(textsIn(fromMinor), (Texts{"B"}));
}

TEST_F(AxisPartner, MayBeInARingOrDie) {
    const auto axis = makeAxis();
    auto other = makeAxis();
    // Two axes that follow each other offer no scale to begin with. Scaling must still come to an
    // end, and it leaves 30 at pixel 0 on a linear scale.
    axis->syncAxis(other.get());
    other->syncAxis(axis.get());
    axis->scaleFromPartner();
    EXPECT_EQ(axis->valueToPixel(30), 0);
    EXPECT_EQ(axis->getScaleType(), ScaleMode::kLinear);

    // The partner dies while the axis still follows it. The axis has to notice this, turn to
    // automatic scaling and place 30 at 30 as an axis without a partner does.
    other.reset();
    EXPECT_EQ(axis->getScaleMode(), ScaleMode::kAutomatic);
    EXPECT_EQ(axis->getCoor(30), 30);
}

// The count in the text includes the axis that was refused, hence one more than the bound.
constexpr const char* kChainTooLong = "A chain of 101 synchronised axes is refused: the most is 100.";

// However a program links a chain of axes, each following the one before, the link that would make it longer than the
// bound is refused and changes nothing. A ring counts each of its axes once.
TEST_F(AxisPartner, NoOrderOfLinkingMakesAChainLongerThanTheBound) {
    // The numbers in the expected text are written out, so a change of the bound must fail here
    // first.
    static_assert(kMaxAxisChain == 100);
    for (const std::vector<int>& order : linkOrders(kMaxAxisChain)) {
        std::vector<std::unique_ptr<Axis>> axes;
        for (int i = 0; i <= kMaxAxisChain; ++i) axes.push_back(makeAxis());
        // Makes 99 of the 100 links and leaves the last of the order for the check. With the
        // middle link last, the axes 0 to 50 and 51 to 100 form chains of 51 and 50, and joining
        // them would give 101.
        for (auto i = order.begin(); i + 1 != order.end(); ++i) axes[*i]->copyAxis(axes[*i - 1].get());
        Axis& last = *axes[order.back()];
        EXPECT_EQ(refusalOf([&] { last.syncScale(axes[order.back() - 1].get()); }), kChainTooLong) << order[0];
        // The refused axis keeps the mode and the maximum of a fresh one, so the check has to come
        // before any change to the axis.
        EXPECT_EQ(last.getScaleMode(), ScaleMode::kNotSet);
        EXPECT_EQ(last.getMaxValue(), 100);
    }

    std::vector<std::unique_ptr<Axis>> ring;
    for (int i = 0; i < kMaxAxisChain; ++i) ring.push_back(makeAxis());
    for (int i = 1; i < kMaxAxisChain; ++i) ring[i]->syncAxis(ring[i - 1].get());
    // Closing the ring adds a link but no axis, so 100 axes are still within the bound. An
    // outsider that follows the ring would be number 101.
    EXPECT_EQ(refusalOf([&] { ring[0]->syncAxis(ring.back().get()); }), "");
    EXPECT_EQ(refusalOf([&] { makeAxis()->syncAxis(ring[0].get()); }), kChainTooLong);
}

// An axis that moves to another partner leaves the chain of the old one, and a move that is refused leaves it where it
// was, still lengthening the chain of the partner that it follows.
TEST_F(AxisPartner, AnAxisThatMovesLeavesTheChainOfItsOldPartner) {
    std::vector<std::unique_ptr<Axis>> axes;
    for (int i = 0; i <= kMaxAxisChain; ++i) axes.push_back(makeAxis());
    for (int i = 1; i < kMaxAxisChain; ++i) axes[i]->syncAxis(axes[i - 1].get());
    // Axes 0 to 99 form a full chain and the last element is still free; this tries to make it the
    // 101st.
    const auto followLast = [&] { axes.back()->syncAxis(axes[kMaxAxisChain - 1].get()); };
    ASSERT_EQ(refusalOf(followLast), kChainTooLong);

    const auto other = makeAxis();
    // Cuts the chain in two: the other axis and the axes 50 to 99 now make 51, which leaves room
    // for the last one.
    axes[50]->syncScale(other.get());
    EXPECT_EQ(refusalOf(followLast), "") << "the chain from 50 on now begins at the other axis";
    // Going back to axis 49 would join the 50 axes before it to the 51 from 50 on, 101 in all.
    EXPECT_EQ(refusalOf([&] { axes[50]->syncAxis(axes[49].get()); }), kChainTooLong);

    // The chain through the other axis is 52 long: 48 more before it make it as long as it may be.
    std::vector<std::unique_ptr<Axis>> before;
    Axis* first = other.get();
    // Grows the chain at its front: each new axis becomes the partner of the one that was first.
    // The vector keeps them alive, as a partner that dies would drop out of the chain.
    for (int i = 0; i < 48; ++i) {
        before.push_back(makeAxis());
        first->syncAxis(before.back().get());
        first = before.back().get();
    }
    EXPECT_EQ(refusalOf([&] { first->syncAxis(makeAxis().get()); }), kChainTooLong);
}

// Axes that follow each other as far as a program likes, each one more than the one before: the chain stops at the
// bound, and the last axis scales and answers along all of it on the stack of a host's thread. Every question passed
// along the chain by recursion, which overflowed that stack, and each axis asked its own.
TEST_F(AxisPartner, TheLongestChainScalesAndAnswersOnTheStackOfAHostThread) {
    std::vector<std::unique_ptr<Axis>> axes;
    axes.push_back(makeAxis());
    axes[0]->setLinearScale(0, 10, 5);
    axes[0]->scaleFromData(0, 0);
    std::string refusal;
    // The second condition ends the loop should no refusal ever come.
    while (refusal.empty() && axes.size() < 100'000) {
        auto next = makeAxis();
        refusal = refusalOf([&] {
            // The link is tried before the axis is stored, so the refused one is not among the
            // axes counted below.
            next->syncAxis(axes.back().get(), 1, 1);
            axes.push_back(std::move(next));
        });
    }
    EXPECT_EQ(refusal, kChainTooLong);
    EXPECT_EQ(axes.size(), kMaxAxisChain);

    Axis& last = *axes.back();
    Texts texts;
    double minValue = 0;
    int coordinate = 0;
    // Only the work of the axis runs on the small stack; its results go to variables outside and
    // are compared afterwards. Each of the 99 links adds 1, so the ticks 0, 5 and 10 arrive as 99,
    // 104 and 109, with 104 halfway at pixel 50.
    test::runOnStackOf(test::kHostThreadStack, [&] {
        last.scaleFromPartner();
        texts = textsOf(last);
        minValue = last.getMinValue();
        coordinate = last.getCoor(104);
    });
    EXPECT_EQ(texts, (Texts{"99", "104", "109"}));
    EXPECT_EQ(minValue, 99);
    EXPECT_EQ(coordinate, 50);
}

TEST(LabelPrefixes, SetTheFlags) {
    // "-" marks a minor tick and "~" drops the tick; two marks together also drop the label. A
    // backslash ends the marks and vanishes before a mark character, so "\-5" reads -5, but it
    // stays in the text before an ordinary character.
    const struct {
        const char* raw;
        const char* text;
        bool minorTick, noTick, noLabel;
    } cases[] = {{"a", "a", false, false, false},     {"-a", "a", true, false, false},
                 {"~a", "a", false, true, false},     {"-~a", "a", true, false, true},
                 {"~~", "", false, true, true},       {"-\\~a", "~a", true, false, false},
                 {"-\\a", "\\a", true, false, false}, {"\\-5", "-5", false, false, false}};
    for (const auto& c : cases) {
        const PrefixedText parsed(c.raw);
        EXPECT_EQ(std::tuple(parsed.text, parsed.minorTick, parsed.noTick, parsed.noLabel),
                  std::tuple(c.text, c.minorTick, c.noTick, c.noLabel));
    }
}

TEST_F(AxisLabels, AreThinnedBySteps) {
    // Draws the ticks as a string with one character per label: "|" for a major tick, "-" for a
    // minor one and "." for none. The tick's value serves as the index, so it must be the position
    // of the label, not the label's value of 1.
    const auto thinned = [&](int minorStep, int offset) {
        const auto axis = makeAxis();
        axis->setLabels(Values(8, 1.0));
        axis->setLabelStep(3, minorStep, offset);
        std::string ticks(8, '.');
        for (const TickValue& tick : axis->tickValues()) ticks[truncToInt(tick.value)] = tick.minor ? '-' : '|';
        return ticks;
    };
    EXPECT_EQ(thinned(0, 0), "|..|..|.");
    EXPECT_EQ(thinned(1, 0), "|--|--|-");
    EXPECT_EQ(thinned(0, 1), ".|..|..|");
    // Major ticks fall on 2 and 5, minor ones on 0, 4 and 6; position 2 would be minor too, but
    // the major tick wins.
    EXPECT_EQ(thinned(2, -1), "-.|.-|-.");
}

TEST_F(AxisLabels, TicksBetweenLabelsGainOneAtTheEdge) {
    const auto axis = makeAxis();
    axis->setLabels(kLetters);
    axis->setIndent(true);
    // Half a step moves the ticks from the middle of the slots to their edges, and five slots have
    // six edges.
    axis->setTickOffset(0.5);
    std::vector<int> pixels;
    for (const TickPosition& tick : axis->tickPositions(true)) pixels.push_back(tick.pixel);
    EXPECT_EQ(pixels, (std::vector{0, 20, 40, 60, 80, 100}));

    axis->setLinearScale(0, 100, 20);
    // An offset given in kTickInc counts in tick steps: half of the step of 20 is 10.
    axis->setLabelOffset(0.5 * kTickInc);
    EXPECT_DOUBLE_EQ(axis->getLabelOffset(), 10);
}

TEST(LabelPrecision, TellsTheValuesApart) {
    // The result is the number of decimals that keeps neighbouring labels distinct. Equal
    // neighbours such as 10 and 10 do not ask for more, and -1 means that no number follows from
    // the values, as with a single one.
    EXPECT_EQ(labelPrecision(Values{0, 0.5, 1}, false), 1);
    EXPECT_EQ(labelPrecision(Values{0, 0.25, 0.5}, false), 2);
    EXPECT_EQ(labelPrecision(Values{0, 10, 10, 20}, false), 0);
    EXPECT_EQ(labelPrecision(Values{0, 0.000002}, false), 6);
    EXPECT_EQ(labelPrecision(Values{3}, false), -1);
    EXPECT_EQ(labelPrecision(Values{0.1, 1, 10}, true), -1);
}

TEST_F(AxisLabels, GetDefaultTextsFromTheirValues) {
    const auto texts = [&](const Values& values, int side = kSideLeft) {
        const auto axis = makeAxis(side);
        axis->setLabels(values);
        return textsOf(*axis);
    };
    // Five values give four texts: NoValue leaves no label behind, while kMinorTickOnly keeps one
    // with an empty text.
    EXPECT_EQ(texts({-0.5, NoValue, 0, kMinorTickOnly, 1}), (Texts{"-0.5", "0.0", "", "1.0"}));
    // Dates take the shortest form that fits them: years alone, then months, then days, and a time
    // once they fall within a day. On the bottom side the time goes to a second line to save
    // width.
    EXPECT_EQ(texts({date(2020, 1, 1), date(2021, 1, 1)}), (Texts{"2020", "2021"}));
    EXPECT_EQ(texts({date(2020, 1, 1), date(2020, 2, 1)}), (Texts{"01/2020", "02/2020"}));
    EXPECT_EQ(texts({date(2020, 1, 2) + 1800}), Texts{"01/02/2020"});
    EXPECT_EQ(texts({date(2020, 1, 2, 6)}), Texts{"01/02/20 06:00:00"});
    EXPECT_EQ(texts({date(2020, 1, 2, 6)}, kSideBottom), Texts{"01/02/20\n06:00:00"});
}

TEST_F(AxisLabels, ConditionsChooseTheFormat) {
    const auto texts = [&](const Values& values) {
        const auto axis = makeAxis();
        axis->setLabels(values);
        // A condition governs the label formats set after it, and the first one that holds for the
        // labels is used. A comparison is strict: with 1000 as the largest magnitude, "> 1000"
        // fails and "else" applies.
        axis->setFormatCondition("align", kMonthStep);
        axis->setLabelFormat("{value|mmm}");
        axis->setFormatCondition(" > ", 1000);
        axis->setLabelFormat("{={value}/1000}K");
        axis->setFormatCondition("else");
        axis->setLabelFormat("{value}!");
        return textsOf(*axis);
    };
    EXPECT_EQ(texts({date(2020, 2, 1), date(2020, 3, 1)}), (Texts{"Feb", "Mar"}));
    EXPECT_EQ(texts({500, -2000}), (Texts{"0.5K", "-2K"}));
    EXPECT_EQ(texts({5, 1000}), (Texts{"5!", "1000!"}));
}

// A comparison holds the largest magnitude of the labels against its operand: 20 here.
TEST_F(AxisLabels, EveryComparisonChoosesItsFormat) {
    // The operands lie on and next to 20, so that a strict comparison can be told from one that
    // admits equality.
    const struct {
        const char* word;
        double operand;
        bool holds;
    } cases[] = {{"<", 30, true},   {"<", 20, false}, {">=", 20, true},  {">=", 21, false}, {"<=", 20, true},
                 {"<=", 19, false}, {"=", 20, true},  {"==", 19, false}, {"<>", 20, false}, {"!=", 10, true}};
    for (const auto& c : cases) {
        const auto axis = makeAxis();
        axis->setLabels(Values{5, -20});
        axis->setFormatCondition(c.word, c.operand);
        axis->setLabelFormat("yes");
        axis->setFormatCondition("else");
        axis->setLabelFormat("no");
        // The condition is decided for the axis as a whole, so the first label speaks for both.
        EXPECT_EQ(textsOf(*axis).at(0), c.holds ? "yes" : "no") << c.word << " " << c.operand;
    }
}

TEST_F(AxisLabels, FiltersSpansAndPromotion) {
    const auto axis = makeAxis();
    Values days;
    // Days past the end of the month run on: day 32 is the first of February, at position 4.
    for (int day = 28; day <= 36; ++day) days.push_back(date(2021, 1, day));
    axis->setLabels(days);
    // The month filter picks February 1 and the second format serves the rest, shown at every
    // second label with minor ticks between. The first label is promoted to the higher format,
    // hence "Jan 28" and not "28".
    axis->setMultiFormat(encodeFilter(kStartOfMonthTag, 1, 0), "{value|mmm d}", encodeFilter(kAllPassTag, 0, 0),
                         "{value|d}", 2);
    EXPECT_EQ(textsOf(*axis), (Texts{"Jan 28", "", "30", "", "Feb 1", "", "3", "", "5"}));
    EXPECT_TRUE(axis->findLabel(1)->flags.minorTick);
    EXPECT_GT(axis->findLabel(4)->formatLevel, axis->findLabel(6)->formatLevel);

    const auto selected = [&](int filter) {
        const auto hours = makeAxis();
        Values times;
        for (int hour = 1; hour <= 7; ++hour) times.push_back(date(2021, 1, 1, hour));
        hours->setLabels(times);
        hours->setMultiFormat(filter, "{value|h}");
        return textsOf(*hours);
    };
    EXPECT_EQ(selected(encodeFilter(kStartOfHourTag, 3, 0)), (Texts{"3", "6"}));
    // Steps of 3 hours fit into a day and start at midnight. Steps of 5 do not, and here they land
    // on 1 and 6.
    EXPECT_EQ(selected(encodeFilter(kStartOfHourTag, 5, 0)), (Texts{"1", "6"}));
    // Picks by position, not by time: positions 1 and 5 hold the hours 2 and 6. A spacing of 0
    // must not divide, and lets each label pass.
    EXPECT_EQ(selected(encodeFilter(kRegularSpacingTag, 4, 1 / 4095.0)), (Texts{"2", "6"}));
    EXPECT_EQ(selected(encodeFilter(kRegularSpacingTag, 0, 0)).size(), 7u);
    EXPECT_EQ(selected(encodeFilter(kSelectItemTag, 2, 0)), Texts{"3"});
    EXPECT_EQ(selected(encodeFilter(kNonePassTag, 0, 0)), Texts{});
}

TEST_F(AxisLabels, AreFormattedOnTheirOwn) {
    const auto axis = makeAxis();
    axis->setLabels(Values{date(2020, 3, 4), date(2020, 3, 4, 5)});
    axis->addLabel(2, "~text");
    EXPECT_STREQ(axis->getFormattedLabel(0), "Mar 04, 2020");
    EXPECT_STREQ(axis->getFormattedLabel(1), "Mar 04, 2020 05:00:00");
    // A label set as text loses its prefix and ignores the format. At 2.5, where there is no
    // label, the position itself is formatted.
    EXPECT_STREQ(axis->getFormattedLabel(2, "yyyy"), "text");
    EXPECT_STREQ(axis->getFormattedLabel(2.5, "2"), "2.50");
    EXPECT_EQ(axis->formatLabel("yyyy", 1), "2020");
    EXPECT_FALSE(axis->formatLabel("", NAN));
}

}  // namespace
}  // namespace qlx::test
