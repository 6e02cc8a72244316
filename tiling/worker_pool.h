#pragma once
// Threads kept for the whole run, so that a plot that runs on several cores
// pays for starting them only once.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rombalux {

class WorkerPool {
public:
    // `count` workers in all, the calling thread being worker 0: count - 1
    // threads, or as many as the system gives (Count() says).
    explicit WorkerPool(int count);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Count() const { return static_cast<int>(threads_.size()) + 1; }

    // Runs job(w) for every worker w, worker 0 on the calling thread, and
    // returns when all have returned. The job must not throw; one run at a time.
    void RunOnAll(const std::function<void(int worker)>& job);

private:
    void Serve(int worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;  // counts the runs: a worker takes each one once
    int running_ = 0;
    bool stopping_ = false;
};

// The most workers a pool has.
inline constexpr int kMostWorkers = 256;

// The count a ROMBALUX_THREADS text asks for, or `cores` when the text is
// missing or not a whole number from 1 to kMostWorkers: "3" gives 3, "0", "x"
// and nullptr give `cores` (at most kMostWorkers).
int ThreadCountFrom(const char* text, int cores);

}  // namespace rombalux
