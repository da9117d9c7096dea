#include "tests/support/small_stack.h"

#include <windows.h>

#include <exception>
#include <stdexcept>

namespace qlx::test {
namespace {

struct Job {
    const std::function<void()>& work;
    std::exception_ptr failure;
    bool finished = false;
};

DWORD WINAPI runJob(void* argument) {
    auto& job = *static_cast<Job*>(argument);
    try {
        job.work();
    } catch (...) {
        job.failure = std::current_exception();
    }
    job.finished = true;
    return 0;
}

}  // namespace

void runOnStackOf(std::size_t bytes, const std::function<void()>& work) {
    Job job{work, nullptr};
    // As the host's threads have it: the size is what is reserved, and pages are committed as the stack grows.
    HANDLE thread = CreateThread(nullptr, bytes, runJob, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) throw std::runtime_error("no thread with that stack");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    if (job.failure) std::rethrow_exception(job.failure);
    // Wine ends a thread whose stack overflows, and goes on with the others.
    if (!job.finished) throw std::runtime_error("the thread ended before its work, as when its stack overflows");
}

}  // namespace qlx::test
