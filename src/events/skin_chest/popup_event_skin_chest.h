#pragma once

#include <string>
#include <vector>

#include "events/counters/event_skin_chest_data_manager.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class Rig;

/// The skin chest: the bird in the cycle's skin, and the points toward it. Short of the target its
/// button offers one more point for a video; at the target it gives the skin, once a cycle.
class PopupEventSkinChest : public SingletonPopup<PopupEventSkinChest> {
 public:
  void Open();
  void ShowSample() override { Open(); }

  static const std::vector<BirdWithSkin>& listBirds() {
    return EventSkinChestDataManager::ListBirds();
  }
  static int TargetAmount() { return EventSkinChestDataManager::GetTarget(); }
  static int CurrentAmount() { return EventSkinChestDataManager::SkinChestCurrentAmount.Get(); }

  /// Gives the cycle's skin: bought, and worn at once. False, having given nothing, when the
  /// skin list cannot serve the cycle.
  bool UnlockNewSkin();

 private:
  void Bind(Binder& bind) override;

  void OnStart();
  void WriteTexts();
  /// The cycle's entry in `listBirds`, picking one for a cycle that has none; null, logged, when
  /// the list cannot serve it.
  const BirdWithSkin* CycleSkin();
  void ShowBird(const BirdWithSkin& entry);
  void Claim();
  void Close();
  /// The gift-away offer of one point.
  static void OfferPoint(bool loadBanner, Action onComplete);
  void OnHide(Action callback);

  Ref<Rig> birdSkeleton;
  std::vector<std::string> animations;
  Ref<Label> textBirdSkinName;
  Ref<Label> textTarget;
  Ref<Label> textTutorial;
  Ref<Label> textButtonClaim;
  Ref<Node> buttonCollect;
  Ref<Node> buttonClaim;
  Ref<Node> objClaimed;

  int birdIndex = -1;
  int birdSkinIndex = 0;
  std::string _skinName = "Skin1";
};

}  // namespace roost
