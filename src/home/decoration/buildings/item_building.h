#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace roost {

class AnimBase;
class BuildingResident;
class Particles;

/// Says which chapter a building stands for.
struct DataBuilding {
  int indexChapter = 0;
  /// Of its stage in the saved record.
  std::string key;
  /// What the names of its stage sounds begin with.
  std::string Name;
};

/// A chapter's building: a rig whose clip n builds the thing that task n names. At home it shows
/// the stage reached; in the area view it shows itself finished. This kind stands still between
/// stages, and has its one idle clip between the last stage and the final clip.
class ItemBuilding : public Component {
 public:
  void Init(DataBuilding data) { _data = std::move(data); }

  /// Plays the stage of the task with index `level`, and then whatever follows it.
  void ShowInfor(int level);
  /// Plays the finished building's flourish and its theme, then runs `callBack`.
  void PlayFinal(Action callBack);

 protected:
  void Bind(Binder& bind) override;

  /// Catches up, fast and in silence, with the stage that the record holds.
  virtual void ShowAtHome();
  virtual Picture ViewBackground() const { return _bgSprite; }
  /// The clip to loop after clip `value`, or `kNoClip`.
  virtual int IdleAfter(int value) const;
  /// Plays clip `value` once at speed `time`; with `isVfx`, with its sound and effects.
  virtual void SetAnim(int value, float time, bool isVfx, Action callBack);

  int Stage() const;
  static void SetHomeBackground(Picture picture);

  static constexpr int kNoClip = -1;

  Picture _bgSprite;
  int _numberFinal = 0;

 private:
  void OnFirstActive() override;
  void DisplayVfx();
  void DisplayFinalVfx();
  void PlayThemeSound() const;
  void ShowResidents(int stage);
  void FinishStage();

  DataBuilding _data;
  Ref<AnimBase> _animBase;
  std::vector<Ref<Particles>> _effectObj;
  Ref<Particles> _finalObj;
  std::vector<Ref<BuildingResident>> _residents;
  /// The stage after which the idle follows.
  int _numberIlde = 0;
  int _indexSound = 0;
  /// Looped after the final clip.
  int _finalIdle = 0;
};

}  // namespace roost
