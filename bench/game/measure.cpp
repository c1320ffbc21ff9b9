// Measures the whole game, drawn as the real window draws it. A process holds one run of the game,
// so it takes one figure, named by its argument. Each line gives a figure beside its aim.

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>

#include "../bare_frame.h"
#include "drive/auto_player.h"
#include "drive/gallery.h"
#include "events/balloon_race/popup_balloon_race.h"
#include "events/balloon_race/skyward_controller.h"
#include "events/golden_pass/golden_pass_controller.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/manager.h"
#include "home/screen/button_home_system.h"
#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/core/json.h"
#include "platform/engine.h"
#include "platform/render/changed_area.h"
#include "platform/render/window.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"
#include "platform/ui/scroll_view.h"

extern char** environ;

namespace roost {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::microseconds kFrameTime(16667);
/// Fourteen branches of five.
constexpr const char* kFullestLevel = "level 200";
/// Enough levels to pass between home and the board a few times.
constexpr int kLevelsBetweenScreens = 3;
constexpr double kSettleSeconds = 3;
constexpr int kGreetingRounds = 12;
constexpr int kQuietRounds = 4;
constexpr double kGreetingSeconds = 2;
constexpr double kIdleSeconds = 5;
/// The home screen's level unless another is asked for.
constexpr int kIdleLevel = 12;
/// Each engine frame so often is drawn once more as bare SDL calls.
constexpr int kBareEvery = 4;
constexpr int kStarts = 5;
constexpr int kPrintedFrames = 40;
constexpr int kSavedFrames = 8;

double MillisecondsSince(Clock::time_point start) {
  return Milliseconds(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * (samples.size() - 1)));
}

/// The processor time of every thread of the process, the driver's and the rasterisers' too.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Draws and times every frame that a driver draws, the fades and screen loads included, as the
/// engine's loop would.
class FrameMeter {
 public:
  explicit FrameMeter(Driver& driver) {
    // The engine's events outlive the meter, and its shutdown still ends a frame.
    const std::weak_ptr<FrameMeter*> meter = _self;
    Engine::OnFrameStart().Subscribe([meter] {
      if (const auto self = meter.lock()) (*self)->StartFrame();
    });
    // Frames that the loop does not draw are paced too.
    Engine::OnFrameEnd().Subscribe([meter] {
      if (const auto self = meter.lock()) (*self)->EndFrame();
    });
    driver.onDraw = [this] { Draw(); };
  }

  /// From the start of the frame: our own work, which is the update, the draw list and the
  /// renderer's gathering and vertex building; and the finished picture.
  std::vector<double> own, whole;
  /// The parts of `own`: the update, the draw list, and the renderer's gathering and vertices.
  std::vector<double> update, listing, gathering;
  /// Of the frames that were drawn again as bare SDL calls: the engine's and the bare frame.
  std::vector<double> engineWhole, bare;
  /// Of the latest frame: from its start to its draw list, the update included.
  double lastListed = 0;
  int mostBatches = 0;
  /// The frames run, of them those that the loop draws, and of those the ones in which the window
  /// drew anything.
  int frames = 0;
  int listedFrames = 0;
  int drawn = 0;
  /// Of each frame, the rectangles that an exact window draws again, and the share of the canvas
  /// that they cover.
  std::vector<double> regions, redrawn;
  /// Only one frame in so many is drawn.
  int stride = 1;
  /// Keeps to 60 frames a second, so that background work gets the time it would in play.
  bool paced = false;
  bool againstBare = false;
  /// Matching each list against the one before costs time of its own, so only the idle home
  /// screen asks for `regions` and `redrawn`.
  bool countRegions = false;
  /// Called with each frame's whole time.
  std::function<void(double)> onFrame;
  /// Where the next frame is timed from, when work done before it belongs to it: a popup that the
  /// driver makes between frames is made inside one in play.
  std::optional<Clock::time_point> since;

  void Clear() {
    own = update = listing = gathering = whole = engineWhole = bare = regions = redrawn = {};
    mostBatches = frames = listedFrames = drawn = 0;
    _bareDue.reset();
  }
  /// What the window showed after the latest frame.
  void SavePng(const std::string& path) { _window.SavePng(path); }

 private:
  void StartFrame() {
    _start = since.value_or(Clock::now()), since = {};
    ++frames;
  }

  void EndFrame() {
    if (paced) std::this_thread::sleep_until(_start + kFrameTime);
    if (!_bareDue) return;
    // A bare loop at the same pace also finds the driver's threads asleep at each frame, which
    // costs them time to wake: so the bare frame takes a frame's time of its own, and the next
    // frame of the game waits for it as for any other.
    const Clock::time_point bareStart = Clock::now();
    _bareDue->Submit(true);
    _window.ColorAt({1, 1});
    bare.push_back(MillisecondsSince(bareStart));
    _bareDue.reset();
    // The bare frame drew over what the window kept, in an order of its own.
    _window.Invalidate();
    if (paced) std::this_thread::sleep_until(bareStart + kFrameTime);
  }

  void Draw() {
    if (Time::Frame() % stride != 0) return;
    ++listedFrames;
    const double updated = MillisecondsSince(_start);
    _list.Clear();
    _ahead.Clear();
    const DrawOrder order;
    order.Draw(_list);
    order.DrawAhead(_ahead);
    const double listed = MillisecondsSince(_start);
    lastListed = listed;
    if (countRegions) {
      const ChangedArea changes(_shown, _list, {{}, kReferenceCanvas});
      regions.push_back(static_cast<double>(changes.Regions().size()));
      redrawn.push_back(changes.Share());
      _shown = _list;
    }

    std::optional<Clock::time_point> firstBatch;
    BareFrame::Listen([&] {
      if (!firstBatch) firstBatch = Clock::now();
    });
    const Clock::time_point drawStart = Clock::now();
    _window.Prefetch(Screens::TakeForeseen());
    _window.Prefetch(_ahead);
    const bool compare = againstBare && Time::Frame() % kBareEvery == 0;
    // The bare loop draws every triangle, so the frame compared with it must too.
    if (compare) _window.Invalidate();
    const BareFrame frame = compare ? BareFrame::Record([&] { _window.Draw(_list); })
                                    : (_window.Draw(_list), BareFrame());
    const Clock::time_point drawReturned = Clock::now();
    BareFrame::Listen({});
    // Reading a pixel waits until the frame has really been drawn.
    _window.ColorAt({1, 1});
    const double gathered = Milliseconds(firstBatch.value_or(drawReturned) - drawStart).count();
    own.push_back(listed + gathered);
    update.push_back(updated);
    listing.push_back(listed - updated);
    gathering.push_back(gathered);
    whole.push_back(MillisecondsSince(_start));
    const RenderCounters counters = Window::Counters();
    if (counters.missing > 0) FramePace::Hurry();
    mostBatches = std::max(mostBatches, counters.batches);
    if (counters.batches > 0) ++drawn;
    if (onFrame) onFrame(whole.back());

    if (compare && frame.Batches() > 0) {
      _bareDue = frame.Grouped();
      engineWhole.push_back(whole.back());
    }
  }

  Window _window{{.size = kReferenceCanvas}};
  DrawList _list;
  DrawList _ahead;
  DrawList _shown;
  /// The latest frame's triangles, grouped, to be drawn bare once the frame has ended.
  std::optional<BareFrame> _bareDue;
  Clock::time_point _start;
  std::shared_ptr<FrameMeter*> _self = std::make_shared<FrameMeter*>(this);
};

/// Runs the game in a real window, which must be at hand, until its first complete frame.
double TimeOneStart(const std::string& game, const std::string& shaderCache) {
  const std::string data =
      std::filesystem::temp_directory_path() / ("roost-start-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  std::vector<std::string> settings = {"MESA_SHADER_CACHE_DIR=" + shaderCache};
  for (char** it = environ; *it; ++it) {
    if (!std::string_view(*it).starts_with("SDL_VIDEODRIVER=") &&
        !std::string_view(*it).starts_with("MESA_SHADER_CACHE_DIR=")) {
      settings.emplace_back(*it);
    }
  }
  std::vector<char*> envp;
  for (std::string& it : settings) envp.push_back(it.data());
  envp.push_back(nullptr);
  std::string args[] = {game, "--first-frame", "--offline", "--data", data};
  std::vector<char*> argv;
  for (std::string& it : args) argv.push_back(it.data());
  argv.push_back(nullptr);

  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto exec = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, game.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (failed) throw std::runtime_error("cannot start " + game);
  std::string text;
  char buffer[64];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::filesystem::remove_all(data);
  if (text.empty())
    throw std::runtime_error("The game showed no complete frame: is there a display?");
  const Clock::time_point shown{std::chrono::nanoseconds(std::stoll(text))};
  return Milliseconds(shown - exec).count();
}

void Start() {
  const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "roost";
  const std::filesystem::path caches =
      std::filesystem::temp_directory_path() / ("roost-shaders-" + std::to_string(getpid()));
  std::vector<double> cold, warm;
  for (int i = 0; i < kStarts; ++i) {
    // An empty cache makes the OpenGL driver compile its shaders, as on a first start.
    cold.push_back(TimeOneStart(game, caches / std::to_string(i)));
    warm.push_back(TimeOneStart(game, caches / std::to_string(i)));
  }
  std::filesystem::remove_all(caches);
  std::printf(
      "exec to the first complete frame in a real window, cold: median %.0f ms, worst %.0f ms "
      "(aim: under 500 ms); warm: median %.0f ms\n",
      Percentile(cold, 0.5), Percentile(cold, 1), Percentile(warm, 0.5));
}

void ScreenChanges(Driver& game) {
  FrameMeter meter(game);
  meter.paced = true;
  double longest = 0;
  std::string longestOn = "no screen";
  int changes = 0;
  Screens::OnLoaded().Subscribe([&](Node&, bool) { ++changes; });
  meter.onFrame = [&](double whole) {
    // A fade, a load, or the frames just after it.
    if (!Manager::IsActiveShield() && !Screens::IsLoading()) return;
    if (whole <= longest) return;
    longest = whole;
    longestOn = Screens::Main() ? Screens::Main()->name : "no screen";
  };
  AutoPlayer(game).PlayTo(kLevelsBetweenScreens);
  std::printf(
      "longest frame of %d screen changes, fades and loads: %.0f ms, on %s (aim: 50 ms); of "
      "every frame: %.0f ms\n",
      changes, longest, longestOn.c_str(), Percentile(meter.whole, 1));
}

/// Answers the popups that greet a returning player, so that the home screen itself is in view.
void CloseGreetings(Driver& game) {
  // One greeting may follow another after a while.
  for (int round = 0, quiet = 0; round < kGreetingRounds && quiet < kQuietRounds; ++round) {
    game.Wait(kGreetingSeconds);
    const Json state = game.Execute("state");
    quiet = state["popups"].Items().empty() ? quiet + 1 : 0;
    if (quiet > 0) continue;
    const std::string popup = state["popups"].Items().back().AsString();
    for (const char* handler : {".Close", ".Claim", ".GetFree"}) {
      if (game.Execute("press " + popup + handler)["ok"].AsBool()) break;
    }
  }
}

int idleLevel = kIdleLevel;

void Idle(Driver& game) {
  game.Execute("pref highest_level " + std::to_string(idleLevel));
  FrameMeter meter(game);
  meter.paced = true;
  meter.countRegions = true;
  game.Execute("until loaded");
  CloseGreetings(game);
  game.Wait(kSettleSeconds);
  meter.Clear();
  double cpu = CpuMilliseconds();
  game.Wait(kIdleSeconds);
  // Over every frame of the loop, those that it does not draw too.
  const double idle = (CpuMilliseconds() - cpu) / meter.frames;
  const int idleDrawn = meter.drawn, idleListed = meter.listedFrames, idleFrames = meter.frames;
  const double idleMedian = Percentile(meter.whole, 0.5);
  const double idleRegions = Percentile(meter.regions, 0.5);
  const double idleRedrawn = std::accumulate(meter.redrawn.begin(), meter.redrawn.end(), 0.0) /
                             std::max<std::size_t>(meter.redrawn.size(), 1);
  meter.countRegions = false;
  const std::string popups = game.Execute("state")["popups"].ToString();

  game.Execute(kFullestLevel);
  AutoPlayer player(game);
  player.PlayTo(1);
  meter.Clear();
  cpu = CpuMilliseconds();
  player.Step();
  const double board = (CpuMilliseconds() - cpu) / meter.frames;
  std::printf(
      "idle home screen at level %d, %s: %.2f ms of processor time a frame, %.3f of a frame of "
      "the fullest board (%.1f ms) (aim: a tenth); of %d frames %d listed and %d drawn, median "
      "frame %.2f ms; "
      "a median %.0f rectangles a frame drawn again, on average %.1f%% of the canvas\n",
      idleLevel, popups.c_str(), idle, idle / board, board, idleFrames, idleListed, idleDrawn,
      idleMedian, idleRegions, idleRedrawn * 100);
}

void Board(Driver& game) {
  game.Execute(kFullestLevel);
  FrameMeter meter(game);
  meter.paced = true;
  meter.againstBare = true;
  AutoPlayer player(game);
  player.PlayTo(1);
  meter.Clear();
  player.Step();
  std::printf("fullest board, %zu frames: median %.1f ms, 99%% within %.1f ms (aim: 16.7 ms)\n",
              meter.whole.size(), Percentile(meter.whole, 0.5), Percentile(meter.whole, 0.99));
  std::printf(
      "  own work, gathering and vertices included: median %.2f ms (aim: 0.3 ms), 99%% "
      "within %.2f ms (aim: 1 ms)\n",
      Percentile(meter.own, 0.5), Percentile(meter.own, 0.99));
  std::printf(
      "    of which the update: median %.2f ms, 99%% within %.2f ms; the draw list %.2f ms, "
      "%.2f ms; the renderer's gathering and vertices %.2f ms, %.2f ms\n",
      Percentile(meter.update, 0.5), Percentile(meter.update, 0.99), Percentile(meter.listing, 0.5),
      Percentile(meter.listing, 0.99), Percentile(meter.gathering, 0.5),
      Percentile(meter.gathering, 0.99));
  std::printf("  most batches in a frame: %d (aim: 10)\n", meter.mostBatches);
  std::printf(
      "  the whole frame against bare SDL with its triangles grouped by texture and blend: "
      "%.2f times (aim: 1.1), %.1f ms against %.1f ms\n",
      Percentile(meter.engineWhole, 0.5) / Percentile(meter.bare, 0.5),
      Percentile(meter.engineWhole, 0.5), Percentile(meter.bare, 0.5));
}

/// The balloon race's track, scrolled from its foot to its top and back, two seconds each way.
/// Scrolls `list` from its top to its end and back, a frame at a time, twice: the first pass meets
/// each picture and label as it comes into view, the second finds them made.
void ScrollEndToEnd(Driver& game, ScrollView& list, const char* what) {
  constexpr int kFramesEachWay = 120;
  FrameMeter meter(game);
  meter.paced = true;
  for (const char* pass : {"first", "second"}) {
    meter.Clear();
    for (int frame = 0; frame <= 2 * kFramesEachWay; ++frame) {
      const float along = static_cast<float>(frame) / kFramesEachWay;
      list.SetVerticalPosition(along <= 1 ? along : 2 - along);
      game.RunFrame();
    }
    std::printf(
        "%s scrolled end to end, %s pass, %zu frames: median %.1f ms, 99%% within %.1f ms "
        "(aim: 16.7 ms)\n",
        what, pass, meter.whole.size(), Percentile(meter.whole, 0.5),
        Percentile(meter.whole, 0.99));
    std::printf("  own work: median %.2f ms, 99%% within %.2f ms; most batches in a frame: %d\n",
                Percentile(meter.own, 0.5), Percentile(meter.own, 0.99), meter.mostBatches);
  }
}

void Skyward(Driver& game) {
  game.Execute("pref save_tutorial {\"isUnlockSkyWard\":true}");
  game.Execute(
      "pref data_balloon {\"CurrentValueWinStreak\":40,\"MilestoneWinStreak\":8,"
      "\"EndTime\":\"2025-03-08T00:00:00\"}");
  game.Execute("pref highest_level 9");
  game.Execute("until screen Home");
  Manager::Add(SkywardController::SKYWARD_SCENE_NAME);
  game.Execute("until screen Skyward");
  game.Execute("wait 3");
  ScrollEndToEnd(game, *PopupBalloonRace::Find()->GetNode().FindInChildren<ScrollView>(),
                 "balloon race track");
}

/// The worst of `longest`, each a longest frame and what it was of, with its median.
void PrintWorst(std::vector<std::pair<double, std::string>> longest, const char* what) {
  constexpr std::size_t kNamed = 5;
  if (longest.empty()) return;
  std::ranges::sort(longest);
  std::string worst;
  for (std::size_t i = 0; i < std::min(kNamed, longest.size()); ++i) {
    const auto& [ms, name] = longest[longest.size() - 1 - i];
    worst += (i > 0 ? ", " : "") + name + " " + std::to_string(static_cast<int>(ms + 0.5)) + " ms";
  }
  std::printf("longest frame of %s: median %.0f ms, worst %.0f ms (aim: 50 ms); worst: %s\n", what,
              longest[longest.size() / 2].first, longest.back().first, worst.c_str());
}

/// Every popup's first opening from the moment it is made, and every screen's, from the moment the
/// gallery leaves the one before it, fades included. The start is a figure of its own.
void Popups(Driver& game) {
  FrameMeter meter(game);
  std::vector<std::pair<double, std::string>> popups, screens;
  std::string opened;
  WalkGallery(
      game,
      [&](const std::string& name, Node&) {
        const std::vector<double> frames = std::exchange(meter.whole, {});
        if (name == opened) {
          popups.emplace_back(Percentile(frames, 1), name);
        } else if (name != "Loading" && !name.starts_with("Popup") && !name.starts_with("sheet_")) {
          screens.emplace_back(Percentile(frames, 1), name);
        }
      },
      [&](const std::string& name) {
        meter.whole.clear();
        opened = name;
        meter.since = Clock::now();
      });
  PrintWorst(popups, "a popup's first opening, from its making, its fade included");
  PrintWorst(screens, "a screen's first opening in the gallery, the fades included");
}

/// Each frame of one popup's first opening from the home screen, for finding where its time goes;
/// with a `folder`, the pictures of its first frames as the window showed them.
void OnePopup(Driver& game, const std::string& name, const std::string& folder) {
  game.Execute("pref highest_level 41");
  FrameMeter meter(game);
  game.Execute("until loaded");
  CloseGreetings(game);
  game.Wait(kSettleSeconds);
  int frame = 0;
  meter.onFrame = [&](double whole) {
    const RenderCounters& counters = Window::Counters();
    if (frame < kPrintedFrames) {
      std::printf(
          "frame %d: %.1f ms, listed %.1f, own %.2f ms; %d batches, %d missing, %d made so far\n",
          frame, whole, meter.lastListed, meter.own.back(), counters.batches, counters.missing,
          counters.rasterised);
    }
    if (!folder.empty() && frame < kSavedFrames) {
      meter.SavePng(folder + "/" + name + "-" + std::to_string(frame) + ".png");
    }
    ++frame;
  };
  meter.Clear();
  meter.since = Clock::now();
  BasePopup& popup = PopupManager::Instance().CheckInstancePopupPrebab(name);
  const double made = MillisecondsSince(*meter.since);
  Guarded([&] { popup.ShowSample(); });
  std::printf("made in %.1f ms, shown in %.1f ms more\n", made,
              MillisecondsSince(*meter.since) - made);
  game.Wait(kSettleSeconds);
  std::printf("%s: longest frame %.1f ms of %zu\n", name.c_str(), Percentile(meter.whole, 1),
              meter.whole.size());
}

void PassScroll(Driver& game) {
  game.Execute(
      R"(pref goden_pass_data {"isStarted":true,"ProcessCurrentPass":4,"EndTime":"2099-01-01T00:00:00"})");
  game.Execute("pref highest_level 45");
  game.Execute("until loaded");
  CloseGreetings(game);
  Manager::Add(GoldenPassController::kSceneName);
  game.Execute("until screen GoldenPass");
  game.Wait(kSettleSeconds);
  ScrollView* list = nullptr;
  for (ScrollView* each : Stage::Root().FindAll<ScrollView>()) {
    if (each->Content().name == "content" && each->IsActive()) list = each;
  }
  if (!list) {
    std::fputs("the golden pass screen has no list\n", stderr);
    return;
  }
  ScrollEndToEnd(game, *list, "golden pass list");
}

/// The resident kilobytes of one field of the process's memory summary, such as "Anonymous".
std::size_t ResidentKilobytes(const std::string& field) {
  std::ifstream summary("/proc/self/smaps_rollup");
  for (std::string line; std::getline(summary, line);) {
    if (line.starts_with(field + ":"))
      return std::strtoull(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return 0;
}

/// Resident memory, and what of it the allocator hands out and keeps free, the sprite cache's pages
/// take and mapped files (code, mostly) hold, so that a growth shows where it lies.
std::size_t ShowMemory(const std::string& when) {
  const struct mallinfo2 heap = mallinfo2();
  const std::size_t resident = ResidentMemory();
  const std::size_t files = resident - std::min(resident, ResidentKilobytes("Anonymous") << 10);
  const RenderCounters counters = Window::Counters();
  std::printf(
      "  %s: resident %zu MB, of which files %zu MB, the heap %zu MB (and %zu MB free in it), the "
      "textures %zu MB (backdrops %zu MB; pictures take %zu MB of all pages)\n",
      when.c_str(), resident >> 20, files >> 20, (heap.uordblks + heap.hblkhd) >> 20,
      heap.fordblks >> 20, counters.textureBytes >> 20, counters.backdropBytes >> 20,
      counters.takenBytes >> 20);
  std::fflush(stdout);
  return resident;
}

/// Every tab of the home screen, then every screen, popup and sheet, as the gallery shows them.
void VisitEveryScreen(Driver& game) {
  game.UntilLoaded();
  for (const ButtonType tab : {ButtonType::Building, ButtonType::Collection, ButtonType::Quest,
                               ButtonType::Rank, ButtonType::Play}) {
    if (Screens::Main()->name != "Home") Manager::Load("Home");
    game.UntilLoaded();
    ButtonHomeSystem::SwitchTo(tab);
    game.Wait(kSettleSeconds);
  }
  WalkGallery(game, [](const std::string&, Node&) {});
  Manager::Load("Home");
  game.UntilLoaded();
}

void Memory(Driver& game) {
  constexpr int kPlayed = 100, kLongPlayed = 500, kShownEvery = 100;
  FrameMeter meter(game);
  meter.stride = 30;
  AutoPlayer player(game);
  std::size_t visited = 0, longPlayed = 0;
  for (int levels = kShownEvery; levels <= kLongPlayed; levels += kShownEvery) {
    player.PlayTo(levels + 1);
    longPlayed = ShowMemory("after " + std::to_string(levels) + " levels");
    if (levels != kPlayed) continue;
    VisitEveryScreen(game);
    visited = ShowMemory("then after a visit to every screen and popup");
  }
  std::printf(
      "resident after %d levels and a visit to every screen: %zu MB; after %d levels: %zu MB, "
      "%+.1f%% (aim: 250 MB, flat within 5%%)\n",
      kPlayed, visited >> 20, kLongPlayed, longPlayed >> 20,
      100.0 * (static_cast<double>(longPlayed) / visited - 1));
}

void DriverSpeed(Driver& game) {
  const auto start = Clock::now();
  AutoPlayer(game).PlayTo(30);
  std::printf("driver: %.0f times real time (aim: 100)\n",
              Time::RealNow() * 1000 / MillisecondsSince(start));
}

}  // namespace
}  // namespace roost

int main(int argc, char** argv) {
  using namespace roost;
  // In a real window SDL would turn an interrupt or a termination into a quit event, which no
  // measurement reads: left to the system, either ends the run at once.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const std::map<std::string, void (*)(Driver&)> figures = {
      {"screens", ScreenChanges}, {"idle", Idle},      {"board", Board},
      {"popups", Popups},         {"memory", Memory},  {"driver", DriverSpeed},
      {"pass", PassScroll},       {"skyward", Skyward}};
  if (argc == 2 && std::string_view(argv[1]) == "start") {
    Start();
    return EXIT_SUCCESS;
  }
  if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "popup") {
    Driver game;
    OnePopup(game, argv[2], argc == 4 ? argv[3] : "");
    return EXIT_SUCCESS;
  }
  const bool idleAt = argc == 3 && std::string_view(argv[1]) == "idle";
  if (idleAt) idleLevel = std::atoi(argv[2]);
  if ((argc != 2 && !idleAt) || !figures.contains(argv[1]) || idleLevel < 1) {
    std::fputs(
        "usage: roost-measure start|screens|idle [LEVEL]|board|popups|memory|driver|pass|skyward, "
        "or popup NAME [FOLDER]\n",
        stderr);
    return EXIT_FAILURE;
  }
  Driver game;
  figures.at(argv[1])(game);
}
