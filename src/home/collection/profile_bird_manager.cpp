/*
 * Builds the shelf of skin cards for the open bird, split between the Glam and Unique tabs, and
 * carries out what the cards' buttons ask. The cards, the selection and the list of skin names
 * live in PopupProfile, so both classes work on the same state. SpawnSkin must run before the
 * shelf is used for a bird: it replaces the former cards and sets _birdIndex, which the buttons
 * and the story page rely on. Wearing a skin and taking it off each update the preview, the grid's
 * card and the stored skin together.
 */
#include "home/collection/profile_bird_manager.h"

#include <algorithm>

#include "data/hub/data_manager.h"
#include "data/sound/sound_manager.h"
#include "economy/seasons/seasonal_packs.h"
#include "framework/tabs/scroll_snap_rect.h"
#include "home/collection/bird_skin.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/item_skin_bird.h"
#include "home/collection/popup_bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/popup_tut_tab_skin_unique.h"
#include "home/collection/profile_data_so.h"
#include "home/collection/tab_glam_manager.h"
#include "home/collection/tab_uni_que_manager.h"
#include "home/story/popup_show_story.h"
#include "platform/animation/rig.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"

namespace roost {
namespace {

// The values are also positions in _tabObj, so their order must match the pages there.
enum Tab { kGlam, kUnique };

/// Where the seasonal skin stands among a bird's skins.
constexpr std::size_t kSeasonalSlot = kSeasonalSkin;

/// The story page that tells of each bird, by bird id.
constexpr int kStoryPages[] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 6, 7};

}  // namespace

ROOST_COMPONENT(ProfileBirdManager);

void ProfileBirdManager::Bind(Binder& bind) {
  bind.Field("contenTabGlamTrans", _contenTabGlamTrans);
  bind.Field("contentTabUniqueTrans", _contentTabUniqueTrans);
  bind.Field("birdSkinPrefab", _birdSkinPrefab);
  bind.Field("tabGlamManager", _tabGlamManager);
  bind.Field("tabUniQueManager", _tabUniQueManager);
  bind.Field("tabObj", _tabObj);
  bind.Field("shardsUnlock", _shardsUnlock);
  bind.Field("skinEvent", _skinEvent);
  bind.Handler("OnClickChangeTab", &ProfileBirdManager::OnClickChangeTab);
  bind.Handler("OpenStory", &ProfileBirdManager::OpenStory);
}

PopupProfile& ProfileBirdManager::Profile() const { return PopupProfile::Instance(); }

void ProfileBirdManager::OnActivate() {
  // No tab has this id, so the call below runs in full even when Glam was the last tab open.
  _currentTab = -1;
  OnClickChangeTab(kGlam);
}

void ProfileBirdManager::OnClickChangeTab(int id) {
  if (id == _currentTab) return;
  for (int page = 0; page < std::ssize(_tabObj); ++page) _tabObj[page]->SetActive(page == id);
  _currentTab = id;
  if (id == kUnique) {
    _tabGlamManager->OnDeSelect();
    _tabUniQueManager->OnClickSelecTab();
    const std::vector<Ref<BirdSkin>>& cards = Profile().birdSkin;
    // If the unique card is not there yet, the hint is not shown and stays due for a later visit
    // to the tab.
    if (DataManager::UserTutorialData.isShowTutUnique && std::ssize(cards) > kUniqueSkin &&
        cards[kUniqueSkin]) {
      PopupTutTabSkinUnique::Instance().Show(*cards[kUniqueSkin]);
      // The flag is read again because Show has called SetTutShowUniqueMyBird in between.
      _tabUniQueManager->OnActiveNoti(DataManager::UserTutorialData.isShowTutUnique);
    }
  } else if (id == kGlam) {
    _tabUniQueManager->OnDeSelect();
    _tabGlamManager->OnClickSelecTab();
  }
}

// spinSkin is shared by all birds, so the seasonal names that one bird added must go before the
// next bird's are put in.
void ProfileBirdManager::ClearSkinEvent() {
  std::vector<std::string>& names = Profile().spinSkin;
  std::erase_if(names, [this](const std::string& name) {
    return std::ranges::find(_skinEvent, name) != _skinEvent.end();
  });
}

void ProfileBirdManager::AddSkinEvent(const ItemSkinBird& skinBird) {
  ClearSkinEvent();
  std::vector<std::string>& names = Profile().spinSkin;
  for (const std::string& seasonal : _skinEvent) {
    if (!skinBird.Bird().HasSkin(seasonal)) continue;
    // Inserts at the seasonal slot, index 5, or at the end of a shorter list. Names from index 5
    // on move up by one: with seven names, the old 5 and 6 become 6 and 7. If a rig has two
    // seasonal skins, the later one ends up in front.
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(std::min(kSeasonalSlot, names.size())),
                 seasonal);
  }
}

void ProfileBirdManager::SpawnSkin(ItemSkinBird& skinBird) {
  PopupProfile& profile = Profile();
  profile.ClearData();
  _birdIndex = skinBird.indexs;
  // Must precede the count below, which depends on the length of spinSkin, and the cards, which
  // take their names from it.
  AddSkinEvent(skinBird);

  const ProfileData& row = ProfileDataSO::Instance().Row(_birdIndex);
  const std::vector<SkinData>& skins = BirdSkinManager::GetSkinDatas(_birdIndex);
  // A record may hold skins that the table no longer names; they have no card.
  const auto count =
      std::min<std::ptrdiff_t>({std::ssize(skins), row.SkinCount(), std::ssize(profile.spinSkin)});
  // One card per index with none left out, so a position in birdSkin is a skin index; OnSkinGiven
  // and the unique hint depend on that. With 8 recorded skins, 6 named in the table and 7 in
  // spinSkin, 6 cards are made.
  for (int index = 0; index < static_cast<int>(count); ++index) {
    BirdData copy;
    copy.id = index;
    copy.birdAnim = BirdSkinManager::GetSkeleton(row.id);
    copy.nameSkin = profile.spinSkin[index];
    const bool glam = index <= kLastGlamSkin;
    Node& container = glam ? *_contenTabGlamTrans : *_contentTabUniqueTrans;
    auto& card = _birdSkinPrefab.Instantiate<BirdSkin>(container);
    // A skin without an entry in the price list gets 0.
    const int shard = index < std::ssize(_shardsUnlock) ? _shardsUnlock[index] : 0;
    card.Init(copy, _birdIndex, shard, row.birdName[index], profile.spinSkin[index]);
    if (!glam) _tabUniQueManager->AddSkin(card);
    BindButtons(card);
    if (skins[index].isApply) {
      profile.birdSkinSelected = &card;
      profile.SkinIndexSelected = index;
    }
    // The default skin's card is hidden but kept, so that the positions hold and Unequid has a
    // card to select.
    if (index == 0) card.SetActive(false);
    profile.birdSkin.emplace_back(&card);
  }
}

void ProfileBirdManager::BindButtons(BirdSkin& card) {
  const Ref<BirdSkin> ref(&card);
  // Copied for the listeners, because _birdIndex changes when another bird's page opens.
  const int bird = _birdIndex;
  card.ShowSkinBtn().onClick.Add(this, "ShowSkinBird", [this, ref] {
    if (ref) Profile().ShowSkinBird(ref->SkinName, ref->ShownName());
  });
  card.BuySkin().onClick.Add(this, "ShowPopupUnlock", [this, ref, bird] {
    if (ref) ShowPopupUnlock(*ref, bird);
  });
  card.ApplySkin().onClick.Add(this, "ApplySkin", [this, ref, bird] {
    if (ref) ApplySkin(*ref, ref->SkinName, bird, ref->ShownName());
  });
  card.UnEquid().onClick.Add(this, "Unequid", [this, ref, bird] {
    if (ref) Unequid(*ref, bird);
  });
}

void ProfileBirdManager::ApplySkin(BirdSkin& bird, const std::string& name, int index,
                                   const std::string& birdName) {
  PopupProfile& profile = Profile();
  // The skin already worn needs no work. Otherwise the former card is reset before
  // birdSkinSelected moves on, while it can still be reached.
  if (profile.birdSkinSelected.Get() == &bird) return;
  if (profile.birdSkinSelected) profile.birdSkinSelected->RestartSelect();
  profile.ShowSkinBird(name, birdName);
  profile.SetBirdItem(index, name);
  BirdSkinManager::SetSkin(index, name);
  bird.Apply();
  profile.birdSkinSelected = &bird;
  // Called here too, because ShowSkinBird returns before its own call when the skin is already in
  // the preview.
  profile.SnapRect().SetPagerSkin();
}

void ProfileBirdManager::Unequid(BirdSkin& skin, int index) {
  PopupProfile& profile = Profile();
  // The first name is the plain skin; kDefaultSkin stands in when the list is empty.
  const std::string& plain =
      profile.spinSkin.empty() ? std::string(kDefaultSkin) : profile.spinSkin.front();
  skin.Unequid();
  BirdSkin* defaultCard = profile.birdSkin.empty() ? nullptr : profile.birdSkin.front().Get();
  if (defaultCard) {
    profile.birdSkinSelected = defaultCard;
    defaultCard->skinData().isApply = true;
  }
  profile.SkinIndexSelected = 0;
  profile.SetBirdItem(index, plain);
  BirdSkinManager::SetSkin(index, plain);
  // Emptied so that ShowSkinBird cannot take the plain skin for one already shown and skip the
  // redraw.
  profile.skinNameCurrent.clear();
  // The plain bird goes by its own name again.
  if (defaultCard) {
    profile.ShowSkinBird(plain, defaultCard->ShownName());
  } else {
    PopupProfile::ChangeSkin(profile.BirdPreview(), plain);
  }
  profile.SnapRect().SetPagerSkin();
}

void ProfileBirdManager::ShowPopupUnlock(BirdSkin& birdskin, int index) {
  // The seasonal skins are sold only in their season's packs.
  if (birdskin.SkinIndex() >= kSeasonalSkin) {
    OpenSeasonalSkinPack(index);
    return;
  }
  PopupBirdSkinManager::Instance().Show(birdskin, index);
}

void ProfileBirdManager::OpenStory() {
  SoundManager::Instance().PlayUIButtonClick();
  // Bird 4 opens page 1 and bird 8 opens page 4; an id outside 0 to 11 only makes the click sound.
  if (_birdIndex < 0 || _birdIndex >= std::ssize(kStoryPages)) return;
  PopupShowStory::Instance().Open(kStoryPages[_birdIndex], false);
}

}  // namespace roost
