#pragma once

#include "platform/layout/template.h"

/// Reuses copies of a template. A reused copy gets the template's place, scale and rotation back
/// and is activated again; whatever else must start afresh is its own `OnActivate`'s business.
namespace roost::Pool {

Node& Spawn(const Template& source, Node& parent);

template <class T>
T& Spawn(const Template& source, Node& parent) {
  return source.ComponentOf<T>(Spawn(source, parent));
}

/// Deactivates `node` and keeps it for the next `Spawn`. One that was not spawned is destroyed.
void Despawn(Node& node);

/// Makes copies ahead of need, until `count` are waiting.
void Preload(const Template& source, int count);

}  // namespace roost::Pool
