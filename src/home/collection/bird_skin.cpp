/*
 * Shows one skin of a bird and matches its buy, apply and take-off buttons to the skin record.
 * Init must come first, as it stores the bird id and skin index by which skinData finds the entry;
 * the first activation then sets the buttons. Apply, Unequid and RestartSelect write to that
 * entry, and of these Apply alone saves.
 */
#include "home/collection/bird_skin.h"

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "economy/seasons/seasonal_packs.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_profile.h"
#include "home/collection/profile_data_so.h"
#include "home/screen/d_home.h"
#include "platform/animation/rig.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kRaisedOrder = 101;
constexpr int kTutorialShard = 2;

/// Whether a seasonal skin that is not owned may show now.
bool IsInSeason(const std::string& skinName) {
  if (skinName == Const::SKIN_MOON_FESTIVAL) return DHome::IsMoonFestival();
  if (skinName == Const::SKIN_HALLOWEEN) return DHome::IsHalloweenEvent();
  if (skinName == Const::SKIN_CHRISTMAS) return DHome::IsTimeChristMas();
  return true;
}

}  // namespace

ROOST_COMPONENT(BirdSkin);

void BirdSkin::Bind(Binder& bind) {
  bind.Field("birdAnim", _birdAnim);
  bind.Field("showSkinBtn", _showSkinBtn);
  bind.Field("buySkin", _buySkin);
  bind.Field("applySkin", _applySkin);
  bind.Field("unequid", _unequid);
  bind.Field("blueButtonSpr", _blueButtonSpr);
  bind.Field("unlockButtonImg", _unlockButtonImg);
  bind.Field("canvas", _canvas);
  bind.Field("skinName", _skinName);
  bind.Field("layer", _layer);
  bind.Field("ribbonRed", _ribbonRed);
  bind.Field("ribbonPurple", _ribbonPurple);
}

std::string BirdSkin::ShownName() const {
  return ProfileDataSO::Instance().Row(_birdId).ShownSkinName(SkinIndex());
}

void BirdSkin::Init(BirdData birdSkinData, int birdId, int shard, std::string name,
                    std::string skinName) {
  // SkinIndex reads its index from this copy, so the copy and the bird's id must be stored before
  // skinData is called below.
  bird = std::move(birdSkinData);
  _birdId = birdId;
  Shard = shard;
  Name = std::move(name);
  SkinName = std::move(skinName);
  // A skin that is owned stays on the shelf out of season.
  if (!skinData().isBought && !IsInSeason(SkinName)) SetActive(false);
  _birdAnim->SetRig(bird.birdAnim.value_or(""));
  PopupProfile::ChangeSkin(*_birdAnim, SkinName);
  SetRibbon();
}

SkinData& BirdSkin::skinData() const {
  if (SkinData* found = BirdSkinManager::FindSkin(_birdId, SkinIndex())) return *found;
  // Shared by all misses and cleared at each one, so that what one caller wrote does not show up
  // for the next.
  static SkinData blank;
  blank = {};
  return blank;
}

void BirdSkin::OnFirstActive() {
  if (SkinIndex() <= kLastGlamSkin) _unlockButtonImg->SetPicture(_blueButtonSpr);
  const SkinData& skin = skinData();
  // A seasonal skin gets the button only if HasSeasonalSkinPack holds for this bird.
  _buySkin->SetActive(!skin.isBought && (IsSoldHere() || HasSeasonalSkinPack(_birdId)));
  ShowWorn(skin.isBought && skin.isApply);
  // Must follow ShowWorn, which has just shown the apply button for a skin that is not worn.
  if (!skin.isBought) _applySkin->SetActive(false);
}

void BirdSkin::ShowWorn(bool worn) {
  _applySkin->SetActive(!worn);
  _unequid->SetActive(worn);
}

// Marks this skin alone. The one worn before keeps its mark unless the caller clears it.
void BirdSkin::Apply() {
  skinData().isApply = true;
  ShowWorn(true);
  BirdSkinManager::Save();
}

// Changes the record in memory; the change is stored with the next save.
void BirdSkin::Unequid() {
  skinData().isApply = false;
  ShowWorn(false);
}

void BirdSkin::RestartSelect() {
  SkinData& skin = skinData();
  skin.isApply = false;
  // For a skin not owned, ShowWorn would bring up the apply button.
  if (skin.isBought) ShowWorn(false);
}

void BirdSkin::OffMask() { _buySkin->SetActive(false); }

void BirdSkin::SetRibbon() {
  const bool glam = SkinIndex() < kUniqueSkin;
  _layer->SetPicture(glam ? _ribbonRed : _ribbonPurple);
  _skinName->SetText(GameLanguage::Get(glam ? "txt_skin_normal" : "txt_skin_vip"));
}

void BirdSkin::CheckTutorial() {
  Shard = kTutorialShard;
  DisplayCanvas(true);
}

void BirdSkin::DisplayCanvas(bool value) {
  _canvas->SetEnabled(value);
  // Switching the canvas off leaves this order in place.
  if (value) _canvas->order = kRaisedOrder;
}

}  // namespace roost
