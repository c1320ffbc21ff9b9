/*
 * Checks the one SoundManager: its volume switches, the ways of playing a clip, loops, track
 * lists, loading and vibration. Sounds are never heard but collected by Audio::TakePlayed, which
 * also empties the list, so each check sees only what was played since the last one.
 */
#include "data/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "data/sound/setting_data.h"
#include "platform/engine.h"
#include "platform/layout/template.h"
#include "platform/outside/service_log.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs whole frames of 0.05 seconds, so a time that is no multiple is rounded up.
void Pass(double seconds) {
  constexpr double kFrame = 0.05;
  for (; seconds > 0; seconds -= kFrame) Engine::RunFrame(kFrame);
}

SoundManager& ReadyPlayer() {
  SoundManager& player = SoundManager::Instance();
  // The player makes no sound until a frame has run, as the first test shows.
  Pass(0.05);
  return player;
}

TEST(SoundManager, FollowsTheStoredSwitchesOnceActive) {
  Prefs::SetInt("setting_music", 0);
  SoundManager::Instance().PlayUIButtonClick();
  EXPECT_THAT(Audio::TakePlayed(), IsEmpty());

  ReadyPlayer();
  // The stored 0 mutes music, while the effects switch, with nothing stored, is written as 1.
  EXPECT_EQ(Audio::Volume(AudioGroup::Music), -80);
  EXPECT_EQ(Audio::Volume(AudioGroup::Effects), -10.65f);
  EXPECT_EQ(Prefs::GetInt("setting_sound"), 1);
  EXPECT_EQ(Prefs::GetFloat("MUSIC_VALUE"), 10);
}

TEST(SoundManager, EachStyleTreatsAPlayingClipItsOwnWay) {
  SoundManager& player = ReadyPlayer();
  // All three clips are still playing on the second round; only the no-rewind style then leaves
  // its clip alone.
  for (int twice = 0; twice < 2; ++twice) {
    player.PlaySfxNoRewind("bling");
    player.PlaySfxRewind("POP");
    player.PlaySfxOverride("Popup");
  }
  EXPECT_THAT(Audio::TakePlayed(),
              ElementsAre("SFX/bling", "SFX/POP", "SFX/Popup", "SFX/POP", "SFX/Popup"));
  // By now "bling" has ended, so the same call plays it again.
  Pass(2);
  player.PlaySfxNoRewind("bling");
  EXPECT_THAT(Audio::TakePlayed(), ElementsAre("SFX/bling"));
}

TEST(SoundManager, OnlyTheLatestRequesterStopsALoop) {
  SoundManager& player = ReadyPlayer();
  player.PlaySfxLoop(player.clickSound, 1);
  // The second request starts no new sound but takes the loop over, so requester 1 can no longer
  // stop it.
  player.PlaySfxLoop(player.clickSound, 2);
  EXPECT_THAT(Audio::TakePlayed(), ElementsAre("SFX/Click"));
  EXPECT_FALSE(player.StopLoopSound(player.clickSound, 1));
  EXPECT_TRUE(player.StopLoopSound(player.clickSound, 2));
}

TEST(SoundManager, TheTrackListWrapsUntilOtherMusicStarts) {
  SoundManager& player = ReadyPlayer();
  player.gameMusics = {player.clickSound, player.failClickSound};
  // Seven lies beyond the two tracks, and the list begins with the first one.
  player.PlayGameMusicInList(7);
  Pass(1.2);
  player.PlayHomeMusic();
  // Two more seconds would bring further tracks if the list still ran behind the home music.
  Pass(2);
  EXPECT_THAT(Audio::TakePlayed(),
              ElementsAre("SFX/Click", "SFX/ClickFail", "SFX/Click", "Music/Home"));
}

TEST(SoundManager, LoadsInTheBackground) {
  SoundManager::LoadAsysn();
  EXPECT_FALSE(SoundManager::Exist());
  Pass(0.1);
  EXPECT_TRUE(SoundManager::Exist());
}

TEST(SoundManager, ASecondPlayerGivesWay) {
  SoundManager& first = ReadyPlayer();
  // The second player's node is destroyed before Instantiate's result is tested, so the Ref reads
  // as empty.
  const Ref<Node> second = &Template("SoundManager").Instantiate(Stage::Persistent());
  EXPECT_FALSE(second);
  EXPECT_EQ(&SoundManager::Instance(), &first);
}

TEST(SoundManager, VibratesOnlyWhileTheSwitchIsOn) {
  int vibrations = 0;
  // Counts every service call on record, so the total of 1 also shows that the second request did
  // nothing.
  ServiceLog::OnRecorded().Subscribe([&](const Json&) { ++vibrations; });
  ReadyPlayer().PlayVibrate(3);
  SettingData::Instance().SetVIBRATE(false);
  SoundManager::Instance().PlayVibrate(3);
  EXPECT_EQ(vibrations, 1);
}

}  // namespace
}  // namespace roost
