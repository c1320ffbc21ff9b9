#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/random.h"
#include "platform/layout/template.h"

namespace roost {

class BonusComboController;
class itemCard;

/// The pairs game: a grid of cards face down that hide bird faces in pairs. Two cards are turned
/// at a time; a pair stays open and counts on the combo meter, two different faces turn back.
class PairsOfCardManager : public SingletonComponent<PairsOfCardManager> {
 public:
  /// One tap on a card.
  void CallSetPoint(itemCard& selected);
  void CheckWin();

  /// Shuffles in place so that every entry leaves its place.
  template <class T>
  static void ShuffleT(std::vector<T>& array) {
    for (int i = std::ssize(array) - 1; i >= 1; --i) {
      std::swap(array[i], array[Random::Range(0, i)]);
    }
  }

  /// The cards row by row.
  std::vector<itemCard*> Cards() const;
  bool IsComparing() const { return isCal; }
  int PairsFound() const { return _fillAmount; }
  int Pairs() const { return amount; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void Deal(int pair);
  Steps PatchFinding(Ref<itemCard> current, Ref<itemCard> target);

  int _width = 4;
  int _height = 4;
  Template _cardTemplate;
  /// The faces, one for each pair number once shuffled.
  std::vector<std::string> _faces;
  Ref<Node> _gridLayoutGroup;
  Ref<BonusComboController> _bonusCombo;

  std::vector<std::vector<Ref<itemCard>>> _Tiles;
  std::vector<Ref<itemCard>> _points;
  int _fillAmount = 0;
  int amount = 0;
  bool isCal = false;
};

}  // namespace roost
