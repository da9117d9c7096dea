/*
 * Keeps the labels of an axis by position, with their text or value and flags for ticks. Text can
 * carry marks at its start, which are parsed into flags here. Maps may share one set of entries: a
 * change copies the set first if another map holds it. Outlines are kept apart, are not passed on
 * by addMissing, and go when the label at their position is set anew.
 */
#include "engine/chart/axis/label_map.h"

#include <algorithm>
#include <utility>

namespace qlx {

PrefixedText::PrefixedText(std::string_view raw) : minorTick(raw.starts_with('-')), noTick(raw.starts_with('~')) {
    // -~x is a minor tick without a label, -\~x a minor tick labelled ~x, and \-5 the plain text
    // -5.
    if (minorTick || noTick) {
        raw.remove_prefix(1);
        noLabel = raw.starts_with('~');
        if (noLabel || raw.starts_with("\\~")) raw.remove_prefix(1);
    } else if (raw.starts_with("\\-") || raw.starts_with("\\~")) {
        raw.remove_prefix(1);
    }
    text = raw;
}

std::string escapeMinusSign(std::string text, std::string_view format) {
    // Without the backslash, PrefixedText would read -5 as a minor tick labelled 5. A format that
    // starts with a minus asks for that mark.
    if (text.starts_with('-') && !format.starts_with('-')) text.insert(text.begin(), '\\');
    return text;
}

LabelEntry LabelEntry::ofValue(double value, LabelFlags flags) {
    LabelEntry entry;
    entry.flags = flags;
    if (value == kMinorTickOnly) {
        entry.flags.minorTick = true;
    } else {
        entry.value = value;
    }
    return entry;
}

LabelEntry LabelEntry::ofText(std::string_view raw) {
    LabelEntry entry;
    entry.setText(raw);
    return entry;
}

void LabelEntry::setText(std::string_view raw) {
    const PrefixedText parsed(raw);
    flags.minorTick |= parsed.minorTick;
    flags.noTick |= parsed.noTick || raw.empty();
    flags.noLabel |= parsed.noLabel;
    flags.hasText = true;
    text = parsed.text;
}

void LabelMap::set(double position, LabelEntry entry) {
    // NaN has no place in the order of the map.
    if (std::isnan(position)) return;
    outlines_.erase(position);
    Entries& entries = edit();
    if (removes(entry)) {
        entries.erase(position);
    } else {
        // Labels mostly arrive in ascending order, which the hint makes linear.
        entries.insert_or_assign(entries.end(), position, std::move(entry));
    }
}

void LabelMap::addTickEntry(double position, double value, LabelFlags flags) {
    set(position, isValidValue(value) ? LabelEntry::ofValue(value, flags) : LabelEntry::ofText({}));
}

void LabelMap::addTicks(const Ticks& ticks) {
    for (const double tick : ticks.major) addTickEntry(tick, tick, {.scaleTick = true});
    // Minor ticks come second, so a position in both lists ends up minor.
    for (const double tick : ticks.minor) {
        addTickEntry(tick, tick, {.minorTick = true, .noLabel = true, .scaleTick = true});
    }
}

void LabelMap::addMissing(const LabelMap& other) {
    if (other.entries_ == entries_) return;
    // With nothing to keep here and nothing to leave out there, the entries are shared instead of
    // copied.
    if (entries_->empty() &&
        std::ranges::none_of(*other.entries_, [](const auto& item) { return removes(item.second); })) {
        entries_ = other.entries_;
        return;
    }
    Entries& entries = edit();
    auto next = entries.begin();
    // Both maps are in ascending order, so next moves forward only. An entry already here wins.
    for (const auto& [position, entry] : *other.entries_) {
        while (next != entries.end() && next->first < position) ++next;
        if (next != entries.end() && next->first == position) continue;
        if (!removes(entry)) entries.emplace_hint(next, position, entry);
    }
}

void LabelMap::clear() {
    // Shared entries stay with the other maps.
    if (entries_.use_count() > 1) {
        entries_ = std::make_shared<Entries>();
    } else {
        entries_->clear();
    }
    outlines_.clear();
}

LabelMap::Entries& LabelMap::edit() {
    if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
    return *entries_;
}

void LabelMap::thin(int majorStep, int minorStep, int majorOffset, int minorOffset) {
    majorStep = std::max(1, majorStep);
    // An offset of -1 with a step of 5 starts at 4, which keeps 4, 9 and 14.
    const std::int64_t majorStart = floorMod(majorOffset, majorStep);
    const std::int64_t minorStart = minorOffset >= 0 ? minorOffset : majorStart;
    std::int64_t index = 0;
    for (auto& [position, entry] : edit()) {
        if ((index - majorStart) % majorStep != 0) {
            // With a major step of 4, a minor step of 2 and offsets of 0, index 2 becomes a minor
            // tick, and 1 and 3 lose their ticks.
            const bool minor = minorStep > 0 && (index - minorStart) % minorStep == 0;
            (minor ? entry.flags.minorTick : entry.flags.noTick) = true;
            entry.flags.noLabel = true;
        }
        ++index;
    }
}

const LabelEntry* LabelMap::find(double position) const {
    // Comparisons with NaN are false, so the map would take it for equal to a key.
    if (std::isnan(position)) return nullptr;
    const auto found = entries_->find(position);
    return found == entries_->end() ? nullptr : &found->second;
}

const std::vector<int>* LabelMap::outline(double position) const {
    const auto found = outlines_.find(position);
    return found == outlines_.end() ? nullptr : &found->second;
}

void LabelMap::keepOutline(double position, std::vector<int> outline) {
    // Comes after set for the same position, which would erase it.
    outlines_.insert_or_assign(position, std::move(outline));
}

}  // namespace qlx
