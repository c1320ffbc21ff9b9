/*
 * Parses XML with pugixml and copies it into a tree of XmlElement, which owns its strings and so
 * outlives the parser's document. LoadXml reads a file and hands the text to ParseXml, whose
 * Convert visits elements in document order, the order that LineCounter needs. Problems in the
 * text are thrown as ContentError with the file and line.
 */
#include "platform/core/xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/core/content.h"

namespace roost {
namespace {

/// Turns offsets into line numbers in a single pass, given that they come in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : _text(text) {}

  int LineAt(std::ptrdiff_t offset) {
    const auto end = std::clamp<std::ptrdiff_t>(offset, _counted, std::ssize(_text));
    _line += static_cast<int>(std::count(_text.begin() + _counted, _text.begin() + end, '\n'));
    _counted = end;
    return _line;
  }

 private:
  std::string_view _text;
  std::ptrdiff_t _counted = 0;
  int _line = 1;
};

XmlElement Convert(pugi::xml_node node, std::string_view file, LineCounter& lines) {
  XmlElement element{.name = node.name(), .file = std::string(file)};
  // Set before attributes and children are read: Fail reports it, and a child's later offset would
  // move the counter on.
  element.line = lines.LineAt(node.offset_debug());
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (element.Find(attribute.name())) {
      element.Fail("\"" + std::string(attribute.name()) + "\" is given twice");
    }
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
  }
  return element;
}

}  // namespace

// The pointer leads into `attributes`, so adding or removing an attribute may leave it dangling.
const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void XmlElement::Set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
  if (found == attributes.end()) {
    attributes.push_back({std::string(attribute), std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> known) const {
  for (const XmlAttribute& attribute : attributes) {
    if (std::ranges::find(known, attribute.name) == known.end()) {
      Fail("<" + name + "> has no attribute \"" + attribute.name + "\"");
    }
  }
}

void XmlElement::Fail(std::string_view problem) const { throw ContentError(file, line, problem); }

// The attribute must be present, as its text goes into the message.
void XmlElement::FailValue(std::string_view attribute) const {
  Fail("\"" + *Find(attribute) + "\" is not a valid value for \"" + std::string(attribute) + "\"");
}

XmlElement LoadXml(std::string_view path) { return ParseXml(Content::Read(path), path); }

XmlElement ParseXml(std::string_view text, std::string_view file) {
  LineCounter lines(text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw ContentError(file, lines.LineAt(result.offset), result.description());
  return Convert(document.document_element(), file, lines);
}

}  // namespace roost
