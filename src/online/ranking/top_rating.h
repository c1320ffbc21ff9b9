#pragma once

#include <vector>

#include "online/ranking/rating.h"

namespace roost {

/// The podium of a leaderboard: the first three players, each above a bird of their place.
class TopRating : public Component {
 public:
  /// Empties the three places.
  void ClearData();
  /// Fills the places from the first of `ratings`, at most three; the rest stand empty.
  void Init(const std::vector<Rank>& ratings);

 private:
  void Bind(Binder& bind) override;
  void Empty(int place);

  std::vector<Ref<Rating>> _topRating;
  std::vector<Ref<Node>> _birdTop;
};

}  // namespace roost
