/*
 * Shows or hides each podium place together with its bird; the number of bound rows sets how many
 * places there are.
 */
#include "online/ranking/top_rating.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(TopRating);

void TopRating::Bind(Binder& bind) {
  bind.Field("topRating", _topRating);
  bind.Field("birdTop", _birdTop);
}

void TopRating::Empty(int place) {
  _topRating.at(place)->GetNode().SetActive(false);
  _birdTop.at(place)->SetActive(false);
}

void TopRating::ClearData() {
  for (int place = 0; place < std::ssize(_topRating); ++place) Empty(place);
}

void TopRating::Init(const std::vector<Rank>& ratings) {
  for (int place = 0; place < std::ssize(_topRating); ++place) {
    // With two ratings the third place is emptied, which also clears what an earlier board left
    // there. Ratings beyond the last place are ignored.
    if (place >= std::ssize(ratings)) {
      Empty(place);
      continue;
    }
    _topRating[place]->GetNode().SetActive(true);
    _topRating[place]->Init(ratings[place]);
    _birdTop.at(place)->SetActive(true);
  }
}

}  // namespace roost
