/*
 * Builds the dialog's object tree in code and serves one showing after another from it. The mode
 * has to be set first, because that clears the texts and decides which tiles a fill may use; texts
 * and list follow, then the base's Show. The list setters all end in FillTiles, which moves tiles
 * between Content and the inactive Recycle by comparing each tile's mode with `m_viewMode`. Close
 * hides the tiles and restores the header colour but leaves the mode as it was.
 */
#include "ui/DialogConfirm.h"

#include "ui/UISound.h"
#include "ui/UiSfxKind.h"

#include "core/HelperColor.h"
#include "network/actions/HttpActionEmpire.h"
#include "player/PlayerAlertStores.h"
#include "popups/PopupWidgets.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Norvik {

namespace {
// Used for the grid's cells as well as for the tiles put into them, so both shrink together: a
// template 200 wide would get a cell 200 * 0.9 = 180 wide.
constexpr float kTileScale = 0.9f;
// The celebration's animation; its skeleton comes with the layout's content.
constexpr const char* kFxRewardAnimation = "animation";

// ConfirmNote has no prefab of its own and falls through to the reward one.
const char* PrefabOf(ViewMode templateMode) {
    switch (templateMode) {
    case ViewMode::ConfirmReclaim: return DialogConfirmOne::kReclaimPrefab;
    case ViewMode::ConfirmDiaShop: return DialogConfirmOne::kShopPrefab;
    default: return DialogConfirmOne::kRewardPrefab;
    }
}
} // namespace


// `parent` must already belong to a scene, since the objects are created in it. The root is
// switched off last, so the finished dialog stays hidden until it is shown.
DialogConfirm& DialogConfirm::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& root = Popups::widgets::MakeFull(scene, "DialogConfirm", &parent);
    Parts parts = BuildLayout(scene, root);
    auto& dialog = root.AddComponent<DialogConfirm>();
    dialog.SetParts(parts);

    engine::GameObject& panel = *parts.panel;
    auto& header = scene.CreateUIObject("Header", &panel);
    header.rectTransform()->sizeDelta = {900, 100};
    header.rectTransform()->SetAnchoredPosition({0, 300});
    dialog.m_imgHeader = &header.AddComponent<engine::Image>();
    dialog.m_imgHeader->SetColor(kHeaderColor);
    // Takes index 0 before the tile root is placed at 1; moved afterwards, the header would push
    // the tile root on to 2.
    header.transform().SetAsFirstSibling();
    dialog.m_imgPanel = panel.GetComponent<engine::Image>();

    auto& tileRoot = scene.CreateUIObject("TileRoot", &panel);
    tileRoot.rectTransform()->sizeDelta = {860, 360};
    tileRoot.rectTransform()->SetAnchoredPosition({0, 20});
    // Drawn over the header and under the texts and buttons: the note lies on the content frame.
    tileRoot.transform().SetSiblingIndex(1);
    dialog.m_imgContent = &tileRoot.AddComponent<engine::Image>();
    auto& content = scene.CreateUIObject("Content", &tileRoot);
    content.rectTransform()->sizeDelta = {860, 360};
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    // The cell follows the reward template in every mode; SetViewMode does not adjust it for
    // reclaim or shop tiles.
    grid.cellSize = DialogConfirmOne::TemplateSize(ViewMode::ConfirmReward) * kTileScale;
    grid.spacing = {10, 10};
    dialog.m_tileRoot = &tileRoot;
    dialog.m_content = content.rectTransform();

    // The note area is the note label's own object.
    dialog.m_noteRoot = parts.note ? &parts.note->gameObject() : nullptr;

    auto& fx = scene.CreateUIObject("FxReward", &root);
    auto& fxGraphic = fx.AddComponent<engine::SkeletonGraphic>();
    dialog.m_fxReward = &fx.AddComponent<UIFxSpineGraphic>(&fxGraphic, UIFxSpineGraphic::Settings{kFxRewardAnimation, "", false});
    fx.SetActive(false);

    // Parking place for tiles of other modes: inactive, so they stay invisible, and outside
    // Content, so the grid does not lay them out.
    auto& recycle = scene.CreateUIObject("Recycle", &root);
    dialog.m_recycle = recycle.rectTransform();
    recycle.SetActive(false);
    root.SetActive(false);
    return dialog;
}

// Call it before setting title, subtitle or note, as TextClear drops what was there. The tiles are
// not touched here; the next fill sorts them by the new mode.
void DialogConfirm::SetViewMode(ViewMode viewMode) {
    m_viewMode = viewMode;
    TextClear();
    bool frame = true, note = true;
    engine::Color background = HelperColor::Make(52, 50, 60, 90);
    TextColorKind subTitle = TextColorKind::DarkGray;
    switch (viewMode) {
    case ViewMode::ConfirmNote: break;
    case ViewMode::ConfirmReclaim:
    case ViewMode::ConfirmDiaShop: note = false; break;
    case ViewMode::ConfirmReward:
        frame = note = false;
        background = HelperColor::Make(44, 43, 77, 163);
        subTitle = TextColorKind::White;
        break;
    // A mode outside the four is still stored and the texts are cleared, but frame, colours and
    // note area stay as the previous mode left them.
    default: OnVip(false); return;
    }
    for (auto* image : {m_imgHeader.Get(), m_imgPanel.Get(), m_imgContent.Get()}) {
        if (image) image->SetEnabled(frame);
    }
    if (auto* tileRoot = m_tileRoot.Get()) tileRoot->SetActive(frame);
    // Reward mode has no close button and OnPointerClick ignores clicks there, so it is left
    // through the answer buttons or the back action.
    SetCloseButtonVisible(frame);
    if (auto* noteRoot = m_noteRoot.Get()) noteRoot->SetActive(note);
    SetBackgroundColor(background);
    SubTitleColor(subTitle);
    OnVip(false);
}

// Looks at direct children only and returns a separate list, so FillTiles can move tiles to
// another parent while walking it without upsetting the child indexes.
std::vector<DialogConfirmOne*> DialogConfirm::TilesUnder(engine::RectTransform* parent) const {
    std::vector<DialogConfirmOne*> tiles;
    if (!parent) return tiles;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        if (auto* tile = parent->GetChild(i)->GetComponent<DialogConfirmOne>()) tiles.push_back(tile);
    }
    return tiles;
}

// The prefab comes from `templateMode`, but the tile is stamped with the dialog's own mode, which
// is what later fills match on. Returns null, after logging, when the prefab yields no tile.
DialogConfirmOne* DialogConfirm::MakeTile(ViewMode templateMode) {
    auto* content = m_content.Get();
    if (!content) return nullptr;
    engine::GameObject* go = engine::AssetSystem::Get().Instantiate(PrefabOf(templateMode), &content->gameObject());
    auto* tile = go ? go->GetComponent<DialogConfirmOne>() : nullptr;
    if (!tile) {
        engine::Log("ui").Error("tile prefab {} gives no tile", PrefabOf(templateMode));
        return nullptr;
    }
    tile->SetParent(*content, kTileScale);
    tile->SetViewMode(m_viewMode);
    return tile;
}

// `m_viewMode` picks the tiles to reuse, `templateMode` the prefab and size of new ones, and
// `fillMode` how an entry is shown.
void DialogConfirm::FillTiles(const DialogConfirmItemList& items, ViewMode fillMode, ViewMode templateMode, bool resize) {
    auto* content = m_content.Get();
    auto* recycle = m_recycle.Get();
    if (!content || !recycle) return;
    std::vector<DialogConfirmOne*> present = TilesUnder(content);
    std::vector<DialogConfirmOne*> list;
    for (auto* tile : present) {
        if (tile->GetViewMode() == m_viewMode) list.push_back(tile);
    }
    // Parked tiles of this mode return behind those already in Content and so serve the later
    // entries.
    for (auto* tile : TilesUnder(recycle)) {
        if (tile->GetViewMode() != m_viewMode) continue;
        tile->SetParent(*content, kTileScale);
        tile->Show();
        list.push_back(tile);
    }
    for (auto* tile : present) {
        if (tile->GetViewMode() == m_viewMode) continue;
        tile->SetParent(*recycle, kTileScale);
        tile->Close();
    }
    // With 3 tiles at hand and 5 entries, entries 0 to 2 reuse tiles and 3 and 4 get new ones. A
    // tile that cannot be made skips its entry, and the rest still fill.
    for (size_t j = 0; j < items.size(); ++j) {
        DialogConfirmOne* tile = j < list.size() ? list[j] : MakeTile(templateMode);
        if (!tile) continue;
        if (j >= list.size()) list.push_back(tile);
        if (resize) tile->SetSizeDelta(DialogConfirmOne::TemplateSize(templateMode));
        tile->SetInfo(fillMode, items[j]);
        tile->Show();
    }
    // Surplus tiles are closed but stay in Content for the next fill: 3 tiles and 2 entries close
    // `list[2]`.
    for (size_t j = items.size(); j < list.size(); ++j) list[j]->Close();
}

// An empty list differs from none: it closes the current mode's tiles, while none leaves them as
// they are.
void DialogConfirm::SetOneList(const std::optional<DialogConfirmItemList>& items) {
    if (items) FillTiles(*items, m_viewMode, m_viewMode, false);
}

// The mode should already be ConfirmReclaim, because tiles are still matched and stamped by
// `m_viewMode`.
void DialogConfirm::SetReclaimList(const std::optional<DialogConfirmItemList>& items) {
    if (items) FillTiles(*items, ViewMode::ConfirmReclaim, ViewMode::ConfirmReclaim, true);
}

void DialogConfirm::SetRewardList(const std::optional<DialogConfirmItemList>& items) {
    if (items) FillTiles(*items, ViewMode::ConfirmReward, ViewMode::ConfirmReward, true);
}

void DialogConfirm::ClearContent() {
    for (auto* tile : TilesUnder(m_content.Get())) tile->Close();
    if (m_viewMode == ViewMode::ConfirmNote) return;
    std::make_shared<Network::HttpAction_Empire_InfoRaw>(engine::Ref<engine::Behaviour>(this))->RequestAsyncOnce();
}

void DialogConfirm::SetHeadColor(engine::Color color) {
    if (auto* header = m_imgHeader.Get()) header->SetColor(color);
}

engine::Color DialogConfirm::GetHeadColor() const {
    auto* header = m_imgHeader.Get();
    return header ? header->color() : kHeaderColor;
}

// The tiles are hidden before the base's close begins. Outside the note mode each close also
// refreshes and saves the reward stores and, through ClearContent, sends a request.
void DialogConfirm::Close(Action completed) {
    if (m_viewMode != ViewMode::ConfirmNote) {
        Player::PlayerAlertUtil::RefreshAndSaveRewardStores();
    }
    ClearContent();
    SetHeadColor(kHeaderColor);
    DialogBase::Close(std::move(completed));
}

// Goes through OnClick_Cancel rather than Close, so the cancel callback runs as it does for the
// button.
void DialogConfirm::OnPointerClick(const engine::PointerEventData&) {
    if (m_viewMode != ViewMode::ConfirmReward) OnClick_Cancel();
}

// SetRewardList does not trigger this; whoever shows the reward calls it.
void DialogConfirm::RewardSfxEffect() {
    UISound::PlaySfx(UiSfxKind::ui_popup_reward);
    if (auto* fx = m_fxReward.Get()) fx->Play();
}

} // namespace Norvik
