#pragma once
// The one shared confirmation dialog: a plain question with a note, a reclaim list, a reward list or a
// diamond quick purchase, chosen by a view mode before each showing. Tiles are made on demand, reused
// between showings and modes, parked when the mode changes and never destroyed. One instance lives in
// the shared popup holder for the whole run.
#include "ui/DialogBase.h"
#include "ui/DialogConfirmItem.h"
#include "ui/DialogConfirmOne.h"
#include "ui/UIFxSpineGraphic.h"

#include "engine/ui/EventData.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvik {

class DialogConfirm : public DialogBase, public engine::IPointerClickHandler {
public:
    static constexpr const char* kPrefabAddress = "DialogConfirm";
    // Builds the dialog (root inactive) under `parent`.
    static DialogConfirm& Create(engine::GameObject& parent);

    void SetViewMode(ViewMode viewMode);
    ViewMode GetViewMode() const { return m_viewMode; }
    // Fills the tiles for the current mode; nothing happens without a list.
    void SetOneList(const std::optional<DialogConfirmItemList>& items);
    void SetReclaimList(const std::optional<DialogConfirmItemList>& items);
    void SetRewardList(const std::optional<DialogConfirmItemList>& items);
    // Hides every tile; outside the note mode asks the server for the fresh empire record.
    void ClearContent();
    void Close(Action completed = {}) override;
    // A click on the dialog that no control takes cancels it, except in reward mode.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // The reward sound and the celebration effect.
    void RewardSfxEffect();
    // The header's colour for this showing; every close brings back the default. The header has no
    // picture, so its default is a slate a shade lighter than the panel, under the light title.
    static constexpr engine::Color kHeaderColor{58 / 255.0f, 74 / 255.0f, 94 / 255.0f, 1};
    void SetHeadColor(engine::Color color);
    engine::Color GetHeadColor() const;

    UIFxSpineGraphic* FxRewardEffect() const { return m_fxReward.Get(); }
    engine::RectTransform* Content() const { return m_content.Get(); }
    engine::RectTransform* Recycle() const { return m_recycle.Get(); }
    engine::GameObject* TileRoot() const { return m_tileRoot.Get(); }
    engine::GameObject* NoteRoot() const { return m_noteRoot.Get(); }
    // The tiles under the content (or the parking place), inactive ones included, in child order.
    std::vector<DialogConfirmOne*> TilesUnder(engine::RectTransform* parent) const;

private:
    void FillTiles(const DialogConfirmItemList& items, ViewMode fillMode, ViewMode templateMode, bool resize);
    DialogConfirmOne* MakeTile(ViewMode templateMode);

    engine::Ref<engine::Image> m_imgHeader, m_imgPanel, m_imgContent;
    engine::Ref<engine::GameObject> m_tileRoot;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::GameObject> m_noteRoot;
    engine::Ref<UIFxSpineGraphic> m_fxReward;
    engine::Ref<engine::RectTransform> m_recycle;
    ViewMode m_viewMode = ViewMode::ConfirmNote;
};

} // namespace Norvik
