#pragma once

#include <cstddef>
#include <functional>

namespace roost {

/// A few threads that share the long loops of a frame's drawing with the game's thread. Those
/// loops mostly wait for memory that the frame before left cold, and on several cores the waits
/// overlap. The workers stay awake for a moment after each loop, as the next follows within the
/// frame, and sleep between frames.
namespace FrameWorkers {

/// Calls `work(begin, end)` for slices of [0, `count`) of `grain` each, on the workers and on the
/// calling thread, and returns once all are done. Slices may run in any order and at once, so
/// `work` must only write what belongs to its own slice. It must not throw.
void ForEach(std::size_t count, std::size_t grain,
             const std::function<void(std::size_t, std::size_t)>& work);

/// Wakes the workers for the loops that are coming.
void Rouse();

/// Sends the workers to sleep, when the frame's loops are done and the driver needs the cores.
void Rest();

}  // namespace FrameWorkers

}  // namespace roost
