#include "levels/curve.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "level/rules/progression.h"

namespace roost {
namespace {

constexpr int kAllColours = static_cast<int>(BirdType::Count);
constexpr int kFirstHardLevel = 80;
constexpr int kFirstSuperHardLevel = 181;
constexpr int kSuperHardPeriod = 50;
constexpr int kLastLearnersLevel = 100;
constexpr int kLevelsToMeetNewBirds = 3;
constexpr int kBlindSetsNeedingThreeEmpties = 8;

constexpr WaveShape kHardDeep{10, 5};
constexpr WaveShape kHardWide{12, 4};
constexpr WaveShape kSuperHard{12, 5};

/// The first levels teach one thing each: 4 and 7 bring branches of five and of six.
const std::map<int, std::vector<WaveShape>> kOpening{
    {1, {{2, 4}, {3, 4}}}, {2, {{3, 4}}}, {3, {{3, 4}}},         {4, {{3, 4}, {3, 5}}},
    {5, {{5, 4}}},         {6, {{4, 4}}}, {7, {{3, 4}, {3, 6}}},
};

/// How a level differs from the trend.
struct Beat {
  int sets;
  double winRate;
};
/// By the last digit of the level: a peak on each ten, a smaller one on each five, then a rest.
constexpr Beat kBeats[] = {{3, -0.35}, {-2, 0.3}, {-1, 0.1}, {0, 0}, {0, 0},
                           {2, -0.2},  {-1, 0.2}, {0, 0.05}, {0, 0}, {1, -0.1}};
constexpr int kPeak = 0;
constexpr int kRest = 1;

/// From 0 at the start to 1 at level 5,000, quickly at first.
double Progress(int level) { return std::log(1 + level / 5.0) / std::log(1001.0); }

int BeatOf(int level) {
  // The first super-hard level takes the peak from the level before it, which brings a new bird.
  if (level == kFirstSuperHardLevel) return kPeak;
  if (std::abs(level - kFirstSuperHardLevel) == 1) return kRest;
  return level % static_cast<int>(std::size(kBeats));
}

WaveShape HardShape(int level, Dice& dice) {
  if (level < kFirstSuperHardLevel || Rules::IsBlindLevel(level)) return kHardDeep;
  if (level == kFirstSuperHardLevel || level % kSuperHardPeriod == 0) return kSuperHard;
  return dice.OneIn(2) ? kHardDeep : kHardWide;
}

WaveShape OrdinaryShape(int level, Dice& dice) {
  const int trend = static_cast<int>(3.5 + 5.5 * Progress(level) + dice.Below(100) / 100.0);
  const int colours = Rules::MaxBirdId(level) + 1;
  WaveShape shape{std::clamp(trend + kBeats[BeatOf(level)].sets, 4, std::min(colours, 11))};
  // A large wave with deep branches would be tagged hard.
  shape.slots = shape.sets >= 10  ? dice.Pick({3, 4, 4, 4})
                : shape.sets >= 8 ? dice.Pick({3, 4, 4, 4, 5})
                : level < 20      ? dice.Pick({4, 4, 4, 5})
                                  : dice.Pick({3, 4, 4, 4, 5, 5, 6});
  if (shape.sets >= 6 && dice.OneIn(6)) shape.doubled = 1;
  return shape;
}

/// Puts smaller waves before the last one.
void AddWarmUps(std::vector<WaveShape>& waves, int count, Dice& dice) {
  while (count-- > 0) {
    const int sets = std::max(3, waves.front().sets - dice.Pick({1, 2, 2, 3}));
    waves.insert(waves.begin(), {sets, sets == 3 ? 4 : dice.Pick({3, 4, 4})});
  }
}

}  // namespace

Plan PlanLevel(int level, Dice& dice) {
  Plan plan{.maxBirdId = Rules::MaxBirdId(level),
            .firstNewBirdId = Rules::MaxBirdId(level - kLevelsToMeetNewBirds) + 1};
  if (const auto opening = kOpening.find(level); opening != kOpening.end()) {
    plan.waves = opening->second;
    return plan;
  }

  const int beat = BeatOf(level);
  plan.winRate = 1.05 - 0.55 * Progress(level) + kBeats[beat].winRate;
  const bool hard = beat == kPeak && level >= kFirstHardLevel;
  plan.waves = {hard ? HardShape(level, dice) : OrdinaryShape(level, dice)};

  const int sets = plan.waves[0].sets;
  int warmUps = hard || beat == kRest ? dice.Pick({0, 0, 1}) : dice.Pick({0, 0, 0, 1, 1, 1, 2});
  if (warmUps == 2 && level > kLastLearnersLevel && dice.OneIn(3)) ++warmUps;
  // Each colour adds one move to the budget's slack, so a small wave alone leaves too little.
  if (sets < (level <= kLastLearnersLevel ? 7 : 5)) warmUps = std::max(warmUps, 1);
  AddWarmUps(plan.waves, warmUps, dice);

  for (WaveShape& wave : plan.waves) {
    if (Rules::IsBlindLevel(level) && wave.sets >= kBlindSetsNeedingThreeEmpties) wave.empties = 3;
  }
  return plan;
}

Plan PlanChallenge(Dice& dice) {
  constexpr WaveShape kShapes[] = {kHardDeep, kHardWide, kSuperHard, {11, 5}, {10, 6}};
  return {.waves = {kShapes[dice.Below(std::size(kShapes))]},
          .maxBirdId = kAllColours - 1,
          .firstNewBirdId = kAllColours,
          .winRate = 0.15};
}

}  // namespace roost
