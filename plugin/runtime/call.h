// One call from the host into a member.
#pragma once

#include <string>
#include <type_traits>

#include "plugin/runtime/parameters.h"

namespace qlx::plugin {

struct Member;

/// The method frame: traces, finds the wrapper, converts the arguments, runs the row, converts the result, and turns
/// every failure into a host exception and a zero result. `words` are the object, unless the member is shared, and
/// then the arguments.
Word enter(const Member& member, const Word* words) noexcept;

/// What the typed end of a row sees of the frame.
class Call {
public:
    Call(const Member& member, const AnyObject& self, void* wrapper, const Argument* arguments)
        : member_(member), self_(self), wrapper_(wrapper), arguments_(arguments) {}

    const AnyObject& self() const { return self_; }
    void* wrapper() const { return wrapper_; }
    const Argument& argument(std::size_t index) const { return arguments_[index]; }

    // Each converts to the declared result, or drops the value if none is declared.
    void finish(bool value) { result_ = value; }
    void finish(int value);
    void finish(HostColor value) { finish(static_cast<int>(value)); }
    void finish(HostInteger value) { result_ = value; }
    void finish(double value) { result_ = value; }
    void finish(const char* text);
    void finish(const std::string& text) { finish(text.c_str()); }
    void finish(MemBlock bytes);
    void finish(DoubleArray values);
    void finish(IntArray values);
    void finish(ObjectRef object);
    void finishPart(AnyWrapper part);
    void finishRoot(OwnedWrapper wrapper);

    template <class Wrapper>
    requires std::is_class_v<Wrapper>
    void finish(Wrapper* part) { finishPart(part); }
    template <class Wrapper>
    void finish(std::unique_ptr<Wrapper> wrapper) {
        finishRoot(std::move(wrapper));
    }

    /// Hands the result, with its reference, to the caller.
    Word takeResult();

private:
    bool wantsResult() const;
    void finishCached(AnyWrapper part);

    const Member& member_;
    const AnyObject& self_;
    void* wrapper_;
    const Argument* arguments_;
    Word result_;
    ObjectRef object_;
    StringRef string_;
};

template <class T>
inline constexpr bool kIsUniquePointer = false;
template <class T>
inline constexpr bool kIsUniquePointer<std::unique_ptr<T>> = true;

/// Whether a C++ result of type `R` can be returned as the declared type.
template <class R>
constexpr bool resultFits(HostType declared) {
    using enum HostType;
    if (declared == None) return true;
    if (std::is_same_v<R, bool>) return declared == Boolean;
    if (std::is_integral_v<R>) return declared == Integer || declared == Color;
    if (std::is_same_v<R, double>) return declared == Double;
    if (std::is_same_v<R, const char*> || std::is_same_v<R, std::string>) return declared == String;
    if (std::is_same_v<R, MemBlock>) return declared == String || declared == MemoryBlock || declared == Picture;
    if (std::is_same_v<R, DoubleArray>) return declared == Doubles || declared == ArrayMath;
    if (std::is_same_v<R, IntArray>) return declared == Integers;
    if (std::is_same_v<R, ObjectRef>) return declared >= FolderItem && declared != Unknown;
    return (std::is_pointer_v<R> || kIsUniquePointer<R>)&&(declared == HostType::Object || declared == ArrayMath);
}

}  // namespace qlx::plugin
