/*
 * Holds one flag for each tutorial or introduction and lists them for JSON. `TutorialStore` keeps
 * the shared copy, changes it through its setters and stores it whole. The initial values here are
 * also a new player's record, because the store loads it without giving other defaults.
 */
#pragma once

#include "platform/core/json_record.h"

namespace roost {

/// Which tutorials have been shown and which features introduced.
struct UserTutorialData {
  // False means still to come. The setter in `TutorialStore` turns the flag true, and no setter
  // there turns it back.
  bool isAttentionFiveBird = false;
  bool isAttentionSixBird = false;
  bool isHome = false;
  bool isBuilding1 = false;
  bool isBuilding2 = false;
  bool isBuilding3 = false;
  bool isBuilding4 = false;
  bool isBuilding5 = false;
  bool isShowNotiMyBird = false;
  bool isShowNotiTaskBuilding = false;
  bool isShowTutUnlockNewBird = false;
  bool isShowtutProfileBird = false;
  bool isSHowTutContinueGamePlay = false;
  /// The other way round: true while that tutorial is still to come.
  bool isShowTutUnique = true;
  // From here on, false again means still to come.
  bool isShowTutHowTo = false;
  bool isShowTutSuperStreack = false;
  bool isShowTutIntroduceSS = false;
  bool isShowTutMoveLimit = false;
  bool isShowTutTimeLimit = false;
  bool isShowTutHiddenBird = false;
  bool isShowTutBirdConnect = false;
  bool isShowTutPairsOfCard = false;
  bool isShowTutTripleMatch = false;
  bool isUnlockBirdRace = false;
  bool isUnlockSkyWard = false;
  bool isUnlockGoldenPass = false;
  bool isUnlockRulerBreaker = false;
  bool isUnlockFullBranch = false;
  bool isUnlockUndo = false;
  bool isShowTutSurvey = false;

  // A new flag has to be named in this list as well as declared above, or it takes no part in
  // loading and saving.
  JSON_MEMBERS(isAttentionFiveBird, isAttentionSixBird, isHome, isBuilding1, isBuilding2,
               isBuilding3, isBuilding4, isBuilding5, isShowNotiMyBird, isShowNotiTaskBuilding,
               isShowTutUnlockNewBird, isShowtutProfileBird, isSHowTutContinueGamePlay,
               isShowTutUnique, isShowTutHowTo, isShowTutSuperStreack, isShowTutIntroduceSS,
               isShowTutMoveLimit, isShowTutTimeLimit, isShowTutHiddenBird, isShowTutBirdConnect,
               isShowTutPairsOfCard, isShowTutTripleMatch, isUnlockBirdRace, isUnlockSkyWard,
               isUnlockGoldenPass, isUnlockRulerBreaker, isUnlockFullBranch, isUnlockUndo,
               isShowTutSurvey)
};

}  // namespace roost
