/*
 * Splits a command line into words once and hands them out from the left.
 */
#include "drive/command.h"

#include <iomanip>
#include <sstream>

namespace roost {

Arguments::Arguments(std::string_view line) {
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> std::quoted(word);) _words.push_back(word);
}

std::string Arguments::TakeRest() {
  // Throws if no word is left.
  std::string rest = Take();
  while (!IsEmpty()) rest += " " + Take();
  return rest;
}

}  // namespace roost
