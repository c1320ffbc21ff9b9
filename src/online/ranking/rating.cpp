/*
 * Turns one `Rank` into the labels, medal and avatar of a row. `Init` keeps the whole record
 * first, because the score text, the avatar and the profile card read from it later. Its setters
 * build on each other, so their order matters: the score may overwrite the place, and the id
 * writes the name stored just before.
 */
#include "online/ranking/rating.h"

#include "data/language/game_language.h"
#include "online/backend/play_fab_manager.h"
#include "online/boards/leaderboards.h"
#include "online/card/popup_profile.h"
#include "online/profile/profile_pictures.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kMedals = 3;

}  // namespace

ROOST_COMPONENT(Rating);

void Rating::Bind(Binder& bind) {
  // Optional, because a view may have no avatar; `Init` then skips `ShowAvatar`.
  bind.Optional("avatarImage", _avatarImage);
  bind.Optional("frameAnim", _frameAnim);
  bind.Field("iconRating_Image", _iconRating_Image);
  bind.Optional("loading", _loading);
  bind.Field("ratingText", _ratingText);
  bind.Field("nameText", _nameText);
  bind.Field("scoreText", _scoreText);
  bind.Field("iconRating", _iconRating);
  bind.Handler("OnClickViewProfile", &Rating::OnClickViewProfile);
}

void Rating::Init(const Rank& row) {
  rank = row;
  SetPlace(row.Rating);
  SetScore(row.Score);
  SetName(row.Name);
  SetId(row.id);
  if (_avatarImage && _frameAnim) ShowAvatar();
}

void Rating::SetPlace(int place) {
  _place = place;
  _ratingText->SetLiteral(std::to_string(place));
  // Place 1 takes picture 0. Place 4, or a place with no picture in the list, shows its number.
  // Both nodes are switched each time, so a reused row keeps no old medal.
  const bool medal = place >= 1 && place <= kMedals && place <= std::ssize(_iconRating);
  if (medal) _iconRating_Image->SetPicture(_iconRating[place - 1]);
  _iconRating_Image->GetNode().SetActive(medal);
  _ratingText->GetNode().SetActive(!medal);
}

void Rating::SetScore(int score) {
  _score = score;
  if (score > 0) {
    // The weekly board counts the levels gained this week, which is no level to show as one.
    const char* key =
        rank.CustomDataIndex == Leaderboards::kWeekly ? "txt_rank_week_levels" : "txt_rank_level";
    _scoreText->SetLiteral(GameLanguage::Get(key, score));
    return;
  }
  // Replaces what `SetPlace` wrote, even a medal, so a later `SetPlace` would undo the header
  // form.
  _scoreText->SetKey("txt_rank_header_level");
  _ratingText->SetKey("txt_rank_header_rank");
  _ratingText->GetNode().SetActive(true);
  _iconRating_Image->GetNode().SetActive(false);
}

void Rating::SetId(std::string id) {
  _id = std::move(id);
  const PlayFabManager* client = PlayFabManager::Find();
  if (!_name.empty()) {
    _nameText->SetLiteral(_name);
  } else if (client && !_id.empty() && _id == client->myID) {
    _nameText->SetKey("txt_my_rank");
  } else {
    _nameText->SetLiteral(_id);
  }
}

void Rating::ShowAvatar() {
  if (_loading) _loading->SetActive(false);
  // Needs both the image and the frame, which `Init` tests beforehand.
  _avatarImage->SetPicture(ProfilePictures::Avatar(rank.AvatarName));
  ProfilePictures::DressFrame(_frameAnim->SkeAnim(), rank.FrameName);
}

UserDataProfile Rating::CreateUserProfile() const {
  // The level comes from `HighestLevel`, as the score of a weekly row counts only that week's
  // gain.
  return UserDataProfile::OfRow(rank, rank.HighestLevel);
}

void Rating::OnClickViewProfile() { Popup_Profile::Instance().Show(CreateUserProfile(), false); }

}  // namespace roost
