/*
 * Drives the running game through its screens, the collection panel, its popups and the sample
 * sheets, and hands each one to a visitor once it has settled. WalkGallery fixes the order and the
 * walkers share GoTo, Settle and DiscardPopups, so that each subject starts from a known screen
 * without leftover popups. The commands at the end build on the same helpers: the gallery command
 * passes a visitor that saves a picture, and the open command shows a single popup.
 */
#include "drive/gallery.h"

#include <any>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bonus/bonus_mode.h"
#include "data/config/const.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/controller.h"
#include "framework/screens/manager.h"
#include "framework/screens/scene_animation.h"
#include "framework/toasts/noti.h"
#include "home/collection/item_skin_bird.h"
#include "home/collection/popup_profile.h"
#include "home/screen/button_home_system.h"
#include "home/screen/ui_home_manager.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace roost {
namespace {

using Visit = std::function<void(const std::string&, Node&)>;
using Opening = std::function<void(const std::string&)>;

/// Far enough into the game for its screens to show their usual face.
constexpr int kSampleLevel = 41;
/// Long enough for things to fly in and settle.
constexpr float kScreenSettleTime = 3;
constexpr float kPopupSettleTime = 3;
/// A popup without a button is a banner, which leaves by itself.
constexpr float kBannerSettleTime = 0.9F;

// Builds a throwaway copy of the screen and looks for a SceneAnimation in it. The copy is
// destroyed before returning, or it would stay on the persistent stage and show up in later
// pictures.
bool IsOverlay(const Template& screen) {
  Node& copy = screen.Build(Stage::Persistent());
  const bool animated = copy.FindInChildren<SceneAnimation>() != nullptr;
  copy.Destroy();
  return animated;
}

/// Does for the screen what the popups would have done had they been closed.
void DiscardPopups() {
  PopupManager::Instance().DiscardAll();
  Noti::Instance().DisplayBlock(false);
  UIHomeManager::ActiveBalance();
  // With a home manager present the balances stay as ActiveBalance left them. On other screens the
  // three displays are switched off.
  if (UIHomeManager::Exists()) return;
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnDisplayBalanceLive(false);
  ActionEvent::OnDisPlayBalanceStar(false);
}

// Popups are discarded between the two waits: the first gives the screen time to bring up its own,
// the second lets the rest settle without them. That makes 6 seconds after loading ends.
void Settle(Driver& driver) {
  driver.UntilLoaded();
  driver.Wait(kScreenSettleTime);
  DiscardPopups();
  driver.Wait(kPopupSettleTime);
}

// Being on the screen already costs nothing, so the walkers can call this before each subject. A
// main screen must exist, since its name is read first.
void GoTo(Driver& driver, const std::string& screen) {
  if (Screens::Main()->name == screen || !Screens::Exists(screen)) return;
  Manager::Load(screen);
  Settle(driver);
}

void ShowSample(Driver& driver, BasePopup& popup) {
  // Decided before the sample is shown, because a banner may already be gone when the wait ends. A
  // banner gets 0.9 seconds, so that it is still in view, and other popups get 3.
  const bool isBanner = !popup.GetNode().FindInChildren<Button>();
  Guarded([&popup] { popup.ShowSample(); });
  driver.Wait(isBanner ? kBannerSettleTime : kPopupSettleTime);
}

/// What play brings each screen, named as its picture is: a screen that shows nothing of its own
/// without it, as the bonus screen without a game, is loaded once with each, as play loads it.
std::vector<std::pair<std::string, std::any>> SamplesOf(const std::string& screen) {
  if (screen == Const::SCENE_BONUS) {
    return {{screen + "_Connect", BonusMode::CONNECT},
            {screen + "_Cards", BonusMode::CARD},
            {screen + "_Trios", BonusMode::TRIPLEMATCH}};
  }
  return {{screen, {}}};
}

void WalkScreens(Driver& driver, const Visit& visit) {
  for (const Template& screen : Template::AllIn("screens")) {
    if (screen.Name() == "Loading") continue;
    for (const auto& [name, data] : SamplesOf(screen.Name())) {
      // A screen with sample data is loaded with that data and never treated as an overlay, so no
      // copy of it is built.
      const bool overlay = !data.has_value() && IsOverlay(screen);
      // An overlay is added on top of what is there, so Home is put beneath it first.
      if (overlay) GoTo(driver, "Home");
      overlay ? Manager::Add(screen.Name(), 0) : Manager::Load(screen.Name(), data);
      Settle(driver);
      // The last screen is the topmost one, which is the overlay itself and not the Home under it.
      visit(name, *Screens::All().back());
      if (overlay) Manager::Close();
      driver.UntilLoaded();
    }
  }
}

/// The collection's two pages, which are a panel of the home screen rather than a screen.
void WalkCollection(Driver& driver, const Visit& visit) {
  GoTo(driver, "Home");
  ButtonHomeSystem::SwitchTo(ButtonType::Collection);
  Settle(driver);
  PopupProfile* collection = PopupProfile::Find();
  if (!collection) return Fault("The home screen has no collection");
  visit("Home_Collection", collection->GetNode());
  // With no birds, or a null first entry, only the collection page is visited.
  if (!collection->itemSkinBird.empty() && collection->itemSkinBird.front()) {
    collection->ShowProfileBird(*collection->itemSkinBird.front());
    Settle(driver);
    visit("Home_CollectionBird", collection->GetNode());
    collection->CloseSkinBird();
  }
  ButtonHomeSystem::SwitchTo(ButtonType::Play);
  Settle(driver);
}

void WalkPopups(Driver& driver, const Visit& visit, const Opening& opening) {
  PopupManager& popups = PopupManager::Instance();
  for (const Template& source : popups.PopupTemplates()) {
    // Templates under PopupBase/level/ are shown over the Game screen, the others over Home.
    // Neighbours of the same kind share the loaded screen.
    GoTo(driver, source.Path().starts_with("PopupBase/level/") ? "Game" : "Home");
    if (opening) opening(source.Name());
    const Ref<BasePopup> popup = popups.CheckInstancePopupPrebab(source.Name());
    ShowSample(driver, *popup);
    // The reference is tested after the wait, so a popup that has closed itself by then is
    // reported as a fault and not visited.
    popup ? visit(source.Name(), popup->GetNode())
          : Fault(source.Name() + " does not stay open after ShowSample");
    // Clears the popup away before the next one is made, so that the two are not pictured
    // together.
    DiscardPopups();
  }
}

void WalkSheets(Driver& driver, const Visit& visit) {
  for (const Template& source : Template::AllIn("sheets")) {
    Node& sheet = source.Instantiate(Stage::Persistent());
    sheet.GetOrAdd<Canvas>().layer = Layer::System;
    driver.Wait(kPopupSettleTime);
    visit("sheet_" + source.Name(), sheet);
    sheet.Destroy();
  }
}

void Open(Driver& driver, Arguments& arguments, Json&) {
  // Gives the game one frame to start when open is the first command of a script.
  if (!Screens::Main()) driver.RunFrame();
  ShowSample(driver, PopupManager::Instance().CheckInstancePopupPrebab(arguments.Take()));
}

void SaveGallery(Driver& driver, Arguments& arguments, Json&) {
  const std::filesystem::path folder = arguments.Take();
  std::filesystem::create_directories(folder);
  // The visited name becomes the file name, as in Home_Collection.png, so two subjects of one name
  // would write to the same file.
  WalkGallery(driver, [&](const std::string& name, Node&) {
    driver.SavePicture(folder / (name + ".png"));
  });
}

}  // namespace

void WalkGallery(Driver& driver, const Visit& visit, const Opening& opening) {
  // A save at level 1 or below is raised to 41. Higher levels are kept.
  if (PlayerData::HighestLevel.Get() <= 1) PlayerData::HighestLevel.Set(kSampleLevel);
  driver.Wait(1);
  // WalkScreens skips Loading, so it is visited here, before UntilLoaded lets the game move past
  // it.
  if (!Manager::MainController()) visit("Loading", *Screens::Main());
  driver.UntilLoaded();
  WalkScreens(driver, visit);
  WalkCollection(driver, visit);
  WalkPopups(driver, visit, opening);
  WalkSheets(driver, visit);
}

void AddPictureCommands(Commands& commands) {
  commands["open"] = Open;
  commands["shot"] = [](Driver& driver, Arguments& in, Json&) { driver.SavePicture(in.Take()); };
  commands["gallery"] = SaveGallery;
}

}  // namespace roost
