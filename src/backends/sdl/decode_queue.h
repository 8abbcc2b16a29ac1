// Decoding away from the thread that draws: one worker thread turns the jobs
// submitted to it into results, in order, while the program goes on; the
// finished results wait to be taken by their id. A result wanted before the
// worker has begun its job is made at once on the asking thread rather than
// after the jobs ahead of it. With `maxWaiting` above 0 the worker holds back
// while that many finished results wait, so they never pile up.
//
// Without a worker (where the program has one thread: a web page), the jobs
// wait until `DecodeOneHere` (or `Take`) does them on the caller's thread.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

// `decode` must be safe on any thread.
template <typename Job, typename Result>
class DecodeQueue {
 public:
  using Decode = std::unique_ptr<Result> (*)(Job& job);
  DecodeQueue(Decode decodeJob, bool onWorker, size_t waitingAtMost)
      : decode(decodeJob), useWorker(onWorker), maxWaiting(waitingAtMost) {}
  ~DecodeQueue() { Stop(); }
  DecodeQueue(const DecodeQueue&) = delete;
  DecodeQueue& operator=(const DecodeQueue&) = delete;

  void Submit(int id, Job job) {
    std::lock_guard<std::mutex> lock(mutex);
    if (useWorker && !worker.joinable()) {
      stopping = false;
      worker = std::thread([this] { Work(); });
    }
    queued.push_back(Entry{id, std::move(job)});
    changed.notify_all();
  }

  // The result of `id`: made here at once if the worker has not begun it,
  // else when the worker is done with it. Null for an id never submitted.
  std::unique_ptr<Result> Take(int id) {
    std::unique_lock<std::mutex> lock(mutex);
    auto entry =
        std::find_if(queued.begin(), queued.end(), [&](const Entry& e) { return e.id == id; });
    if (entry != queued.end()) {  // not begun: do it here rather than wait for the others
      Entry mine = std::move(*entry);
      queued.erase(entry);
      lock.unlock();
      return decode(mine.job);
    }
    changed.wait(lock, [&] { return decoding != id; });
    auto done = finished.find(id);
    if (done == finished.end()) return nullptr;
    std::unique_ptr<Result> result = std::move(done->second);
    finished.erase(done);
    changed.notify_all();
    return result;
  }

  // Moves the job `id`, when not begun, ahead of the others.
  void Prefer(int id) {
    std::lock_guard<std::mutex> lock(mutex);
    auto entry =
        std::find_if(queued.begin(), queued.end(), [&](const Entry& e) { return e.id == id; });
    if (entry != queued.end()) std::rotate(queued.begin(), entry, entry + 1);
  }

  // A finished result, without waiting; false when none is finished.
  bool TakeFinished(int& id, std::unique_ptr<Result>& result) {
    std::lock_guard<std::mutex> lock(mutex);
    if (finished.empty()) return false;
    id = finished.begin()->first;
    result = std::move(finished.begin()->second);
    finished.erase(finished.begin());
    changed.notify_all();
    return true;
  }

  // Without a worker: does the next job submitted, to be taken as finished.
  // false when there is none (or a worker does the jobs).
  bool DecodeOneHere() {
    std::unique_lock<std::mutex> lock(mutex);
    if (useWorker || queued.empty() || Full()) return false;
    Entry entry = std::move(queued.front());
    queued.pop_front();
    lock.unlock();
    std::unique_ptr<Result> result = decode(entry.job);
    lock.lock();
    finished.emplace(entry.id, std::move(result));
    return true;
  }

  // Drops the jobs and results not taken yet and ends the worker.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
      queued.clear();
      changed.notify_all();
    }
    if (worker.joinable()) worker.join();
    std::lock_guard<std::mutex> lock(mutex);
    finished.clear();
    decoding = -1;
  }

 private:
  struct Entry {
    int id;
    Job job;
  };
  bool Full() const { return maxWaiting > 0 && finished.size() >= maxWaiting; }

  void Work() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopping || (!queued.empty() && !Full()); });
      if (stopping) return;
      Entry entry = std::move(queued.front());
      queued.pop_front();
      decoding = entry.id;
      lock.unlock();
      std::unique_ptr<Result> result = decode(entry.job);
      lock.lock();
      decoding = -1;
      finished.emplace(entry.id, std::move(result));
      changed.notify_all();
    }
  }

  const Decode decode;
  const bool useWorker;
  const size_t maxWaiting;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Entry> queued;
  int decoding = -1;  // id the worker is on, -1 none
  std::map<int, std::unique_ptr<Result>> finished;
  bool stopping = false;
  std::thread worker;
};
