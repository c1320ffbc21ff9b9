/*
 * Works out what a player could see and tap at this moment and describes it as JSON. Buttons and
 * labels come from a fresh DrawOrder, so covered, clipped or transparent ones drop out, and the
 * button search and the tap commands agree on what can be reached. DescribeState gathers these
 * lists and adds a member for each feature whose describer has something to tell. Nothing is
 * cached between calls, so pointers and points hold only until the game moves on.
 */
#include "drive/probe.h"

#include "data/hub/data_manager.h"
#include "drive/board_probe.h"
#include "drive/bonus_probe.h"
#include "drive/collection_probe.h"
#include "drive/event_probe.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "events/balloon_race/dog_ballon_ctrol.h"
#include "events/balloon_race/popup_balloon_race.h"
#include "events/bird_race/popup_bull_seye.h"
#include "events/bird_race/rating_bull_seye.h"
#include "framework/popups/popup_manager.h"
#include "online/ranking/popup_leader_board.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

/// Where to try along each axis of a button, the middle first.
constexpr float kTapFractions[] = {0.5F, 0.25F, 0.75F, 0.04F, 0.96F};

Json ListOf(const std::vector<std::string>& texts) {
  return Json::Array(texts.begin(), texts.end());
}

/// The rows of the leaderboard tab on screen, or null when none is.
Json DescribeRanks() {
  const PopupLeaderBoard* board = PopupLeaderBoard::Find();
  // The popup can exist while inactive or while it shows something other than boards, and then
  // there are no rows to report.
  if (!board || !board->IsActive() || !board->IsShowingBoards()) return {};
  Json rows = Json::Array();
  for (const Rank& rank : board->RowsOfShownTab()) {
    rows.Add(Json::Object{{"place", rank.Rating}, {"name", rank.Name}, {"value", rank.Score}});
  }
  return rows;
}

}  // namespace

// Tries a grid of 25 points and returns the first at which the input code itself picks this node.
// A button covered in the middle but free at an edge is thus still found, and one covered at all
// 25 points counts as unreachable.
std::optional<Vec2> PointToTap(const DrawOrder& order, const Node& node) {
  // Cuts off what lies outside the canvas, so that the fractions are spread over the part a tap
  // can hit.
  const Rect area = node.WorldRect().Intersection(Stage::Root().LocalRect());
  if (area.IsEmpty()) return std::nullopt;
  for (const float y : kTapFractions) {
    for (const float x : kTapFractions) {
      // For an area from 0,0 to 100,40 the first point is 50,20, then 25,20 and 75,20. The edge
      // fractions stay 4% inside.
      const Vec2 point = area.min + area.Size() * Vec2{x, y};
      if (Input::TargetAt(order, point) == &node) return point;
    }
  }
  return std::nullopt;
}

std::vector<ReachableButton> ReachableButtons(std::string_view name) {
  // One draw order serves the whole search, so all buttons are judged against the same picture.
  const DrawOrder order;
  std::vector<ReachableButton> reachable;
  for (const PlacedSurface& placed : order.Surfaces()) {
    const auto* button = dynamic_cast<const Button*>(placed.surface);
    if (!button) continue;
    for (const std::string& handler : button->onClick.Names()) {
      // An empty name lets all handlers through. The test comes before PointToTap, which saves the
      // grid search for buttons nobody asked for.
      if (!name.empty() && handler != name) continue;
      if (const auto point = PointToTap(order, button->GetNode())) {
        reachable.push_back({handler, *point});
      }
    }
  }
  return reachable;
}

std::vector<Label*> VisibleLabels() {
  const DrawOrder order;
  std::vector<Label*> labels;
  for (const auto& [surface, look] : order.Surfaces()) {
    auto* label = dynamic_cast<Label*>(surface);
    // The inherited alpha and the label's own are multiplied, so either one at 0 hides the text.
    if (!label || label->Text().empty() || look.draw.alpha * label->color.a <= 0) continue;
    // Grown by one unit on each side, so that a label whose box has no width or height is not
    // dropped as empty. Its text can still be drawn.
    const Rect area = look.draw.transform.Bounds(look.rect).Grown({1, 1});
    if (!area.Intersection(look.draw.clip).IsEmpty()) labels.push_back(label);
  }
  return labels;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) texts.push_back(label->PlainText());
  return texts;
}

std::string ScreenName() {
  const std::vector<Node*> screens = Screens::All();
  return screens.empty() ? "" : screens.back()->name;
}

std::vector<std::string> PopupNames() {
  std::vector<std::string> names;
  // Before the first screen exists the answer is an empty list, and the popup manager is not
  // touched.
  if (!Screens::Main()) return names;
  for (const BasePopup* popup : PopupManager::Instance().Stack()) {
    names.push_back(popup->ClassName());
  }
  return names;
}

/// The bird race's board, while it is open: place, name and score of each row.
Json DescribeRace(const PopupBullSeye& board) {
  Json rows = Json::Array();
  for (const Ref<RatingBullSeye>& row : board.Ratings()) {
    // Null rows are skipped, so the result can be shorter than the list of ratings.
    if (!row) continue;
    rows.Add(Json::Object{
        {"place", row->Rank.Rating}, {"name", row->Rank.Name}, {"score", row->Rank.Score}});
  }
  return rows;
}

/// The balloon race, once it has opened: the record's milestone, value, pending wins and balloons,
/// the claimed chests, and while its screen is open where the bird rides and what it plays.
Json DescribeBalloonRace() {
  if (!DataManager::UserTutorialData.isUnlockSkyWard) return {};
  const UserDataBalloonRace& race = DataBalloonRaceManager::UserDataBalloonRace;
  Json claimed = Json::Array();
  for (const auto& [row, done] : race.DataReceivedReward) {
    // An entry can be present but false, so being in the map does not yet mean claimed.
    if (done) claimed.Add(row);
  }
  Json state = Json::Object{{"milestone", race.MilestoneWinStreak},
                            {"value", race.CurrentValueWinStreak},
                            {"pending", race.TempValueWinStreak},
                            {"balloons", race.TotalDieWinstreak},
                            {"claimed", claimed}};
  const PopupBalloonRace* screen = PopupBalloonRace::Find();
  const DogBallonCtrol* bird =
      screen ? screen->GetNode().FindInChildren<DogBallonCtrol>() : nullptr;
  // A bird is only looked for inside the open screen, so screen is not null here either.
  if (bird) {
    state.Set("bird", Json::Object{{"height", bird->GetNode().anchoredPosition.y},
                                   {"state", static_cast<int>(bird->CurrentState())},
                                   {"clip", bird->CurrentAnim()},
                                   {"moving", screen->IsMoving()}});
  }
  return state;
}

Json DescribeState() {
  Json buttons = Json::Array();
  // Names repeat when several buttons share a handler, and their order is the one press counts in:
  // with A.x, B.y, A.x listed, "press A.x 1" taps the third.
  for (const ReachableButton& button : ReachableButtons()) buttons.Add(button.name);
  Json state = Json::Object{{"screen", ScreenName()},
                            {"popups", ListOf(PopupNames())},
                            {"texts", ListOf(VisibleTexts())},
                            {"buttons", buttons}};
  // A null description leaves its member out entirely. An empty array is not null, so a quest tab
  // without rows still appears as an empty list.
  if (const Json board = DescribeBoard(); !board.IsNull()) state.Set("board", board);
  if (const Json bird = DescribeCollection(); !bird.IsNull()) state.Set("collection", bird);
  if (const PopupBullSeye* race = PopupBullSeye::Find()) state.Set("race", DescribeRace(*race));
  if (const Json balloon = DescribeBalloonRace(); !balloon.IsNull()) state.Set("balloon", balloon);
  if (const Json bonus = DescribeBonus(); !bonus.IsNull()) state.Set("bonus", bonus);
  if (const Json ranks = DescribeRanks(); !ranks.IsNull()) state.Set("ranks", ranks);
  if (const Json quests = DescribeQuestBook(); !quests.IsNull()) state.Set("quests", quests);
  if (const Json wheel = DescribeLuckyWheel(); !wheel.IsNull()) state.Set("wheel", wheel);
  if (const Json birds = DescribeSaveBirds(); !birds.IsNull()) state.Set("saveBirds", birds);
  return state;
}

}  // namespace roost
