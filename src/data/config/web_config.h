#pragma once

#include <string>

#include "platform/core/json_record.h"

namespace roost {

/// The addresses in config/web.json. They ship empty, and whatever needs an empty one does nothing.
struct WebConfig {
  /// Throws `FatalError` when the file won't load.
  static WebConfig& Instance();

  /// Any server whose answers carry a date header.
  std::string timeServer;
  /// The spreadsheet service, without a path, and the document and tab there that hold the texts.
  std::string sheetServer;
  std::string docID;
  int sheetID = 0;
  /// The pages that the settings open in the browser.
  std::string storePage;
  std::string privacyPage;
  std::string FacebookURL;
  std::string DiscordURL;
  std::string InstagramURL;

  JSON_MEMBERS(timeServer, sheetServer, docID, sheetID, storePage, privacyPage, FacebookURL,
               DiscordURL, InstagramURL)
};

}  // namespace roost
