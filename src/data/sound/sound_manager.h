#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

namespace roost {

/// The one player of music, effects and voices, which lives for the whole run. Each clip gets a
/// source of its own when first played. An empty clip is ignored, and so is any effect or voice
/// asked for before the player is first active.
class SoundManager : public Component {
 public:
  /// Made from the layout "SoundManager" when there is none.
  static SoundManager& Instance();
  static bool Exist();
  /// Makes the player on a later frame, unless there is one by then.
  static void LoadAsysn();

  void TurnOnMusic(AudioGroup group);
  void TurnOnSound(AudioGroup group);
  void TurnOff(AudioGroup group);
  void MusicHandle(bool on);
  void SoundHandle(bool on);
  void VibrateHandle(bool on);

  /// Starts the clip afresh, so that it never overlaps itself.
  void PlaySfxRewind(SoundClip clip);
  /// Leaves the clip alone while it is playing.
  void PlaySfxNoRewind(SoundClip clip);
  /// Lets copies overlap.
  void PlaySfxOverride(SoundClip clip);
  // The same, by the name of an effect.
  void PlaySfxRewind(std::string_view name);
  void PlaySfxNoRewind(std::string_view name);
  void PlaySfxOverride(std::string_view name);

  /// Loops the clip until its latest requester stops it.
  void PlaySfxLoop(SoundClip clip, int requesterId);
  bool StopLoopSound(SoundClip clip, int requesterId);
  void PlayVoiceRewind(SoundClip clip);

  void PlayUIButtonClick() { PlaySfxNoRewind(clickSound); }
  void HandlePressButton() { PlayUIButtonClick(); }
  void PlayUIButtonFail() { PlaySfxRewind(failClickSound); }
  void HandlePopupOpen() { PlaySfxOverride(popupOpenSfx); }
  void HandlePopupClose() { PlaySfxOverride(popupCloseSfx); }

  void SpawnCoin() { PlaySfxNoRewind("Spawn Coin"); }
  void TouchFail() { PlaySfxNoRewind("TouchFail"); }
  void BannerIn() { PlaySfxNoRewind("Banner_in"); }
  void BannerOut() { PlaySfxNoRewind("Banner_out"); }
  void LuckySpin() { PlaySfxRewind("Lucky Spin"); }
  void CompleteBuilding() { PlaySfxRewind("Completebuilding"); }
  void CollectGift() { PlaySfxRewind("CollectGift"); }
  void PlayBonusBranch() { PlaySfxRewind("Bonus Branch"); }

  /// The first home track, once.
  void PlayHomeMusic();
  /// The first game track, looping.
  void PlayGameMusic();
  /// Plays the game tracks in turn from this one: a random one for -1, the first for an unknown.
  void PlayGameMusicInList(int id);

  /// Vibrates if the player's switch is on.
  void PlayVibrate(int milliseconds);

  SoundClip clickSound;
  SoundClip failClickSound;
  SoundClip popupOpenSfx;
  SoundClip popupCloseSfx;
  std::vector<SoundClip> gameMusics;
  std::vector<SoundClip> homeMusics;

 private:
  struct LoopSoundRequest {
    explicit LoopSoundRequest(SoundClip clip) : source(AudioGroup::Effects, clip, true) {}

    AudioSource source;
    int requester = 0;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  bool CanPlay(SoundClip clip) const { return _ready && clip; }
  AudioSource& EffectSource(SoundClip clip);
  void PlayMusic(SoundClip track, bool loop);
  Steps AutoNextSong(int id, float delay);

  AudioSource _music{AudioGroup::Music};
  std::map<SoundClip, AudioSource> _playingSound;
  std::map<SoundClip, AudioSource> _voiceSound;
  std::map<SoundClip, LoopSoundRequest> _loopSound;
  StepsHandle _autoTask;
  bool _ready = false;
};

}  // namespace roost
