#pragma once

#include <cstddef>
#include <functional>

namespace roost {

/// A few threads that share the long loops of a frame's drawing with the game's thread. Those
/// loops mostly wait for memory that the frame before left cold, and on several cores the waits
/// overlap. The workers stay awake for a moment after each loop, as the next follows within the
/// frame, and sleep between frames.
namespace FrameWorkers {

/// Calls `work(begin, end)` for slices of [0, `count`) of `grain` each, and returns once all are
/// done. Between `Rouse` and `Rest` they run on the workers and on the calling thread, in any order
/// and at once, so `work` must only write what belongs to its own slice; elsewhere they run on the
/// calling thread alone, as waking a worker for a single loop costs more than it saves. `work`
/// must not throw.
void ForEach(std::size_t count, std::size_t grain,
             const std::function<void(std::size_t, std::size_t)>& work);

/// Wakes the workers, and shares the loops that follow with them: for a frame that will draw a
/// lot, as a busy one does.
void Rouse();

/// Whether the loops are shared now.
bool Sharing();

/// Sends the workers to sleep and runs the loops that follow alone: once a frame's loops are done,
/// so that the driver has every core.
void Rest();

}  // namespace FrameWorkers

}  // namespace roost
