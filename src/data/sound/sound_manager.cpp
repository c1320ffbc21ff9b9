/*
 * Plays effects, voices and music through sources it keeps, and mutes whole groups by volume. The
 * first player created claims the shared reference that Instance, Exist and LoadAsysn consult, and
 * a later one destroys itself. Effects and voices must pass CanPlay, which opens at first
 * activation, when the group volumes are also set from SettingData. Music has a single source, and
 * starting a track cancels any pending move to the next one.
 */
#include "data/sound/sound_manager.h"

#include "data/sound/setting_data.h"
#include "data/sound/vibration_manager.h"
#include "framework/global_setting.h"
#include "framework/helpers/tools.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/storage/stored_value.h"

namespace roost {
namespace {

constexpr char kLayout[] = "SoundManager";
constexpr float kMusicDecibels = 10;
constexpr float kSoundDecibels = -10.65f;
constexpr float kVoiceOverDecibels = 2;
constexpr float kPauseBetweenTracks = 0.3f;
constexpr int kRandomTrack = -1;

constexpr StoredInt kFirstTimeOpen{"FIRST_TIME_OPEN"};

Ref<SoundManager> instance;

void StoreVolumesOnFirstRun() {
  // Later runs return here, so volumes stored since the first run are not overwritten.
  if (kFirstTimeOpen.Get() != 0) return;
  kFirstTimeOpen.Set(1);
  Prefs::SetFloat("MUSIC_VALUE", kMusicDecibels);
  Prefs::SetFloat("SOUND_VALUE", kSoundDecibels);
  Prefs::SetFloat("VOICE_OVER_VALUE", kVoiceOverDecibels);
}

}  // namespace

ROOST_COMPONENT(SoundManager);

SoundManager& SoundManager::Instance() {
  if (instance) return *instance;
  // The shared reference is set by OnCreate, not here.
  return Template(kLayout).Instantiate<SoundManager>(Stage::Persistent());
}

bool SoundManager::Exist() { return static_cast<bool>(instance); }

void SoundManager::LoadAsysn() {
  if (instance) return;
  Velmar::Tools::LoadResourceAsyn(kLayout, [](const std::optional<Template>& layout) {
    // Checks again because Instance may have made the player while the layout was loading.
    if (layout && !instance) layout->Instantiate(Stage::Persistent());
  });
}

void SoundManager::Bind(Binder& bind) {
  bind.Field("clickSound", clickSound);
  bind.Field("failClickSound", failClickSound);
  bind.Field("popupOpenSfx", popupOpenSfx);
  bind.Field("popupCloseSfx", popupCloseSfx);
  bind.Field("gameMusics", gameMusics);
  bind.Field("homeMusics", homeMusics);
  // The play methods read index 0 with at(), which throws on an empty list.
  if (gameMusics.empty() || homeMusics.empty()) bind.Fail("each music list needs a track");
}

void SoundManager::OnCreate() {
  if (instance) {
    GetNode().Destroy();
  } else {
    instance = this;
  }
}

void SoundManager::OnFirstActive() {
  _ready = true;
  StoreVolumesOnFirstRun();
  MusicHandle(SettingData::Instance().MUSIC());
  SoundHandle(SettingData::Instance().SOUND());
}

void SoundManager::TurnOnMusic(AudioGroup group) { Audio::SetVolume(group, kMusicDecibels); }

void SoundManager::TurnOnSound(AudioGroup group) { Audio::SetVolume(group, kSoundDecibels); }

void SoundManager::TurnOff(AudioGroup group) { Audio::SetVolume(group, Audio::kSilentDecibels); }

void SoundManager::MusicHandle(bool on) {
  // Only the group's volume changes. No source or pending step is stopped, so the game tracks keep
  // advancing while music is off.
  on ? TurnOnMusic(AudioGroup::Music) : TurnOff(AudioGroup::Music);
}

void SoundManager::SoundHandle(bool on) {
  on ? TurnOnSound(AudioGroup::Effects) : TurnOff(AudioGroup::Effects);
}

void SoundManager::VibrateHandle(bool on) {
  // Switching on gives one vibration at once; the setting itself is neither read nor stored here.
  if (on) VibrationManager::Vibrate();
}

void SoundManager::PlayVibrate(int milliseconds) {
  if (SettingData::Instance().VIBRATE()) VibrationManager::Vibrate(milliseconds);
}

AudioSource& SoundManager::EffectSource(SoundClip clip) {
  // Builds a source only for a clip not yet in the map. References into a std::map survive later
  // insertions, so the result stays valid as clips are added.
  return _playingSound.try_emplace(clip, AudioGroup::Effects, clip).first->second;
}

void SoundManager::PlaySfxRewind(SoundClip clip) {
  if (CanPlay(clip)) EffectSource(clip).Play();
}

void SoundManager::PlaySfxNoRewind(SoundClip clip) {
  if (CanPlay(clip) && !EffectSource(clip).IsPlaying()) EffectSource(clip).Play();
}

void SoundManager::PlaySfxOverride(SoundClip clip) {
  if (CanPlay(clip)) EffectSource(clip).PlayOneShot();
}

void SoundManager::PlaySfxRewind(std::string_view name) {
  PlaySfxRewind(GlobalSetting::GetSFX(name));
}

void SoundManager::PlaySfxNoRewind(std::string_view name) {
  PlaySfxNoRewind(GlobalSetting::GetSFX(name));
}

void SoundManager::PlaySfxOverride(std::string_view name) {
  PlaySfxOverride(GlobalSetting::GetSFX(name));
}

void SoundManager::PlaySfxLoop(SoundClip clip, int requesterId) {
  if (!CanPlay(clip)) return;
  LoopSoundRequest& request = _loopSound.try_emplace(clip, clip).first->second;
  // The newest requester takes over without restarting the loop. If 7 starts a clip and 9 then
  // asks for it, a stop from 7 returns false and only 9 can end it.
  request.requester = requesterId;
  if (!request.source.IsPlaying()) request.source.Play();
}

bool SoundManager::StopLoopSound(SoundClip clip, int requesterId) {
  const auto found = _loopSound.find(clip);
  if (found == _loopSound.end() || found->second.requester != requesterId) return false;
  // The entry stays in the map, so the next PlaySfxLoop reuses the source.
  found->second.source.Stop();
  return true;
}

void SoundManager::PlayVoiceRewind(SoundClip clip) {
  // Voices have a map of their own, so a clip also used as an effect gets a separate source in the
  // voice group.
  if (CanPlay(clip)) _voiceSound.try_emplace(clip, AudioGroup::Voice, clip).first->second.Play();
}

void SoundManager::PlayHomeMusic() { PlayMusic(homeMusics.at(0), false); }

void SoundManager::PlayGameMusic() { PlayMusic(gameMusics.at(0), true); }

void SoundManager::PlayGameMusicInList(int id) {
  const int count = static_cast<int>(gameMusics.size());
  if (id == kRandomTrack) id = Random::Range(0, count);
  // This also closes the circle: with 3 tracks, track 2 asks for 3 next, which becomes 0. The
  // random case has to be handled before it, or -1 would become 0 as well.
  if (id < 0 || id >= count) id = 0;
  const SoundClip track = gameMusics.at(id);
  PlayMusic(track, false);
  // Must follow PlayMusic, which would otherwise cancel the new wait. A track of 30 seconds is
  // followed by the next after 30.3.
  _autoTask = Run(AutoNextSong(id + 1, track.Length() + kPauseBetweenTracks));
}

void SoundManager::PlayMusic(SoundClip track, bool loop) {
  // Without this, a wait left from the track list would later replace the music started here.
  _autoTask.Stop();
  _music.clip = track;
  _music.loop = loop;
  _music.Play();
}

Steps SoundManager::AutoNextSong(int id, float delay) {
  co_await Seconds(delay);
  // PlayMusic stops the handle of these very steps, so this call has to stay last.
  PlayGameMusicInList(id);
}

}  // namespace roost
