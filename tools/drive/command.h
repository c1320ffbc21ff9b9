#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/json.h"
#include "platform/core/parse.h"

namespace roost {

class Driver;

/// A command cannot be carried out, or its assertion does not hold.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The words of one command line, taken from the left. Double quotes hold blanks together.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _next == _words.size(); }

  /// Throws `CommandError` when the word is missing or won't parse.
  template <class T = std::string>
  T Take() {
    if (IsEmpty()) throw CommandError("an argument is missing");
    T value{};
    const std::string& word = _words[_next++];
    if (!ParseValue(word, value)) throw CommandError("\"" + word + "\" is not valid here");
    return value;
  }

  template <class T>
  T TakeOr(T fallback) {
    return IsEmpty() ? fallback : Take<T>();
  }

  Vec2 TakePoint() { return {Take<float>(), Take<float>()}; }
  /// All the remaining words, with a blank between them.
  std::string TakeRest();

 private:
  std::vector<std::string> _words;
  std::size_t _next = 0;
};

/// Carries a command out; it may add members to `reply`.
using Command = std::function<void(Driver& driver, Arguments& arguments, Json& reply)>;

/// By name, which may be two words, such as "until popup".
using Commands = std::map<std::string, Command>;

void AddPlayCommands(Commands& commands);
void AddBoardCommands(Commands& commands);
void AddBonusCommands(Commands& commands);
void AddWorldCommands(Commands& commands);
void AddPictureCommands(Commands& commands);

}  // namespace roost
