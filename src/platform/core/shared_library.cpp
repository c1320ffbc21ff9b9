#include "platform/core/shared_library.h"

#include <dlfcn.h>

#include "platform/core/log.h"

namespace roost {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  std::string trouble;
  for (const char* name : names) {
    // Local, so that its names never stand in for those of a library that the game links.
    _handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (_handle) {
      _name = name;
      return;
    }
    if (const char* reason = dlerror())
      trouble += std::string(trouble.empty() ? "" : "; ") + reason;
  }
  Log::Warning("A system library is missing: " + trouble);
}

void* SharedLibrary::Address(const char* name) const {
  if (!_handle) return nullptr;
  dlerror();
  void* address = dlsym(_handle, name);
  if (!address) Log::Warning(_name + " lacks " + name);
  return address;
}

}  // namespace roost
