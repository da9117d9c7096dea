/*
 * Turns the values of a bar layer into painted bars and hands them back together with the table
 * that tells which segment shows which value. For an item, the layout gives a slot, the item's
 * values are cut into runs that share a sub-bar, and a run becomes one Bar. The combine method
 * decides at which pixels the entries end; paintEntries then appends the segments, paints them and
 * adds the data labels, and the totals follow. entries_ and segments_ are scratch space of the bar
 * in hand, and the collected labels are painted after the last bar.
 */
#include "engine/layers/bar/bar_builder.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/data_sum.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/base/main_value_axis.h"

namespace qlx {
namespace {

constexpr double kWhole = 100;

// The sub-bar gap counts here only where data sets stand side by side; with other combine methods
// only the gap between bars decides.
bool touches(const BarSpacing& spacing, int combineMethod) {
    return spacing.barGap == kTouchBar || (combineMethod == kCombineSide && spacing.subBarGap == kTouchBar);
}

}  // namespace

int subBarOf(const DataSetImpl& dataSet) {
    return dataSet.layer().data().combineMethod() == kCombineSide ? dataSet.index() : dataSet.dataGroup();
}

// The layer and the settings are kept by reference, so both must outlive the builder.
BarBuilder::BarBuilder(LayerImpl& layer, const BarSettings& settings, CylinderLighting& cylinderLighting)
    : layer_(layer),
      settings_(settings),
      layout_(layer, settings.spacing),
      look_{layer, cylinderLighting, settings.corners, touches(settings.spacing, layer.data().combineMethod()),
            layer.chart().xAxis()->isReversed()},
      labels_(layer, settings.minLabelSize),
      mainAxis_(mainValueAxis(layer)),
      painted_{{}, ItemBarTable(layer.data())} {}

// Moves the result out of the builder, which is why it can be called on an rvalue only.
PaintedBars BarBuilder::paint() && {
    const int count = layer_.data().maxPointCount();
    painted_.bars.reserve(static_cast<std::size_t>(count));
    // On a reversed x axis the last item comes first: four items are painted in the order 3, 2, 1,
    // 0.
    for (int step = 0; step < count; ++step) paintItem(look_.xReversed ? count - 1 - step : step);
    labels_.paint();
    return std::move(painted_);
}

void BarBuilder::paintItem(int item) {
    const std::optional<BarLayout::Slot> slot = layout_.slotOf(item);
    if (!slot) return;
    const bool backward = layout_.lastSubBarFirst();
    const auto subBarOfValue = [&](const ItemBar& value) { return subBarOf(setOf(value)); };
    // equal_range needs the values ordered by sub-bar. If sets 0 and 1 are in group 0 and set 2 is
    // in group 1, the runs are {0, 1} and then {2}, or {2} and then {0, 1} when going backward.
    // Within a run the sets stay in ascending order either way. A sub-bar without values gets no
    // run and so no bar.
    for (std::span<ItemBar> rest = painted_.items.at(item); !rest.empty();) {
        const int next = subBarOfValue(backward ? rest.back() : rest.front());
        const std::span<ItemBar> values(std::ranges::equal_range(rest, next, {}, subBarOfValue));
        paintSubBar(item, *slot, values);
        rest = backward ? rest.first(rest.size() - values.size()) : rest.subspan(values.size());
    }
}

// Expects at least one value, as the first one tells the sub-bar. When the sub-bar lies outside
// the plot area, its values keep kNoBar and thus have no outline later.
void BarBuilder::paintSubBar(int item, const BarLayout::Slot& slot, std::span<ItemBar> values) {
    const int index = subBarOf(setOf(values.front()));
    const std::optional<BarExtent> extent = layout_.subBarIn(slot, index);
    if (!extent) return;

    const LayerData& data = layer_.data();
    const int method = data.combineMethod();
    // Data sets side by side are treated as stacks too: the run then holds a single value, so its
    // sum is the value itself.
    const bool stacks = method == kCombineStack || method == kCombineSide;
    const DataSetImpl& firstSet = data[method == kCombineSide ? index : data.groupRange(index).first];
    const SubBar subBar{item, index, firstSet, stacks ? firstSet.getUseYAxis() : mainAxis_, values};
    // The reference holds only until the next bar is appended, as the vector may move its bars
    // when it grows. Values therefore remember their bar by index.
    Bar& bar = painted_.bars.emplace_back(layer_.frame(), layer_.drawArea(), *extent,
                                          settings_.shapes.find(index, item), baseOn(subBar.axis));
    entries_.clear();
    if (stacks) {
        paintStack(subBar, bar);
    } else if (method == kCombinePercentage) {
        paintPercentages(subBar, bar);
    } else {
        paintOverlay(subBar, bar);
    }
}

// Positive and negative values pile up separately, away from the base on either side. Values 3, -2
// and 4 end at 3, -2 and 7, and the totals shown are 7 and -2.
void BarBuilder::paintStack(const SubBar& subBar, Bar& bar) {
    double positiveSum = 0;
    double negativeSum = 0;
    for (ItemBar& value : subBar.values) {
        double& sum = value.value < 0 ? negativeSum : positiveSum;
        sum = finiteSum(sum, value.value);
        entries_.push_back({&value, pixelOf(value, sum)});
    }
    paintEntries(subBar, bar);

    const auto label = [&](double sum) {
        addTotalLabel(subBar, bar, subBar.firstSet, sum, layer_.yCoor(sum, subBar.axis));
    };
    // A stack of zeros gets one label, for 0; a stack with negative values and no positive ones
    // gets just the negative total.
    if (positiveSum > 0 || negativeSum == 0) label(positiveSum);
    if (negativeSum < 0) label(negativeSum);
}

// Each value shows as the stretch by which it exceeds the next smaller one.
void BarBuilder::paintOverlay(const SubBar& subBar, Bar& bar) {
    for (ItemBar& value : subBar.values) entries_.push_back({&value, pixelOf(value, value.value)});
    if (entries_.size() > 1) {
        // Segments are appended in the order of the entries, so the smallest magnitude must come
        // first: 5, 2, 3 becomes 2, 3, 5. Equal magnitudes keep the order of their data sets, on
        // which the choice of the labelled set below relies.
        std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return std::abs(entry.value->value); });
    }
    paintEntries(subBar, bar);

    // The largest value goes to the last of equal ones, the smallest negative one to the first.
    const auto largest = std::ranges::find_if(entries_ | std::views::reverse,
                                              [](const Entry& entry) { return entry.value->value >= 0; });
    // As the entries are sorted by magnitude, the last one that is not negative is the largest: in
    // 2, -3, 5, -6 the search from the back passes -6 and stops at 5. The second label then goes
    // to -6.
    if (largest != entries_.rend()) {
        addTotalLabel(subBar, bar, setOf(*largest->value), largest->value->value, largest->pixel);
    }
    const auto smallest = std::ranges::min_element(entries_, {}, [](const Entry& entry) { return entry.value->value; });
    if (smallest != entries_.end() && smallest->value->value < 0) {
        addTotalLabel(subBar, bar, setOf(*smallest->value), smallest->value->value, smallest->pixel);
    }
}

// Values that are all zero share the bar evenly.
void BarBuilder::paintPercentages(const SubBar& subBar, Bar& bar) {
    const PixelMapper toPixel = layer_.yMapper(subBar.firstSet.getUseYAxis());
    DataSum total;
    // Magnitudes count, so -1 and 3 make a total of 4 and not 2.
    for (const ItemBar& value : subBar.values) total.add(std::abs(value.value));
    const bool even = !(total.value() > 0);
    DataSum sum;
    for (ItemBar& value : subBar.values) {
        sum.add(even ? 1 : std::abs(value.value));
        // The running sum gives the upper end of a value's share. Three zeros end at 33.3, 66.7
        // and 100.
        const double top = even ? kWhole * sum.value() / countOf(subBar.values) : total.share(sum, kWhole);
        entries_.push_back({&value, toPixel(top)});
    }
    paintEntries(subBar, bar);
    // The label sits at the 100 percent mark but shows the sum of the magnitudes.
    addTotalLabel(subBar, bar, subBar.firstSet, total.value(), toPixel(kWhole));
}

// Expects the bar to be the last one in painted_.bars, since that index is what the values record.
// A segment without length is left out of the painting, yet its value still keeps it and may get a
// label.
void BarBuilder::paintEntries(const SubBar& subBar, Bar& bar) {
    segments_.clear();
    for (const auto& [value, pixel] : entries_) {
        const DataSetImpl& set = setOf(*value);
        value->bar = countOf(painted_.bars) - 1;
        value->segment = bar.appendSegment(pixel, {set.getDataColor(), set.edgeColor()});
        if (value->segment.hasLength) segments_.push_back(value->segment);
    }
    BarPainter(look_, bar).paint(segments_);
    addDataLabels(subBar, bar);
}

// Follows how far the bar has grown on both sides of the base, so that a label is centred on its
// own stretch. With the base at 200 and ends at 150, 230 and 120, the stretches start at 200, 200
// and 150. The marks move before unlabelled sets are skipped, because those take up room as well.
void BarBuilder::addDataLabels(const SubBar& subBar, const Bar& bar) {
    double lowMark = baseOn(subBar.axis).pixel;
    double highMark = lowMark;
    for (const auto& [value, pixel] : entries_) {
        const double start = pixel <= lowMark ? lowMark : highMark;
        lowMark = std::min(lowMark, pixel);
        highMark = std::max(highMark, pixel);
        if (!layer_.mayHaveLabels(value->dataSet)) continue;
        layer_.setCurrentDataColor(setOf(*value).getDataColor());
        labels_.addDataLabel(bar, {value->dataSet, subBar.item, value->value}, start, pixel);
    }
}

void BarBuilder::addTotalLabel(const SubBar& subBar, const Bar& bar, const DataSetImpl& colorSet, double value,
                               double pixel) {
    if (!layer_.mayHaveLabels(kAllDataSets)) return;
    const int group = subBar.firstSet.dataGroup();
    // Where the only group stands side by side, a custom label of group k belongs to the bar of data set k.
    const int styleGroup = layer_.data().groupCount() == 1 ? subBar.index : group;
    // The label picks up the current data colour when it is added, so the colour has to be set
    // first.
    layer_.setCurrentDataColor(colorSet.getDataColor());
    labels_.addTotalLabel(bar, {dataGroupId(group), subBar.item, value}, styleGroup, pixel);
}

const DataSetImpl& BarBuilder::setOf(const ItemBar& value) const {
    return layer_.data()[value.dataSet];
}

double BarBuilder::pixelOf(const ItemBar& value, double position) const {
    return layer_.yCoor(position, setOf(value).getUseYAxis());
}

// The base is worked out once for an axis and kept for the rest of the painting, since
// growsForward goes through the data sets.
BarBase BarBuilder::baseOn(const Axis* axis) {
    const auto [entry, isNew] = bases_.try_emplace(axis);
    if (isNew) {
        const double pixel = layer_.getBaseLineCoor(axis);
        entry->second = {pixel, growsForward(axis, pixel)};
    }
    return entry->second;
}

// Forward means towards greater pixels. A base at the edge of the plot area leaves one way to go;
// in between, the axis direction decides, and it is turned round when the values lie below the
// base line. On an upright chart with a normal axis, positive values give false and purely
// negative ones true.
bool BarBuilder::growsForward(const Axis* axis, double basePixel) const {
    const LayerFrame& frame = layer_.frame();
    if (basePixel <= frame.top) return true;
    if (basePixel >= frame.bottom()) return false;
    ValueRange range;
    for (const auto& set : layer_.data().sets()) {
        if (set->getUseYAxis() == axis) range.add(set->range());
    }
    // Values that all equal the base line do not count as below it, hence the strict test for the
    // minimum.
    const bool allBelow = range.max <= layer_.baseLine() && range.min < layer_.baseLine();
    return (axis->isReversed() != frame.swapXY) != allBelow;
}

}  // namespace qlx
