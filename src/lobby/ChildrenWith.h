#pragma once
// The rows and cards a lobby list or strip built, read back from its children.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Norvik::Lobby::widgets {

// The `T` of each direct child of `parent` that has one, in child order; only the active children unless
// `includeInactive`. None without a parent.
template <class T> std::vector<T*> ChildrenWith(engine::GameObject* parent, bool includeInactive) {
    std::vector<T*> found;
    if (!parent) return found;
    for (size_t i = 0; i < parent->transform().childCount(); ++i) {
        auto& child = parent->transform().GetChild(i)->gameObject();
        if (auto* one = child.GetComponent<T>(); one && (includeInactive || child.activeSelf())) found.push_back(one);
    }
    return found;
}

} // namespace Norvik::Lobby::widgets
