/*
 * Builds the cell in code, fills it from a hero and runs its two short animations. The visible
 * parts hang under an inner button node, so the pop can scale them while the cell's own root keeps
 * its size for whatever lays it out. Both animations take a callback and call it at once when the
 * node or image they need is missing, so a caller waiting on it still goes on. Tweens are linked
 * to the cell's object.
 */
#include "hero/HeroRecruitOwnOne.h"

#include "hero/HeroViewPart.h"

#include "fleet/FleetInfoWindowWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerHeroInfoDto.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Fleet::widgets::SetSprite;

namespace {
// The parts are placed from this size: at 140 the grade sits at (-46, 46) and the level text at y
// -54.
constexpr float kCellSize = 140;
} // namespace

engine::GameObject& HeroRecruitOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject("HeroRecruitOwnOne", parent);
    go.rectTransform()->sizeDelta = {kCellSize, kCellSize};
    auto& view = go.AddComponent<HeroRecruitOwnOneView>();
    auto& btn = MakeRect(scene, "Button", &go, {0, 0, kCellSize, kCellSize});
    view.m_background = &btn.AddComponent<engine::Image>();
    view.m_background->SetColor({0.2f, 0.24f, 0.3f, 1});
    view.m_button = &btn.AddComponent<engine::Button>();
    view.m_heroIcon = &MakeImage(scene, "HeroIcon", &btn, {0, 0, kCellSize - 10, kCellSize - 10});
    view.m_grade = &MakeImage(scene, "Grade", &btn, {-kCellSize / 2 + 24, kCellSize / 2 - 24, 40, 40});
    view.m_level = &MakeLabel(scene, "Level", &btn, {0, -kCellSize / 2 + 16, kCellSize, 28});
    auto& one = go.AddComponent<HeroRecruitOwnOne>();
    one.m_view = &view;
    // Play scales this node and not the cell's root.
    one.m_btnRectTrans = btn.rectTransform();
    return go;
}

void HeroRecruitOwnOne::SetOneInfo(Player::PlayerHero::InfoPtr hero) {
    m_heroInfo = std::move(hero);
    auto* view = m_view.Get();
    // A null hero is still recorded, but the cell keeps the picture and texts it had.
    if (!view || !m_heroInfo) return;
    const Player::PlayerHeroInfoDto dto(m_heroInfo);
    const auto portrait = dto.GetSprite();
    if (auto* icon = view->m_heroIcon.Get()) {
        icon->SetSprite(portrait ? &*portrait : nullptr);
        icon->gameObject().SetActive(portrait.has_value());
    }
    if (auto* level = view->m_level.Get()) level->SetText(engine::text::Format("Lv {0}", dto.GetLevel()));
    SetSprite(view->m_grade.Get(), dto.GetGradeSprite());
    // Sized only when a sprite is there, since the native size comes from it.
    if (auto* grade = view->m_grade.Get(); grade && grade->sprite()) grade->SetNativeSize();
}

// Up and back take 0.15 s each, so the callback comes after 0.3 s.
void HeroRecruitOwnOne::Play(Callback completed) {
    auto* node = m_btnRectTrans.Get();
    if (!node) {
        if (completed) completed();
        return;
    }
    auto& seq = engine::DOTween::Sequence();
    seq.Append(engine::DOScale(*node, kPopScale, kPopSeconds).SetEase(engine::Ease::Linear));
    seq.Append(engine::DOScale(*node, 1.0f, kPopSeconds).SetEase(engine::Ease::Linear));
    seq.SetLink(gameObject());
    seq.OnComplete([completed = std::move(completed)] {
        if (completed) completed();
    });
}

void HeroRecruitOwnOne::PlayBlink(Callback completed) {
    auto* icon = HeroIcon();
    if (!icon) {
        if (completed) completed();
        return;
    }
    m_material = engine::PropertyMaterial::Create(kBrightnessShader);
    // The start value is set before the portrait wears the material, so the first drawn frame
    // already follows the curve.
    m_material->SetFloat(variable, m_anmCurve.Evaluate(0));
    icon->SetMaterial(m_material);
    engine::Ref<HeroRecruitOwnOne> self(this);
    // The tween keeps its own hold on the material, because a later blink may replace m_material
    // while this one still runs.
    auto material = m_material;
    // Shared on the heap because the getter and setter run after this method has returned.
    auto progress = std::make_shared<float>(0.0f);
    engine::DOFloat([progress] { return *progress; },
                    [self, material, progress](float v) {
                        *progress = v;
                        // With the default linear curve the property is 0.5 after 0.1 s, half of
                        // kBlinkSeconds.
                        if (auto* me = self.Get()) material->SetFloat(me->variable, me->m_anmCurve.Evaluate(v));
                    },
                    1.0f, kBlinkSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, material, completed = std::move(completed)] {
            if (auto* me = self.Get()) {
                // A later blink has put its own material on; only this blink's one is taken off.
                if (auto* image = me->HeroIcon(); image && image->material() == material) image->SetMaterial(nullptr);
                // Dropped only if it is still this blink's own, so a newer blink keeps its
                // material.
                if (me->m_material == material) me->m_material.reset();
            }
            // Runs even when a later blink has taken over the portrait.
            if (completed) completed();
        })
        .SetLink(gameObject());
}

void HeroRecruitOwnOne::SetParent(engine::Transform* parent) {
    // Reparenting comes first: keeping the world placement rewrites the local values, which the
    // next two lines then set.
    transform().SetParent(parent, true);
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
}

void HeroRecruitOwnOne::Show() { gameObject().SetActive(true); }

void HeroRecruitOwnOne::Close() { gameObject().SetActive(false); }

// A setter despite its name. It switches the drawing components only; the object stays active and
// the button component is not touched.
void HeroRecruitOwnOne::isEnabled(bool on) {
    auto* view = m_view.Get();
    if (!view) return;
    for (auto* image : {view->m_background.Get(), view->m_heroIcon.Get(), view->m_grade.Get()})
        if (image) image->SetEnabled(on);
    if (auto* level = view->m_level.Get()) level->SetEnabled(on);
}

engine::Button* HeroRecruitOwnOne::ClickButton() const { return ViewPart(m_view, &HeroRecruitOwnOneView::m_button); }

engine::Image* HeroRecruitOwnOne::HeroIcon() const { return ViewPart(m_view, &HeroRecruitOwnOneView::m_heroIcon); }

} // namespace Norvik::Hero
