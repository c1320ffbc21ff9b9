#include "platform/core/frame_workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace roost {
namespace {

using Clock = std::chrono::steady_clock;
using Work = std::function<void(std::size_t, std::size_t)>;

/// With the game's own thread, eight cores share a loop. A frame's loops are a few hundred items,
/// a dozen slices or so, which mostly wait for memory: every worker more overlaps more of the
/// waits, up to about one for each two slices, though each is one more to wake.
constexpr unsigned kMostWorkers = 7;
/// How long a worker keeps awake after the latest loop or call to rouse it. The loops of a frame
/// follow one another closer than this.
constexpr auto kAwake = std::chrono::microseconds(300);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

/// Set on a thread while it runs a slice, so that a loop inside a loop runs where it is.
thread_local bool insideLoop = false;

class Pool {
 public:
  Pool() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = cores > 1 ? std::min(cores - 1, kMostWorkers) : 0;
    // A worker looks for changes from the generation that it was made in, so that it misses none
    // that come before it starts.
    for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Serve(0); });
  }

  ~Pool() {
    {
      const std::lock_guard lock(_mutex);
      _closing.store(true);
    }
    Signal();
    for (std::thread& thread : _threads) thread.join();
  }

  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  void ForEach(std::size_t count, std::size_t grain, const Work& work) {
    grain = std::max<std::size_t>(grain, 1);
    if (_threads.empty() || count <= grain || insideLoop || !_roused) {
      for (std::size_t begin = 0; begin < count; begin += grain) {
        work(begin, std::min(begin + grain, count));
      }
      return;
    }
    // One loop at a time: the workers serve a single one. No worker is in a loop between loops,
    // so its description is written while none reads it, and published by opening it.
    const std::lock_guard caller(_callerMutex);
    _work = &work;
    _count = count;
    _grain = grain;
    _next.store(0, std::memory_order_relaxed);
    _open.store(true);
    _resting.store(false, std::memory_order_relaxed);
    Signal();
    RunSlices(work, count, grain);
    _open.store(false);
    // A worker that joined may still be in its last slice. One that counts itself in after this
    // finds the loop closed, or finds no slice left.
    while (_busy.load() > 0) Pause();
  }

  void Rouse() {
    _roused = true;
    _resting.store(false, std::memory_order_relaxed);
    Signal();
  }

  bool Sharing() const { return _roused && !_threads.empty(); }

  void Rest() {
    _roused = false;
    _resting.store(true, std::memory_order_relaxed);
  }

 private:
  void Signal() {
    _generation.fetch_add(1);
    // A worker counts itself asleep before it looks at the generation for the last time, so one
    // of the two sees what the other did.
    if (_sleeping.load() > 0) {
      const std::lock_guard lock(_mutex);
      _woken.notify_all();
    }
  }

  /// Waits until the generation is no longer `seen`, or the pool closes.
  void Sleep(std::uint32_t seen) {
    std::unique_lock lock(_mutex);
    ++_sleeping;
    _woken.wait(lock, [&] { return _closing || _generation.load() != seen; });
    --_sleeping;
  }

  void RunSlices(const Work& work, std::size_t count, std::size_t grain) {
    insideLoop = true;
    for (std::size_t begin; (begin = _next.fetch_add(grain, std::memory_order_relaxed)) < count;) {
      work(begin, std::min(begin + grain, count));
    }
    insideLoop = false;
  }

  void Serve(std::uint32_t seen) {
    Clock::time_point awakeUntil = Clock::now() + kAwake;
    for (;;) {
      const std::uint32_t now = _generation.load(std::memory_order_acquire);
      if (now == seen) {
        if (!_resting.load(std::memory_order_relaxed) && Clock::now() < awakeUntil) {
          Pause();
        } else {
          Sleep(seen);
        }
        continue;
      }
      seen = now;
      awakeUntil = Clock::now() + kAwake;
      if (_closing.load()) return;
      // Joining takes no lock, which a worker that found it taken would sleep on: counted in
      // before it looks, a worker that finds the loop open keeps it from closing until it leaves.
      _busy.fetch_add(1);
      if (_open.load()) RunSlices(*_work, _count, _grain);
      _busy.fetch_sub(1);
      awakeUntil = Clock::now() + kAwake;
    }
  }

  std::vector<std::thread> _threads;
  std::mutex _callerMutex;
  /// Guards the workers' sleep.
  std::mutex _mutex;
  /// The loop's description, read only while it is open.
  const Work* _work = nullptr;
  std::size_t _count = 0;
  std::size_t _grain = 1;
  std::atomic<bool> _open{false};
  std::atomic<bool> _closing{false};
  /// Between `Rouse` and `Rest`, loops are shared; only the game's thread reads or writes it.
  bool _roused = false;
  std::atomic<std::size_t> _next{0};
  /// The workers that joined the loop and may still be in a slice of it.
  std::atomic<int> _busy{0};
  /// Changes whenever there is something for the workers to look at.
  std::atomic<std::uint32_t> _generation{0};
  std::condition_variable _woken;
  std::atomic<int> _sleeping{0};
  std::atomic<bool> _resting{false};
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void FrameWorkers::ForEach(std::size_t count, std::size_t grain, const Work& work) {
  ThePool().ForEach(count, grain, work);
}

void FrameWorkers::Rouse() { ThePool().Rouse(); }

bool FrameWorkers::Sharing() { return ThePool().Sharing(); }

void FrameWorkers::Rest() { ThePool().Rest(); }

}  // namespace roost
