#pragma once

namespace qlx {

/// Holds the process-wide font lock for its lifetime. The lock guards the font driver, its faces and their glyph
/// caches, and the replays and outputs of shared surfaces and of the surfaces that show them (`SharedSurfaceLock`),
/// and may be taken again by the thread that holds it. So an output or a replay of such a surface on one thread waits
/// while another lays text out, and text layout waits while another thread writes such a surface out; a thread that
/// holds the lock may do both. Drawings that show no shared surface never wait for it but to lay text out.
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

}  // namespace qlx
