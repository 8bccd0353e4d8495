/*
 * Builds the upgrade popup in code, fills it from a HeroSkillUpgradeData and hands the opener's
 * action to the closing step when OK is pressed. Build makes the widgets, the view that refers to
 * them and the window; Start then wires the buttons. For each showing the opener calls SetData
 * before Show, because Show fills the widgets from the stored data. As one instance is reused,
 * filling has to overwrite whatever the last showing left. The two quote requests are static and
 * touch no popup state.
 */
#include "hero/HeroSkillUpgradeWindow.h"

#include "hero/HeroManageWidgets.h"
#include "hero/HeroViewPart.h"

#include "fleet/FleetInfoWindowWidgets.h"

#include "core/Helper.h"
#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "data/ItemTables.h"
#include "lobby/LobbyWidgets.h"
#include "network/actions/HttpActionHero.h"
#include "player/PlayerInventory.h"
#include "player/PlayerInventoryUtil.h"
#include "tutorial/ITutorialManager.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <any>
#include <utility>

namespace Norvik::Hero {

using namespace manage;

namespace {

constexpr int kGoldItemId = 5001;
const engine::Color kPanelColor{0.11f, 0.13f, 0.18f, 0.97f};
const engine::Color kOkColor{0.16f, 0.45f, 0.78f, 1};
const engine::Color kOkDisabledLabel = HelperColor::Make("#AEAEAE", 1.0f);

engine::Text& Label(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& label = MakeLabel(scene, name, parent, r);
    label.SetColor(HelperColor::Text_Basic());
    label.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    return label;
}

// Table texts can hold a backslash and an n as two characters; each such pair becomes a real line
// break.
std::string Unescaped(const std::string& text) { return Helper::ReplaceAll(text, "\\n", "\n"); }

// The sign of x names the side: -270 makes "Current" and 270 makes "Next". The layout is otherwise
// the same.
HeroSkillUpgradeWindowView::Side MakeSide(engine::Scene& scene, engine::GameObject& panel, float x) {
    HeroSkillUpgradeWindowView::Side side;
    auto& root = MakeRect(scene, x < 0 ? "Current" : "Next", &panel, {x, 40, 500, 420});
    side.icon = &MakeImage(scene, "Icon", &root, {0, 140, 110, 110});
    auto& rarity = MakeImage(scene, "Rarity", &root, {-70, 190, 40, 40});
    SetSprite(&rarity, Common("mark_rarity"));
    side.rarity = &rarity.gameObject();
    side.level = &Label(scene, "Level", &root, {0, 55, 480, 44});
    side.desc = &Label(scene, "Desc", &root, {0, -40, 480, 120});
    side.effect = &Label(scene, "Effect", &root, {0, -130, 480, 36});
    side.gremlin = &Label(scene, "Gremlin", &root, {0, -172, 480, 36});
    return side;
}

// Leaves the two bonus lines alone; FillView writes those itself.
void ShowSide(const HeroSkillUpgradeWindowView::Side& side, const std::optional<engine::Sprite>& icon, bool rarity, const std::string& level,
              const std::string& desc) {
    SetSprite(side.icon.Get(), icon);
    SetActive(side.rarity, rarity);
    SetOptionalLabel(side.level, level);
    SetOptionalLabel(side.desc, Unescaped(desc));
}

} // namespace

// ---- Server calls ----

namespace {

// The pointer form of any_cast gives null for an empty or differently typed extra instead of
// throwing, so a reply without a quote becomes nullopt.
std::optional<HeroSkillUpgradeCost> CostOf(const Network::HttpResponse& response) {
    const auto* quote = std::any_cast<Network::HttpAction_Hero_CostBase::Extra>(&response.extra);
    if (!quote) return std::nullopt;
    return HeroSkillUpgradeCost{quote->cost.gold, quote->cost_item.item_id, quote->cost_item.item_cnt};
}

// Sends quote `Call`; a quote that did not come counts as the unknown failure, never as a free upgrade.
template <class Call>
void RequestCost(engine::Ref<engine::Behaviour> owner, std::int64_t heroId, std::function<void(HeroSkillUpgradeCost)> onSuccess,
                 std::function<void(Network::HttpStatusCode)> onFailed) {
    // The handlers hold copies of the callbacks, as the reply may come after this function has
    // returned. onFailed goes into both, because a completed reply without a quote also ends as a
    // failure.
    std::make_shared<Call>(owner, heroId)
        ->OnCompleted(
            [onSuccess, onFailed](const Network::HttpResponse& response) {
                if (auto cost = CostOf(response)) {
                    if (onSuccess) onSuccess(*cost);
                } else if (onFailed) {
                    onFailed(Network::HttpStatusCode::FAILED_Unknown);
                }
            },
            [onFailed](Network::HttpStatusCode status) {
                if (onFailed) onFailed(status);
            })
        ->RequestAsync();
}

} // namespace

void HeroSkillUpgradeWindow::Request_CostSkillUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroId, std::function<void(Cost)> onSuccess,
                                                      std::function<void(Network::HttpStatusCode)> onFailed) {
    RequestCost<Network::HttpAction_Hero_CostSkillUpgrade>(std::move(owner), heroId, std::move(onSuccess), std::move(onFailed));
}

void HeroSkillUpgradeWindow::Request_CostAbilityUpgrade(engine::Ref<engine::Behaviour> owner, std::int64_t heroId,
                                                        std::function<void(Cost)> onSuccess, std::function<void(std::string)> onFailed) {
    RequestCost<Network::HttpAction_Hero_CostAbilityUpgrade>(std::move(owner), heroId, std::move(onSuccess),
                                                            [onFailed](Network::HttpStatusCode status) {
                                                                if (onFailed) onFailed(Network::HttpStatusUtil::ToStr(status));
                                                            });
}

// ---- View ----

void HeroSkillUpgradeWindowView::Start() {
    // These two texts do not depend on the data, so they are set once here and FillView never
    // rewrites them.
    if (auto* ok = m_okButton.Get()) ok->SetLabel(Term("button_confirm"));
    SetText(m_maxLevelLabel.Get(), Term("info_max_lv"));
}

// ---- Window ----

engine::GameObject& HeroSkillUpgradeWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeFull(scene, "HeroSkillUpgradeWindow", parent);
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& view = root.AddComponent<HeroSkillUpgradeWindowView>();
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1100, 780});
    panel.AddComponent<engine::Image>().SetColor(kPanelColor);
    view.m_title = &Label(scene, "Title", &panel, {0, 335, 900, 56});
    view.m_subTitle = &Label(scene, "SubTitle", &panel, {0, 280, 900, 44});
    view.m_closeButton = MakeButton(scene, "BtnClose", &panel, {495, 335, 80, 80}, UIButtonOne::Kind::Close).Button();
    view.m_cur = MakeSide(scene, panel, -270);
    view.m_next = MakeSide(scene, panel, 270);
    // Lies over the next side's level label, whose height is 40 + 55 = 95. FillView shows this
    // object only when it empties that label.
    auto& max = MakeRect(scene, "MaxLevel", &panel, {270, 95, 480, 60});
    view.m_maxLevel = &max;
    view.m_maxLevelLabel = &Label(scene, "Label", &max, {0, 0, 480, 60});
    SetSprite(&MakeImage(scene, "Arrow", &panel, {0, 180, 60, 40}), Common("icon_arrow_next"));

    // What the next level needs: the item (owned / needed) and the gold.
    view.m_needItemIcon = &MakeImage(scene, "NeedItemIcon", &panel, {-260, -235, 80, 80});
    view.m_ownItemNum = &Label(scene, "OwnItemNum", &panel, {-150, -235, 110, 44});
    Label(scene, "Slash", &panel, {-85, -235, 20, 44}).SetText("/");
    view.m_needItemNum = &Label(scene, "NeedItemNum", &panel, {-20, -235, 110, 44});
    view.m_goldIcon = &MakeImage(scene, "GoldIcon", &panel, {110, -235, 60, 60});
    view.m_goldNum = &Label(scene, "GoldNum", &panel, {240, -235, 180, 44});

    auto& ok = MakeButton(scene, "BtnOk", &panel, {0, -325, 300, 84});
    ok.SetBackgroundColor(kOkColor);
    view.m_okButton = &ok;
    max.SetActive(false);

    auto& window = root.AddComponent<HeroSkillUpgradeWindow>();
    // The window reaches its widgets only through this reference, and Start needs it to find both
    // buttons.
    window.m_view = &view;
    return root;
}

void HeroSkillUpgradeWindow::Start() {
    OnClick(ViewPart(m_view, &HeroSkillUpgradeWindowView::m_okButton), *this, [this] { OnClick_Ok(); });
    OnClick(ViewPart(m_view, &HeroSkillUpgradeWindowView::m_closeButton), *this, [this] { OnClick_Cancel(); });
}

// For an id that the item table lacks, owned and needed are both 0, so FillView prints "0" for
// each.
std::tuple<int, int, int> HeroSkillUpgradeWindow::GetNeedItemInfo(int itemId, int count) {
    const auto* item = ItemTable::Instance().GetInfoById(itemId);
    if (!item) return {0, 0, 0};
    return {ItemTableInfoDto(item).GetImageId(), Player::PlayerInventory::Instance().GetNumberById(itemId), count};
}

// Only stores the values; the widgets change at the next Show. The quote is kept for GetCost,
// while the item and gold on screen come from the data.
void HeroSkillUpgradeWindow::SetData(HeroSkillUpgradeData data, std::optional<Cost> cost) {
    m_data = std::move(data);
    m_cost = cost;
}

void HeroSkillUpgradeWindow::FillView() {
    auto* view = m_view.Get();
    if (!view) return;
    const auto& d = m_data;
    SetOptionalLabel(view->m_title, engine::text::Format("{0}{1}", d.title, Term("popup_title_train")));
    SetOptionalLabel(view->m_subTitle, d.subTitle);
    // Both sides carry the same bonus lines at first; those of the next side are emptied below
    // when there is no next level.
    for (const auto* side : {&view->m_cur, &view->m_next}) {
        SetOptionalLabel(side->effect, d.effect.value_or(""));
        SetOptionalLabel(side->gremlin, d.gremlin.value_or(""));
    }

    std::string curLevel = HelperNumber::ToLevel(d.curLevel);
    // curLevel already includes the bonus, so the bracket explains the number and is not to be
    // added to it.
    if (d.curAddLevel > 0) curLevel = engine::text::Format("{0}(+{1})", curLevel, d.curAddLevel);
    ShowSide(view->m_cur, d.curIcon, d.curRarity, curLevel, d.curDesc);

    // Taking the bonus off leaves the own level after the upgrade, which is what the cap limits.
    // Own level 13 with 3 bonus levels gives 17 - 3 = 14 and has a next level; own level 15 gives
    // 19 - 3 = 16 and has none.
    const bool hasNext = d.nextLevel != 0 && d.nextLevel - d.nextAddLevel <= HeroSkillUpgradeData::kSkillLevelMax;
    if (hasNext) {
        // Only the number shown is capped: nextLevel 17 with 3 bonus levels reads "Lv 15(+3)".
        const std::string nextLevel =
            d.nextAddLevel <= 0 ? HelperNumber::ToLevel(d.nextLevel)
                                : engine::text::Format("Lv {0}(+{1})", std::min(d.nextLevel, HeroSkillUpgradeData::kSkillLevelMax), d.nextAddLevel);
        ShowSide(view->m_next, d.nextIcon, d.nextRarity, nextLevel, d.nextDesc);
    } else {
        // A skill at the cap still brings a next icon, because its row lookup is clamped. The icon
        // stays and the texts and the rarity mark go.
        ShowSide(view->m_next, d.nextIcon, false, {}, {});
        SetOptionalLabel(view->m_next.effect, {});
        SetOptionalLabel(view->m_next.gremlin, {});
    }
    SetActive(view->m_maxLevel, !hasNext);

    // Leader skill and ability data keep the current row's cost even at the last level, so the
    // count is forced to 0 when nothing follows. The gold below is treated alike.
    const auto [imageId, owned, need] = GetNeedItemInfo(d.needItemId, d.nextLevel != 0 ? d.needItemNum : 0);
    auto icon = imageId > 0 ? Player::PlayerInventoryUtil::GetSprite(imageId) : std::nullopt;
    SetSprite(view->m_needItemIcon.Get(), icon);
    if (icon) view->m_needItemIcon->SetNativeSize();
    SetText(view->m_needItemNum.Get(), engine::text::Format("{0}", need));
    SetText(view->m_ownItemNum.Get(), engine::text::Format("{0}", owned));
    // Set in both cases, since the label would otherwise keep the colour of an earlier showing.
    if (auto* label = view->m_needItemNum.Get()) label->SetColor(owned < need ? HelperColor::Text_Damege() : HelperColor::Text_Basic());
    SetSprite(view->m_goldIcon.Get(), Player::PlayerInventoryUtil::GetSprite(kGoldItemId));
    SetText(view->m_goldNum.Get(), HelperNumber::ToCurreny(d.nextLevel != 0 ? d.costGold : 0, false));

    // Gold is the server's to check; the popup only asks for the item and a level below the cap.
    const bool ok = owned >= need && d.nextLevel != 0 && d.nextLevel - d.nextAddLevel < HeroSkillUpgradeData::kSkillLevelMax + 1;
    // Written on every fill, because OnClick_Ok leaves the button switched off when the popup
    // closes.
    if (auto* button = view->m_okButton.Get()) {
        if (auto* b = button->Button()) b->SetInteractable(ok);
        button->SetLabelColor(ok ? engine::Color::White() : kOkDisabledLabel);
    }
}

// Reads the live button, so it turns false once OK is taken and stays so until the next fill. A
// missing view or button also counts as disabled.
bool HeroSkillUpgradeWindow::IsOkEnabled() const {
    auto* view = m_view.Get();
    auto* ok = view && view->m_okButton.Get() ? view->m_okButton->Button() : nullptr;
    return ok && ok->interactable();
}

// The base class gets an empty action: okCompleted belongs to OK alone and must not run for a mere
// showing. Filling and clearing the flag come first, so the popup appears ready for a new press.
void HeroSkillUpgradeWindow::Show(Action okCompleted, bool ani) {
    FillView();
    m_okCompleted = std::move(okCompleted);
    m_okTaken = false;
    BaseWindow::Show({}, ani);
}

void HeroSkillUpgradeWindow::OnClick_Ok() {
    // One press per showing: the upgrade it starts must not be sent twice.
    if (m_okTaken) return;
    m_okTaken = true;
    SfxManager::Play(SfxKind::ui_btn_common);
    // Switched off at once, so that the button also looks taken while the popup closes.
    if (auto* view = m_view.Get(); view && view->m_okButton.Get() && view->m_okButton->Button()) view->m_okButton->Button()->SetInteractable(false);
    // The member is emptied before Close gets the action, so the action cannot be handed over
    // twice, and one that opens the popup again does not lose its new action.
    Close(std::exchange(m_okCompleted, {}), true);
}

void HeroSkillUpgradeWindow::OnClick_Cancel() {
    if (const auto* tutorial = TutorialManagerLink::Get(); tutorial && tutorial->IsActive()) return;
    SfxManager::Play(SfxKind::ui_btn_back);
    // Closes without an action, so the stored upgrade does not run; the next Show replaces it.
    Close({}, true);
}

} // namespace Norvik::Hero
