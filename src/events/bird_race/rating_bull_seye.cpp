#include "events/bird_race/rating_bull_seye.h"

#include "data/language/game_language.h"
#include "events/bird_race/winstreak_chest.h"
#include "online/boards/bull_seyes_controler_data_sever.h"
#include "online/card/popup_profile.h"
#include "online/profile/profile_pictures.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kMedals = 3;
constexpr int kLastPlaceWithChest = 50;
constexpr float kSlideTime = 0.5F;
constexpr Vec2 kOffStage{1000, 0};
constexpr Vec2 kBelow{0, -500};
constexpr float kRiseDelay = 0.1F;

}  // namespace

ROOST_COMPONENT(RatingBullSeye);

void RatingBullSeye::Bind(Binder& bind) {
  bind.Field("avatarImage", _avatarImage);
  bind.Field("frameImage", _frameImage);
  bind.Field("iconRatingImage", _iconRating_Image);
  bind.Field("iconBagImg", _iconBagImg);
  bind.Field("ratingText", _ratingText);
  bind.Field("nameText", _nameText);
  bind.Field("scoreText", _scoreText);
  bind.Field("iconRating", _iconRating);
  bind.Field("chestObj", _chestObj);
  bind.Field("loading", _loading);
  bind.Field("iconBag", _iconBag);
  bind.Field("isCheckTextPlace", isCheckTextPlace);
  bind.Field("medalColor", _medalColor);
  bind.Field("placeColor", _placeColor);
  bind.Field("chest", chest);
  bind.Handler("OnClickReward", &RatingBullSeye::OnClickReward);
  bind.Handler("OnClickViewProfile", &RatingBullSeye::OnClickViewProfile);
}

void RatingBullSeye::InitBullSeyes(const RankBullSeye& rank) {
  Rank = rank;
  _ratingText->SetText(Format("{0}", rank.Rating));
  const bool hasMedal = rank.Rating >= 1 && rank.Rating <= kMedals &&
                        static_cast<std::size_t>(rank.Rating) <= _iconRating.size();
  _iconRating_Image->SetActive(hasMedal);
  // The white number on a medal needs the layout's outline; a place's own colour reads on the card
  // as it is, and is lost against a dark outline.
  if (!_medalOutline) _medalOutline = _ratingText->style.outline;
  if (hasMedal) {
    _iconRating_Image->SetPicture(_iconRating[rank.Rating - 1]);
    _ratingText->color = _medalColor;
    _ratingText->style.outline = *_medalOutline;
  } else if (!isCheckTextPlace) {
    _ratingText->color = _placeColor;
    _ratingText->style.outline = 0;
  }
  // A rating of 0 or less is a place that is not known: no number, and no chest.
  _chestObj->SetActive(rank.Rating >= 1 && rank.Rating <= kLastPlaceWithChest);
  if (rank.Rating < 1) _ratingText->SetText(GameLanguage::Get("txt_rank"));
  if (rank.Score <= 0) {
    // No score holds no place yet: the word stands alone, not on a medal, in the place's colour.
    _scoreText->SetText("0");
    _ratingText->SetText(GameLanguage::Get("txt_rank"));
    _iconRating_Image->SetActive(false);
    if (!isCheckTextPlace) {
      _ratingText->color = _placeColor;
      _ratingText->style.outline = 0;
    }
  } else {
    _scoreText->SetText(Format("{0}", rank.Score));
  }
  // Names come from other players, so they are shown as written, never as markup.
  if (!rank.Name.empty()) {
    _nameText->SetLiteral(rank.Name);
  } else if (rank.id == BullSeyesControlerDataSever::Instance().myID) {
    _nameText->SetText(GameLanguage::Get("txt_my_rank"));
  } else {
    _nameText->SetLiteral(rank.id);
  }
  _loading->SetActive(false);
  _avatarImage->SetPicture(ProfilePictures::Avatar(rank.AvatarName));
  _frameImage->SetPicture(ProfilePictures::Frame(rank.FrameName));
}

void RatingBullSeye::InitDataChest(const RewardVipPassList& rewards) { chest->InitData(rewards); }

void RatingBullSeye::SetIconBag(int band) {
  const bool shown = band >= 0 && static_cast<std::size_t>(band) < _iconBag.size();
  _iconBagImg->SetActive(shown);
  if (shown) _iconBagImg->SetPicture(_iconBag[band]);
}

void RatingBullSeye::OnClickReward() {
  if (IsCheckChest && IsCheckChest.Get() != this) IsCheckChest->HideChest();
  chest->Toggle();
  IsCheckChest = Ref<RatingBullSeye>(*this);
}

void RatingBullSeye::OnScroll() {
  if (IsCheckChest) IsCheckChest->HideChest();
  IsCheckChest = {};
}

void RatingBullSeye::HideChest() { chest->DisplayBubble(false); }

// A chest's bubble left open would stand over the board again once the card is closed.
void RatingBullSeye::OnClickViewProfile() {
  OnScroll();
  Popup_Profile::Instance().Show(UserDataProfile::OfRow(Rank, Rank.Levels), false);
}

void RatingBullSeye::MoveIn() {
  Tweens::AnchorPosX(GetNode(), 0, kSlideTime).SetEase(Ease::OutBack);
}

void RatingBullSeye::SlideUp() {
  GetNode().anchoredPosition = kBelow;
  Tweens::AnchorPosY(GetNode(), 0, kSlideTime).SetDelay(kRiseDelay).SetEase(Ease::OutBack);
}

void RatingBullSeye::MoveOut() { GetNode().anchoredPosition = kOffStage; }

}  // namespace roost
