/*
 * Moves screens through two paths that share the stack and the request queue. `Load` queues a
 * request and starts the fade out; `OnFadedOut` then loads the screen, `OnSceneLoaded` matches it
 * to its request and starts the fade in, and `OnFadedIn` tells its controller. `Add` raises the
 * shield and loads at once; the overlay's own animation then reports to `OnShown`, which lowers
 * the shield. `Close` runs that animation backwards to `OnHidden`, where the entry is removed and
 * the screen unloaded.
 */
#include "framework/screens/manager.h"

#include <algorithm>
#include <deque>

#include "framework/screens/controller.h"
#include "framework/screens/manager_object.h"
#include "platform/layout/template.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace roost {
namespace {

constexpr int kLoadingScreenOrder = 100;

struct Request {
  std::string sceneName;
  std::any data;
  Action onShown;
  Action onHidden;
  /// Stacked above the screens there are, rather than loaded in their place.
  bool stacked = false;
};

struct Entry {
  /// Empty for a screen without one.
  Ref<Controller> controller;
  Request request;
};

Ref<ManagerObject> managerObject;
// Bottom first, with the main screen at the front, which is why a size above 1 marks an overlay.
std::vector<Entry> stack;
std::deque<Request> requests;
// The main screen last asked for, which may not have arrived yet.
std::string mainSceneName;
Ref<Controller> mainController;
std::string loadingSceneName;
Ref<Controller> loadingController;

/// The request that brought a screen. Earlier requests of the same kind never arrived and are
/// dropped, while those of the other kind may still be on their way: an overlay can arrive while
/// the main screen fades out. A screen that nothing asked for comes without data.
Request TakeRequest(const std::string& sceneName, bool stacked) {
  const auto found = std::ranges::find_if(requests, [&](const Request& each) {
    return each.stacked == stacked && each.sceneName == sceneName;
  });
  if (found == requests.end()) return {sceneName};
  Request taken = std::move(*found);
  const auto after = requests.erase(found);
  // Only requests older than the taken one can go. With stacked A, main M and stacked B queued,
  // the arrival of B drops A and leaves M.
  requests.erase(std::remove_if(requests.begin(), after,
                                [&](const Request& each) { return each.stacked == stacked; }),
                 after);
  return taken;
}

auto FindEntry(const Controller* controller) {
  return std::ranges::find_if(stack,
                              [=](const Entry& each) { return each.controller == controller; });
}

Request RequestOf(const Controller& controller) {
  const auto entry = FindEntry(&controller);
  // Returned by value, so a callback can change the stack while its own request is still in use.
  return entry == stack.end() ? Request{} : entry->request;
}

void KeepAsLoadingScreen(Controller& controller) {
  loadingController = controller;
  controller.GetNode().GetOrAdd<Canvas>().order = kLoadingScreenOrder;
  controller.GetNode().KeepAcrossScreens();
  Manager::LoadingAnimation(false);
}

}  // namespace

ManagerObject& Manager::Object() {
  if (!managerObject) {
    managerObject = Template("ManagerObject").Instantiate<ManagerObject>(Stage::Persistent());
    Screens::OnLoaded().Subscribe(managerObject.Get(), OnSceneLoaded);
  }
  return *managerObject;
}

void Manager::Load(std::string_view sceneName, std::any data) {
  // On `Reload`, `sceneName` views `mainSceneName` itself, so it is copied before the assignment.
  // A second `Load` during the fade out changes which screen `OnFadedOut` loads: after A then B,
  // only B is loaded, and `TakeRequest` drops A's request when B arrives.
  mainSceneName = std::string(sceneName);
  // Only the last of several loads within one fade happens.
  std::erase_if(requests, [](const Request& each) {
    return !each.stacked && each.sceneName == mainSceneName;
  });
  requests.push_back({mainSceneName, std::move(data)});
  Screens::Foresee(mainSceneName);
  Object().FadeOutScene();
}

void Manager::Reload() {
  if (!mainSceneName.empty()) Load(mainSceneName);
}

void Manager::Add(std::string_view sceneName, std::any data, Action onShown, Action onHidden) {
  requests.push_back(
      {std::string(sceneName), std::move(data), std::move(onShown), std::move(onHidden), true});
  Object().ShieldOn();
  Screens::Add(sceneName);
}

void Manager::Close() {
  Controller* top = TopController();
  if (!top) return;
  // A full-screen overlay had the screen below deactivated, so that one must be back before the
  // overlay starts to move away.
  ActivatePreviousController(top, true);
  Object().ShieldOn();
  top->Hide();
}

void Manager::SetLoadingSceneName(std::string sceneName) {
  // Subscribes to loaded screens if nothing has done so yet; otherwise the arrival below would not
  // reach `OnSceneLoaded`.
  Object();
  loadingSceneName = std::move(sceneName);
  Screens::Add(loadingSceneName);
}

void Manager::LoadingAnimation(bool active, const std::any& data) {
  // A call made before the loading screen has arrived is dropped, not remembered.
  if (!loadingController) return;
  loadingController->SetActive(active);
  if (active) loadingController->OnActive(data);
}

int Manager::stackCount() { return static_cast<int>(stack.size()); }

Controller* Manager::MainController() { return mainController.Get(); }

Controller* Manager::TopController() {
  return stack.empty() ? nullptr : stack.back().controller.Get();
}

bool Manager::IsActiveShield() {
  return Object().Active() || (loadingController && loadingController->IsActive());
}

void Manager::ActivatePreviousController(const Controller* controller, bool active) {
  const auto entry = FindEntry(controller);
  // The bottom screen has nothing beneath it, and `std::prev` must not step before the start of
  // the stack.
  if (entry == stack.end() || entry == stack.begin()) return;
  if (const Ref<Controller> below = std::prev(entry)->controller) below->SetActive(active);
}

void Manager::OnSceneLoaded(Node& screen, bool stacked) {
  auto* controller = screen.Get<Controller>();
  // The loading screen stays off the stack, so it never becomes the top screen and takes no
  // request.
  if (controller && stacked && controller->SceneName() == loadingSceneName) {
    return KeepAsLoadingScreen(*controller);
  }
  // Overlays that go with the old main screen leave the stack here without `OnHidden` or their
  // `onHidden` action.
  if (!stacked) stack.clear();
  // A screen without a controller still takes a place, so that the next one stacked counts as an
  // overlay.
  if (!controller) return stack.push_back({});

  const Request request = TakeRequest(screen.name, stacked);
  // The stack gets a copy, so `request.data` below stays valid even if `OnActive` changes the
  // stack.
  stack.push_back({controller, request});
  const bool isOverlay = stack.size() > 1;
  if (isOverlay) controller->CreateShield();
  Guarded([&] { controller->OnActive(request.data); });
  if (isOverlay) return controller->Show();

  mainController = controller;
  // Empty only when the first screen came without `Load`; taking its name lets `Reload` work for
  // it too.
  if (mainSceneName.empty()) mainSceneName = screen.name;
  Object().FadeInScene();
}

void Manager::OnShown(Controller& controller) {
  // Done only now because the screen below remains in view while the overlay is still coming in.
  if (controller.FullScreen) ActivatePreviousController(&controller, false);
  Guarded([&] { controller.OnShown(); });
  Call(RequestOf(controller).onShown);
  Object().ShieldOff();
}

void Manager::OnHidden(Controller& controller) {
  Guarded([&] { controller.OnHidden(); });
  Call(RequestOf(controller).onHidden);
  // Looked up afresh, as the hooks above may have changed the stack. The entry must go after its
  // `onHidden` has been read and before `TopController` is asked, which would otherwise return the
  // screen that is leaving.
  if (const auto entry = FindEntry(&controller); entry != stack.end()) stack.erase(entry);
  Screens::Unload(controller.GetNode());
  if (Controller* top = TopController()) Guarded([top] { top->OnReFocus(); });
  Object().ShieldOff();
}

void Manager::OnFadedIn() {
  if (mainController) mainController->OnShown();
}

void Manager::OnFadedOut() {
  // The old main screen hears of its end once the fade out is over and before its replacement is
  // requested.
  if (mainController) Guarded([] { mainController->OnHidden(); });
  Screens::Load(mainSceneName);
}

}  // namespace roost
