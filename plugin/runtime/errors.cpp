/*
 * Turns failures inside a member into host exceptions, in two stages. Failing code throws one of
 * two private types or a standard exception. Once the stack has unwound, a catch block calls
 * `raiseCaughtException`, which rethrows, picks a handler by type and ends in
 * `RaiseHostException`, where the host's object is made. Exhausted memory has its own path, which
 * reads the step last noted on the thread. Since memory may be short by then, the functions that
 * compose a message fall back to a fixed text.
 */
#include "plugin/runtime/errors.h"

#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/number_text.h"
#include "plugin/runtime/host_text.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

constexpr const char* kRuntimeException = "RuntimeException";
constexpr const char* kOutOfBoundsException = "OutOfBoundsException";

// Not derived from `std::exception`, so it needs its own handler in `raiseCaughtException`. It
// owns the message, whose source may be a local that unwinding destroys; the class name is only
// pointed to and must outlive the throw.
struct HostError {
    const char* className;
    std::string message;
};

struct NotInitialized {
    const char* word;
};

struct Translation {
    const char* className;
    const char* text;
};

// Matches derived types too, so `std::bad_array_new_length` counts as `std::bad_alloc`. Casting a
// pointer yields null on a mismatch, where casting a reference would throw.
template <class Type>
bool is(const std::exception& exception) {
    return dynamic_cast<const Type*>(&exception) != nullptr;
}

Translation translationOf(const std::exception& e) {
    if (is<std::bad_alloc>(e)) return {"OutOfMemoryException", kBadAllocText};
    if (is<std::range_error>(e) || is<std::out_of_range>(e)) return {kOutOfBoundsException, kRangeErrorText};
    if (is<std::overflow_error>(e)) return {kOutOfBoundsException, kOverflowErrorText};
    if (is<std::underflow_error>(e)) return {kOutOfBoundsException, kUnderflowErrorText};
    if (is<std::bad_cast>(e)) return {"IllegalCastException", kBadCastText};
    return {kRuntimeException, kOtherExceptionText};
}

}  // namespace

void RaiseHostException(const char* className, const char* message) noexcept {
    const StringRef text = CString2RB(message);
    ObjectRef exception = ObjectRef::adopt(host.newInstance(className));
    if (!exception) exception = ObjectRef::adopt(host.newInstance(kRuntimeException));
    // With no object even for the fallback class, nothing is raised and the member just returns.
    if (!exception) return;
    host.setString(exception.get(), "Message", text.get());
    host.setInteger(exception.get(), "ErrorNumber", 0);
    host.raiseException(exception.get());
}

void RaiseNotInitialzed(const char* word) noexcept {
    DebugTrace("RaiseNotInitialzed", word);
    RaiseHostException("QlpNotInitialzedExceptionXRV", "Object not initialzed correctly.");
}

void TranslateCppException(const std::exception& exception) noexcept {
    const auto [className, text] = translationOf(exception);
    const char* detail = exception.what();
    try {
        // `std::out_of_range("row 7")` gives "C++ reports range error: row 7"; with an empty text
        // it gives "C++ reports range error."
        const std::string message = detail && *detail ? std::string(text) + ": " + detail : std::string(text) + ".";
        RaiseHostException(className, message.c_str());
    } catch (const std::bad_alloc&) {
        RaiseHostException(className, text);
    }
}

void raiseCaughtException() noexcept {
    try {
        // Rethrows the exception being handled; with none in flight this would end the process.
        throw;
    } catch (const HostError& error) {
        RaiseHostException(error.className, error.message.c_str());
    } catch (const NotInitialized& error) {
        RaiseNotInitialzed(error.word);
    } catch (const std::exception& exception) {
        TranslateCppException(exception);
    } catch (...) {
        DebugTrace("Unnamed C++ Exception.");
        RaiseHostException(kRuntimeException, kUnnamedExceptionText);
    }
}

namespace {

struct CallStep {
    const char* step = nullptr;
    const char* subject = nullptr;
};
// Outlives the unwinding, so the handler can still read it. Each thread has its own, and only
// pointers are stored, so noting a step allocates nothing.
thread_local CallStep callStep;

/// A plain `std::bad_alloc`, as the standard library throws it, whose text names nothing.
bool namesNothing(const std::bad_alloc& exception) {
    // Compares exact types: a class derived from `std::bad_alloc` may carry a text worth keeping.
    return typeid(exception) == typeid(std::bad_alloc) || typeid(exception) == typeid(std::bad_array_new_length);
}

}  // namespace

void enterCallStep(const char* step, const char* subject) noexcept {
    callStep = {step, subject};
}

void raiseOutOfMemory(const char* className, const char* memberName, const std::bad_alloc& exception) noexcept {
    if (!namesNothing(exception)) return TranslateCppException(exception);
    try {
        // For class "A", member "b", step "converting its argument" and subject "pic": "Failed to
        // allocate memory: A.b ran out of memory while converting its argument pic".
        std::string message = std::string(kBadAllocText) + ": " + className + "." + memberName +
                              " ran out of memory while " + (callStep.step ? callStep.step : "running");
        if (callStep.subject) message.append(" ").append(callStep.subject);
        RaiseHostException("OutOfMemoryException", message.c_str());
    } catch (const std::bad_alloc&) {
        TranslateCppException(exception);
    }
}

void fail(const char* className, const char* message) {
    throw HostError{className, message};
}

void failNil(const char* label, const char* message) {
    DebugTrace(label, "is nil");
    fail("NilObjectException", message);
}

void failNotInitialized(const char* word) {
    throw NotInitialized{word};
}

void failOutOfBounds(std::int64_t value, std::int64_t minimum, std::int64_t limit, const char* parameter,
                     const char* method) {
    std::string message = "Out of Bounds";  // short enough to need no allocation
    try {
        const std::string place = method && *method ? std::string("to method ") + method : std::string();
        // Value 5 in [0, 5) for "index" of "Get" reads "The parameter index to method Get is too
        // big. Range is 0 to 4, but value is 5."
        message = std::string("The parameter ") + (parameter ? parameter : "?") + " " + place + " is too " +
                  (value < minimum ? "small" : "big") + ". Range is " + NumberText::integer(minimum).str() + " to " +
                  NumberText::integer(limit - 1).str() + ", but value is " + NumberText::integer(value).str() + ".";
    } catch (const std::bad_alloc&) {
        // The short message stands.
    }
    throw HostError{kOutOfBoundsException, std::move(message)};
}

}  // namespace qlx::plugin
