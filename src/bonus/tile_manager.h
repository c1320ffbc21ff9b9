#pragma once

#include <memory>
#include <vector>

#include "bonus/connect_node.h"
#include "framework/singleton.h"
#include "platform/layout/template.h"
#include "platform/render/picture.h"

namespace roost {

class BonusComboController;
class Grid;
class Label;
class Tile;

/// The tile game: a board of framed birds dealt in pairs inside an empty outer ring. Two tiles of
/// one picture go when a line with at most two bends joins them through empty cells. Whenever no
/// pair can be joined, the pictures left are shuffled until one can.
class TileManager : public SingletonComponent<TileManager> {
 public:
  void TileClick(Tile& tileClick);
  void OnClickTrue(Tile& tile1, Tile& tile2);
  bool CheckWin();
  /// Whether no pair that is left can be joined.
  bool CheckLoss();
  void Shuffer();
  void SwapManyTile(int x);
  Tile& GetRandomNodeOnCupied();
  void SwapTile(Tile& tile1, Tile& tile2);
  /// The other tiles of `checkTile`'s picture that are still on the board, row by row.
  std::vector<Tile*> GetSameTile(const Tile& checkTile);
  connect::Node* GetNodeByXY(int x, int y);
  void UpdateComplete();
  void Clear();

  /// Row by row.
  const std::vector<std::vector<Ref<Tile>>>& Tiles() const { return _Tiles; }
  int Matched() const { return index; }
  int Pairs() const { return amount; }
  Tile* Selected() const { return isTile1Choosed ? tile1.Get() : nullptr; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void SetUp();
  void BuildNodes();
  void BuildTiles();
  void Deal();
  void DealOne(int id);
  void LinkNeighbours();
  bool IsInner(int row, int column) const;

  std::vector<Picture> birds;
  Ref<Node> _gridLayoutGroup;
  int _with = 8;
  int _height = 8;
  Template _tileTemplate;
  std::vector<std::vector<Ref<Tile>>> _Tiles;
  std::vector<std::unique_ptr<connect::Node>> nodes;
  Ref<Label> completedTxt;
  Ref<Tile> tile1;
  bool isTile1Choosed = false;
  Ref<Tile> tile2;
  bool isTile2Choosed = false;
  int index = 0;
  int amount = 0;
  bool isFinding = false;
  Ref<BonusComboController> _bonusComboController;
};

}  // namespace roost
