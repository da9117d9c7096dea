// Declares a host class, one row a member. See docs/host-classes.md.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "plugin/runtime/errors.h"
#include "plugin/runtime/options.h"
#include "plugin/runtime/row.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {

enum class Role { Method, Constructor, SharedMethod, Getter, Setter, SharedGetter, SharedSetter };

/// Of the class, with no object.
constexpr bool isShared(Role role) {
    return role == Role::SharedMethod || role == Role::SharedGetter || role == Role::SharedSetter;
}

/// Takes the value as its last parameter, after those of its declaration.
constexpr bool isSetter(Role role) {
    return role == Role::Setter || role == Role::SharedSetter;
}

constexpr HostCall hostCallOf(Role role) {
    if (isShared(role)) return HostCall::Shared;
    return role == Role::Getter || role == Role::Setter ? HostCall::Accessor : HostCall::Method;
}

/// The part of `ClassBuilder` that does not depend on the wrapper's type.
class ClassTables {
public:
    explicit ClassTables(ClassInfo& info) : info_(info) {}

    /// A `Constructor` that does nothing: objects of the class come from other objects.
    void emptyConstructor();
    /// Each as "name = value". Of the options only `doc` counts: what the group stands for, for the reference.
    void constants(std::initializer_list<const char*> declarations, const Options& options = {});
    /// `Handle as Integer`.
    void handleProperty();
    /// `Resources as Dictionary`, at that byte offset of the data block. See `keepsResource`.
    void resourcesProperty(std::size_t offset);
    /// A resource of this class is kept as a new object that shares the engine object of the one given, through a
    /// wrapper that `share` makes; so it keeps no host object alive, and no circle of resources keeps itself alive.
    void keptAsResourceBy(OwnedWrapper (*share)(void* wrapper));

    /// Every root class gets a destructor. This makes it write a tag.
    void traceDestructor(const char* tag);
    /// Traces the birth and the death of each object, with its address.
    void traceLifetime(const char* constructorTag, const char* destructorTag);
    /// Registers the destructor as the method `Destructor`, which traces its steps after the tag.
    void destructorMethod(const char* tag);

protected:
    void setWrapper(const WrapperType& type);
    void addRow(Role role, std::span<const EntryRef> entries, const Action& action, const Options& options);
    void addObjectProperty(std::size_t offset, const EntryRef& setter, const Action& action, const Options& options);

private:
    ClassInfo& info_;
};

/// `Wrapper` is the C++ class behind the host class, `Base` the one behind its superclass.
template <class Wrapper, class Base = void>
class ClassBuilder : public ClassTables {
public:
    explicit ClassBuilder(ClassInfo& info) : ClassTables(info) {
        setWrapper(wrapperType<Wrapper>);
        if constexpr (!std::is_void_v<Base> && !std::is_same_v<Base, Wrapper>) linkToBase();
    }

    /// A method with its twins, which differ only in types that convert alike. A declaration that writes a type as
    /// "integer|color" stands for its integer twin and its colour twin.
    template <Literal... Declarations, class F>
    void method(F function, const Options& options = {}) {
        const auto typed = typedMember(plain(function));
        addRow(Role::Method, entries<Role::Method, decltype(typed), Declarations...>(),
               typed.template action<Wrapper>(), options);
    }

    /// `function` returns the new wrapper as a `std::unique_ptr`.
    template <Literal... Declarations, class F>
    void constructor(F function, const Options& options = {}) {
        const auto typed = typedFunction(plain(function));
        addRow(Role::Constructor, entries<Role::Constructor, decltype(typed), Declarations...>(),
               typed.template action<void>(), options);
    }

    template <Literal... Declarations, class F>
    void sharedMethod(F function, const Options& options = {}) {
        const auto typed = typedFunction(plain(function));
        addRow(Role::SharedMethod, entries<Role::SharedMethod, decltype(typed), Declarations...>(),
               typed.template action<void>(), options);
    }

    /// A read-only property, declared as "name as type".
    template <Literal Declaration, class Get>
    void property(Get getter, const Options& options = {}) {
        const auto typed = typedMember(plain(getter));
        addRow(Role::Getter, entries<Role::Getter, decltype(typed), Declaration>(), typed.template action<Wrapper>(),
               options);
    }

    template <Literal Declaration, class Get, class Set>
    requires(!std::is_same_v<Set, Options>) void property(Get getter, Set setter, const Options& options = {}) {
        property<Declaration>(getter, options);
        const auto typed = typedMember(plain(setter));
        addRow(Role::Setter, entries<Role::Setter, decltype(typed), Declaration>(), typed.template action<Wrapper>(),
               options);
    }

    /// A property that the host reads at `offset` in the data block. After `setter` has run, the assigned object is
    /// stored there, and lives until another takes its place or this object's wrapper has died.
    template <Literal Declaration, class Set>
    void objectProperty(std::size_t offset, Set setter, const Options& options = {}) {
        const auto typed = typedMember(plain(setter));
        addObjectProperty(offset, entry<Role::Setter, Declaration, decltype(typed)>(), typed.template action<Wrapper>(),
                          options);
    }

    template <Literal Declaration, class Get, class Set>
    void sharedProperty(Get getter, Set setter, const Options& options = {}) {
        const auto get = typedFunction(plain(getter));
        const auto set = typedFunction(plain(setter));
        addRow(Role::SharedGetter, entries<Role::SharedGetter, decltype(get), Declaration>(),
               get.template action<void>(), options);
        addRow(Role::SharedSetter, entries<Role::SharedSetter, decltype(set), Declaration>(),
               set.template action<void>(), options);
    }

private:
    /// The entries of a row, in the order of its declarations; one that writes "integer|color" gives two.
    template <Role R, class TypedAction, Literal... Declarations>
    static auto entries() {
        std::array<EntryRef, ((colorTwinBars(Declarations.text) > 0 ? 2 : 1) + ...)> all{};
        EntryRef* next = all.data();
        ((next = addEntries<R, Declarations, TypedAction>(next)), ...);
        return all;
    }

    template <Role R, Literal Written, class TypedAction>
    static EntryRef* addEntries(EntryRef* next) {
        constexpr int kBars = colorTwinBars(Written.text);
        static_assert(kBars >= 0, "a bar stands only between the twins' types, as in integer|color");
        if constexpr (kBars == 0) {
            *next++ = entry<R, Written, TypedAction>();
        } else {
            *next++ = entry<R, kTwinOf<Written, Twin::Integer>, TypedAction>();
            *next++ = entry<R, kTwinOf<Written, Twin::Color>, TypedAction>();
        }
        return next;
    }

    template <Role R, Literal Declaration, class TypedAction>
    [[gnu::always_inline]] static EntryRef entry() {
        constexpr Signature kSignature =
            isSetter(R) ? setterSignatureOf(Declaration.text) : signatureOf(Declaration.text);
        static_assert(TypedAction::fits(kSignature), "the declaration does not fit the C++ parameters or result");
        using E = Entry<ClassBuilder, Declaration, typename AbiFunction<kSignature, hostCallOf(R)>::type>;
        return {Declaration.text, reinterpret_cast<HostFunction>(&E::call), &E::member};
    }

    static void linkToBase() {
        WrapperType& type = wrapperType<Wrapper>;
        type.base = &wrapperType<Base>;
        type.toBase = [](void* wrapper) -> void* { return static_cast<Base*>(static_cast<Wrapper*>(wrapper)); };
        if constexpr (std::is_polymorphic_v<Base>) {
            type.fromBase = [](void* base) -> void* { return dynamic_cast<Wrapper*>(static_cast<Base*>(base)); };
        }
    }
};

/// Attaches rows to a class of the class list. Define one as a constant in the class's file; a class that is spread
/// over several files has one in each.
class HostClass {
public:
    /// `word` is what the trace calls the class when an object is not initialised.
    template <class Builder>
    HostClass(const char* name, const char* word, void (*declare)(Builder&))
        : HostClass(name, word, reinterpret_cast<HostFunction>(declare), [](HostFunction function, ClassInfo& info) {
              Builder builder(info);
              reinterpret_cast<void (*)(Builder&)>(function)(builder);
          }) {}

    /// Runs the declarations of all classes.
    static void declareAll();

private:
    HostClass(const char* name, const char* word, HostFunction declare, void (*run)(HostFunction, ClassInfo&));

    const char* name_;
    const char* word_;
    HostFunction declare_;
    void (*run_)(HostFunction, ClassInfo&);
    const HostClass* previous_;
};

}  // namespace qlx::plugin
