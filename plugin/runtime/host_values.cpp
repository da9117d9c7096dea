/*
 * Makes and reads the host's own values: memory blocks, dictionaries, paths and class tests. The
 * memory block constructor and the dictionary setter are host methods that are looked up on a live
 * instance. Once found, they stay in `hostState`, and later calls take them from there.
 */
#include "plugin/runtime/host_values.h"

#include <algorithm>
#include <string>

#include "engine/base/number_text.h"
#include "plugin/runtime/errors.h"
#include "plugin/runtime/host_state.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

struct MemoryBlockRequest {
    HostInteger size;
    ObjectRef block;
};

// Runs as a callback with one untyped argument, so the size comes in and the block goes out
// through the request. A block left empty means failure.
void constructMemoryBlock(void* context) {
    auto& [size, block] = *static_cast<MemoryBlockRequest*>(context);
    block = ObjectRef::adopt(host.newInstance("MemoryBlock"));
    if (!block) return;
    auto constructor = hostState.memoryBlockConstructor.load();
    if (!constructor) {
        constructor = loadMethod<void(HostObject, HostInteger)>(block.get(), "Constructor(bytes as Integer)");
        hostState.memoryBlockConstructor = constructor;
    }
    if (constructor) constructor(block.get(), size);
    // Covers a constructor that was not found or fell short: the block is dropped if it is smaller
    // than asked. A request for 0 bytes passes even without a constructor.
    if (host.memoryBlockGetSize(block.get()) < size) block = {};
}

ObjectRef variantOf(HostString string) {
    return ObjectRef::adopt(host.stringToVariant(string));
}

}  // namespace

FolderItemPath::FolderItemPath(HostObject folderItem)
    : text_(StringRef::adopt(folderItem ? host.pathFromFolderItem(folderItem) : nullptr).get()) {}

ObjectRef NewMemoryBlock(HostInteger size) {
    if (size < 0) return {};
    MemoryBlockRequest request{size, {}};
    // Anything that `callCatching` returns counts as a failure: it is released, and the caller
    // gets nil.
    if (!host.callCatching.available()) {
        constructMemoryBlock(&request);
    } else if (ObjectRef::adopt(host.callCatching(constructMemoryBlock, &request))) {
        return {};
    }
    return std::move(request.block);
}

ObjectRef REALBuildMemoryblock(std::string_view bytes) {
    if (bytes.empty()) return {};
    ObjectRef block = NewMemoryBlock(static_cast<HostInteger>(bytes.size()));
    void* target = block ? host.memoryBlockGetPtr(block.get()) : nullptr;
    // `fail` must not return here, as the copy below writes to `target`.
    if (!target) {
        DebugTrace("Error: Failed to allocate memoryblock", bytes.size());
        const std::string message =
            "Failed to allocate a memoryblock with " + NumberText::integer(bytes.size()).str() + " bytes in size.";
        fail("OutOfMemoryException", message.c_str());
    }
    bytes.copy(static_cast<char*>(target), bytes.size());
    return block;
}

// With a block of 10 bytes, offset 4 and size 0 become `substr(4, 10)`, which stops at the end and
// gives 6 bytes.
std::string_view rbData(HostObject memoryBlock, std::size_t offset, std::size_t size) {
    if (!memoryBlock) return {};
    const auto blockSize = static_cast<std::size_t>(std::max<HostInteger>(host.memoryBlockGetSize(memoryBlock), 0));
    const auto* data = static_cast<const char*>(host.memoryBlockGetPtr(memoryBlock));
    if (!data && (size > 0 || blockSize > 0)) DebugTrace("data is NULL, so size fixed to zero.");
    // `substr` would throw for an offset beyond the end.
    if (!data || offset >= blockSize) return {};
    return std::string_view(data, blockSize).substr(offset, size > 0 ? size : blockSize);
}

ObjectRef NewDictionary() {
    return ObjectRef::adopt(host.newInstance("Dictionary"));
}

void DictionarySetValue(HostObject dictionary, HostString key, HostString value) {
    if (dictionary) DictionarySetObject(dictionary, key, variantOf(value).get());
}

void DictionarySetObject(HostObject dictionary, HostString key, HostObject value) {
    if (!dictionary) return;
    auto setter = hostState.dictionarySetter.load();
    if (!setter) {
        setter = loadMethod<void(HostObject, HostObject, HostObject)>(
            dictionary, "Value(key As Variant, Assigns _value As Variant)");
        hostState.dictionarySetter = setter;
    }
    // A failed lookup leaves null in `hostState`, so the next call searches again.
    if (!setter) {
        DebugTrace("Failed to find dictionary setter");
        DebugTrace("DictionarySetter is nil!");
        return;
    }
    setter(dictionary, variantOf(key).get(), value);
}

bool ObjectIsA(HostObject object, const char* className) {
    void* type = object ? host.objectType(className) : nullptr;
    return type && host.objectIsA(object, type);
}

}  // namespace qlx::plugin
