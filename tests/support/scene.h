#pragma once

#include <cmath>
#include <string>

#include "platform/core/content.h"
#include "platform/engine.h"
#include "platform/layout/template.h"
#include "platform/scene/stage.h"
#include "support/temp_folder.h"

namespace roost {

/// Runs frames of 1/60 s.
inline void RunFor(double seconds) {
  for (auto frames = std::lround(seconds * 60); frames > 0; --frames) Engine::RunFrame(1.0 / 60);
}

/// Adds a content file for the length of the test.
inline void WriteContent(const std::string& path, const std::string& text) {
  static const TempFolder overlay;
  Content::SetOverlay(overlay.Path());
  overlay.Write(path, text);
}

/// Puts the layout `xml` on the stage.
inline Node& BuildLayout(const std::string& xml) {
  static int count = 0;
  const std::string name = "test" + std::to_string(++count);
  WriteContent("layouts/" + name + ".xml", xml);
  return Template(name).Instantiate(Stage::Persistent());
}

}  // namespace roost
