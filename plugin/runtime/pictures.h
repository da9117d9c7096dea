// Host pictures as objects: their properties, masks and copies. Any picture passed may be nil.
#pragma once

#include "plugin/runtime/host_ref.h"

namespace qlx::plugin {

struct PictureSize {
    HostInteger width = 0;
    HostInteger height = 0;
};

struct Resolution {
    HostInteger horizontal = 0;
    HostInteger vertical = 0;
};

PictureSize sizeOf(HostObject picture);
Resolution resolutionOf(HostObject picture);
void setResolution(HostObject picture, Resolution resolution);
bool HasAlphaChannel(HostObject picture);

/// A 32-bit picture without alpha channel; nil for an empty size.
ObjectRef MyREALNewPicture(PictureSize size);
/// Nil if the picture has none; none is created.
ObjectRef MyREALGetPictureMask(HostObject picture);
/// The sharpest bitmap of a HiDPI or vector image, or nil.
ObjectRef BestRepresentation(HostObject picture);
/// A copy in the host's plainest format, which the pixel back ends are most likely to open.
ObjectRef DuplicatePictureWithoutMaskOrAlpha(HostObject picture, PictureSize size);

/// Lets one thread at a time reach a host picture's pixels and mask while it lives: the host guards neither a picture's
/// description nor its mask, and every lock of the description makes it anew, so another thread that locked it at once
/// would find its pixels gone. Threads that reach other pictures do not wait. A thread that holds it may take it again.
class PictureAccess {
public:
    explicit PictureAccess(HostObject picture);
    PictureAccess(const PictureAccess&) = delete;
    PictureAccess& operator=(const PictureAccess&) = delete;
    ~PictureAccess();

    struct Entry;

private:
    HostObject picture_;
    Entry* entry_;
};

/// Keeps a picture's description of one kind locked while it lives, and the picture's access with it.
class DescriptionLock {
public:
    DescriptionLock(HostObject picture, PictureKind kind);
    DescriptionLock(const DescriptionLock&) = delete;
    DescriptionLock& operator=(const DescriptionLock&) = delete;
    ~DescriptionLock();

    explicit operator bool() const { return static_cast<bool>(picture_); }
    const PictureDescription* operator->() const { return &description_; }
    /// Null unless the description is that of a true-colour console image.
    const GdImage* trueColorImage() const;

    /// Unlocks the description now, rather than as the lock goes.
    void release();

private:
    PictureAccess access_;
    ObjectRef picture_;
    PictureDescription description_{};
};

}  // namespace qlx::plugin
