#pragma once

#include <map>
#include <string>

#include "platform/core/xml.h"

namespace roost {

using Variables = std::map<std::string, std::string, std::less<>>;

/// `text` with each `$name` and `${name}` replaced by the variable, each `$(a + 2 * b)` by its
/// result and each `$$` by a dollar sign. A mistake is blamed on `element`.
std::string Substitute(std::string_view text, const Variables& variables,
                       const XmlElement& element);

}  // namespace roost
