#pragma once

#include <cstdint>

namespace qlx::plugin {

/// What is particular to a row, beyond its declarations and its parameter types. Join several with `|`.
struct Options {
    enum Switch : std::uint32_t {
        kNoTag = 1 << 0,
        kNoHandleLine = 1 << 1,
        kScaledResult = 1 << 2,
        kOwnedByOwner = 1 << 3,
        kReplacesCached = 1 << 4,
        kCachedWhileSame = 1 << 5,
        kHoldsArguments = 1 << 6,
        kKeepsResource = 1 << 7,
        kHidden = 1 << 8,
        kDeprecated = 1 << 9,
        kDateFlags = 1 << 10,
        kRegisteredLast = 1 << 11,
    };

    bool has(Switch option) const { return (switches & option) != 0; }

    std::uint32_t switches = 0;
    const char* tags = nullptr;
    const char* cacheSlot = nullptr;
    const char* nilLabel = nullptr;
    const char* nilFirst = nullptr;
    const char* partOf = nullptr;
    /// What the member does, for the reference; see `doc`.
    const char* doc = nullptr;
};

Options operator|(const Options& a, const Options& b);

// ---- The trace. By default a method or property writes its name, and a shared member nothing.

/// One tag for all the row's declarations, or one for each with commas between. An empty one stands for the name:
/// `tag(",setColorC")`. A property has the getter's, then the setter's.
constexpr Options tag(const char* tags) {
    return {.tags = tags};
}
inline constexpr Options noTag{Options::kNoTag};
inline constexpr Options noHandleLine{Options::kNoHandleLine};
/// What the trace calls a refused nil argument, if not by its declared name.
constexpr Options nilLabel(const char* label) {
    return {.nilLabel = label};
}
/// A nil first argument raises `NilObjectException` with this message before the object itself is checked. An object
/// that is not initialised passes on as null.
constexpr Options refusesNilFirst(const char* message) {
    return {.nilFirst = message};
}

// ---- The result. By default a returned part gets a new host object, which keeps this one alive.

/// An integer is divided by `ScaleFactor`; a picture gets 72 times `ScaleFactor` as its resolution.
inline constexpr Options scaledResult{Options::kScaledResult};
/// The new object keeps this object's owner alive, in place of this object.
inline constexpr Options ownedByOwner{Options::kOwnedByOwner};
/// The result is a part of the object argument of that name, not of this object: the new object keeps that argument
/// alive, and raises once its tree has died. The parameter must refuse nil.
constexpr Options partOf(const char* parameter) {
    return {.partOf = parameter};
}
/// The member runs once; later calls return the same object. It has no owner and is detached when this one dies.
constexpr Options cached(const char* slot) {
    return {.cacheSlot = slot};
}
/// The member always runs, and its result takes the slot. The former object works on for as long as the chart lives.
constexpr Options replacesCached(const char* slot) {
    return {.switches = Options::kReplacesCached, .cacheSlot = slot};
}
/// The member always runs; the cached object is returned if it stands for the same wrapper, else replaced.
constexpr Options cachedWhileSame(const char* slot) {
    return {.switches = Options::kCachedWhileSame, .cacheSlot = slot};
}

// ---- Arguments that the engine goes on referring to after the call.

/// Every plugin object and every `DoubleStorage` among the arguments lives as long as this object's root wrapper.
inline constexpr Options holdsArguments{Options::kHoldsArguments};
/// The arguments are an id and a value. The value goes into `Resources` and lives as long as the root wrapper, or until
/// the id is used again. With a shared method it goes into the process-wide dictionary.
inline constexpr Options keepsResource{Options::kKeepsResource};

// ---- The reference.

/// What the member does, in a sentence or a few, then what each parameter means where its name does not say: its
/// unit, its codes and sentinels, its default. The reference shows it under the row's declarations.
constexpr Options doc(const char* text) {
    return {.doc = text};
}

// ---- The record. Flags and host versions that follow from the declaration need no option.

inline constexpr Options hidden{Options::kHidden};
inline constexpr Options deprecated{Options::kDeprecated};
/// The flag word of a member that takes `Date` arrays, for one that takes none.
inline constexpr Options dateFlags{Options::kDateFlags};
/// The last of the methods that every host gets, whichever files the class is spread over.
inline constexpr Options registeredLast{Options::kRegisteredLast};

}  // namespace qlx::plugin
