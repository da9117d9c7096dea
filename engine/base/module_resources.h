#pragma once

#include <optional>
#include <string_view>

#include "engine/base/image_format.h"
#include "platform/platform.h"

namespace qlx {

/// Takes "type/name" or "/module/type/name" apart. The types "font" and "bitmap" and small numbers become the "#n" by
/// which the system knows them.
std::optional<platform::ResourceName> parseModuleResourceId(std::string_view id);

/// The bytes of a resource that is compiled into a loaded module; a bitmap comes as a BMP file. Empty when it is
/// absent.
ByteBuffer loadModuleResource(std::string_view id);

}  // namespace qlx
