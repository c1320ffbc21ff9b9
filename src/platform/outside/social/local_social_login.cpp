/*
 * Shows the login sheet and hands back one result, a trimmed name or an empty string for a cancel;
 * both go through `Answer`, which closes the sheet.
 */
#include "platform/outside/social/local_social_login.h"

#include "platform/core/parse.h"
#include "platform/layout/binder.h"
#include "platform/layout/template.h"
#include "platform/scene/stage.h"
#include "platform/ui/text_input.h"

namespace roost {

ROOST_COMPONENT(LocalSocialLogin);

void LocalSocialLogin::Open(std::function<void(const std::string&)> onAnswered) {
  auto& sheet =
      Template("outside/local_social_login").Instantiate<LocalSocialLogin>(Stage::Persistent());
  sheet._onAnswered = std::move(onAnswered);
}

void LocalSocialLogin::Bind(Binder& bind) {
  bind.Field("name", _name);
  bind.Handler("LogIn", &LocalSocialLogin::LogIn);
  bind.Handler("Cancel", &LocalSocialLogin::Cancel);
}

void LocalSocialLogin::LogIn() {
  const std::string name(Trim(_name->Text()));
  // An empty name would read as a cancel, so the sheet stays open instead.
  if (!name.empty()) Answer(name);
}

void LocalSocialLogin::Answer(const std::string& name) {
  GetNode().Destroy();
  // The callback is given up before it runs, so a second answer has none left to call.
  Call(std::exchange(_onAnswered, {}), name);
}

}  // namespace roost
