#pragma once

#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

/// Loads the layouts in content/layouts/screens/. A loaded screen is its root node, which bears the
/// screen's name. Every request takes effect at the start of a later frame.
namespace roost::Screens {

/// Replaces every loaded screen.
void Load(std::string_view name);
/// Stacks a screen above the others.
void Add(std::string_view name);
void Unload(Node& screen);

/// Works out what the screen `name` will draw when it arrives, running none of its code, so that
/// its pictures can be made while the old screen fades out.
void Foresee(std::string_view name);
/// What has been foreseen since the last call, for the window to make ready.
DrawList TakeForeseen();

bool Exists(std::string_view name);
/// Whether a request is still to take effect.
bool IsLoading();

/// The lowest screen, or null.
Node* Main();
/// The loaded screens, lowest first.
std::vector<Node*> All();

/// Raised when a load has destroyed the old screens, before anything of the new one runs.
Event<>& OnUnloaded();
/// Raised with the screen and whether it was stacked, between its `OnCreate` and `OnFirstActive`.
Event<Node&, bool>& OnLoaded();

/// The engine's step.
void RunRequests();

}  // namespace roost::Screens
