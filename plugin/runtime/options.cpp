/*
 * Joins two option sets: switches add up, and a text set on the right wins, so `nilLabel("a") |
 * nilLabel("b")` keeps "b".
 */
#include "plugin/runtime/options.h"

namespace qlx::plugin {

Options operator|(const Options& a, const Options& b) {
    return {a.switches | b.switches,
            b.tags ? b.tags : a.tags,
            b.cacheSlot ? b.cacheSlot : a.cacheSlot,
            b.nilLabel ? b.nilLabel : a.nilLabel,
            b.nilFirst ? b.nilFirst : a.nilFirst,
            b.partOf ? b.partOf : a.partOf,
            b.doc ? b.doc : a.doc};
}

}  // namespace qlx::plugin
