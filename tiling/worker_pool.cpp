#include "tiling/worker_pool.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace rombalux {

WorkerPool::WorkerPool(int count) {
    for (int worker = 1; worker < count; ++worker) {
        try {
            threads_.emplace_back([this, worker] { Serve(worker); });
        } catch (const std::system_error&) {
            // The system gives no more threads (its limits, or the memory for
            // their stacks): the workers there are take the whole work.
            break;
        }
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

int ThreadCountFrom(const char* text, int cores) {
    cores = std::min(cores, kMostWorkers);
    if (text == nullptr) return cores;
    const std::string digits(text);
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
        return cores;
    const int count = std::stoi(digits);
    return count >= 1 && count <= kMostWorkers ? count : cores;
}

void WorkerPool::RunOnAll(const std::function<void(int)>& job) {
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        running_ = static_cast<int>(threads_.size());
        ++round_;
    }
    wake_.notify_all();
    job(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void WorkerPool::Serve(int worker) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
            job = job_;
        }
        (*job)(worker);
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        done_.notify_one();
    }
}

}  // namespace rombalux
