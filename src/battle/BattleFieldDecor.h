#pragma once
// Decorations placed in the battle scene: sprites that keep facing the camera (`BattleFieldBillboard`)
// and cloud textures that scroll with game time (`BattleFieldCloud`). They live as long as the scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "ui/UiForward.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace Norvik::War {

class BattleFieldBillboard : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> camTransform;
    engine::Quaternion originalRotation;

protected:
    void Start() override;
    void Update() override;
};

class BattleFieldCloud : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> targetObject;
    float speed = 10;

    engine::MeshRenderer* Renderer() const { return renderer.Get(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::MeshRenderer> renderer;
};

} // namespace Norvik::War
