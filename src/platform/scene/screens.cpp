#include "platform/scene/screens.h"

#include "platform/animation/particle_field.h"
#include "platform/layout/template.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/stage.h"

namespace roost::Screens {
namespace {

std::vector<Action> requests;
std::vector<Ref<Node>> loaded;
DrawList foreseen;

Template LayoutOf(std::string_view name) { return Template("screens/" + std::string(name)); }

void Arrive(const std::string& name, bool stacked) {
  // Built before the old screens go, so that a broken layout leaves the player where they were.
  Node& screen = LayoutOf(name).Build(Stage::Root());
  screen.name = name;
  screen.Stretch();
  if (!stacked) {
    const std::vector<Node*> old = All();
    for (auto each = old.rbegin(); each != old.rend(); ++each) (*each)->Destroy();
    OnUnloaded()();
  }
  std::erase(loaded, nullptr);
  loaded.emplace_back(screen);
  screen.SetActive(true);
  OnLoaded()(screen, stacked);
}

}  // namespace

void Load(std::string_view name) {
  requests.push_back([name = std::string(name)] { Arrive(name, false); });
}

void Add(std::string_view name) {
  requests.push_back([name = std::string(name)] { Arrive(name, true); });
}

void Unload(Node& screen) {
  requests.push_back([screen = Ref<Node>(screen)] {
    if (screen) screen->Destroy();
  });
}

void Foresee(std::string_view name) {
  // Building makes the screen's effects, which must not change the ones that the game makes.
  const ParticleField::SeedsKept seeds;
  Guarded([&] {
    Node& screen = LayoutOf(name).Build(Stage::Root());
    screen.Stretch();
    // Of several loads within one fade only the last happens.
    foreseen.Clear();
    DrawOrder(screen).Draw(foreseen);
    screen.Destroy();
  });
}

DrawList TakeForeseen() { return std::exchange(foreseen, {}); }

bool Exists(std::string_view name) { return LayoutOf(name).Exists(); }

bool IsLoading() { return !requests.empty(); }

Node* Main() {
  const std::vector<Node*> screens = All();
  return screens.empty() ? nullptr : screens.front();
}

std::vector<Node*> All() {
  std::vector<Node*> screens;
  for (const Ref<Node>& screen : loaded) {
    // One that was kept across screen loads is a screen no longer.
    if (screen && screen->Parent() == &Stage::Root()) screens.push_back(screen.Get());
  }
  return screens;
}

Event<>& OnUnloaded() {
  static Event<> event;
  return event;
}

Event<Node&, bool>& OnLoaded() {
  static Event<Node&, bool> event;
  return event;
}

void RunRequests() {
  for (const Action& request : std::exchange(requests, {})) {
    Guarded(request);
    Stage::RunFirstActive();
  }
}

}  // namespace roost::Screens
