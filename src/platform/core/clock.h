#pragma once

#include <cstdint>

/// Game time and real time. Both move only when the engine runs a frame, so a run can be replayed.
/// The wall clock is `DateTime::Now`.
namespace roost::Time {

/// Seconds of game time since the start: scaled, and still while held.
double Now();
/// Seconds of real time since the start.
double RealNow();

/// The length of the current frame in game time and in real time.
float Delta();
float RealDelta();

/// The number of frames begun.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Game time stands still until every `Hold` has had its `Release`: under a full-screen ad, say.
void Hold();
void Release();

/// Begins a frame that lasts `seconds`. After a stall, game time catches up only a little.
void Advance(double seconds);

/// Sets both clocks, with the scale at 1 and nothing held.
void Reset(double gameSeconds = 0, double realSeconds = 0);

}  // namespace roost::Time
