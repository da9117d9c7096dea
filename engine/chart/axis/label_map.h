#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/chart/scale/scale_types.h"

namespace qlx {

struct LabelFlags {
    bool minorTick = false;
    bool noTick = false;
    bool noLabel = false;
    bool scaleTick = false;  ///< made by a scale, so its label may give way to a neighbour
    bool hasText = false;    ///< the text is final, even if empty
};

/// A label text taken apart: a leading "-" asks for a minor tick, a leading "~" for none, and a "~" after either hides
/// the text. A backslash escapes them.
struct PrefixedText {
    explicit PrefixedText(std::string_view raw);

    bool minorTick = false;
    bool noTick = false;
    bool noLabel = false;
    std::string_view text;  ///< points into the raw text
};

/// Puts a backslash before the minus sign that begins a formatted value, unless its template begins with one too.
std::string escapeMinusSign(std::string text, std::string_view format);

/// What an axis shows at one position.
struct LabelEntry {
    double value = NoValue;  ///< what the label stands for; `NoValue` for a fixed text
    std::string text;
    LabelFlags flags;
    int formatLevel = 0;  ///< of overlapping scale labels, the higher level stays

    /// An entry that still needs its text. `kMinorTickOnly` makes a minor tick that needs none.
    static LabelEntry ofValue(double value, LabelFlags flags = {});
    static LabelEntry ofText(std::string_view raw);

    /// Stores the text without its prefixes and adds their flags. An empty text has no tick.
    void setText(std::string_view raw);

    bool isVisible() const { return !(flags.noTick && flags.noLabel); }
    bool showsText() const { return !flags.noLabel && !text.empty(); }
};

/// The ticks and labels of an axis by their exact positions, ascending. NaN is no position: it is ignored.
///
/// An axis that copies another takes its entries as they are: the two maps then hold one set of entries until either
/// changes them, when the changing one makes its own. Outlines of painted labels belong to each map alone.
class LabelMap {
public:
    using Entries = std::map<double, LabelEntry>;

    LabelMap() : entries_(std::make_shared<Entries>()) {}

    /// Replaces what is at `position`. An entry without value, text or tick only removes it.
    void set(double position, LabelEntry entry);
    /// An entry of this value and flags; `NoValue` removes.
    void addTickEntry(double position, double value, LabelFlags flags);
    /// Adds the ticks of a scale, over whatever is at their positions.
    void addTicks(const Ticks& ticks);
    /// Adds, without their outlines, the entries of `other` at positions that have none here. Both maps are walked
    /// once side by side, as a partner's million labels made a search of each map for every one. A map without entries
    /// shares those of `other` instead of copying them.
    void addMissing(const LabelMap& other);
    void clear();

    /// For the entries that change in place; the map makes its own entries first where it shares them.
    Entries& edit();

    /// Keeps every `majorStep`-th entry, makes every `minorStep`-th of the others a bare minor tick, hides the rest.
    void thin(int majorStep, int minorStep, int majorOffset, int minorOffset);

    const LabelEntry* find(double position) const;

    /// The outline of the label at `position` as it was painted last, for the image map; null where none was.
    const std::vector<int>* outline(double position) const;
    void keepOutline(double position, std::vector<int> outline);
    void dropOutlines() { outlines_.clear(); }

    bool empty() const { return entries_->empty(); }
    auto begin() const { return std::as_const(*entries_).begin(); }
    auto end() const { return std::as_const(*entries_).end(); }

private:
    /// What `set` takes for a removal.
    static bool removes(const LabelEntry& entry) {
        return entry.text.empty() && entry.value == NoValue && entry.flags.noTick;
    }

    /// Never null; shared with the maps that copied it or that it copied, until one of them changes.
    std::shared_ptr<Entries> entries_;
    /// Of the labels painted, by their positions: few of the entries of a long axis are.
    std::map<double, std::vector<int>> outlines_;
};

}  // namespace qlx
