// The two typed ends of a row: the function that the host calls, derived from the declaration, and the action that
// calls the wrapper. All between them is compiled once, in the method frame.
#pragma once

#include <cstring>
#include <utility>

#include "plugin/runtime/call.h"

namespace qlx::plugin {

// ---- The host's end.

template <HostType Type>
struct AbiType {
    using type = const void*;
};
// clang-format off
template <> struct AbiType<HostType::None> { using type = void; };
template <> struct AbiType<HostType::Integer> { using type = HostInteger; };
template <> struct AbiType<HostType::Double> { using type = double; };
template <> struct AbiType<HostType::Boolean> { using type = bool; };
template <> struct AbiType<HostType::Color> { using type = HostColor; };
// clang-format on

/// How the host calls a function: what it passes before the declared parameters.
enum class HostCall {
    Method,    ///< the object
    Shared,    ///< nothing
    Accessor,  ///< the object and the property record's param word
};

template <Signature S, HostCall C, class Indices = std::make_index_sequence<S.count>>
struct AbiFunction;

template <Signature S, HostCall C, std::size_t... I>
struct AbiFunction<S, C, std::index_sequence<I...>> {
    using Result = typename AbiType<S.result>::type;
    using Shared = Result(typename AbiType<S.parameters[I]>::type...);
    using Method = Result(const void* self, typename AbiType<S.parameters[I]>::type...);
    using Accessor = Result(const void* self, PropertyParam, typename AbiType<S.parameters[I]>::type...);
    using type =
        std::conditional_t<C == HostCall::Shared, Shared, std::conditional_t<C == HostCall::Method, Method, Accessor>>;
};

/// Hands the host's arguments to the frame as words, with an empty one after them.
template <class R, class... A>
R enterWith(const Member& member, A... arguments) {
    const Word words[] = {Word(arguments)..., Word()};
    return enter(member, words).template as<R>();
}

/// The host passes no context, so each declaration of each class needs a function of its own.
template <class Class, Literal Declaration, class Function>
struct Entry;

template <class Class, Literal Declaration, class R, class... A>
struct Entry<Class, Declaration, R(A...)> {
    static inline const Member* member = nullptr;

    static R call(A... arguments) { return enterWith<R>(*member, arguments...); }
};

/// A property accessor: the param word says nothing that the member does not know.
template <class Class, Literal Declaration, class R, class... A>
struct Entry<Class, Declaration, R(const void*, PropertyParam, A...)> {
    static inline const Member* member = nullptr;

    static R call(const void* self, PropertyParam, A... arguments) { return enterWith<R>(*member, self, arguments...); }
};

/// An `Entry` without its type.
struct EntryRef {
    const char* declaration;
    HostFunction function;
    const Member** member;
};

// ---- The wrapper's end.

/// A function or member function, and how to call it with the converted arguments.
struct Action {
    template <class Target>
    Action(void (*invoker)(const Action&, Call&), const Conversion* itsConversions, Target function)
        : invoke(invoker), conversions(itsConversions) {
        static_assert(sizeof function <= sizeof bytes);
        std::memcpy(bytes, &function, sizeof function);
    }

    template <class Target>
    Target target() const {
        Target function;
        std::memcpy(&function, bytes, sizeof function);
        return function;
    }

    void (*invoke)(const Action&, Call&);
    const Conversion* conversions;
    unsigned char bytes[2 * sizeof(void*)] = {};
};

/// A function or member function with the result `R`, whose arguments are converted as the types `P` say.
template <class Target, class R, class... P>
struct Typed {
    static constexpr Conversion kConversions[sizeof...(P) + 1] = {Parameter<P>::kConversion..., {Conversion::Integer}};

    static constexpr bool fits(const Signature& declared) {
        if (declared.count != sizeof...(P)) return false;
        for (int i = 0; i < declared.count; ++i) {
            if (!kConversions[i].accepts(declared.parameters[i])) return false;
        }
        return resultFits<R>(declared.result);
    }

    /// `Wrapper` is void for a function that takes no object.
    template <class Wrapper>
    Action action() const {
        return Action(&invoke<Wrapper>, kConversions, target);
    }

    Target target;

private:
    template <class Wrapper>
    static void invoke(const Action& action, Call& call) {
        if constexpr (std::is_void_v<R> || std::is_reference_v<R>) {
            run<Wrapper>(action.target<Target>(), call, std::index_sequence_for<P...>());
        } else {
            call.finish(run<Wrapper>(action.target<Target>(), call, std::index_sequence_for<P...>()));
        }
    }

    template <class Wrapper, std::size_t... I>
    static R run(Target function, [[maybe_unused]] const Call& call, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Wrapper>) {
            return function(Parameter<P>::from(call.argument(I))...);
        } else {
            auto* wrapper = static_cast<Wrapper*>(call.wrapper());
            if constexpr (std::is_member_function_pointer_v<Target>) {
                return (wrapper->*function)(Parameter<P>::from(call.argument(I))...);
            } else if constexpr (std::is_same_v<Target, R (*)(Object<Wrapper>, P...)>) {
                return function({call.self(), wrapper}, Parameter<P>::from(call.argument(I))...);
            } else {
                return function(*wrapper, Parameter<P>::from(call.argument(I))...);
            }
        }
    }
};

template <class... P>
struct With {
    template <class R, class Class>
    constexpr auto operator()(R (Class::*function)(typename Parameter<P>::Native...)) const {
        return Typed<decltype(function), R, P...>{function};
    }
    template <class R, class Class>
    constexpr auto operator()(R (Class::*function)(typename Parameter<P>::Native...) const) const {
        return Typed<decltype(function), R, P...>{function};
    }
};

/// A member function of the wrapper, with the conversion of each argument: `with<Pixels, Pixels>(&abc::Box::setPos)`.
/// The types also pick the overload.
template <class... P>
inline constexpr With<P...> with{};

// What a row may name as the action of a member that has an object: `with`, a member function, or a function that
// takes the wrapper first.
template <class Target, class R, class... P>
constexpr Typed<Target, R, P...> typedMember(Typed<Target, R, P...> typed) {
    return typed;
}
template <class R, class Class, class... P>
constexpr Typed<R (Class::*)(P...), R, P...> typedMember(R (Class::*function)(P...)) {
    return {function};
}
template <class R, class Class, class... P>
constexpr Typed<R (Class::*)(P...) const, R, P...> typedMember(R (Class::*function)(P...) const) {
    return {function};
}
template <class R, class Self, class... P>
constexpr Typed<R (*)(Self, P...), R, P...> typedMember(R (*function)(Self, P...)) {
    return {function};
}

/// The action of a constructor or shared member.
template <class R, class... P>
constexpr Typed<R (*)(P...), R, P...> typedFunction(R (*function)(P...)) {
    return {function};
}

/// Turns a lambda into a function pointer, so that all rows of one shape share one `Typed`.
template <class F>
constexpr auto plain(F function) {
    if constexpr (std::is_empty_v<F>) {
        return +function;
    } else {
        return function;
    }
}

}  // namespace qlx::plugin
