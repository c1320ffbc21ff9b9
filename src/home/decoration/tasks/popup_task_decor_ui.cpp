/*
 * Places the task list once, on its first activation, reading the chapter record to choose the
 * pivot before the scroll is sent to the top.
 */
#include "home/decoration/tasks/popup_task_decor_ui.h"

#include "home/decoration/chapters/chapter_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/scroll_view.h"

namespace roost {
namespace {

constexpr int kRowsInView = 3;
constexpr Vec2 kTop{0.5, 1};

}  // namespace

ROOST_COMPONENT(PopupTaskDecorUI);

void PopupTaskDecorUI::Bind(Binder& bind) { bind.Field("scroll", _scroll); }

void PopupTaskDecorUI::OnFirstActive() {
  const int done = ChapterManager::userDataGameChapter.progressBuilding;
  // With 10 tasks the pivot changes from 7 done onwards.
  if (done >= ChapterManager::CurrentChapter().TaskCount() - kRowsInView) GetNode().pivot = kTop;
  _scroll->ScrollToTop();
}

}  // namespace roost
