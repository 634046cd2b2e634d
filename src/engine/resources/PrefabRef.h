#pragma once
// A loaded template. Templates are immutable and shared; the Resources cache keeps them alive.
#include <memory>

namespace gs {

class Prefab;
using PrefabRef = std::shared_ptr<const Prefab>;

}  // namespace gs
