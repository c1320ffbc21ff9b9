/*
 * Gives each `Object` a shared flag that outlives it, so a `Ref` can detect destruction without
 * touching the target.
 */
#include "platform/core/ref.h"

#include <stdexcept>
#include <string>

namespace roost {

Object::Object() : _alive(std::make_shared<bool>(true)) {}

Object::~Object() { MarkDestroyed(); }

void ThrowDeadRef(const char* where) {
  throw std::logic_error(std::string("Use of an empty or dead Ref: ") + where);
}

}  // namespace roost
