/*
 * Puts one chapter's building under a parent node and shows the chapter's name. The index arrives
 * as the screen's data, is clamped to the table, and later names the sound effect to unload.
 */
#include "home/decoration/areas/building_controller.h"

#include "data/language/game_language.h"
#include "framework/global_setting.h"
#include "home/decoration/buildings/building_manger.h"
#include "home/decoration/chapters/building_data.h"
#include "home/decoration/chapters/chapter_data.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(BuildingController);

void BuildingController::Bind(Binder& bind) {
  bind.Field("transParent", _transParent);
  bind.Field("areaNameTxt", _areaNameTxt);
}

void BuildingController::OnActive(const std::any& data) {
  const ChapterDataSO& table = ChapterDataSO::Instance();
  if (const int* index = std::any_cast<int>(&data)) _index = table.Clamp(*index);
  // Set before the building is created, because BuildingChapter and ItemBuilding read it at their
  // start to tell this view from the home screen.
  BuildingManger::isShow = true;
  BuildingData::Instance().GetBuilding(_index).Instantiate(*_transParent);
  _areaNameTxt->SetText(GameLanguage::Get(table.Row(_index).chapterName));
  HideShield();
}

void BuildingController::OnHidden() {
  GlobalSetting::GetSFX(Format("BuildingChapter{0}", _index)).Unload();
}

void BuildingController::OnDestroy() { BuildingManger::isShow = false; }

}  // namespace roost
