/*
 * Finds the birds in the profile table by the level that unlocks them and fills the popup from the
 * matching row. Show dresses several rigs as the same bird, each in its own skin and clip, and
 * stores the bird's sound in _speak, which BirdSpeak plays on opening and on a press. NextLevel
 * closes the popup and loads the home scene.
 */
#include "home/collection/popup_unlock_bird.h"

#include <algorithm>

#include "data/config/const.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "framework/helpers/list_helpers.h"
#include "framework/screens/manager.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"
#include "home/screen/d_home.h"
#include "platform/animation/rig.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupUnlockBird);

void PopupUnlockBird::Bind(Binder& bind) {
  bind.Field("birdName", _birdName);
  bind.Field("Describe", _describe);
  bind.Field("birdAnim", _birdAnim);
  bind.Field("spinSkin", spinSkin);
  bind.Field("anim", _anim);
  bind.Field("branch", _branch);
  bind.Field("branchEvent", _branchEvent);
  bind.Field("birdColor", birdColor);
  bind.Handler("NextLevel", &PopupUnlockBird::NextLevel);
  bind.Handler("BirdSpeak", &PopupUnlockBird::BirdSpeak);
}

bool PopupUnlockBird::HasBirdAt(int level) {
  return std::ranges::any_of(ProfileDataSO::Instance().profileData,
                             [level](const ProfileData& row) { return row.levelUnlock == level; });
}

void PopupUnlockBird::OnFirstActive() {
  if (DHome::IsTimeChristMas()) _branch->SetPicture(_branchEvent);
}

void PopupUnlockBird::ShowSample() {
  // Takes the highest unlock level that the player has reached: at level 12, with birds at 5, 10
  // and 15, it shows the one at 10.
  int latest = 0;
  for (const ProfileData& row : ProfileDataSO::Instance().profileData) {
    if (row.levelUnlock <= PlayerData::HighestLevel.Get())
      latest = std::max(latest, row.levelUnlock);
  }
  Show(latest);
}

void PopupUnlockBird::Show(int level) {
  BasePopup::Show([this] { BirdSpeak(); });
  MyExtensions::Shuffle(_anim);
  // The three lists are read side by side, so the shortest sets the number of views: 3 rigs, 4
  // clips and 2 skins dress 2 rigs. Shuffling the clips first varies which view gets which.
  const auto views = std::min({_birdAnim.size(), _anim.size(), spinSkin.size()});
  for (const ProfileData& row : ProfileDataSO::Instance().profileData) {
    if (row.levelUnlock != level) continue;
    // Of two birds that join together, the later one is shown.
    _birdName->SetText(row.ShownName());
    // Colours go by bird id; a bird beyond the list leaves the labels' colours as they are.
    if (row.id < std::ssize(birdColor)) _birdName->color = _describe->color = birdColor[row.id];
    _speak = row.sound;
    for (std::size_t view = 0; view < views; ++view) {
      Rig& rig = *_birdAnim[view];
      rig.SetRig(BirdSkinManager::GetSkeleton(row.id));
      PopupProfile::ChangeSkin(rig, spinSkin[view]);
      rig.Play(_anim[view], true);
    }
  }
}

void PopupUnlockBird::BirdSpeak() {
  if (!_speak.empty()) SoundManager::Instance().PlaySfxNoRewind(SoundClip::Load(_speak));
}

void PopupUnlockBird::NextLevel() {
  // A second press while leaving must not load the scene again.
  if (IsGone()) return;
  Hide([] { Manager::Load(Const::SCENE_HOME); });
}

}  // namespace roost
