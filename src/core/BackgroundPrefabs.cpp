/*
 * Registers one builder per address for the lobby backdrop. A builder, when run with a scene and a
 * parent, creates its sprite objects through one shared helper and returns the topmost one. The
 * far layer is a single object, while a side's layer is a root with two children.
 */
#include "core/BackgroundPrefabs.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>

namespace Norvik {

namespace {

// A layer's picture covers the landscape view of the lobby's orthographic camera (ten units high).
constexpr engine::Vector2 kLayerSize{17.78f, 10.0f};

engine::GameObject& Layer(engine::Scene& scene, const std::string& name, engine::GameObject* parent, const std::string& sprite,
                          int sortingOrder) {
    auto& go = scene.CreateObject(name, parent);
    auto& renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = kLayerSize;
    renderer.sortingOrder = sortingOrder;
    return go;
}

engine::PrefabBuilder EmpireLayer(const std::string& side) {
    // The side is captured by value because the builder outlives this call's argument. With
    // "arvon" it makes the object "Lobby_arvon" showing "bg_lobby_arvon".
    return [side](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        auto& root = Layer(scene, "Lobby_" + side, parent, "bg_lobby_" + side, 1);
        // Creation order sets the child order, blurred picture first, so a new child belongs after
        // these two.
        Layer(scene, "Blur", &root, "bg_lobby_" + side + "_blur", 1);
        Layer(scene, "CommonLobby", &root, "bg_lobby_common", 1);
        return root;
    };
}

} // namespace

void RegisterBackgroundPrefabs() {
    engine::PrefabRegistry::Register(kLobbyFarAddress, [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return Layer(scene, "LobbyFar", parent, "bg_lobby_far", 0);
    });
    engine::PrefabRegistry::Register(kLobbyArvonAddress, EmpireLayer("arvon"));
    engine::PrefabRegistry::Register(kLobbyTessalAddress, EmpireLayer("tessal"));
}

} // namespace Norvik
