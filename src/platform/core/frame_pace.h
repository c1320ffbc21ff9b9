#pragma once

/// Which frames the engine draws. Every frame is drawn while something that a player set going, or
/// watches closely, moves or changes: input, a tween, a clip, rig or particles that are not
/// ambient, a scroll. A frame in which none of them did is drawn only once a thirtieth of a second
/// has passed since the last one drawn, so that what only ambient motion changes is drawn 30 times
/// a second, every part of it in the same frames, and the frames between draw nothing.
///
/// A motion is ambient only where its data says `ambient="true"`: a `<clip>` of a rig or of a
/// `ClipPlayer`'s file, or `particles`. Anything else that moves hurries the frame on its own.
namespace roost::FramePace {

/// Draws the current frame, as something moved or changed that must not wait.
void Hurry();

/// Whether the current frame is drawn, asked once each frame after its update.
bool TakeTurn();
/// Whether the latest frame was drawn because something hurried it, as the next one most likely is.
bool Busy();

}  // namespace roost::FramePace
