/*
 * Shows one cell of the board and plays the clips of its frame. Every one-shot clip goes through
 * `PlayOnce`, which raises `isPlayAnim` for the length of the clip and may then start a looping
 * one. The enabled state of `_image` doubles as the record of whether the tile is still on the
 * board: `TurnOff` clears it and `IsOff` reads it.
 */
#include "bonus/tile.h"

#include "framework/skeletal/anim_base.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace roost {
namespace {

// The frame's clips, by their place in the layout's list.
constexpr int kIdle = 0;
constexpr int kSelected = 1;
constexpr int kSelect = 2;
constexpr int kDeselect = 3;
constexpr int kWrongFirst = 4;
constexpr int kWrongSecond = 5;
constexpr int kCorrectFirst = 6;
constexpr int kCorrectSecond = 7;
constexpr int kNothing = -1;

}  // namespace

ROOST_COMPONENT(Tile);

void Tile::Bind(Binder& bind) {
  bind.Field("button", _button);
  bind.Field("image", _image);
  bind.Field("avarImg", _avarImg);
  bind.Field("frameAnim", _frameAnim);
}

void Tile::OnCreate() { _frameAnim->SetAnimationUI(kIdle, true); }

Picture Tile::Avar() const { return _avarImg->GetPicture(); }

void Tile::SetAvar(Picture picture) {
  // The frame's skeleton is enabled together with the picture, so a dealt tile shows both.
  _frameAnim->SkeAnim().SetEnabled(true);
  _avarImg->SetEnabled(true);
  _avarImg->SetPicture(picture);
}

void Tile::TurnOff() {
  _image->SetEnabled(false);
  _button->interactable = false;
  _avarImg->SetActive(false);
  _frameAnim->SetActive(false);
}

bool Tile::IsOff() const { return !_image->IsEnabled(); }

void Tile::PlayOnce(int index, int then) {
  // Raised before the clip starts and lowered only in its end callback; `TileManager::TileClick`
  // ignores the tile in between.
  isPlayAnim = true;
  _frameAnim->SetAnimationUI(index, false, 1, Owned([this, then] {
                               if (then != kNothing) _frameAnim->SetAnimationUI(then, true);
                               isPlayAnim = false;
                             }));
}

void Tile::SetAnimChoose() { PlayOnce(kSelect, kSelected); }
void Tile::SetAnimUnChoose() { PlayOnce(kDeselect, kIdle); }
void Tile::SetAnim1ChossedWrong() { PlayOnce(kWrongFirst, kIdle); }
void Tile::SetAnim2ChossedWrong() { PlayOnce(kWrongSecond, kIdle); }
// No loop follows a match, because `TileManager` turns the tile off once the clip has had its
// time.
void Tile::SetAnim1ChossedTrue() { PlayOnce(kCorrectFirst, kNothing); }
void Tile::SetAnim2ChossedTrue() { PlayOnce(kCorrectSecond, kNothing); }

}  // namespace roost
