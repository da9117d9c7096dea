/*
 * Loads pictures into the surface and finds the bytes for them in files or resources. The load
 * methods fetch a buffer through readFile and pass it to loadImageData, which checks format and
 * size before the list takes the buffer over. Names go through the search path first and then
 * stand for themselves; resource ids are looked up in the root surface's table before the global
 * ones. An empty buffer is how the reading steps report failure.
 */
#include <climits>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/base/ascii.h"
#include "engine/base/byte_reader.h"
#include "engine/base/file.h"
#include "engine/base/settings.h"
#include "engine/base/surface_lock.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/raster/draw_bmp.h"

namespace qlx {
namespace {

ByteBuffer readWholeFile(const char* name, int limit) {
    const File file = openFileUtf8(name, "rb");
    // A directory opens on some systems and claims an enormous size, but cannot be read.
    if (!file || std::fgetc(file.get()) == EOF || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const int64_t size = std::ftell(file.get());
    // A limit of 0 or less means INT_MAX. The test for size <= 0 also catches the -1 that ftell
    // returns on failure.
    if (size <= 0 || size > (limit > 0 ? limit : INT_MAX) || std::fseek(file.get(), 0, SEEK_SET) != 0) return {};
    ByteBuffer bytes(static_cast<size_t>(size));
    // Shrinks the buffer to what was really read, so a short read leaves no zero bytes at the end.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

bool isSlash(char c) {
    return c == '/' || c == '\\';
}

bool isRelativeFileName(const char* name) {
    // A colon anywhere makes the name absolute, which covers drive letters such as "C:". Such
    // names skip the search path.
    return !isSlash(name[0]) && !resourceIdOf(name) && std::string_view(name).find(':') == std::string_view::npos;
}

std::string joinPath(std::string_view directory, const char* name) {
    // Calls back(), so the directory must not be empty; readFile skips empty entries before it
    // gets here.
    return std::string(directory) + (isSlash(directory.back()) ? "" : "/") + name;
}

bool isLoadableSize(ImageSize size) {
    const int limit = getPixelLimit();
    // Multiplied in 64 bits: 50000 x 50000 is 2,500,000,000, which would overflow an int but is
    // correctly refused here.
    return size.width >= 1 && size.height >= 1 && int64_t{size.width} * size.height <= (limit > 0 ? limit : INT_MAX);
}

}  // namespace

// ---- Images

bool DrawAreaImpl::load(const char* name) {
    return loadImageData(readFile(name, getFileLimit()), kUnknownFormat);
}

bool DrawAreaImpl::loadGIF(const char* name) {
    return loadImageData(readFile(name, getFileLimit()), kGIF);
}

bool DrawAreaImpl::loadPNG(const char* name) {
    return loadImageData(readFile(name, getFileLimit()), kPNG);
}

bool DrawAreaImpl::loadJPG(const char* name) {
    return loadImageData(readFile(name, getFileLimit()), kJPG);
}

bool DrawAreaImpl::loadBMP(const char* name) {
    return loadImageData(readFile(name, getFileLimit()), kBMP);
}

bool DrawAreaImpl::loadData(MemBlock data, int format) {
    // Copies the caller's block, because the list takes ownership of the buffer it loads.
    return loadImageData(ByteBuffer(data.begin(), data.end()), format);
}

bool DrawAreaImpl::loadImageData(ByteBuffer bytes, int format) {
    const int found = imageFormatOf(asMemBlock(bytes));
    const ImageSize size = imageSizeOf(asMemBlock(bytes));
    // Format and size are read and checked before anything changes, so a refused picture leaves
    // the surface as it was. The bytes are moved away right after and must not be used again.
    if ((format != kUnknownFormat && format != found) || !isLoadableSize(size)) return false;
    list_.loadStream(std::move(bytes), found, size.width, size.height);
    adoptSize(size.width, size.height);
    return true;
}

Ref<DrawArea> DrawAreaImpl::loadImage(const char* name) {
    // A registered surface is returned itself, not a copy, so drawing on the result changes the
    // resource. Otherwise a 1 x 1 surface is created that takes its size from the loaded picture;
    // null reports failure.
    if (Ref<DrawArea> registered = findImageResource(resourceIdOf(name))) return registered;
    Ref<DrawArea> image = createSubDrawArea(1, 1);
    return image->load(name) ? image : nullptr;
}

// ---- Files and resources

ByteBuffer DrawAreaImpl::readFile(const char* name, int limit) {
    if (!name) return {};
    while (*name == ' ' || *name == '\t') ++name;
    if (!*name) return {};
    if (isRelativeFileName(name)) {
        // With the path "img;/data/" and the name "x.png" this tries "img/x.png", "/data/x.png"
        // and at last plain "x.png". The first non-empty result wins, so a file that is empty or
        // over the limit is passed over like a missing one.
        for (std::string_view rest = searchPath_; !rest.empty();) {
            const std::string_view directory = takeUntil(rest, ';');
            if (directory.empty()) continue;
            ByteBuffer bytes = readFileOrResource(joinPath(directory, name).c_str(), limit);
            if (!bytes.empty()) return bytes;
        }
    }
    return readFileOrResource(name, limit);
}

ByteBuffer DrawAreaImpl::readFileOrResource(const char* name, int limit) {
    const char* id = resourceIdOf(name);
    if (!id) return readWholeFile(name, limit);
    // Stored data takes precedence over a surface registered under the same id; such a surface is
    // encoded as PNG. The limit applies to files alone.
    if (ByteBuffer data = getResourceData(id); !data.empty()) return data;

    // Encoded aside: the surface's own buffer may hold an output that somebody is still reading, or writing.
    const Ref<DrawArea> image = findImageResource(id);
    if (!image) return {};
    // Found by name, it may be another thread's as well, or shown by no link from the replay that asks for it.
    const SurfaceLock lock(*image);
    ostrstream png;
    if (!image->getRenderer().outPNG(png)) return {};
    return {png.block().begin(), png.block().end()};
}

void DrawAreaImpl::setSearchPath(const char* path) {
    searchPath_ = orEmpty(path);
}

void DrawAreaImpl::setResource(const char* id, DrawArea* area) {
    if (area && !isEmptyText(id)) linkShown(*this, *area);
    // Fetched before the entry is overwritten, and held so that the old surface outlives the
    // replacement until the links are updated. Registering the same surface again skips the
    // unlinking.
    const Ref<DrawArea> replaced = resources_.findArea(id);
    // Held, a surface that holds this one would close a circle that never dies.
    resources_.setArea(id, area, !area || !keepsAlive(*area, *this));
    if (replaced && replaced.get() != area) unlinkUnshown(*this);
}

void DrawAreaImpl::setResource(const char* id, MemBlock data) {
    resources_.setData(id, data);
}

Ref<DrawArea> DrawAreaImpl::findImageResource(const char* id) {
    if (isEmptyText(id)) return nullptr;
    Ref<DrawArea> own = root().resources_.findArea(id);
    return own ? own : findGlobalImageResource(id, *this);
}

// Named areas count as held but are not visited as shown, whereas the shown surfaces include the
// owners of the lists that this list's objects show.
void DrawAreaImpl::forEachHeldSurface(const std::function<void(const DrawArea&)>& visit) const {
    resources_.forEachHeldArea(visit);
    list_.objects().forEachHeldSurface(visit);
    for (const auto& [name, area] : namedAreas_) visit(*area);
}

void DrawAreaImpl::forEachShownSurface(const std::function<void(const DrawArea&)>& visit) const {
    resources_.forEachArea(visit);
    list_.objects().forEachShownList([&](const MetaDraw& list) { visit(list.owner()); });
}

ByteBuffer DrawAreaImpl::getResourceData(const char* id) {
    if (isEmptyText(id)) return {};
    const MemBlock own = root().resources_.findData(id);
    // The stored block is copied, so the result does not depend on the resource table afterwards.
    return own.empty() ? loadResourceData(id) : ByteBuffer(own.begin(), own.end());
}

}  // namespace qlx
