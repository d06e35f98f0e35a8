#include "platform/workers.h"

#include <pthread.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/processors.h"

namespace vellorin::platform {

// The process's threads. A thread with nothing to do waits in the list of idle ones, each on a
// signal of its own, so that work handed over goes to exactly one of them. A thread is back in
// that list before its group hears that its work ended: work handed over after a wait returned
// finds the threads of the earlier work idle and starts none.
class Workers {
public:
    // Never destroyed: its threads wait until the process ends, and whatever a thread's
    // libraries keep for it (the crypto library's error state) stays reachable until then.
    static Workers& ofProcess() {
        static Workers& workers = *new Workers;
        return workers;
    }

    Workers() {
        // A child of fork() has none of these threads: it forgets them, and starts its own.
        pthread_atfork([] { ofProcess().mutex_.lock(); }, [] { ofProcess().mutex_.unlock(); },
                       [] {
                           Workers& workers = ofProcess();
                           workers.idle_.clear();
                           workers.started_ = 0;
                           workers.mutex_.unlock();
                       });
    }

    void run(WorkGroup& group, std::function<void()> work) {
        std::lock_guard lock(mutex_);
        if (idle_.empty()) {
            std::thread([this, &group, first = std::move(work)]() mutable {
                serve(&group, std::move(first));
            }).detach();
            ++started_;
            return;
        }
        Idle* idle = idle_.back();
        idle_.pop_back();
        idle->group = &group;
        idle->work = std::move(work);
        idle->wake.notify_one();
    }

    // Starts threads that wait for work until the process has `count` of them, under the lock:
    // work handed over meanwhile waits for them rather than starting threads of its own beside
    // them while they start. Threads the system refuses are not started.
    void keepReady(std::size_t count) {
        std::lock_guard lock(mutex_);
        try {
            for (; started_ < count; ++started_)
                std::thread([this] { serve(nullptr, nullptr); }).detach();
        } catch (const std::system_error&) {
            // As many as the system gave.
        }
    }

private:
    struct Idle {
        WorkGroup* group = nullptr;
        std::function<void()> work;
        std::condition_variable wake;
    };

    // Runs `work` of `group`, when there is one, then waits for the next.
    void serve(WorkGroup* group, std::function<void()> work) {
        Idle self;
        for (;;) {
            std::exception_ptr failure = work ? runCaught(work) : nullptr;
            work = nullptr;  // what the work holds goes before its group may end
            std::unique_lock lock(mutex_);
            idle_.push_back(&self);
            lock.unlock();
            if (group != nullptr)
                group->ended(std::move(failure));
            lock.lock();
            self.wake.wait(lock, [&] { return self.work != nullptr; });
            group = std::exchange(self.group, nullptr);
            work = std::exchange(self.work, nullptr);
        }
    }

    static std::exception_ptr runCaught(const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    std::mutex mutex_;
    std::vector<Idle*> idle_;
    std::size_t started_ = 0;  // the threads of this process, busy or idle
};

void prepareThreadsAhead() {
    const std::size_t count = std::min<std::size_t>(20, 4 * usableProcessors());
    try {
        std::thread([count] { Workers::ofProcess().keepReady(count); }).detach();
    } catch (const std::system_error&) {
        // Without threads ahead the work starts its own, as it always could.
    }
}

WorkGroup::~WorkGroup() {
    std::unique_lock lock(mutex_);
    allEnded_.wait(lock, [&] { return running_ == 0; });
}

void WorkGroup::start(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    try {
        Workers::ofProcess().run(*this, std::move(work));
    } catch (...) {
        ended(nullptr);  // no thread could be started for it
        throw;
    }
}

void WorkGroup::ended(std::exception_ptr failure) {
    std::lock_guard lock(mutex_);
    if (failure && !failure_)
        failure_ = std::move(failure);
    if (--running_ == 0)
        allEnded_.notify_all();
}

void WorkGroup::wait() {
    std::exception_ptr failure;
    {
        std::unique_lock lock(mutex_);
        allEnded_.wait(lock, [&] { return running_ == 0; });
        failure = std::exchange(failure_, nullptr);
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace vellorin::platform
