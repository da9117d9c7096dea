// The method frame, through which every call from the host passes.
#include <algorithm>
#include <mutex>
#include <new>

#include "engine/base/numeric.h"
#include "engine/base/process_wide.h"
#include "engine/base/thread_outputs.h"
#include "plugin/runtime/arguments.h"
#include "plugin/runtime/array_object.h"
#include "plugin/runtime/class_data.h"
#include "plugin/runtime/errors.h"
#include "plugin/runtime/host_arrays.h"
#include "plugin/runtime/picture_pixels.h"
#include "plugin/runtime/pictures.h"
#include "plugin/runtime/scaling.h"

namespace qlx::plugin {
namespace {

constexpr double kUnscaledResolution = 72;

// ---- Cached children

CachedChild* cachedChild(const AnyObject& parent, std::string_view slot) {
    std::vector<CachedChild>& children = parent.data()->binding->children;
    const auto found = std::ranges::find(children, slot, &CachedChild::slot);
    return found == children.end() ? nullptr : &*found;
}

ObjectRef returnCached(const CachedChild& child) {
    DebugTrace("return cached", child.object.get());
    return child.object;
}

/// The child that answers for the member without running it, if any.
const CachedChild* standingAnswer(const Member& member, const AnyObject& self) {
    const Options& options = member.options;
    if (!options.cacheSlot || options.has(Options::kReplacesCached) || options.has(Options::kCachedWhileSame)) {
        return nullptr;
    }
    return cachedChild(self, options.cacheSlot);
}

// ---- Arguments that outlast the call

void holdArguments(const AnyObject& self, const Arguments& arguments) {
    for (const Argument& argument : arguments.all()) {
        self.hold(argument.object);
        self.hold(argument.source);
    }
}

/// The value of a resource or an object property, as `holder` keeps it.
Held heldValue(const Root* holder, const DeclaredValue& declared, Word word) {
    if (declared.type == HostType::String) return {.string = StringRef::share(word.as<HostString>())};
    if (declared.itsClass) return heldBy(holder, AnyObject(word.as<HostObject>(), *declared.itsClass));
    return {.object = ObjectRef::share(word.as<HostObject>())};
}

void EnsureResources(HostObject& dictionary, HostString id, const Held& value) {
    if (!dictionary) dictionary = NewDictionary().release();
    if (value.string) {
        DictionarySetValue(dictionary, id, value.string.get());
    } else {
        DictionarySetObject(dictionary, id, value.object.get());
    }
}

/// The value of a resource. An object whose class shares its engine object is not kept itself but as a new object over
/// the same engine object: a resource may name the object that holds it, or its owner, and then neither would ever die.
Held resourceValue(const Root& holder, const DeclaredValue& declared, Word word) {
    const ClassInfo* itsClass = declared.itsClass;
    if (!itsClass || !itsClass->shareAsResource) return heldValue(&holder, declared, word);
    void* wrapper = AnyObject(word.as<HostObject>(), *itsClass).wrapper(*itsClass->wrapper);
    if (!wrapper) return {};
    const ObjectRef shared = newRootObject(*itsClass, itsClass->shareAsResource(wrapper), {});
    return heldBy(&holder, AnyObject(shared.get(), *itsClass));
}

/// The dictionary shows the program what is registered, and has the value's reference. The root keeps what the engine
/// refers to as well, a string or memory block itself or a plugin object's tree: the program may empty the dictionary,
/// and the object that has it may die before the engine is done with the value.
void keepResource(const Member& member, const Call& call, Root& root, const Word* words) {
    const Held value = resourceValue(root, member.parameters[1], words[1]);
    const std::size_t offset = member.owner.line->resourcesOffset;
    root.holdAs(call.wrapper(), call.argument(0).value.as<const char*>(), offset ? treeOnly(value) : value);
    if (offset) EnsureResources(call.self().data()->field(offset), words[0].as<HostString>(), value);
}

/// Whether the call took its id's registration away: empty data, or no drawing area.
bool removesRegistration(const Member& member, const Call& call) {
    const Argument& value = call.argument(1);
    return member.parameters[1].itsClass ? !value.value.as<const void*>() : value.count == 0;
}

void keepGlobalResource(const Member& member, const Call& call, const Word* words) {
    // Never released: the host may be gone when the library is unloaded. Host threads may register at once.
    static HostObject dictionary = nullptr;
    static auto& values = processWide<std::map<std::string, Held>>();
    static auto& mutex = processWide<std::mutex>();
    // The engine refers to nothing of a value that removes a registration, and a program may remove any number.
    const bool removes = removesRegistration(member, call);
    const Held value = removes ? Held{} : heldValue(nullptr, member.parameters[1], words[1]);
    Held kept = treeOnly(value);
    std::map<std::string, Held>::node_type removed;
    const char* id = call.argument(0).value.as<const char*>();
    const std::scoped_lock lock(mutex);
    // What is replaced or removed is let go after the lock.
    if (removes) {
        removed = values.extract(id);
    } else {
        std::swap(values[id], kept);
    }
    EnsureResources(dictionary, words[0].as<HostString>(), value);
}

void storeObjectProperty(const Member& member, const Call& call, Root& root, Word word) {
    root.holdAs(&member, {}, treeOnly(heldValue(&root, member.parameters[0], word)));
    const auto value = word.as<HostObject>();
    lock(value);
    unlock(std::exchange(call.self().data()->field(member.fieldOffset), value));
}

// ---- The three kinds of call

Word callShared(const Member& member, const Word* words) {
    const AnyObject nobody;
    const Arguments arguments(member, words);
    Call call(member, nobody, nullptr, arguments.all().data());
    enterCallStep("at its work");
    member.action.invoke(member.action, call);
    if (member.options.has(Options::kKeepsResource)) keepGlobalResource(member, call, words);
    return call.takeResult();
}

Word callConstructor(const Member& member, const AnyObject& self, const Word* words) {
    const Arguments arguments(member, words);
    Call call(member, self, nullptr, arguments.all().data());
    enterCallStep("at its work");
    member.action.invoke(member.action, call);
    if (member.options.has(Options::kHoldsArguments)) holdArguments(self, arguments);
    return {};
}

Word callMethod(const Member& member, const AnyObject& self, const Word* words) {
    // Keeps the wrapper alive to the end of the call, whatever the member or the host releases meanwhile.
    const std::shared_ptr<Root> root = rootOf(self);
    if (const char* message = member.options.nilFirst; message && !words[0].as<HostObject>()) {
        failNil(nilLabelOf(member, 0), message);
    }
    void* wrapper = self.wrapper(*member.owner.wrapper);
    if (!member.options.has(Options::kNoHandleLine)) DebugTrace("handle", wrapper);
    if (!wrapper) {
        RaiseNotInitialzed(member.owner.word);
        return {};
    }
    if (const CachedChild* child = standingAnswer(member, self)) return returnCached(*child).release();

    const Arguments arguments(member, words);
    if (member.options.has(Options::kHoldsArguments)) holdArguments(self, arguments);
    Call call(member, self, wrapper, arguments.all().data());
    enterCallStep("at its work");
    member.action.invoke(member.action, call);
    if (member.options.has(Options::kKeepsResource)) keepResource(member, call, *root, words);
    if (member.fieldOffset != 0) storeObjectProperty(member, call, *root, words[0]);
    return call.takeResult();
}

}  // namespace

Word enter(const Member& member, const Word* words) noexcept {
    if (Debugging && !member.tag.empty()) DebugTrace(member.tag.c_str());
    // Another thread may set the factor meanwhile: the arguments, the drawing and the result all use this one.
    const OneScaleFactor factor;
    // What surfaces write out to memory for the call is copied into a host value before the call ends, and goes then.
    const OutputScope outputs;
    enterCallStep("converting its arguments");
    try {
        if (isShared(member.role)) return callShared(member, words);
        const AnyObject self(words[0].as<HostObject>(), member.owner);
        if (member.role == Role::Constructor && !self.isNil()) return callConstructor(member, self, words + 1);
        return callMethod(member, self, words + 1);
    } catch (const std::bad_alloc& exception) {
        raiseOutOfMemory(member.owner.name, member.result.name.c_str(), exception);
        return {};
    } catch (...) {
        raiseCaughtException();
        return {};
    }
}

// ---- Results

bool Call::wantsResult() const {
    return member_.result.type != HostType::None;
}

void Call::finish(int value) {
    result_ = HostInteger{member_.options.has(Options::kScaledResult) ? unscaled(value) : value};
}

void Call::finish(const char* text) {
    if (wantsResult()) string_ = CString2RB(text);
}

void Call::finish(MemBlock bytes) {
    enterCallStep("making its result");
    const std::string_view view(bytes.data, bytes.size());
    if (member_.result.type == HostType::String) string_ = REALBuildUnicodeString(view, Encoding::None);
    if (member_.result.type == HostType::MemoryBlock) object_ = REALBuildMemoryblock(view);
    if (member_.result.type != HostType::Picture) return;
    object_ = PictureFromBMP(bytes);
    if (member_.options.has(Options::kScaledResult)) {
        const int resolution = truncToInt(scaled(kUnscaledResolution));
        setResolution(object_.get(), {resolution, resolution});
    }
}

void Call::finish(DoubleArray values) {
    enterCallStep("making its result");
    if (member_.result.type == HostType::Doubles) object_ = Doubles2RB({values.data, values.size()});
    if (member_.result.type == HostType::ArrayMath) object_ = NewArrayMathXRV(values);
}

void Call::finish(IntArray values) {
    enterCallStep("making its result");
    if (wantsResult()) object_ = Integers2RB({values.data, values.size()});
}

void Call::finish(ObjectRef object) {
    if (wantsResult()) object_ = std::move(object);
}

void Call::finishPart(AnyWrapper part) {
    if (!wantsResult() || !part.pointer) return;
    if (member_.options.cacheSlot) return finishCached(part);
    const AnyObject& whole = member_.partOf ? arguments_[*member_.partOf].object : self_;
    const bool byOwner = member_.options.has(Options::kOwnedByOwner) && whole.data()->owner;
    object_ = newPartObject(*member_.result.itsClass, part, whole, byOwner ? whole.data()->owner : whole.hostObject());
}

void Call::finishCached(AnyWrapper part) {
    const ClassInfo& itsClass = *member_.result.itsClass;
    CachedChild* former = cachedChild(self_, member_.options.cacheSlot);
    if (former && member_.options.has(Options::kCachedWhileSame) &&
        AnyObject(former->object.get(), itsClass).wrapper(*part.type) == part.pointer) {
        object_ = returnCached(*former);
        return;
    }
    object_ = newPartObject(itsClass, part, self_, nullptr);
    if (!object_) return;
    DebugTrace("return new", object_.get());
    CachedChild child{member_.options.cacheSlot, object_, &itsClass};
    if (former) {
        std::swap(*former, child);
    } else {
        self_.data()->binding->children.push_back(std::move(child));
    }
}

void Call::finishRoot(OwnedWrapper wrapper) {
    if (member_.role == Role::Constructor) {
        bindRoot(self_, std::move(wrapper));
    } else if (wantsResult()) {
        object_ = newRootObject(*member_.result.itsClass, std::move(wrapper), self_);
    }
}

Word Call::takeResult() {
    if (object_) return object_.release();
    return string_ ? Word(string_.release()) : result_;
}

}  // namespace qlx::plugin
