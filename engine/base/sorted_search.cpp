#include "engine/base/sorted_search.h"

namespace qlx {

double bSearch(DoubleArray values, double value) {
    if (values.empty()) return -1;

    // Not std::lower_bound, whose behaviour is undefined for a series that is not sorted after all.
    int low = 0;
    int high = values.len;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (value > values[middle]) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low == values.len) return low - 1;
    if (low == 0 || values[low] == value) return low;
    return low - (values[low] - value) / (values[low] - values[low - 1]);
}

}  // namespace qlx
