/*
 * Builds one recruitment offer as a tree of widgets under a new root and keeps references to them
 * in the view. Callers then fill it through the text setters or through the public references.
 */
#include "hero/HireHeroOneView.h"

#include "lobby/LobbyWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;

HireHeroOneView& HireHeroOneView::Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect) {
    auto& root = MakeRect(scene, "HireHeroOne", parent, rect);
    root.AddComponent<engine::Image>();
    auto& view = root.AddComponent<HireHeroOneView>();
    // Children are placed from the root's centre, so half the height is the upper edge. With a
    // height of 600 `top` is 300: the title sits at 260, the product at 100 and the button at
    // -230.
    const float top = rect.height / 2;
    view.m_title = &MakeLabel(scene, "Title", &root, {0, top - 40, rect.width - 20, 56});
    view.m_productImage = &MakeImage(scene, "Product", &root, {0, top - 200, 220, 220});
    view.m_desc = &MakeLabel(scene, "Desc", &root, {0, -20, rect.width - 40, 100});
    auto& button = MakePlainButton(scene, "BtnHire", &root, {0, -top + 70, rect.width - 60, 90});
    view.m_button = &button;
    view.m_costImage = &MakeImage(scene, "CostIcon", &button.gameObject(), {-90, 0, 48, 48});
    view.m_cost = &MakeLabel(scene, "Cost", &button.gameObject(), {30, 0, 180, 60});
    auto& extra = MakeRect(scene, "ExtraSlot", &root, {0, -top + 150, rect.width - 60, 56});
    view.m_extraSlot = &extra;
    view.m_extraCostImage = &MakeImage(scene, "ExtraCostIcon", &extra, {-90, 0, 40, 40});
    view.m_extraCost = &MakeLabel(scene, "ExtraCost", &extra, {30, 0, 180, 50});
    // Centred on the button and as wide as it, so it covers the same area as the cost icon and the
    // price. Which of them shows is not decided here.
    view.m_freeRecruit = &MakeLabel(scene, "FreeRecruit", &button.gameObject(), {0, 0, rect.width - 60, 60});
    return view;
}

void HireHeroOneView::Start() { SetText(m_freeRecruit.Get(), Term("button_recruit_free")); }

void HireHeroOneView::Title(const std::string& text) { SetText(m_title.Get(), text); }

void HireHeroOneView::Desc(const std::string& text) { SetText(m_desc.Get(), text); }

void HireHeroOneView::CostNum(const std::string& text) { SetText(m_cost.Get(), text); }

} // namespace Norvik::Hero
