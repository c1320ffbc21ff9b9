/*
 * Turns a layout file into a plain tree of nodes and components. An Expander loads the file, takes
 * out its definitions and expands the rest from the top down: variables are substituted first,
 * then children are expanded, and then Resolve applies styles and swaps pieces and includes for
 * their bodies. What a user puts inside a piece is therefore expanded in the user's scope before
 * the piece sees it. Shorthands are split last, once all attributes have reached their final
 * element.
 */
#include "platform/layout/expansion.h"

#include <algorithm>
#include <cctype>

#include "platform/core/content.h"
#include "platform/layout/placement.h"
#include "platform/layout/substitution.h"

namespace roost {
namespace {

// Nested elements count towards this too, not just pieces and includes, so it also limits how deep
// a layout may go.
constexpr int kMaxDepth = 100;

using Elements = std::vector<XmlElement>;

/// The pieces, styles and constants of the kit, or of one layout on top of the kit.
struct Definitions {
  using Table = std::map<std::string, XmlElement, std::less<>>;

  /// Takes the definitions out of `root`.
  void Adopt(XmlElement& root) {
    // Definitions are taken in the order written, so a constant's value can use the constants
    // above it but not those below.
    std::erase_if(root.children, [this](const XmlElement& child) { return Define(child); });
  }

  bool Define(const XmlElement& element) {
    if (element.name == "constant" || element.name == "color") {
      constants[element.Require("name")] = Substitute(element.Require("value"), constants, element);
      return true;
    }
    if (element.name != "piece" && element.name != "style") return false;
    Table& table = element.name == "piece" ? pieces : styles;
    // Only a second definition in the same table is refused. A layout may reuse a kit name, and
    // Find then gives the layout's own. Constants differ: a later one replaces an earlier one.
    if (!table.emplace(element.Require("name"), element).second) {
      element.Fail("there is already a " + element.name + " called " + element.Require("name"));
    }
    return true;
  }

  const XmlElement* Find(Table Definitions::* table, std::string_view name) const {
    const auto found = (this->*table).find(name);
    if (found != (this->*table).end()) return &found->second;
    return kit ? kit->Find(table, name) : nullptr;
  }

  const Definitions* kit = nullptr;
  Variables constants;
  Table pieces;
  Table styles;
};

const Definitions& Kit() {
  // Loaded at the first use and kept, so that layouts can point into it. Its own `kit` stays null,
  // which ends the lookup in Find.
  static const Definitions kit = [] {
    Definitions all;
    for (const std::string& file : Content::List(kKitFolder, ".xml")) {
      XmlElement root = LoadXml(file);
      all.Adopt(root);
      if (!root.children.empty()) root.children[0].Fail("a kit file holds only definitions");
    }
    return all;
  }();
  return kit;
}

/// What an element can see: its variables, and within a piece what its user put inside.
struct Scope {
  Variables variables;
  // Already expanded, so a slot copies these as they are.
  const Elements* slot = nullptr;
  bool* slotUsed = nullptr;
};

// Any other text is true, even "no" or "00".
bool IsTrue(std::string_view text) { return !text.empty() && text != "false" && text != "0"; }

/// Turns <image pos="..." src="..."> into a node with an Image on it, throughout.
void SplitShorthands(XmlElement& element) {
  if (IsComponent(element)) return;
  // Children go first, so that the component inserted below is not visited itself.
  for (XmlElement& child : element.children) SplitShorthands(child);

  XmlElement component{.name = element.name, .file = element.file, .line = element.line};
  std::erase_if(element.attributes, [&component](const XmlAttribute& attribute) {
    if (IsNodeAttribute(attribute.name)) return false;
    component.attributes.push_back(attribute);
    return true;
  });
  // A plain node has no component to take the other attributes, so any that was moved is an error.
  if (element.name == "node") return component.AllowOnly({});
  element.name = "node";
  component.name[0] = std::toupper(component.name[0]);
  element.children.insert(element.children.begin(), std::move(component));
}

/// Expands the elements of one layout file.
class Expander {
 public:
  explicit Expander(int depth) : _depth(depth) {}

  XmlElement ExpandFile(std::string_view file, const Elements& inside = {}) {
    XmlElement root = LoadXml(file);
    // Begins with the kit's constants, so the file's own can build on them or replace them. An
    // included file sees nothing of its includer's definitions or variables.
    _definitions = {.kit = &Kit(), .constants = Kit().constants};
    _definitions.Adopt(root);
    return ExpandBody(root, {root}, _definitions.constants, inside);
  }

 private:
  /// Expands a piece's or a file's one element around what its user put `inside`. Components join
  /// that element; nodes go to its <slot/>, or else come last.
  XmlElement ExpandBody(const XmlElement& owner, const Elements& body, Variables variables,
                        Elements inside) {
    Elements nodes;
    std::ranges::copy_if(inside, std::back_inserter(nodes), std::not_fn(IsComponent));
    bool slotUsed = false;
    Elements result = ExpandAll(body, {std::move(variables), &nodes, &slotUsed});
    // Counted after expansion: a repeat of two at the top fails, as does a lone element whose "if"
    // is false.
    if (result.size() != 1) owner.Fail("this must come to exactly one element");
    // The slot has placed the nodes already, so only components are left to append; without a
    // slot, both are.
    if (slotUsed) std::erase_if(inside, std::not_fn(IsComponent));
    std::ranges::move(inside, std::back_inserter(result[0].children));
    return std::move(result[0]);
  }

  Elements ExpandAll(const Elements& sources, const Scope& scope) {
    Elements result;
    for (const XmlElement& source : sources) {
      if (++_depth > kMaxDepth) source.Fail("a piece or an include contains itself");
      Expand(source, scope, result);
      --_depth;
    }
    return result;
  }

  void Expand(const XmlElement& source, const Scope& scope, Elements& result) {
    XmlElement element{.name = source.name, .file = source.file, .line = source.line};
    for (const auto& [name, written] : source.attributes) {
      std::string value = Substitute(written, scope.variables, source);
      if (name == "if" || name == "unless") {
        // Leaves before the children are expanded, so errors in a part that is switched off do not
        // surface.
        if (IsTrue(value) != (name == "if")) return;
      } else if (!value.empty() || written.empty()) {
        element.attributes.push_back({name, std::move(value)});
      }
    }

    if (element.name == "slot") {
      *scope.slotUsed = true;
      result.insert(result.end(), scope.slot->begin(), scope.slot->end());
    } else if (element.name == "repeat") {
      Repeat(element, source.children, scope, result);
    } else {
      element.children = ExpandAll(source.children, scope);
      result.push_back(Resolve(std::move(element)));
    }
  }

  // The scope is a copy, so an inner repeat's "i" does not disturb the outer one.
  void Repeat(const XmlElement& repeat, const Elements& body, Scope scope, Elements& result) {
    repeat.AllowOnly({"count", "each", "as"});
    const std::string each = repeat.Get<std::string>("each", "");
    const auto items = Words(each);
    // With each="red blue" and count="3" the items are red, blue and 2; without a count there are
    // two rounds.
    const int count = repeat.Get("count", static_cast<int>(items.size()));
    for (int i = 0; i < count; ++i) {
      scope.variables["i"] = std::to_string(i);
      scope.variables[repeat.Get<std::string>("as", "item")] =
          i < std::ssize(items) ? std::string(items[i]) : std::to_string(i);
      std::ranges::move(ExpandAll(body, scope), std::back_inserter(result));
    }
  }

  /// Applies the element's styles, and replaces a piece or an include by what it stands for.
  XmlElement Resolve(XmlElement element) {
    const XmlElement* piece = _definitions.Find(&Definitions::pieces, element.name);
    // Styles come before the piece is expanded, so they can supply its parameters. A piece that
    // declares "style" itself receives the name as a parameter instead.
    if (!piece || !piece->Find("style")) ApplyStyles(element, 0);
    if (!piece && element.name != "include") {
      // An empty value has done its work by now, which was to keep a style's value out.
      std::erase_if(element.attributes, [](const auto& each) { return each.value.empty(); });
      return element;
    }

    XmlElement result = piece ? ExpandPiece(*piece, element) : ExpandInclude(element);
    // Parameters were removed when the piece took them, so what is left, such as a position,
    // overrides the attributes of the piece's one element.
    for (auto& [name, value] : element.attributes) {
      if (!value.empty()) result.Set(name, std::move(value));
    }
    // Later errors about this element should point to where the piece or include was used.
    result.file = element.file;
    result.line = element.line;
    return result;
  }

  XmlElement ExpandPiece(const XmlElement& piece, XmlElement& use) {
    Variables variables = _definitions.constants;
    for (const auto& [name, fallback] : piece.attributes) {
      if (name == "name") continue;
      // Parameters are filled in the order declared, so a fallback can use those before it as well
      // as the constants.
      variables[name] = use.Find(name) ? Take(use, name) : Substitute(fallback, variables, piece);
    }
    return ExpandBody(piece, piece.children, std::move(variables), std::move(use.children));
  }

  XmlElement ExpandInclude(XmlElement& use) const {
    const std::string file = "layouts/" + Take(use, "src") + ".xml";
    if (!Content::Exists(file)) use.Fail("there is no " + file);
    // Passing the depth on lets a circle of includes reach the limit.
    return Expander(_depth).ExpandFile(file, use.children);
  }

  /// The element's own attributes win, then those of its last style.
  void ApplyStyles(XmlElement& element, int depth) const {
    if (!element.Find("style")) return;
    if (depth > kMaxDepth) element.Fail("a style is built on itself");
    const std::string list = Take(element, "style");
    const auto names = Words(list);
    // Runs backwards because an attribute already present is kept: with style="a b", b is applied
    // first and wins over a.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      const XmlElement* found = _definitions.Find(&Definitions::styles, *name);
      if (!found) element.Fail("no style is called " + std::string(*name));
      // A copy, since its name is removed and its base styles are merged into it, while the
      // definition must stay whole for other uses.
      XmlElement style = *found;
      Take(style, "name");
      ApplyStyles(style, depth + 1);
      for (const auto& [attribute, value] : style.attributes) {
        if (element.Find(attribute)) continue;
        // Values from base styles are passed up as written and substituted once, at the outermost
        // level.
        element.Set(attribute,
                    depth > 0 ? value : Substitute(value, _definitions.constants, style));
      }
    }
  }

  /// Removes an attribute, which must be there, and gives its value.
  static std::string Take(XmlElement& element, std::string_view name) {
    std::string value = element.Require(name);
    std::erase_if(element.attributes, [name](const auto& each) { return each.name == name; });
    return value;
  }

  Definitions _definitions;
  int _depth;
};

}  // namespace

XmlElement ExpandLayout(std::string_view file) {
  XmlElement root = Expander(0).ExpandFile(file);
  if (IsComponent(root)) root.Fail("the root of a layout is a node, not a component");
  // Has to follow expansion: before it, a piece or an include would itself be taken for a
  // shorthand.
  SplitShorthands(root);
  return root;
}

}  // namespace roost
