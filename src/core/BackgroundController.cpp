/*
 * Builds the lobby backdrop from two layers that load asynchronously, in either order, and
 * switches their renderers by one blur flag. ApplyScene hides the root, or shows it and sets the
 * flag; SetEmpireKind swaps the side's layer. UpdateRenderers applies the flag and is held back
 * until the empire layer is there, so a choice made earlier is kept and takes effect on arrival.
 */
#include "core/BackgroundController.h"

#include "core/ResourceSingle.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace Norvik {

void BackgroundController::Awake() {
    if (s_instance.Get() && s_instance.Get() != this) {
        // Removed with the frame: the object is still being built while Awake runs.
        m_isDuplicate = true;
        engine::Destroy(&gameObject());
        return;
    }
    s_instance = this;
    engine::Scene& scene = *gameObject().scene();
    m_lobbyRoot = &scene.CreateObject("LobbyRoot", &gameObject());
    m_lobbyFarRoot = &scene.CreateObject("Far", m_lobbyRoot.Get());
    m_lobbyEmpireRoot = &scene.CreateObject("Empire", m_lobbyRoot.Get());
}

void BackgroundController::Start() {
    // A duplicate is only marked for removal in Awake and may still get its Start; it has no roots
    // and must load nothing.
    if (m_isDuplicate) return;
    auto handle = engine::AssetSystem::Get().InstantiateAsync(m_lobbyFarRef, m_lobbyFarRoot.Get());
    // The load can outlast this object, so the callback holds a reference it can test instead of a
    // bare this.
    engine::Ref<BackgroundController> self(this);
    handle.OnCompleted([self](const engine::InstantiateHandle& done) {
        auto* me = self.Get();
        if (!me || !done.Succeeded() || !done.Result()) return;
        me->m_sprRendererFar = done.Result()->GetComponent<engine::SpriteRenderer>();
        if (me->HasEmpireLayer()) me->UpdateRenderers();
    });
}

void BackgroundController::OnDestroy() {
    if (auto* empire = m_sprRebdererEmpire.Get()) empire->sprite.clear();
    // A duplicate being destroyed must not clear the reference to the real instance.
    if (s_instance.Get() == this) s_instance.Reset();
}

void BackgroundController::ApplyScene(SceneKind sceneKind) {
    switch (sceneKind) {
    case SceneKind::Login:
    case SceneKind::Island:
    case SceneKind::IslandBuilding:
    case SceneKind::HeroRecruit:
    case SceneKind::WarRace:
    case SceneKind::WarBounty:
    case SceneKind::WarSituationRoom:
    case SceneKind::WarBattle:
        // The blur flag stays as it was; the next screen that shows the backdrop sets it anew.
        if (auto* root = m_lobbyRoot.Get()) root->SetActive(false);
        return;
    default:
        if (auto* root = m_lobbyRoot.Get(); root && !root->activeSelf()) root->SetActive(true);
        SetIsBlur(sceneKind != SceneKind::Main);
    }
}

bool BackgroundController::HasEmpireLayer() const { return m_lobbyEmpireRoot.Get() && m_lobbyEmpireRoot->childCount() > 0; }

void BackgroundController::SetIsBlur(bool value) {
    m_isBlur = value;
    // Before the empire layer arrives the choice waits; the layer's arrival applies it.
    if (HasEmpireLayer()) UpdateRenderers();
}

// With blur on, the far and empire pictures are off and the common lobby picture is on; with blur
// off it is the reverse. The empire blur renderer is off either way. A renderer that has not
// arrived is skipped.
void BackgroundController::UpdateRenderers() {
    if (auto* far = m_sprRendererFar.Get()) far->SetEnabled(!m_isBlur);
    if (auto* empire = m_sprRebdererEmpire.Get()) empire->SetEnabled(!m_isBlur);
    if (auto* blur = m_sprRebdererEmpireBlur.Get()) blur->SetEnabled(false);
    if (auto* common = m_sprRendererCommonLobby.Get()) common->SetEnabled(m_isBlur);
}

std::string BackgroundController::GetAssetRefOfLobbyEmpire(EmpireSideKind empireSide) const {
    if (empireSide == EmpireSideKind::Tessal) return m_lobbyTessalRef;
    if (empireSide == EmpireSideKind::Arvon) return m_lobbyArvonRef;
    return {};
}

// These paths name a sprite, not a template; OnEmpireLayer uses them when the layer comes without
// a picture.
std::string BackgroundController::GetLobbyEmpirePath(EmpireSideKind empireSide) {
    if (empireSide == EmpireSideKind::Arvon) return "bg/bg_lobby_01";
    if (empireSide == EmpireSideKind::Tessal) return "bg/bg_lobby_02";
    return {};
}

void BackgroundController::SetEmpireKind(EmpireSideKind empireSide) {
    if (empireSide == EmpireSideKind::NPC || empireSide == m_empireSide) return;
    if (HasEmpireLayer()) engine::AssetSystem::Get().Release(m_empireHandle);
    // The old layer's renderers are let go at once, so a blur change during the load does not
    // reach them.
    m_sprRebdererEmpire.Reset();
    m_sprRebdererEmpireBlur.Reset();
    m_sprRendererCommonLobby.Reset();
    // Set before the load, since OnEmpireLayer picks the sprite by it and a repeated call for the
    // same side returns early.
    m_empireSide = empireSide;
    m_empireHandle = engine::AssetSystem::Get().InstantiateAsync(GetAssetRefOfLobbyEmpire(empireSide), m_lobbyEmpireRoot.Get());
    engine::Ref<BackgroundController> self(this);
    const engine::InstantiateHandle mine = m_empireHandle;
    m_empireHandle.OnCompleted([self, mine](const engine::InstantiateHandle& done) {
        auto* me = self.Get();
        // A newer side's layer replaced this one meanwhile.
        if (!me || !(me->m_empireHandle == mine) || !done.Succeeded()) return;
        me->OnEmpireLayer(done.Result());
    });
}

// Relies on the layer's shape: the empire picture on its root, the blurred one on child 0, the
// common lobby one on child 1. With a child missing, its renderer stays null.
void BackgroundController::OnEmpireLayer(engine::GameObject* layer) {
    if (!layer) return;
    m_sprRebdererEmpire = layer->GetComponent<engine::SpriteRenderer>();
    if (auto* empire = m_sprRebdererEmpire.Get(); empire && empire->sprite.empty()) {
        const std::string path = GetLobbyEmpirePath(m_empireSide);
        if (!path.empty()) {
            engine::Ref<engine::SpriteRenderer> target(empire);
            ResourceSingle::Instance().LoadAsync(empire, path, [target](const engine::Sprite* sprite) {
                if (auto* r = target.Get(); r && sprite) r->sprite = sprite->name;
            });
        }
    }
    if (layer->childCount() > 0) m_sprRebdererEmpireBlur = layer->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    if (layer->childCount() > 1) m_sprRendererCommonLobby = layer->GetChild(1)->GetComponent<engine::SpriteRenderer>();
    UpdateRenderers();
}

// The flag and the common lobby renderer stay as they are, so the next UpdateRenderers turns the
// far and empire pictures on again if blur is off.
void BackgroundController::UpdateSpriteDisabled() {
    if (auto* far = m_sprRendererFar.Get()) far->SetEnabled(false);
    if (auto* empire = m_sprRebdererEmpire.Get()) empire->SetEnabled(false);
    if (auto* blur = m_sprRebdererEmpireBlur.Get()) blur->SetEnabled(false);
}

void BackgroundEmpire::OnEnable() {
    if (auto* bg = m_bg.Get()) bg->SetSprite(m_arvon);
}

} // namespace Norvik
