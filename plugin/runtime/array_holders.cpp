/*
 * Presents host arrays and pictures to the engine as a pointer and a count. Where the host already
 * stores the elements in the wanted form, the view points into that storage and a shared reference
 * keeps the array alive; otherwise the holder owns a converted copy. Strings and paths take two
 * containers, one that owns the texts and a table of pointers to them.
 */
#include "plugin/runtime/array_holders.h"

#include <algorithm>
#include <array>

#include "engine/base/chart_time.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/host_arrays.h"
#include "plugin/runtime/picture_pixels.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

/// Of a `Date` or `DateTime`, by its calendar fields alone.
double chartTimeOf(HostObject date) {
    // The order has to match the structured binding below and the parameters of `chartTime`.
    constexpr std::array kNames{"Year", "Month", "Day", "Hour", "Minute", "Second"};
    std::array<int, kNames.size()> fields{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        HostInteger value = 0;
        // One unreadable field makes the whole date `NoValue`; the element keeps its place, so the
        // dates stay in step with the y values beside them.
        if (!date || !host.getInteger(date, kNames[i], &value)) return NoValue;
        fields[i] = static_cast<int>(value);
    }
    const auto [year, month, day, hour, minute, second] = fields;
    return chartTime(year, month, day, hour, minute, second);
}

/// Each element through `convert`.
template <class T, class Element, class Convert>
std::vector<T> converted(const std::vector<Element>& elements, Convert convert) {
    std::vector<T> values(elements.size());
    std::ranges::transform(elements, values.begin(), convert);
    return values;
}

}  // namespace

// Any type other than `Doubles` is read as an array of date objects.
RBDoubleArray::RBDoubleArray(HostArray array, HostType type) {
    DebugTrace("RBDoubleArray::RBDoubleArray", array);
    const int count = arrayLength(array);
    // Leaves the view empty, with nothing copied or held.
    if (count == 0) return;
    const bool isDoubles = type == HostType::Doubles;
    if (const void* storage = isDoubles ? DirectArrayData(array) : nullptr) {
        held_ = ObjectRef::share(array);
        view_ = {static_cast<const double*>(storage), count};
        return;
    }
    if (isDoubles) {
        copy_ = arrayDoubles(array);
    } else {
        copy_ = converted<double>(arrayObjects(array), [](const ObjectRef& date) { return chartTimeOf(date.get()); });
    }
    // Taken only once `copy_` has its final contents, since filling it later could move the buffer
    // away from the view.
    view_ = copy_;
}

RBDoubleArray::~RBDoubleArray() {
    DebugTrace("RBDoubleArray::~RBDoubleArray");
}

RBIntArray::RBIntArray(HostObject arrayOrPicture, HostType type) {
    if (type == HostType::Picture) {
        PictureColors picture = readPicture(arrayOrPicture);
        copy_ = std::move(picture.colors);
        height_ = picture.height;
        view_ = copy_;
    } else if (arrayLength(arrayOrPicture) > 0) {
        // An empty array skips this and keeps an empty view; the height stays 0 for arrays of any
        // length.
        copyElements(arrayOrPicture, type);
    }
}

void RBIntArray::copyElements(HostArray array, HostType type) {
    const int count = arrayLength(array);
    // Integers are never viewed in place, because the host's elements may be wider than `int`.
    const bool isColors = type == HostType::Colors;
    if (const void* storage = isColors ? DirectArrayData(array) : nullptr) {
        held_ = ObjectRef::share(array);
        view_ = {static_cast<const int*>(storage), count};
        return;
    }
    // Keeps the low 32 bits: a 64-bit 4294967297 arrives as 1.
    const auto toInt = [](auto element) { return static_cast<int>(element); };
    copy_ = isColors ? converted<int>(arrayColors(array), toInt) : converted<int>(arrayIntegers(array), toInt);
    view_ = copy_;
}

RBIntArray::~RBIntArray() {
    DebugTrace("RBIntArray::~RBIntArray");
}

RBStringArray::RBStringArray(HostArray array) {
    DebugTrace("RBStringArray::RBStringArray");
    const std::vector<StringRef> strings = arrayStrings(array);
    table_.reserve(strings.size());
    // A deque does not move its elements when it grows at the end, so the pointers already in
    // `table_` stay valid. A vector of texts could break them.
    for (const StringRef& string : strings) table_.push_back(texts_.emplace_back(string.get()).UTF8());
}

RBStringArray::~RBStringArray() {
    DebugTrace("RBStringArray::~RBStringArray");
}

RBPathArray::RBPathArray(HostArray array) {
    DebugTrace("RBPathArray::RBPathArray", array);
    const std::vector<ObjectRef> folderItems = arrayObjects(array);
    if (folderItems.empty()) return;
    table_.reserve(folderItems.size());
    for (const ObjectRef& folderItem : folderItems) {
        // A null path is stored as well, so entry i of the table still belongs to folder item i.
        table_.push_back(paths_.emplace_back(folderItem.get()).NativePath());
        DebugTrace("path", table_.back());
    }
    DebugTrace("data", table_.data());
    DebugTrace("count", table_.size());
}

RBPathArray::~RBPathArray() {
    DebugTrace("RBPathArray::~RBPathArray");
    // Runs before the members are destroyed, so the table is still there to be traced.
    DebugTrace("data", table_.data());
    DebugTrace("RBPathArray::~RBPathArray", "done");
}

}  // namespace qlx::plugin
