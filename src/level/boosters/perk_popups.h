#pragma once

#include "framework/popups/singleton_popup.h"
#include "level/tutorial/explainer_popup.h"

namespace roost {

/// Explains the perk of a spare perch for one bird.
class PopupIntroNest : public SingletonPopup<PopupIntroNest, ExplainerPopup> {};

/// Explains the perk of a spare perch for two birds.
class PopupIntroRestStation : public SingletonPopup<PopupIntroRestStation, ExplainerPopup> {};

/// Explains the perk of birds that land on any colour.
class PopupIntroSuperMove : public SingletonPopup<PopupIntroSuperMove, ExplainerPopup> {};

}  // namespace roost
