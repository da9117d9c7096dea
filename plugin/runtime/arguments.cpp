/*
 * Turns the words of one host call into the pointers, counts and sizes that an engine method
 * takes. The constructor walks the parameters in order and `convert` chooses the form by the kind
 * of conversion. Where a value has to be converted or kept alive, a holder goes into `holders_`
 * and the argument points into it; a forward list never moves its nodes, so earlier pointers stay
 * good as holders are added. `TextOut` works the other way and puts a new string into a variable
 * of the host.
 */
#include "plugin/runtime/arguments.h"

#include <limits>
#include <stdexcept>

#include "engine/base/refusal.h"
#include "plugin/runtime/array_object.h"
#include "plugin/runtime/errors.h"
#include "plugin/runtime/host_arrays.h"

namespace qlx::plugin {
namespace {

template <class T>
Argument viewOf(ArrayView<T> view) {
    return {.value = view.data, .count = view.len};
}

// Makes no holder: the argument points to the bytes where `bytesOf` or `rbData` found them.
Argument convertBytes(HostType type, Word word) {
    const std::string_view bytes =
        type == HostType::String ? bytesOf(word.as<HostString>()) : rbData(word.as<HostObject>());
    // Must come before the cast below: 2147483648 bytes would turn into a negative `int` length.
    qlx::refuseAbove<std::length_error>(
        {"A block of data", static_cast<std::int64_t>(bytes.size()), "bytes", std::numeric_limits<int>::max()});
    return viewOf(MemBlock(bytes.data(), static_cast<int>(bytes.size())));
}

/// A path given as text is empty, not nil, and the refusal says so of that parameter.
[[noreturn]] void refuseNil(const Member& member, std::size_t parameter, const Conversion& conversion) {
    const DeclaredValue& declared = member.parameters[parameter];
    const bool isEmptyText = conversion.kind == Conversion::Path && declared.type == HostType::String;
    failNil(nilLabelOf(member, parameter), isEmptyText ? (declared.name + " is empty").c_str() : conversion.nilMessage);
}

// Without direct storage the count is 0 even if the array has elements, so nobody reads through a
// null pointer; `source` still hands over the array itself.
Argument convertStorage(HostArray array) {
    const void* storage = DirectArrayData(array);
    return {.value = storage, .count = storage ? arrayLength(array) : 0, .source = array};
}

}  // namespace

// `words[0]` belongs to the first declared parameter, so the caller has already stepped over the
// word of the object.
Arguments::Arguments(const Member& member, const Word* words) : member_(member) {
    for (std::size_t i = 0; i < member.parameters.size(); ++i) {
        const Conversion& conversion = member.action.conversions[i];
        const DeclaredValue& declared = member.parameters[i];
        enterCallStep("converting its argument", declared.name.c_str());
        arguments_[i] = convert(conversion, declared, words[i]);
        // Tests the converted value and not the host's word: an empty string given as a path is
        // refused here too, because its conversion gives null.
        if (conversion.nilMessage && !arguments_[i].value.as<const void*>()) refuseNil(member, i, conversion);
    }
}

Argument Arguments::convert(const Conversion& conversion, const DeclaredValue& declared, Word word) {
    const auto source = word.as<HostObject>();
    switch (conversion.kind) {
        // These need no conversion; the last line passes the word on as it came.
        case Conversion::Integer:
        case Conversion::Real:
        case Conversion::Boolean:
        case Conversion::TextOut: break;
        case Conversion::Text: return {.value = hold<rbText>(word.as<HostString>()).UTF8()};
        case Conversion::Path: return {.value = convertPath(declared.type, word)};
        case Conversion::Bytes: return convertBytes(declared.type, word);
        case Conversion::Doubles: return convertDoubles(declared, source);
        case Conversion::Storage: return convertStorage(source);
        case Conversion::Ints: return viewOf(hold<RBIntArray>(source, declared.type).view());
        case Conversion::Strings:
            return viewOf(declared.type == HostType::Strings ? hold<RBStringArray>(source).view()
                                                             : hold<RBPathArray>(source).view());
        // The count covers the whole picture, so a picture of 4 by 3 pixels gives count 12 and
        // height 3, from which the width follows.
        case Conversion::Picture: {
            const RBIntArray& pixels = hold<RBIntArray>(source, declared.type);
            return {
                .value = pixels.view().data, .count = pixels.view().len, .height = pixels.height(), .source = source};
        }
        // `itsClass` is set for object types by `declaredValue`, which makes the dereference
        // valid. The argument carries the object along with its wrapper.
        case Conversion::Object: {
            const AnyObject object(source, *declared.itsClass);
            return {.value = object.wrapper(*conversion.wrapper), .object = object};
        }
    }
    return {.value = word};
}

// An array object lends its current values without a holder, so they last only until it changes;
// arrays of doubles or dates go through `RBDoubleArray`.
Argument Arguments::convertDoubles(const DeclaredValue& declared, HostObject source) {
    if (declared.type != HostType::ArrayMath) return viewOf(hold<RBDoubleArray>(source, declared.type).view());
    const AnyObject calculator(source, *declared.itsClass);
    Argument argument = viewOf(valuesOf(calculator));
    argument.object = calculator;
    return argument;
}

const char* Arguments::convertPath(HostType type, Word word) {
    return type == HostType::String ? hold<rbText>(word.as<HostString>()).UTF8OrNil()
                                    : hold<FolderItemPath>(word.as<HostObject>()).NativePath();
}

void TextOut::set(const char* utf8) const {
    // The new string is in place before the old one is unlocked, and `release` leaves its
    // reference to the variable. Without a target nothing is created.
    if (target_) unlock(std::exchange(*target_, CString2RB(utf8).release()));
}

}  // namespace qlx::plugin
