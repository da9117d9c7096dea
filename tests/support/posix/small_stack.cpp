/*
 * Runs a callable on a new thread with a stack of the given size, joins it, and rethrows in the
 * caller what it threw.
 */
#include "tests/support/small_stack.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>

namespace qlx::test {
namespace {

struct Job {
    const std::function<void()>& work;
    std::exception_ptr failure;
};

void* runJob(void* argument) {
    auto& job = *static_cast<Job*>(argument);
    try {
        job.work();
    } catch (...) {
        // An exception that left the thread's function would end the process.
        job.failure = std::current_exception();
    }
    return nullptr;
}

}  // namespace

void runOnStackOf(std::size_t bytes, const std::function<void()>& work) {
    // May live on this stack, since the join below waits until the thread is done with it.
    Job job{work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    const bool sized = pthread_attr_setstacksize(&attributes, bytes) == 0;
    pthread_t thread;
    const bool started = sized && pthread_create(&thread, &attributes, runJob, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (!started) throw std::runtime_error("no thread with that stack");
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
}

}  // namespace qlx::test
