#pragma once

#include "framework/popups/singleton_popup.h"
#include "level/tutorial/explainer_popup.h"

namespace roost {

/// Explains how levels earn the stars that decorate an area.
class PopupTutGameLoop : public SingletonPopup<PopupTutGameLoop, ExplainerPopup> {};

/// Explains how levels earn the shards that unlock skins.
class PopupTutCollectShard : public SingletonPopup<PopupTutCollectShard, ExplainerPopup> {};

/// Explains how to use the hint.
class PopupTutBoosterRuleBreaker
    : public SingletonPopup<PopupTutBoosterRuleBreaker, ExplainerPopup> {};

}  // namespace roost
