/*
 * Loads placeholder native ads and logs what is done with them. The loader answers with a shared
 * ad that has its own copy of the unit id, so the ad can outlive its loader.
 */
#include "platform/outside/ads/native_ad.h"

#include "platform/outside/service_log.h"
#include "platform/scene/node.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr const char* kPlaceholderIcon = "outside/television";
constexpr const char* kPlaceholderHeadline = "txt_placeholder_ad";
constexpr const char* kPlaceholderBody = "txt_placeholder_native_body";

// `NativeAd` and its loader don't derive from `Ad`, so this adds the format and unit to their
// records.
void Record(std::string_view call, const std::string& unitId, Json::Object args = {}) {
  args.insert(args.begin(), {{"format", "Native"}, {"unit", unitId}});
  ServiceLog::Record(Service::DirectAds, call, std::move(args));
}

}  // namespace

NativeAd::NativeAd(std::string unitId, Picture icon, std::string headline, std::string body)
    : _unitId(std::move(unitId)),
      _icon(icon),
      _headline(std::move(headline)),
      _body(std::move(body)) {}

// Runs when the last shared holder lets go, so a listener that keeps no pointer gives the ad up at
// once.
NativeAd::~NativeAd() { Record("Destroy", _unitId); }

bool NativeAd::Register(std::string_view part, const Node& view) const {
  Record("Register", _unitId, {{"part", part}, {"view", view.name}});
  return true;
}

void NativeAdLoader::LoadAd() {
  Record("Load", _unitId);
  Outside::Answer(Service::DirectAds, [self = Ref<NativeAdLoader>(this)](bool succeeded) {
    // The loader may be destroyed before the answer comes; then neither notice is raised.
    if (!self) return;
    if (!succeeded) return self->failedToLoad("No fill");
    self->nativeAdLoaded(std::make_shared<NativeAd>(self->_unitId, Picture::Load(kPlaceholderIcon),
                                                    Label::Translate(kPlaceholderHeadline),
                                                    Label::Translate(kPlaceholderBody)));
  });
}

}  // namespace roost
