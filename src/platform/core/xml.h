#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/parse.h"

namespace roost {

struct XmlAttribute {
  std::string name;
  std::string value;
};

/// One element of a content file. It remembers where it was written, so that whoever reads it can
/// blame the right line.
struct XmlElement {
  std::string name;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string file;
  int line = 0;

  /// The attribute's text, or null.
  const std::string* Find(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);

  /// The attribute's value, or `fallback` when it is absent. Fails when it won't parse.
  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    const std::string* text = Find(attribute);
    if (text && !ParseValue(*text, fallback)) FailValue(attribute);
    return fallback;
  }

  /// Like `Get`, and fails as well when the attribute is absent.
  template <class T = std::string>
  T Require(std::string_view attribute) const {
    if (!Find(attribute)) Fail("<" + name + "> needs \"" + std::string(attribute) + "\"");
    return Get(attribute, T{});
  }

  /// Fails when the element has an attribute that is not among `known`.
  void AllowOnly(std::initializer_list<std::string_view> known) const;

  /// Each throws a `ContentError` that names this element's file and line.
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailValue(std::string_view attribute) const;
};

/// The root element of the content file at `path`. Throws `ContentError`.
XmlElement LoadXml(std::string_view path);

/// The root element of `text`, which errors attribute to `file`. Throws `ContentError`.
XmlElement ParseXml(std::string_view text, std::string_view file);

}  // namespace roost
