// Turns a call that never returns into a failure that names it: when one
// call runs longer than the limit, the guard prints what it was building and
// ends the process. The limit is far above any build (it finds hangs, it
// does not measure speed); KELVARA_HANG_SECONDS changes it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace robust {

class HangGuard {
public:
    HangGuard() : thread_([this] { Watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    // Starts watching one call.
    void Enter(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        busy_ = true;
        ++serial_;
        wake_.notify_all();
    }
    void Leave() {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = false;
        wake_.notify_all();
    }

private:
    static std::chrono::seconds Limit() {
        const char* s = std::getenv("KELVARA_HANG_SECONDS");
        const long v = s ? std::atol(s) : 0;
        return std::chrono::seconds(v > 0 ? v : 300);
    }

    void Watch() {
        const auto limit = Limit();
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            if (!busy_) {
                wake_.wait(lock);
                continue;
            }
            const unsigned long serial = serial_;
            const bool moved =
                wake_.wait_for(lock, limit, [&] { return stop_ || !busy_ || serial_ != serial; });
            if (!moved) {
                std::fprintf(stderr, "\nHANG: no return after %lld s from: %s\n",
                             static_cast<long long>(limit.count()), what_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    bool busy_ = false;
    bool stop_ = false;
    unsigned long serial_ = 0;
    std::thread thread_;  // last: starts after the members it reads
};

}  // namespace robust
