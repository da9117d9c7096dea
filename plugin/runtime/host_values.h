// Folder items, memory blocks and dictionaries.
#pragma once

#include <string_view>

#include "plugin/runtime/host_text.h"

namespace qlx::plugin {

/// The native path of a folder item, which may be nil.
class FolderItemPath {
public:
    explicit FolderItemPath(HostObject folderItem);

    /// UTF-8; null when the host gives no path.
    const char* NativePath() const { return text_.UTF8OrNil(); }

private:
    rbText text_;
};

/// A memory block of at least `size` bytes, or nil.
ObjectRef NewMemoryBlock(HostInteger size);
/// A memory block with a copy of the bytes; nil for none. Fails with `OutOfMemoryException` if the host makes none.
ObjectRef REALBuildMemoryblock(std::string_view bytes);

/// The bytes of a memory block from `offset` on: `size` of them, or all for 0, and never more than it has.
/// They last until the block dies or is resized.
std::string_view rbData(HostObject memoryBlock, std::size_t offset = 0, std::size_t size = 0);

ObjectRef NewDictionary();
void DictionarySetValue(HostObject dictionary, HostString key, HostString value);
void DictionarySetObject(HostObject dictionary, HostString key, HostObject value);

/// False for nil and for a class that the host does not know.
bool ObjectIsA(HostObject object, const char* className);

}  // namespace qlx::plugin
