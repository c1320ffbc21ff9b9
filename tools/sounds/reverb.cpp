#include "sounds/reverb.h"

#include <cmath>

namespace roost {
namespace {

// In frames. Primes, so that no two echoes keep falling together.
constexpr std::array kWallDelays{1087, 1283, 1511, 1777, 2053, 2381, 2749, 3163};
constexpr std::array kDiffuserDelays{149, 211, 379, 563};
constexpr double kDiffusion = 0.6;
/// How much of its treble an echo keeps at each wall.
constexpr double kBrightness = 0.55;

class Delay {
 public:
  explicit Delay(int frames) : _samples(frames) {}

  double Oldest() const { return _samples[_next]; }
  void Push(double sample) {
    _samples[_next] = sample;
    _next = (_next + 1) % _samples.size();
  }

 private:
  std::vector<double> _samples;
  std::size_t _next = 0;
};

struct Wall {
  Delay delay;
  double feedback = 0;
  double echo = 0;
};

/// Smears a sample in time without colouring it.
double Diffuse(double sample, std::vector<Delay>& diffusers) {
  for (Delay& diffuser : diffusers) {
    const double delayed = diffuser.Oldest();
    const double fed = sample + kDiffusion * delayed;
    diffuser.Push(fed);
    sample = delayed - kDiffusion * fed;
  }
  return sample;
}

}  // namespace

void AddReverb(Recording& recording, double level, double seconds) {
  constexpr double kDiedAway = 0.001;
  std::vector<Delay> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
  std::vector<Wall> walls;
  for (int frames : kWallDelays) {
    walls.push_back({Delay(frames), std::pow(kDiedAway, frames / (seconds * kSampleRate))});
  }

  for (StereoFrame& frame : recording) {
    const double input = Diffuse((frame[0] + frame[1]) / 2, diffusers);
    double sum = 0;
    for (Wall& wall : walls) {
      wall.echo = std::lerp(wall.echo, wall.delay.Oldest() * wall.feedback, kBrightness);
      sum += wall.echo;
    }
    // Taking twice the mean from each wall passes every echo to all the others, and loses nothing.
    for (std::size_t i = 0; i < walls.size(); ++i) {
      walls[i].delay.Push(input + walls[i].echo - 2 * sum / walls.size());
      frame[i % 2] += level / 2 * walls[i].echo;
    }
  }
}

}  // namespace roost
