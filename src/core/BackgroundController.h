#pragma once
// The lobby backdrop behind the screens (a far layer and an empire layer of the player's side): hidden
// on screens that draw their own world, sharp on the lobby, blurred elsewhere and behind lobby windows.
// One persistent instance on the "Game" scene for the whole run.
#include "core/BackgroundPrefabs.h"
#include "core/EmpireSideKind.h"
#include "core/SceneKind.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <string>

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace Norvik {

class BackgroundController : public engine::Behaviour {
public:
    static BackgroundController* Instance() { return s_instance.Get(); }

    // Template addresses of the far layer and of each side's empire layer (scene data).
    std::string m_lobbyFarRef = kLobbyFarAddress;
    std::string m_lobbyArvonRef = kLobbyArvonAddress;
    std::string m_lobbyTessalRef = kLobbyTessalAddress;

    void ApplyScene(SceneKind sceneKind);
    bool IsBlur() const { return m_isBlur; }
    void SetIsBlur(bool value);
    // Loads the side's empire layer; NPC and the side already set load nothing.
    void SetEmpireKind(EmpireSideKind empireSide);
    EmpireSideKind EmpireSide() const { return m_empireSide; }
    // The side's template address; empty for other sides.
    std::string GetAssetRefOfLobbyEmpire(EmpireSideKind empireSide) const;
    static std::string GetLobbyEmpirePath(EmpireSideKind empireSide);
    void UpdateSpriteDisabled();

    engine::GameObject* LobbyRoot() const { return m_lobbyRoot.Get(); }
    engine::SpriteRenderer* FarRenderer() const { return m_sprRendererFar.Get(); }
    engine::SpriteRenderer* EmpireRenderer() const { return m_sprRebdererEmpire.Get(); }
    engine::SpriteRenderer* EmpireBlurRenderer() const { return m_sprRebdererEmpireBlur.Get(); }
    engine::SpriteRenderer* CommonLobbyRenderer() const { return m_sprRendererCommonLobby.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool HasEmpireLayer() const;
    void UpdateRenderers();
    void OnEmpireLayer(engine::GameObject* layer);

    static inline engine::Ref<BackgroundController> s_instance;
    engine::Ref<engine::GameObject> m_lobbyRoot, m_lobbyFarRoot, m_lobbyEmpireRoot;
    engine::InstantiateHandle m_empireHandle;
    EmpireSideKind m_empireSide = EmpireSideKind::NPC;
    bool m_isBlur = false;
    bool m_isDuplicate = false;
    engine::Ref<engine::SpriteRenderer> m_sprRendererFar, m_sprRebdererEmpire, m_sprRebdererEmpireBlur, m_sprRendererCommonLobby;
};

// Shows the first side's picture whenever it is enabled.
class BackgroundEmpire : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_bg;
    engine::Sprite m_arvon;
    engine::Sprite m_tessal;

protected:
    void OnEnable() override;
};

class MaterialBackground : public engine::Behaviour {};

} // namespace Norvik
