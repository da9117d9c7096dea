#include "engine/raster/held_lines.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace qlx::raster {
namespace {

/// How many columns are taken at once, ahead of need: a row's part of them then fills a line of the cache.
constexpr int kColumnsTakenAtOnce = 16;

}  // namespace

HeldLines::HeldLines(const Bitmap& picture, Axis axis, int firstStep, std::vector<Reach> reaches)
    : axis_(axis),
      firstStep_(firstStep),
      held_(std::move(reaches)),
      width_(picture.width()),
      height_(picture.height()) {
    // A line that a step reads must be held from the step that writes it, if that comes first, to the step that reads
    // it: each step holds from the first line that it or a later step reads to the last that it or an earlier step
    // reads, or wrote. Both ends only move on, so that a line joins the held ones once, before it is written.
    const int last = lineCount() - 1;
    for (Reach& reach : held_) reach = {std::max(reach.first, 0), std::min(reach.last, last)};  // lines that exist
    std::vector<int> lastRead(held_.size());
    for (std::size_t i = 0; i < held_.size(); ++i) lastRead[i] = held_[i].first <= held_[i].last ? held_[i].last : -1;
    int first = INT_MAX;
    for (auto reach = held_.rbegin(); reach != held_.rend(); ++reach) {
        if (reach->first <= reach->last) first = std::min(first, reach->first);
        reach->first = first;
    }
    int reached = -1;
    int widest = 0;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const int step = firstStep_ + static_cast<int>(i);
        reached = std::min(std::max({reached, lastRead[i], step}), last);
        held_[i].last = reached;
        if (held_[i].first <= reached) widest = std::max(widest, reached - held_[i].first + 1);
    }
    // Room for twice the widest band, so that the band is moved back to the front at most once for each band's width
    // of new lines.
    const int ahead = axis_ == Axis::kColumns ? kColumnsTakenAtOnce : 0;
    capacity_ = static_cast<int>(std::min<std::int64_t>(lineCount(), 2 * std::int64_t{widest} + ahead));
    const int across = axis_ == Axis::kRows ? width_ : height_;
    lines_ =
        std::make_unique_for_overwrite<Color[]>(static_cast<std::size_t>(capacity_) * static_cast<std::size_t>(across));
}

int HeldLines::lineCount() const {
    return axis_ == Axis::kRows ? height_ : width_;
}

SourceView HeldLines::view(int step, const Bitmap& picture) {
    const Reach wanted = held_[static_cast<std::size_t>(step - firstStep_)];
    int last = wanted.last;
    if (wanted.first <= wanted.last && wanted.last > lastHeld_) {
        if (wanted.last >= slotOfFirst_ + capacity_) {
            // Back to the front with the lines still held.
            const int kept = std::max(lastHeld_ - wanted.first + 1, 0);
            const int from = wanted.first - slotOfFirst_;
            if (kept > 0 && axis_ == Axis::kRows) {
                std::memmove(lines_.get(), lines_.get() + std::ptrdiff_t{from} * width_,
                             sizeof(Color) * static_cast<std::size_t>(kept) * static_cast<std::size_t>(width_));
            } else if (kept > 0) {
                for (int y = 0; y < height_; ++y) {
                    Color* const row = lines_.get() + std::ptrdiff_t{y} * capacity_;
                    std::memmove(row, row + from, sizeof(Color) * static_cast<std::size_t>(kept));
                }
            }
            slotOfFirst_ = wanted.first;
        }
        // Lines after the last held one are not written yet: the last held is at least the step before.
        if (axis_ == Axis::kColumns) last = std::max(last, std::min(lastHeld_ + kColumnsTakenAtOnce, width_ - 1));
        last = std::min(last, slotOfFirst_ + capacity_ - 1);
        const int firstNew = std::max(wanted.first, lastHeld_ + 1);
        take(picture, firstNew, last - firstNew + 1);
    }
    lastHeld_ = std::max(lastHeld_, last);
    return viewOfHeld();
}

void HeldLines::take(const Bitmap& picture, int first, int count) {
    const int slot = first - slotOfFirst_;
    if (axis_ == Axis::kRows) {
        std::copy_n(picture.row(first), std::ptrdiff_t{count} * width_, lines_.get() + std::ptrdiff_t{slot} * width_);
        return;
    }
    for (int y = 0; y < height_; ++y) {
        std::copy_n(picture.row(y) + first, count, lines_.get() + std::ptrdiff_t{y} * capacity_ + slot);
    }
}

SourceView HeldLines::viewOfHeld() const {
    if (axis_ == Axis::kRows) return {lines_.get(), width_, height_, 0, slotOfFirst_, width_};
    return {lines_.get(), width_, height_, slotOfFirst_, 0, capacity_};
}

}  // namespace qlx::raster
