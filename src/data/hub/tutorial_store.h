/*
 * Keeps the one tutorial record in memory and gives its flags setters that go through `Mark`,
 * which changes the flag and stores the record whole. Readers look at the fields of
 * `UserTutorialData` directly. Setters belong after `LoadDataTutorial`: until then the record
 * holds defaults, and a save would put those in place of the stored flags.
 */
#pragma once

#include "data/hub/user_tutorial_data.h"

namespace roost {

/// The part of `DataManager` that keeps the tutorial record. Each setter saves it.
class TutorialStore {
 public:
  // The member hides the type of the same name inside this class, which is why the type is written
  // with `roost::`.
  static inline roost::UserTutorialData UserTutorialData;

  // Needed after a direct change to a field; the setters already call it.
  static void SaveDataTutorial();
  /// Stores a new record when there is none.
  static void LoadDataTutorial();

  static void SetTutAttentionFiveBird() { Mark(UserTutorialData.isAttentionFiveBird); }
  static void SetTutAttentionSixBird() { Mark(UserTutorialData.isAttentionSixBird); }
  static void SetTutAttentionHome() { Mark(UserTutorialData.isHome); }
  static void SetTutBuilding1() { Mark(UserTutorialData.isBuilding1); }
  static void SetTutBuilding2() { Mark(UserTutorialData.isBuilding2); }
  static void SetTutBuilding3() { Mark(UserTutorialData.isBuilding3); }
  static void SetTutBuilding4() { Mark(UserTutorialData.isBuilding4); }
  static void SetTutBuilding5() { Mark(UserTutorialData.isBuilding5); }
  static void SetNotiMyBird() { Mark(UserTutorialData.isShowNotiMyBird); }
  static void SetNotiTaskBuilding() { Mark(UserTutorialData.isShowNotiTaskBuilding); }
  static void SetTutAttenUnlockNewBird() { Mark(UserTutorialData.isShowTutUnlockNewBird); }
  static void SetTutProfileBird() { Mark(UserTutorialData.isShowtutProfileBird); }
  static void SetTutContinueGamePlay() { Mark(UserTutorialData.isSHowTutContinueGamePlay); }
  // Passes false because `isShowTutUnique` starts true and is cleared once its tutorial is done.
  static void SetTutShowUniqueMyBird() { Mark(UserTutorialData.isShowTutUnique, false); }
  static void SetTutHowToPlay() { Mark(UserTutorialData.isShowTutHowTo); }
  static void SetTutSS() { Mark(UserTutorialData.isShowTutSuperStreack); }
  static void SetTutIntroduceSS() { Mark(UserTutorialData.isShowTutIntroduceSS); }
  static void SetTutMoveLimit() { Mark(UserTutorialData.isShowTutMoveLimit); }
  static void SetTutTimeLimit() { Mark(UserTutorialData.isShowTutTimeLimit); }
  static void SetTutHiddenBird() { Mark(UserTutorialData.isShowTutHiddenBird); }
  static void SetTutBirdConnect() { Mark(UserTutorialData.isShowTutBirdConnect); }
  static void SetTutPairsOfCard() { Mark(UserTutorialData.isShowTutPairsOfCard); }
  static void SetTutTripleMatch() { Mark(UserTutorialData.isShowTutTripleMatch); }
  // The names part here: the flag to test afterwards is `isUnlockBirdRace`.
  static void SetTutUnlockBird() { Mark(UserTutorialData.isUnlockBirdRace); }
  static void SetTutUnlockSkyWard() { Mark(UserTutorialData.isUnlockSkyWard); }
  static void SetTutUnlockGoldenPass() { Mark(UserTutorialData.isUnlockGoldenPass); }
  static void SetUnlockRulerBreaker() { Mark(UserTutorialData.isUnlockRulerBreaker); }
  static void SetUnlockFullBranch() { Mark(UserTutorialData.isUnlockFullBranch); }
  static void SetUnlockUndo() { Mark(UserTutorialData.isUnlockUndo); }
  static void SetSurveyPlayer() { Mark(UserTutorialData.isShowTutSurvey); }

 private:
  // The flag must be a field of `UserTutorialData`, since that record is what gets saved. The
  // default value suits flags that start false.
  static void Mark(bool& flag, bool value = true);
};

}  // namespace roost
