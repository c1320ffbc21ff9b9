#pragma once

#include <optional>
#include <vector>

#include "events/bird_race/rank_bull_seye.h"
#include "events/reward_vip_pass.h"
#include "platform/core/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class Image;
class Label;
class WinstreakChest;

/// One row of the bird race's board: place or medal, the player's avatar, name and score, the bag
/// of the place's band and its chest.
class RatingBullSeye : public Component {
 public:
  RankBullSeye Rank;

  void InitBullSeyes(const RankBullSeye& rank);
  void InitDataChest(const RewardVipPassList& rewards);
  /// -1 shows none.
  void SetIconBag(int band);
  void OnClickReward();
  /// Closes the bubble of whichever row opened one last.
  static void OnScroll();
  void HideChest();
  /// Opens the profile card of the row's player.
  void OnClickViewProfile();
  void MoveIn();
  void MoveOut();
  /// Rises into its place from below, as the player's own row does.
  void SlideUp();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _avatarImage;
  Ref<Image> _frameImage;
  Ref<Image> _iconRating_Image;
  Ref<Image> _iconBagImg;
  Ref<Label> _ratingText;
  Ref<Label> _nameText;
  Ref<Label> _scoreText;
  std::vector<Picture> _iconRating;
  Ref<Node> _chestObj;
  Ref<Node> _loading;
  std::vector<Picture> _iconBag;
  bool isCheckTextPlace = false;
  Color _medalColor;
  Color _placeColor;
  /// The outline that the layout gives the place, kept for the medals.
  std::optional<float> _medalOutline;
  Ref<WinstreakChest> chest;

  /// The row whose bubble was opened last; it dies with the board.
  static inline Ref<RatingBullSeye> IsCheckChest;
};

}  // namespace roost
