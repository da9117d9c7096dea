#pragma once

namespace qlx {

/// Holds the process-wide font lock for its lifetime. The lock guards the font driver, its faces and their glyph
/// caches, and nothing else, and may be taken again by the thread that holds it (a `ReentrantLock`). Drawings wait for
/// it only to lay text out and to scale laid-out text.
class FontLock {
public:
    FontLock();
    ~FontLock();
    FontLock(const FontLock&) = delete;
    FontLock& operator=(const FontLock&) = delete;
};

/// True while this thread holds the font lock.
bool isFontLockHeld();
/// Throws `std::logic_error`, which names `what`, unless this thread holds the font lock: for the operations that say
/// that they need it.
void requireFontLock(const char* what);
/// Lets go of every hold that this thread has of the font lock, and returns how many there were; `retakeFontLock` takes
/// them again. For a holder that must wait for a lock that is taken before the font lock (`SurfaceLock`): what
/// it found under the font lock may have changed when it has the lock again, but for faces and glyphs that it holds.
int letGoOfFontLock();
void retakeFontLock(int holds);

}  // namespace qlx
