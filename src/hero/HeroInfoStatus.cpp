/*
 * Shows a titled number with a button that opens a description panel, and keeps one panel open at
 * a time across the blocks. The shared state is PlayerSelect's HeroStat, which names the open
 * block. A press on the button only writes HeroStat; each started block subscribes to it and opens
 * or closes its own panel by comparing the value with itself.
 */
#include "hero/HeroInfoStatus.h"

#include "hero/HeroManageWidgets.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "core/HelperColor.h"
#include "core/SoundPlayers.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerSelect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik::Hero {

using namespace Lobby::widgets;
using Player::PlayerSelect;

namespace {

engine::Text& Label(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r, engine::TextAnchorKind align) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(HelperColor::Text_Basic());
    label.SetAlignment(align);
    return label;
}

} // namespace

void HeroInfoStatusView::Number(int value) { SetText(m_number.Get(), engine::text::Format("{0}", value)); }

HeroInfoStatus& HeroInfoStatus::Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect, engine::GameObject* descLayer,
                                       engine::Rect descRect) {
    using Align = engine::TextAnchorKind;
    auto& go = MakeRect(scene, "HeroInfoStatus", parent, rect);
    // The block's own surface takes the touches that no button takes.
    go.AddComponent<engine::Image>().SetColor({0.16f, 0.18f, 0.24f, 1});
    auto& view = go.AddComponent<HeroInfoStatusView>();
    const float left = -rect.width / 2;
    view.m_symbol = &MakeImage(scene, "Symbol", &go, {left + 40, 0, 48, 48});
    view.m_title = &Label(scene, "Title", &go, {left + 80 + 80, 0, 160, 44}, Align::MiddleLeft);
    view.m_number = &Label(scene, "Number", &go, {rect.width / 2 - 130, 0, 110, 44}, Align::MiddleRight);
    auto& expend = MakePlainButton(scene, "BtnExpend", &go, {rect.width / 2 - 40, 0, 52, 52});
    view.m_expendButton = &expend;
    view.m_expendImage = &MakeImage(scene, "ExpendImage", &expend.gameObject(), {0, 0, 32, 32});
    Fleet::widgets::SetSprite(view.m_expendImage.Get(), widgets::Common("icon_expand"));

    // The panel hangs under descLayer and not directly under the block, so it can be placed apart
    // from it. Show and Close switch the block's object and leave the panel's own active flag
    // alone.
    auto& desc = MakeRect(scene, "DescObject", descLayer, descRect);
    desc.AddComponent<engine::Image>().SetColor({0.08f, 0.09f, 0.13f, 0.97f});
    view.m_descObject = &desc;
    const float rowLeft = -descRect.width / 2 + 30;
    const float top = descRect.height / 2 - 32;
    const std::pair<engine::Ref<engine::Text>*, engine::Ref<engine::Text>*> rows[] = {
        {&view.m_option1Title, &view.m_option1Desc}, {&view.m_option2Title, &view.m_option2Desc}, {&view.m_option3Title, &view.m_option3Desc}};
    for (size_t i = 0; i < 3; ++i) {
        // Rows step down by 42. In a panel of 640 by 200 top is 68, so the rows sit at 68, 26 and
        // -16 and the line below them at 68 - 126 - 4 = -62. The titles span -290 to 50 and the
        // values 70 to 290.
        const float y = top - 42.0f * static_cast<float>(i);
        *rows[i].first = &Label(scene, "OptionTitle", &desc, {rowLeft + 170, y, 340, 38}, Align::MiddleLeft);
        *rows[i].second = &Label(scene, "OptionDesc", &desc, {rowLeft + 470, y, 220, 38}, Align::MiddleRight);
    }
    view.m_desc = &Label(scene, "Desc", &desc, {0, top - 42 * 3 - 4, descRect.width - 60, 38}, Align::MiddleLeft);
    desc.SetActive(false);

    auto& status = go.AddComponent<HeroInfoStatus>();
    status.m_view = &view;
    return status;
}

void HeroInfoStatus::Start() {
    engine::Ref<HeroInfoStatus> self(this);
    PlayerSelect::Instance()
        .HeroStat
        .Subscribe([self](const engine::Ref<HeroInfoStatus>& open) {
            if (auto* me = self.Get()) me->UpdateHeroStatus(open.Get());
        })
        .AddTo(*this);
    if (auto* view = m_view.Get()) OnClick(view->m_expendButton.Get(), *this, [this] { OnClick_Expend(); });
}

void HeroInfoStatus::Show() { gameObject().SetActive(true); }
void HeroInfoStatus::Close() { gameObject().SetActive(false); }

void HeroInfoStatus::Selected() {
    m_isSelected = true;
    if (auto* view = m_view.Get()) Fleet::widgets::SetActive(view->m_descObject, true);
}

void HeroInfoStatus::UnSelected() {
    m_isSelected = false;
    if (auto* view = m_view.Get()) Fleet::widgets::SetActive(view->m_descObject, false);
}

// An empty selection arrives as null, which equals no block, so each subscriber closes. When a
// second block is opened, the first gets a pointer that is not its own and closes by the same
// rule.
void HeroInfoStatus::UpdateHeroStatus(HeroInfoStatus* status) {
    if (status == this) Selected();
    else UnSelected();
}

void HeroInfoStatus::OnClick_Expend() {
    SfxManager::Play(SfxKind::ui_popup_tip);
    auto& stat = PlayerSelect::Instance().HeroStat;
    // A press on a block that is not the current one publishes it; a press on the open one
    // publishes an empty reference. The panels follow through the subscription.
    if (stat.Value().Get() != this) stat.SetValue(engine::Ref<HeroInfoStatus>(this));
    else if (m_isSelected) stat.SetValue(engine::Ref<HeroInfoStatus>());
}

void HeroInfoStatus::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    // Clears the shared value whichever block holds it, so a touch on this block also closes a
    // panel opened from another.
    PlayerSelect::Instance().HeroStat.SetValue(engine::Ref<HeroInfoStatus>());
    UnSelected();
}

} // namespace Norvik::Hero
