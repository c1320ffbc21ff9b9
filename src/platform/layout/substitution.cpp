/*
 * Copies a text while replacing what each dollar sign introduces. One cursor, `_rest`, moves
 * through the text, and each method takes its part off the front. Sums are worked out during
 * reading by three methods that call one another: `Bracketed` adds, `Product` multiplies and
 * `Factor` reads a single operand, so multiplication binds tighter. With a = 1 and b = 3, "$(a + 2
 * * b)" becomes "7".
 */
#include "platform/layout/substitution.h"

#include <cctype>
#include <charconv>

namespace roost {
namespace {

class Substitution {
 public:
  Substitution(std::string_view text, const Variables& variables, const XmlElement& element)
      : _rest(text), _variables(variables), _element(element) {}

  std::string Result() {
    std::string result;
    // Only the remaining text is searched, so a dollar sign that came in with a variable's value
    // is left as it is.
    for (auto sign = _rest.find('$'); sign != std::string_view::npos; sign = _rest.find('$')) {
      result += _rest.substr(0, sign);
      _rest.remove_prefix(sign + 1);
      result += Replacement();
    }
    return result.append(_rest);
  }

 private:
  std::string Replacement() {
    if (Accept('$')) return "$";
    if (Accept('(')) {
      char digits[32];
      // `to_chars` writes the shortest text that reads back as the same float, so a whole result
      // such as 6 has no trailing zeros.
      return {digits, std::to_chars(digits, std::end(digits), Bracketed()).ptr};
    }
    const bool braced = Accept('{');
    // A dot ends the name here, so "$icon.png" reads `icon`. Braces are needed where a letter,
    // digit or underscore follows, as in "${width}px".
    const std::string& value = Variable(Word("_"));
    if (braced) Expect('}');
    return value;
  }

  // Starts after the opening bracket and takes the closing one. Terms are joined from the left: 10
  // - 2 - 3 is 5.
  float Bracketed() {
    float sum = Product();
    while (true) {
      if (Accept('+')) {
        sum += Product();
      } else if (Accept('-')) {
        sum -= Product();
      } else {
        Expect(')');
        return sum;
      }
    }
  }

  float Product() {
    float product = Factor();
    while (true) {
      while (Accept(' ')) continue;
      if (Accept('*')) {
        product *= Factor();
      } else if (Accept('/')) {
        product /= Factor();
      } else {
        return product;
      }
    }
  }

  // Skipping dollar signs makes "$($a + 1)" the same as "$(a + 1)". Here a dot belongs to the
  // word, so that "0.5" stays whole; a word that is no number is taken as a variable, whose value
  // must be one.
  float Factor() {
    while (Accept(' ') || Accept('$')) continue;
    if (Accept('-')) return -Factor();
    if (Accept('(')) return Bracketed();
    const std::string_view word = Word("_.");
    float value = 0;
    if (!ParseValue(word, value) && !ParseValue(Variable(word), value)) {
      _element.Fail("$" + std::string(word) + " is not a number");
    }
    return value;
  }

  /// Letters, digits and any of `others`.
  std::string_view Word(std::string_view others) {
    std::size_t length = 0;
    // The cast matters because `isalnum` is undefined for a negative `char`, which bytes beyond
    // ASCII may be.
    while (length < _rest.size() && (std::isalnum(static_cast<unsigned char>(_rest[length])) ||
                                     others.find(_rest[length]) != std::string_view::npos)) {
      ++length;
    }
    const std::string_view word = _rest.substr(0, length);
    _rest.remove_prefix(length);
    return word;
  }

  const std::string& Variable(std::string_view name) const {
    const auto found = _variables.find(name);
    if (found == _variables.end()) _element.Fail("$" + std::string(name) + " is not defined");
    return found->second;
  }

  bool Accept(char sign) {
    if (!_rest.starts_with(sign)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char sign) {
    if (!Accept(sign)) _element.Fail(std::string("a \"") + sign + "\" is missing");
  }

  std::string_view _rest;
  const Variables& _variables;
  const XmlElement& _element;
};

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables,
                       const XmlElement& element) {
  return Substitution(text, variables, element).Result();
}

}  // namespace roost
