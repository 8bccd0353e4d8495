/*
 * Fills a tab with the owned pendants, five cells to a row. The shared tab and cell templates
 * build the objects, while the code here supplies the cell's layout, the drawing of one record and
 * the lookup of a record's store entry by uid. A tap on a cell goes first to the alert store, to
 * clear the new badge, and then up the parents to the tab. The drawing routine also blanks a cell
 * that has no record, so a reused cell keeps nothing of its former pendant.
 */
#include "gremlin/PendantAllWindow.h"

#include "core/HelperNumber.h"
#include "core/SoundPlayers.h"
#include "island/IslandWidgets.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerAlertStores.h"
#include "player/PlayerPendantUtil.h"
#include "ui/SpriteImage.h"
#include "ui/UIButtonOne.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace Norvik::Gremlin {

using namespace Lobby::widgets;
using Island::SetSpriteNative;
using Player::PlayerAlertGremlinPendant;
using Player::PlayerPendantDto;
using Player::PlayerPendantUtil;

namespace {

constexpr int kCellsPerRow = 5;

// A stat of a pendant cell: the number only above 0, the symbol of its icon id.
void DrawStat(engine::Text* num, engine::Image* symbol, int iconId, int value) {
    // A value of 0 still sets the text but switches the number's object off; a later value of 35
    // switches it on again, so the state is written on both paths.
    if (num) {
        num->SetText(HelperNumber::ToCurreny(value, false));
        num->gameObject().SetActive(value > 0);
    }
    // At the stat row's size: the symbol stands beside its number.
    ui::SetSpriteOrHide(symbol, PlayerPendantUtil::GetOptionSprite(iconId));
}

} // namespace

engine::GameObject& PendantAllOne::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& one = BuildItemCell<PendantAllOne, PendantAllOneView>(scene, "PendantAllOne", parent, kCellSize);
    auto& go = one.gameObject();
    // BuildItemCell has to hand back the view and the contents root already attached, because both
    // are dereferenced here without a check.
    auto& view = *one.m_view.Get();
    auto& contents = one.m_contents->gameObject();
    // The picture at its own size in the upper left, the level beside it, the name on up to two lines
    // under it, and the two stats side by side along the foot.
    view.m_thumbnail = &MakeImage(scene, "Thumbnail", &contents, {-25, 38, 90, 90});
    view.m_level = &MakeLabel(scene, "Level", &contents, {55, 65, 60, 30});
    view.m_title = &MakeLabel(scene, "Title", &contents, {0, -34, kCellSize - 4, 50}, TextRole::Number);
    auto stat = [&](const char* name, float x, auto& root, auto& symbol, auto& num) {
        auto& r = MakeRect(scene, name, &contents, {x, -72, kCellSize / 2 - 4, 26});
        root = &r;
        symbol = &MakeImage(scene, "Symbol", &r, {-28, 0, 26, 26});
        num = &MakeLabel(scene, "Num", &r, {14, 0, 56, 26});
    };
    // The rows are centred a quarter of the cell's width to either side and are half a cell less 4
    // wide, which leaves a gap of 4 between them.
    stat("Main", -kCellSize / 4, view.m_mainOption, view.m_mainOptionSymbol, view.m_mainOptionNum);
    stat("Sub", kCellSize / 4, view.m_subOption, view.m_subOptionSymbol, view.m_subOptionNum);
    one.m_newIcon = &MakeNewMark(scene, "New", &contents, {-62, 62, 36, 36}).gameObject();
    // The badge stays hidden until UpdateInfo has asked the alert store about a record.
    one.m_newIcon->SetActive(false);
    go.AddComponent<RecycleCell>();
    return go;
}

void PendantAllOne::UpdateInfo(const InfoPtr& infoOrNull) {
    auto* view = m_view.Get();
    if (!view) return;
    // Each part has to be reset here, since the cell may have shown another pendant before; id 0
    // and value 0 hide the stat numbers.
    if (!infoOrNull) {
        SetSpriteNative(view->m_thumbnail.Get(), std::nullopt);
        SetText(view->m_title.Get(), {});
        if (auto* level = view->m_level.Get()) level->gameObject().SetActive(false);
        DrawStat(view->m_mainOptionNum.Get(), view->m_mainOptionSymbol.Get(), 0, 0);
        DrawStat(view->m_subOptionNum.Get(), view->m_subOptionSymbol.Get(), 0, 0);
        if (auto* badge = m_newIcon.Get()) badge->SetActive(false);
        return;
    }
    const PlayerPendantDto dto(infoOrNull);
    SetSpriteNative(view->m_thumbnail.Get(), dto.GetSprite());
    if (auto* level = view->m_level.Get()) {
        // A level of 0 or less has no text, and its object is switched off as well.
        level->SetText(dto.GetLevel() > 0 ? HelperNumber::ToLevel(dto.GetLevel()) : std::string());
        level->gameObject().SetActive(dto.GetLevel() > 0);
    }
    SetText(view->m_title.Get(), dto.GetTitle());
    DrawStat(view->m_mainOptionNum.Get(), view->m_mainOptionSymbol.Get(), dto.GetMainTypeImageId(), dto.GetMainValue());
    DrawStat(view->m_subOptionNum.Get(), view->m_subOptionSymbol.Get(), dto.GetOptionTypeImageId(), dto.GetOptionValue());
    if (auto* badge = m_newIcon.Get()) badge->SetActive(PlayerAlertGremlinPendant::Instance().IsOn(infoOrNull->uid));
}

void PendantAllOne::OnClick_One() {
    ClearNewBadge(PlayerAlertGremlinPendant::Instance(), GetId());
    SfxManager::Play(SfxKind::ui_card);
    // The tab is looked up through the parents, so the cell holds no pointer to it, and outside a
    // tab the tap ends here.
    if (auto* tab = GetComponentInParent<PendantAllWindow>()) tab->SetSelectedOne(this);
}

engine::GameObject& PendantAllWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    return BuildTab<PendantAllWindow>(scene, "PendantAllWindow", parent, kCellsPerRow).gameObject();
}

PendantAllOne::RxInfoPtr PendantAllWindow::RxInfoOf(const InfoPtr& info) const {
    return info ? Player::PlayerPendant::Instance().GetRxInfoById(info->uid) : nullptr;
}

} // namespace Norvik::Gremlin
