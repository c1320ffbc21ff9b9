#include "platform/scene/pool.h"

#include <map>

#include "platform/scene/stage.h"

namespace roost::Pool {
namespace {

/// Marks a copy that the pool made, and remembers how the template placed it.
class Pooled : public Component {
 public:
  void Remember(std::string templatePath) {
    path = std::move(templatePath);
    _position = GetNode().anchoredPosition;
    _scale = GetNode().scale;
    _rotation = GetNode().rotation;
  }

  void Restore() const {
    GetNode().anchoredPosition = _position;
    GetNode().scale = _scale;
    GetNode().rotation = _rotation;
  }

  std::string path;

 private:
  Vec2 _position;
  Vec2 _scale;
  float _rotation = 0;
};

std::map<std::string, Ref<Node>> shelves;

/// The inactive parent of the waiting copies of one template.
Node& ShelfFor(const std::string& path) {
  Ref<Node>& shelf = shelves[path];
  if (!shelf) {
    shelf = Node::Create("Pool of " + path, &Stage::Persistent());
    shelf->SetActive(false);
  }
  return *shelf;
}

}  // namespace

void Preload(const Template& source, int count) {
  Node& shelf = ShelfFor(source.Path());
  while (shelf.ChildCount() < count) source.Build(shelf).Add<Pooled>().Remember(source.Path());
}

Node& Spawn(const Template& source, Node& parent) {
  Preload(source, 1);
  // The copy that has rested longest is the least likely to have a tween still running on it.
  Node& node = ShelfFor(source.Path()).Child(0);
  node.SetActive(false);
  node.SetParent(parent);
  node.Get<Pooled>()->Restore();
  node.SetActive(true);
  return node;
}

void Despawn(Node& node) {
  const Pooled* pooled = node.Get<Pooled>();
  if (!pooled) return node.Destroy();
  node.SetActive(false);
  node.SetParent(ShelfFor(pooled->path));
}

}  // namespace roost::Pool
