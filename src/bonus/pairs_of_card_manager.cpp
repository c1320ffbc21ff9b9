/*
 * Deals the grid and runs the turns of the pairs game. Taps reach `CallSetPoint`, which gathers
 * two cards in `_points`; when the second has turned, `PatchFinding` compares their `Index`.
 * `isCal` turns taps away from the second pick until the comparison releases it. Each pair found
 * raises `_fillAmount`, and the game is won when that reaches `amount`.
 */
#include "bonus/pairs_of_card_manager.h"

#include "bonus/bonus_combo_controller.h"
#include "bonus/item_card.h"
#include "bonus/popup_complete_bonus.h"
#include "data/sound/sound_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/button.h"

namespace roost {
namespace {

constexpr float kCompletionDelay = 1;

}  // namespace

ROOST_COMPONENT(PairsOfCardManager);

void PairsOfCardManager::Bind(Binder& bind) {
  bind.Field("width", _width);
  bind.Field("height", _height);
  bind.Field("card", _cardTemplate);
  bind.Field("faces", _faces);
  bind.Field("gridLayoutGroup", _gridLayoutGroup);
  bind.Field("bonusCombo", _bonusCombo);
}

void PairsOfCardManager::OnFirstActive() {
  // Shuffled before the cards get their copies, so a pair number stands for a random face but for
  // the same one on both of its cards.
  ShuffleT(_faces);
  const int cards = _width * _height;
  // A 4 x 4 grid has 16 cards, so `amount` is 8 and at least 8 faces are needed.
  amount = cards / 2;
  if (cards % 2 != 0 || amount > std::ssize(_faces)) {
    Log::Warning(
        Format("a {0} x {1} grid cannot be dealt from {2} faces", _width, _height, _faces.size()));
    // The cap keeps every pair number a valid position in `_faces`.
    amount = std::min<int>(amount, std::ssize(_faces));
  }

  for (int r = 0; r < _height; ++r) {
    std::vector<Ref<itemCard>>& row = _Tiles.emplace_back();
    for (int c = 0; c < _width; ++c) {
      itemCard& card = _cardTemplate.Instantiate<itemCard>(*_gridLayoutGroup);
      card.SetFaces(_faces);
      card.GetNode().name = Format("Tile {0}, {1}", c, r);
      card.SelectBtn().onClick.Add(this, "CallSetPoint", [this, card = Ref(&card)] {
        if (card) CallSetPoint(*card);
      });
      row.emplace_back(&card);
    }
  }
  for (int pair = amount - 1; pair >= 0; --pair) {
    Deal(pair);
    Deal(pair);
  }
}

void PairsOfCardManager::Deal(int pair) {
  // Only an even grid is dealt in full, so there is always a card left for the pair's two.
  while (true) {
    const Ref<itemCard>& card = _Tiles[Random::Range(0, _height)][Random::Range(0, _width)];
    // A card that already has a pair number is passed over and another is drawn, so no card is
    // dealt twice.
    if (card->Index != -1) continue;
    card->Index = pair;
    card->SetAnim(itemCard::tinh, true);
    return;
  }
}

std::vector<itemCard*> PairsOfCardManager::Cards() const {
  std::vector<itemCard*> cards;
  for (const auto& row : _Tiles) {
    for (const Ref<itemCard>& card : row) cards.push_back(card.Get());
  }
  return cards;
}

void PairsOfCardManager::CallSetPoint(itemCard& selected) {
  if (isCal) return;
  // Two cards still listed here were compared earlier, since `isCal` is off, so this tap begins a
  // new pair.
  if (_points.size() == 2) _points.clear();
  _points.emplace_back(&selected);
  if (_points.size() == 1) {
    selected.AnimRoteCard();
    return;
  }
  // A card compared with itself would count as a pair, so the second entry is taken out and the
  // first pick stays open.
  if (_points[0].Get() == &selected) {
    _points.pop_back();
    return;
  }
  isCal = true;
  // The comparison waits until the second card has turned; `_points` still holds both cards then,
  // because `isCal` blocks further taps.
  selected.AnimRoteCard(Owned([this] { Run(PatchFinding(_points[0], _points[1])); }));
}

Steps PairsOfCardManager::PatchFinding(Ref<itemCard> current, Ref<itemCard> target) {
  if (current->Index == target->Index) {
    isCal = false;
    current->DisableButton();
    target->DisableButton();
    ++_fillAmount;
    _bonusCombo->UpdateCombo();
    _bonusCombo->UpdateText();
    SoundManager::Instance().PlaySfxRewind("TrueCorrect");
    co_await NextFrame();
    CheckWin();
    co_return;
  }
  // After a mismatch the lock is held until both cards have started to turn back; their own
  // buttons stay off until they lie down.
  co_await NextFrame();
  current->AnimRoteCardFalse();
  target->AnimRoteCardFalse();
  co_await NextFrame();
  isCal = false;
}

void PairsOfCardManager::CheckWin() {
  if (_fillAmount != amount) return;
  _bonusCombo->CheckWin();
  // The sum is read when the delay ends, after the combo controller's `CheckWin` has run.
  After(kCompletionDelay,
        [this] { PopupCompleteBonus::Instance().Show(_bonusCombo->TotalCoin()); });
}

}  // namespace roost
