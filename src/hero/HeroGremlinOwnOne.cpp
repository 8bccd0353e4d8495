/*
 * Builds and draws one cell of the gremlin list: picture, selection frame and equipped badge. The
 * component passes a gremlin's record to its view, which holds the widgets and skips missing ones.
 * Selection isn't set by the click itself; each cell subscribes to the shared choice in
 * PlayerSelect and lights or clears its own frame.
 */
#include "hero/HeroGremlinOwnOne.h"

#include "hero/HeroManageWidgets.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "lobby/LobbyWidgets.h"
#include "player/PlayerGremlinUtil.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Fleet::widgets::SetSprite;
using widgets::Common;

namespace {
constexpr const char* kIncubating = "I";
} // namespace

engine::GameObject& HeroGremlinOwnOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& go = scene.CreateUIObject("HeroGremlinOwnOne", parent);
    go.rectTransform()->sizeDelta = {kCellSize, kCellSize};
    go.AddComponent<engine::Image>().SetColor({0.2f, 0.24f, 0.3f, 1});
    auto& view = go.AddComponent<HeroGremlinOwnOneView>();
    view.m_button = &go.AddComponent<engine::Button>();
    view.m_gremlinImage = &MakeImage(scene, "GremlinImage", &go, {0, 0, kCellSize - 20, kCellSize - 20});
    view.m_gremlinImage->gameObject().SetActive(false);
    auto& selected = MakeImage(scene, "SelectedImage", &go, {0, 0, kCellSize, kCellSize});
    SetSprite(&selected, Common("frm_select_gremlin"));
    selected.gameObject().SetActive(false);
    view.m_selectedImage = &selected;
    // The equipped mark: a badge with its caption along the cell's foot.
    auto& assign = MakeImage(scene, "AssignImage", &go, {0, -kCellSize / 2 + 20, kCellSize, 36});
    SetSprite(&assign, Common("icon_gremlin_equip"));
    // Only the image component is switched off, not its object, so the notice beneath it needs its
    // own switch; isAssign sets both together.
    assign.SetEnabled(false);
    view.m_assignImage = &assign;
    view.m_notice = &MakeLabel(scene, "Notice", &assign.gameObject(), {0, 0, kCellSize, 32});
    view.m_notice->gameObject().SetActive(false);
    auto& one = go.AddComponent<HeroGremlinOwnOne>();
    one.m_view = &view;
    return go;
}

void HeroGremlinOwnOneView::Start() { SetText(m_notice.Get(), Term("info_equipped")); }

void HeroGremlinOwnOneView::isAssign(bool on) {
    if (auto* image = m_assignImage.Get()) image->SetEnabled(on);
    if (auto* notice = m_notice.Get()) notice->gameObject().SetActive(on);
}

void HeroGremlinOwnOneView::SelectedVisible(bool visible) {
    if (auto* image = m_selectedImage.Get()) image->gameObject().SetActive(visible);
}

void HeroGremlinOwnOneView::GremlinImage(int imageId) {
    auto* image = m_gremlinImage.Get();
    if (!image) return;
    const auto sprite = Player::PlayerGremlinUtil::GetSprite(imageId);
    ui::SetSpriteOrHide(image, sprite);
    if (sprite) image->SetNativeSize();
    // Build leaves this object inactive, so it has to be switched on here when there is a sprite.
    image->gameObject().SetActive(sprite.has_value());
}

void HeroGremlinOwnOne::Start() {
    // The handler keeps a Ref, not this, and does nothing when the Ref no longer gives a cell.
    engine::Ref<HeroGremlinOwnOne> self(this);
    m_selectSubscribe = Player::PlayerSelect::Instance().HeroGremlinOnwnOne.Subscribe([self](const engine::Ref<HeroGremlinOwnOne>& one) {
        if (auto* me = self.Get()) me->UpdateOwnOne(one);
    });
}

engine::Button* HeroGremlinOwnOne::ClickButton() const {
    auto* view = m_view.Get();
    return view ? view->ClickButton() : nullptr;
}

void HeroGremlinOwnOne::SetSelected(bool value, bool) {
    m_isSelected = value;
    if (auto* view = m_view.Get()) view->SelectedVisible(value);
}

void HeroGremlinOwnOne::Close(bool) {
    StopAllRoutines();
    gameObject().SetActive(false);
}

// Each cell hears each choice. With A selected and B chosen, B turns its frame on, A turns its own
// off, and the other cells do no work. A null choice clears the selected one.
void HeroGremlinOwnOne::UpdateOwnOne(const engine::Ref<HeroGremlinOwnOne>& one) {
    if (one.Get() == this) SetSelected(true);
    else if (m_isSelected) SetSelected(false);
}

void HeroGremlinOwnOne::UpdateInfo(const InfoPtr& record) {
    // The cell keeps its former picture and badge in both cases, so whoever frees a cell has to
    // hide it, as UpdateRemove does.
    if (!record || record->status == kIncubating) return;
    UpdateGremlinStateNormal(*record);
}

void HeroGremlinOwnOne::UpdateGremlinStateNormal(const Player::PlayerGremlinInfo& record) {
    auto* view = m_view.Get();
    if (!view) return;
    // The badge shows for an assign_id other than 0 and is taken off again at 0, so a redrawn cell
    // doesn't keep an old mark.
    view->isAssign(record.assign_id != 0);
    view->GremlinImage(Player::PlayerGremlinUtil::GetImageId(&record));
}

} // namespace Norvik::Hero
