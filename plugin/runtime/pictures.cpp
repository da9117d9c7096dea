/*
 * Reads and sets the properties of host pictures, draws plain copies of them, and serialises
 * access to their pixels and masks between threads. Host members are looked up by their
 * declarations, with the host version deciding which declaration is tried. A copy starts as a
 * blank picture, gets the source drawn into it and then takes over the resolution. Per-picture
 * locks come from one shared table of counted entries; mask removal and description locks hold
 * such a lock for as long as they live, so they nest on one thread.
 */
#include "plugin/runtime/pictures.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/base/process_wide.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

// Bounds for HostVersion. The first two are inclusive, while kMaskMethodAfter is exclusive: a host
// at exactly 2020.0 still takes the older mask call.
constexpr double kAlphaChannelSince = 2011.04;
constexpr double kRealCoordinatesSince = 2018.02;
constexpr double kMaskMethodAfter = 2020.0;
constexpr double kBestScale = 4.0;
constexpr HostInteger kPlainDepth = 32;

// A nil picture and a property the host cannot read both give 0, which callers treat as an empty
// size or an unknown resolution.
HostInteger integerProperty(HostObject picture, const char* name) {
    HostInteger value = 0;
    return picture && host.getInteger(picture, name, &value) ? value : 0;
}

bool isEmpty(PictureSize size) {
    return size.width < 1 || size.height < 1;
}

ObjectRef NewPictureWithAlphaChannel(PictureSize size) {
    if (isEmpty(size) || HostVersion < kAlphaChannelSince) return {};
    ObjectRef picture = ObjectRef::adopt(host.newInstance("Picture"));
    if (!picture) {
        DebugTrace("Failed to allocate picture.");
        return {};
    }
    // The new instance has no size until its constructor is called here with one. Without that
    // constructor the instance is dropped and the caller gets nil.
    const auto constructor = loadMethod<void(HostObject, HostInteger, HostInteger)>(
        picture.get(), "Constructor(width as integer, height as integer)");
    if (!constructor) {
        DebugTrace("Failed to get picture constructor.");
        return {};
    }
    constructor(picture.get(), size.width, size.height);
    return picture;
}

void CopyPictureResolution(HostObject source, HostObject destination) {
    const Resolution resolution = resolutionOf(source);
    // A value below 1 also stands for a property that could not be read, so the destination then
    // keeps the resolution it has.
    if (!destination || resolution.horizontal < 1 || resolution.vertical < 1) return;
    setResolution(destination, resolution);
    DebugTrace("set resoluton to", resolution.horizontal, resolution.vertical);
}

// Both images must have the same size, since nothing is clipped or scaled. Rows are copied one at
// a time because each has its own pointer in the table. The const applies to the image structure,
// not to the pixels its rows point to.
bool copyRows(const GdImage* source, const GdImage* destination) {
    if (!source || !destination || source->sx != destination->sx || source->sy != destination->sy) return false;
    for (int y = 0; y < source->sy; ++y) std::copy_n(source->tpixels[y], source->sx, destination->tpixels[y]);
    DebugTrace("copied");
    return true;
}

/// Copies between console images, where the host may have no graphics to draw with.
bool OwnCopy(HostObject destination, HostObject source) {
    DebugTrace("OwnCopy");
    DebugTrace("destpic", destination);
    DebugTrace("sourcepic", source);
    const DescriptionLock from(source, PictureKind::GdImage);
    if (!from) {
        DebugTrace("REALLockPictureDescription failed for source picture.");
        return false;
    }
    bool copied = false;
    // The destination's lock is scoped to this if statement, so its description is unlocked before
    // the picture cache is cleared below. The source stays locked until the function returns.
    if (const DescriptionLock to(destination, PictureKind::GdImage); to) {
        DebugTrace("sourcep.pictureType", static_cast<int>(from->kind));
        DebugTrace("sourcep.width", from->width);
        DebugTrace("sourcep.height", from->height);
        DebugTrace("sourcep.depth", from->depth);
        DebugTrace("destp.pictureType", static_cast<int>(to->kind));
        DebugTrace("destp.width", to->width);
        DebugTrace("destp.height", to->height);
        DebugTrace("destp.depth", to->depth);
        copied = copyRows(from.trueColorImage(), to.trueColorImage());
    } else {
        DebugTrace("REALLockPictureDescription failed for destinatiom picture.");
    }
    host.clearPictureCache(destination);
    return copied;
}

// N must agree with the coordinate types in the declaration, because the loaded function is called
// through a pointer typed with N. The source rectangle is passed in full, as the defaults in the
// declaration do not apply to such a call. A 100 by 50 picture is drawn from 0, 0, 100, 50 to the
// same rectangle, hence unscaled.
template <class N>
bool drawWhole(HostObject graphics, HostObject source, PictureSize size, const char* declaration) {
    const auto draw = loadMethod<void(HostObject, HostObject, N, N, N, N, N, N, N, N)>(graphics, declaration);
    if (!draw) {
        DebugTrace("Failed to get DrawPicture function.");
        return false;
    }
    const auto width = static_cast<N>(size.width);
    const auto height = static_cast<N>(size.height);
    draw(graphics, source, 0, 0, width, height, 0, 0, width, height);
    return true;
}

bool drawWhole(HostObject graphics, HostObject source, PictureSize size) {
    DebugTrace("RealbasicVersion", HostVersion);
    if (HostVersion >= kRealCoordinatesSince) {
        return drawWhole<double>(graphics, source, size,
                                 "DrawPicture(Image as Picture, x as Double, y as Double, w as Double, h as Double, "
                                 "sx as Double = 0, sy as Double = 0, sw as Double = -10000, sh as Double = -10000)");
    }
    return drawWhole<HostInteger>(
        graphics, source, size,
        "DrawPicture(Image as Picture, x as Integer, y as Integer, w as Integer, h as Integer, "
        "sx as Integer = 0, sy as Integer = 0, sw as Integer = -10000, sh as Integer = -10000)");
}

bool GraphicsDrawPicture(HostObject destination, HostObject source, PictureSize size) {
    DebugTrace("GraphicsDrawPicture", destination, source);
    const ObjectRef graphics = ObjectRef::adopt(host.getPictureGraphics(destination));
    if (!graphics) {
        DebugTrace("Failed to get graphics.");
        return false;
    }
    DebugTrace("dest rectangle", 0, 0, size.width, size.height);
    DebugTrace("source rectangle", 0, 0, size.width, size.height);
    DebugTrace("dest", graphics.get());
    DebugTrace("destpic", destination);
    DebugTrace("pic", source);
    if (drawWhole(graphics.get(), source, size)) return true;
    DebugTrace("drawpicture failes?");
    return OwnCopy(destination, source);
}

/// Takes a picture's mask off for as long as it lives, where the host allows that.
class MaskRemoval {
public:
    // The mask is fetched before it is taken off, and mask_ keeps a reference to it for the
    // destructor to put back. With no mask or no setter, setMask_ stays null and the picture is
    // left as it is.
    explicit MaskRemoval(HostObject picture)
        : access_(picture), picture_(picture), mask_(MyREALGetPictureMask(picture)) {
        if (mask_) setMask_ = loadMethod<void(HostObject, HostObject)>(picture, "Mask(assigns newMask As Picture)");
        if (setMask_) setMask_(picture_, nullptr);
    }
    MaskRemoval(const MaskRemoval&) = delete;
    MaskRemoval& operator=(const MaskRemoval&) = delete;
    ~MaskRemoval() {
        if (setMask_) setMask_(picture_, mask_.get());
    }

private:
    // Declared first, so it is locked before mask_ is fetched and unlocked after the destructor
    // has restored the mask. The picture itself is held without a reference, so the caller must
    // keep it alive.
    PictureAccess access_;  // no other thread sees the picture without its mask
    HostObject picture_;
    ObjectRef mask_;
    void (*setMask_)(HostObject, HostObject) = nullptr;
};

/// Nil, rather than a blank picture, when nothing could be drawn.
ObjectRef drawnInto(ObjectRef copy, HostObject picture, PictureSize size) {
    if (!copy || !GraphicsDrawPicture(copy.get(), picture, size)) return {};
    CopyPictureResolution(picture, copy.get());
    return copy;
}

}  // namespace

PictureSize sizeOf(HostObject picture) {
    return {integerProperty(picture, "Width"), integerProperty(picture, "Height")};
}

Resolution resolutionOf(HostObject picture) {
    return {integerProperty(picture, "HorizontalResolution"), integerProperty(picture, "VerticalResolution")};
}

void setResolution(HostObject picture, Resolution resolution) {
    if (!picture) return;
    host.setInteger(picture, "VerticalResolution", resolution.vertical);
    host.setInteger(picture, "HorizontalResolution", resolution.horizontal);
}

bool HasAlphaChannel(HostObject picture) {
    bool value = false;
    if (picture && host.getBoolean(picture, "HasAlphaChannel", &value)) return value;
    DebugTrace("HasAlphaChannel property not found.");
    return false;
}

ObjectRef MyREALNewPicture(PictureSize size) {
    return isEmpty(size) ? ObjectRef() : ObjectRef::adopt(host.newPicture(size.width, size.height, kPlainDepth));
}

ObjectRef MyREALGetPictureMask(HostObject picture) {
    if (!picture) return {};
    if (HostVersion > kMaskMethodAfter) {
        // The false passed to the method and to the older call below keeps the host from creating
        // a mask. If the method cannot be loaded, control falls through to the older call.
        const auto mask =
            loadMethod<HostObject(HostObject, bool)>(picture, "Mask(create As Boolean = True) As Picture");
        if (mask) return ObjectRef::adopt(mask(picture, false));
        DebugTrace("No Mask function!?");
    }
    return ObjectRef::adopt(host.getPictureMask(picture, false));
}

ObjectRef BestRepresentation(HostObject picture) {
    const auto choose = loadMethod<HostObject(HostObject, HostInteger, HostInteger, double)>(
        picture, "BestRepresentation(width As Integer, height As Integer, scale As Double) As Picture");
    if (!choose) {
        DebugTrace("BestRepresentation missing");
        return {};
    }
    // The wanted size is the picture's own and the scale is passed separately: a 100 by 50 picture
    // asks for 100, 50 and 4.0.
    const PictureSize size = sizeOf(picture);
    ObjectRef best = ObjectRef::adopt(choose(picture, size.width, size.height, kBestScale));
    DebugTrace("best representation", best.get());
    return best;
}

ObjectRef DuplicatePictureWithoutMaskOrAlpha(HostObject picture, PictureSize size) {
    DebugTrace("DuplicatePictureWithoutMaskOrAlpha", picture);
    if (!picture || isEmpty(size)) return {};
    if (HasAlphaChannel(picture)) return drawnInto(NewPictureWithAlphaChannel(size), picture, size);
    // Lives until the copy is finished, so the source is drawn without its mask and gets it back
    // on every way out, a failed drawing included.
    const MaskRemoval unmasked(picture);
    return drawnInto(MyREALNewPicture(size), picture, size);
}

/// One for each picture that a thread reaches, for as long as any does.
struct PictureAccess::Entry {
    // Recursive because locks on one picture nest: MaskRemoval holds the source while OwnCopy
    // locks that picture's description.
    std::recursive_mutex mutex;
    // Counts holders and waiters alike, and is guarded by the table's mutex rather than by the one
    // above.
    int users = 0;
};

namespace {

class PictureAccessTable {
public:
    // Counts the user before it waits for the entry's mutex. If one thread holds the picture and a
    // second waits, users is 2; when the first leaves it drops to 1, and the entry survives for
    // the second.
    PictureAccess::Entry& enter(HostObject picture) {
        const std::scoped_lock hold(mutex_);
        PictureAccess::Entry& entry = entries_[picture];
        ++entry.users;
        return entry;
    }

    void leave(HostObject picture, PictureAccess::Entry& entry) noexcept {
        const std::scoped_lock hold(mutex_);
        if (--entry.users == 0) entries_.erase(picture);
    }

private:
    std::mutex mutex_;
    /// Its entries stay where they are as others come and go.
    std::unordered_map<HostObject, PictureAccess::Entry> entries_;
};

PictureAccessTable& pictureAccessTable() {
    static PictureAccessTable& table = processWide<PictureAccessTable>();
    return table;
}

}  // namespace

PictureAccess::PictureAccess(HostObject picture)
    : picture_(picture), entry_(picture ? &pictureAccessTable().enter(picture) : nullptr) {
    // Locked after enter has let go of the table's mutex, so waiting for one picture does not hold
    // up threads that want another.
    if (entry_) entry_->mutex.lock();
}

PictureAccess::~PictureAccess() {
    if (!entry_) return;
    // Unlocking comes before leaving, since leave destroys the entry and its mutex when the last
    // user goes.
    entry_->mutex.unlock();
    pictureAccessTable().leave(picture_, *entry_);
}

DescriptionLock::DescriptionLock(HostObject picture, PictureKind kind) : access_(picture) {
    // access_ is already held here, as it is declared first. picture_ is set only when the host
    // has locked the description, so it serves both as the reference and as the sign that there is
    // something to unlock.
    if (picture && host.lockPicture(picture, &description_, kind)) picture_ = ObjectRef::share(picture);
}

DescriptionLock::~DescriptionLock() {
    release();
}

// Clearing picture_ makes a second call harmless, such as the destructor's after an early release.
// The access to the picture is kept until the object itself goes.
void DescriptionLock::release() {
    if (picture_) host.unlockPicture(picture_.get());
    picture_ = {};
}

const GdImage* DescriptionLock::trueColorImage() const {
    if (!picture_ || description_.kind != PictureKind::GdImage) return nullptr;
    const auto* image = static_cast<const GdImage*>(description_.handle);
    // A gd image keeps true-colour rows in tpixels and palette rows in pixels, so an image with
    // palette rows is turned down.
    return image && !image->pixels && image->tpixels && image->trueColor ? image : nullptr;
}

}  // namespace qlx::plugin
