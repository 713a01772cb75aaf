/*
 * Collects actions from other threads in a locked queue and runs them in batches on the thread
 * that drains it. The same lock guards the id of the thread regarded as main.
 */
#include "platform/base/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Log.h"

namespace Base {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    // Until a thread is bound explicitly, the one that first touches the queue counts as main.
    std::thread::id mainThread = std::this_thread::get_id();
};

Queue& GetQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    Queue& q = GetQueue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

void MainThread::Drain() {
    Queue& q = GetQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Swapping empties the queue in one step and lets the actions run unlocked, so an action
        // can post again without deadlock.
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        // One throwing action is logged and the rest of the batch still runs.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Posted action failed: ") + e.what());
        } catch (...) {
            Log::Error("Posted action failed with an unknown error");
        }
    }
}

void MainThread::Clear() {
    Queue& q = GetQueue();
    std::lock_guard lock(q.mutex);
    q.actions.clear();
}

bool MainThread::IsMainThread() {
    Queue& q = GetQueue();
    std::lock_guard lock(q.mutex);
    return q.mainThread == std::this_thread::get_id();
}

void MainThread::BindToCurrentThread() {
    Queue& q = GetQueue();
    std::lock_guard lock(q.mutex);
    q.mainThread = std::this_thread::get_id();
}

}  // namespace Base
