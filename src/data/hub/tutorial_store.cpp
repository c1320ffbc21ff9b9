/*
 * Loads and stores the tutorial record; `Mark` changes one flag through a reference, then writes
 * the whole record, even if the flag was already set.
 */
#include "data/hub/tutorial_store.h"

#include "data/config/const.h"
#include "platform/storage/stored_record.h"

namespace roost {

void TutorialStore::SaveDataTutorial() { SaveRecord(Const::KEY_SAVE_TUTORIAL, UserTutorialData); }

void TutorialStore::LoadDataTutorial() {
  UserTutorialData = LoadOrCreateRecord<roost::UserTutorialData>(Const::KEY_SAVE_TUTORIAL);
}

void TutorialStore::Mark(bool& flag, bool value) {
  flag = value;
  SaveDataTutorial();
}

}  // namespace roost
