// Host exceptions. The `Raise` functions mark an exception in the host and return; the `fail` functions leave the
// member at once, and the method frame raises for them.
#pragma once

#include <cstdint>
#include <exception>
#include <new>

namespace qlx::plugin {

// The texts of the host exceptions that stand for C++ exceptions, by the exception's type. The exception's own text
// follows after ": ", and "." ends one that has none.
inline constexpr const char* kBadAllocText = "Failed to allocate memory";
inline constexpr const char* kRangeErrorText = "C++ reports range error";
inline constexpr const char* kOverflowErrorText = "C++ reports overflow error";
inline constexpr const char* kUnderflowErrorText = "C++ reports underflow error";
inline constexpr const char* kBadCastText = "C++ Illegal Cast Exception";
inline constexpr const char* kOtherExceptionText = "C++ Exception";
/// The whole text for something thrown that is no C++ exception.
inline constexpr const char* kUnnamedExceptionText = "Sorry, but there was an unnamed C++ Exception.";

/// Raises the class, or `RuntimeException` if the host does not know it, with the message and error number 0.
void RaiseHostException(const char* className, const char* message) noexcept;
/// Raises `QlpNotInitialzedExceptionXRV`; `word` goes to the trace.
void RaiseNotInitialzed(const char* word) noexcept;
/// Raises the host exception that stands for the type of `exception`.
void TranslateCppException(const std::exception& exception) noexcept;
/// Inside a catch block: raises the host exception for whatever was caught.
void raiseCaughtException() noexcept;

/// Names the step that the call on this thread has reached, in words that follow "while" ("converting its argument"),
/// and what it works on there ("pic"), for the message where memory runs out. The texts must outlive the call.
void enterCallStep(const char* step, const char* subject = nullptr) noexcept;

/// Raises `OutOfMemoryException` for memory that ran out. Where the exception's text names nothing, the message names
/// the member and the step that it had reached; a refusal of a limit keeps its own text.
void raiseOutOfMemory(const char* className, const char* memberName, const std::bad_alloc& exception) noexcept;

/// Ends the member with a host exception of that class.
[[noreturn]] void fail(const char* className, const char* message);
/// Traces "`label` is nil" and ends the member with a `NilObjectException`.
[[noreturn]] void failNil(const char* label, const char* message);
[[noreturn]] void failNotInitialized(const char* word);
/// Ends the member with an `OutOfBoundsException` that says that `value` lies outside [minimum, limit).
/// Either name may be null.
[[noreturn]] void failOutOfBounds(std::int64_t value, std::int64_t minimum, std::int64_t limit, const char* parameter,
                                  const char* method);

}  // namespace qlx::plugin
