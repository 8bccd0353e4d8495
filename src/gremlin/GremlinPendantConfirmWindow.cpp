/*
 * Lays two pendants out side by side and asks for confirmation. Build makes both halves with the
 * same helper and SetInfo fills them with the same drawing function, so a change to either one
 * affects both halves. The window is reused, so the caller has to give it the pair and the OK
 * action anew for each use; the action is used up by OK and dropped by Cancel.
 */
#include "gremlin/GremlinPendantConfirmWindow.h"

#include "gremlin/GremlinItemWidgets.h"

#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerPendantUtil.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetActive;
using Island::SetSpriteNative;
using Player::PlayerPendantDto;
using Player::PlayerPendantUtil;

namespace {

GremlinPendantConfirmWindowView::CompareData BuildSide(engine::Scene& scene, engine::GameObject* parent, const char* name, float x) {
    GremlinPendantConfirmWindowView::CompareData data;
    auto& side = MakeRect(scene, name, parent, {x, -10, 340, 340});
    side.AddComponent<engine::Image>();
    data.pendantImage = &MakeImage(scene, "Image", &side, {0, 90, 110, 110});
    data.pendantName = &MakeLabel(scene, "Name", &side, {0, 10, 320, 40});
    // The fields are passed by generic reference, so one lambda builds the Main and the Sub row
    // and writes their refs straight into `data`.
    auto row = [&](const char* rowName, float y, auto& root, auto& symbol, auto& title, auto& num) {
        auto& r = MakeRect(scene, rowName, &side, {0, y, 320, 50});
        root = &r;
        symbol = &MakeImage(scene, "Symbol", &r, {-140, 0, 36, 36});
        title = &MakeLabel(scene, "Title", &r, {-30, 0, 180, 40});
        num = &MakeLabel(scene, "Num", &r, {110, 0, 100, 40});
    };
    row("Main", -60, data.mainRoot, data.mainSymbol, data.mainTitle, data.mainNum);
    row("Sub", -120, data.subRoot, data.subSymbol, data.subTitle, data.subNum);
    return data;
}

void DrawSide(const GremlinPendantConfirmWindowView::CompareData& data, const Player::PlayerPendant::InfoPtr& pendant) {
    // Without a pendant nothing is written, so the side keeps what it showed last.
    if (!pendant) return;
    const PlayerPendantDto dto(pendant);
    SetSpriteNative(data.pendantImage.Get(), dto.GetSprite());
    SetText(data.pendantName.Get(), dto.GetTitle());
    // Only the row's root is switched; symbol and texts are filled in even for a hidden row.
    SetActive(data.mainRoot, dto.GetMainToVisible());
    SetSpriteNative(data.mainSymbol.Get(), PlayerPendantUtil::GetOptionSprite(dto.GetMainTypeImageId()));
    SetText(data.mainTitle.Get(), dto.GetMainOptionTitle());
    SetText(data.mainNum.Get(), dto.GetMainTypeDesc());
    SetActive(data.subRoot, dto.GetSubToVisible());
    SetSpriteNative(data.subSymbol.Get(), PlayerPendantUtil::GetOptionSprite(dto.GetOptionTypeImageId()));
    SetText(data.subTitle.Get(), dto.GetSubOptionTitle());
    SetText(data.subNum.Get(), dto.GetOptionTypeDesc());
}

} // namespace

void GremlinPendantConfirmWindowView::Start() {
    SetText(m_title.Get(), Term("popup_title_pendant_change"));
    SetText(m_subTitle.Get(), Term("popup_msg_pendant_change"));
    if (auto* ok = m_okButtonOne.Get()) ok->SetLabel(Term("button_confirm"));
}

engine::GameObject& GremlinPendantConfirmWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    const auto frame = Popups::widgets::MakeWindowFrame(scene, "GremlinPendantConfirmWindow", parent, {0, 0, 860, 600}, true);
    auto& panel = *frame.panel;
    const auto [view, window] = AddViewedWindow<GremlinPendantConfirmWindowView, GremlinPendantConfirmWindow>(*frame.root);
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 255, 700, 50});
    view.m_subTitle = &MakeLabel(scene, "SubTitle", &panel, {0, 205, 760, 40});
    view.m_dataCurrent = BuildSide(scene, &panel, "Current", -200);
    view.m_dataNext = BuildSide(scene, &panel, "Next", 200);
    view.m_okButtonOne = &MakeButton(scene, "BtnOk", &panel, {0, -245, 280, 80});
    // Only the plain Button inside the UIButtonOne is kept here, unlike OK, whose label the view's
    // Start sets through the wrapper.
    view.m_closeButton = MakeButton(scene, "BtnClose", &panel, {390, 260, 70, 70}, UIButtonOne::Kind::Close).Button();
    return *frame.root;
}

void GremlinPendantConfirmWindow::Start() {
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_okButtonOne.Get(), *this, [this] { OnClick_Ok(); });
    OnClick(view->m_closeButton.Get(), *this, [this] { OnClick_Cancel(); });
}

void GremlinPendantConfirmWindow::SetInfo(const Player::PlayerPendant::InfoPtr& pendantInfoCur,
                                          const Player::PlayerPendant::InfoPtr& pendantInfoNext) {
    auto* view = m_view.Get();
    if (!view) return;
    DrawSide(view->m_dataCurrent, pendantInfoCur);
    DrawSide(view->m_dataNext, pendantInfoNext);
}

void GremlinPendantConfirmWindow::OnClick_Ok() {
    if (m_onOk) {
        // The action is moved out and the member cleared before the call. A second tap while the
        // window closes then finds nothing to run, and an action set from inside `ok` is not wiped
        // afterwards. The explicit null is there because a move alone need not leave the member
        // empty.
        Action ok = std::move(m_onOk);
        m_onOk = nullptr;
        ok();
    }
    Close({}, true);
}

void GremlinPendantConfirmWindow::OnClick_Cancel() {
    // The window is reused, so an action left here could run on a later OK.
    m_onOk = nullptr;
    Close({}, true);
}

} // namespace Norvik::Gremlin
