#pragma once

#include <string>
#include <vector>

#include "framework/skeletal/anim_base.h"
#include "online/boards/rank.h"
#include "online/profile/user_data_profile.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

/// One row of a leaderboard: place or medal, avatar in its frame, name and value. A row with no
/// value is the header form, "Rank" and "Level".
class Rating : public Component {
 public:
  Rank rank;

  /// Shows the row: place, value, name and then id, and the avatar where the view has one.
  void Init(const Rank& row);

  void SetPlace(int place);
  void SetScore(int score);
  void SetName(std::string name) { _name = std::move(name); }
  /// Also writes the name: the stored one, else "my rank" for the player's own id, else the id.
  void SetId(std::string id);
  void ShowAvatar();

  Node& BoderTrans() const { return GetNode(); }
  /// The public profile that the row carries, for the profile card.
  UserDataProfile CreateUserProfile() const;
  /// Opens the card of the row's player.
  void OnClickViewProfile();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _avatarImage;
  Ref<AnimBase> _frameAnim;
  Ref<Image> _iconRating_Image;
  Ref<Node> _loading;
  Ref<Label> _ratingText;
  Ref<Label> _nameText;
  Ref<Label> _scoreText;
  /// The medals of places 1, 2 and 3.
  std::vector<Picture> _iconRating;

  int _place = 0;
  int _score = 0;
  std::string _id;
  std::string _name;
};

}  // namespace roost
