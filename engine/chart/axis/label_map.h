#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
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
    int formatLevel = 0;       ///< of overlapping scale labels, the higher level stays
    bool painted = false;      ///< whether the label was painted, the last time that the axis was
    std::vector<int> outline;  ///< of the label as it was painted, for the image map

    /// An entry that still needs its text. `kMinorTickOnly` makes a minor tick that needs none.
    static LabelEntry ofValue(double value, LabelFlags flags = {});
    static LabelEntry ofText(std::string_view raw);

    /// Stores the text without its prefixes and adds their flags. An empty text has no tick.
    void setText(std::string_view raw);
    LabelEntry copyWithoutBox() const { return {value, text, flags, formatLevel, false, {}}; }

    bool isVisible() const { return !(flags.noTick && flags.noLabel); }
    bool showsText() const { return !flags.noLabel && !text.empty(); }
};

/// The ticks and labels of an axis by their exact positions, ascending. NaN is no position: it is ignored.
class LabelMap {
public:
    /// Replaces what is at `position`. An entry without value, text or tick only removes it.
    void set(double position, LabelEntry entry);
    /// An entry of this value and flags; `NoValue` removes.
    void addTickEntry(double position, double value, LabelFlags flags);
    /// Adds the ticks of a scale, over whatever is at their positions.
    void addTicks(const Ticks& ticks);
    void clear() { entries_.clear(); }

    /// Keeps every `majorStep`-th entry, makes every `minorStep`-th of the others a bare minor tick, hides the rest.
    void thin(int majorStep, int minorStep, int majorOffset, int minorOffset);

    LabelEntry* find(double position);
    const LabelEntry* find(double position) const;

    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<double, LabelEntry> entries_;
};

}  // namespace qlx
