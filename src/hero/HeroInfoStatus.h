#pragma once
// One expandable stat block of the hero information window: the stat's icon, title and total, and a
// breakdown (base, special bonus, gremlins) that opens below the blocks. At most one block is open: the
// one in `PlayerSelect.HeroStat`. Built by the window; each block follows the selection while it lives.
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

#include <string>

namespace Norvik::Hero {

class HeroInfoStatusView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_number;
    engine::Ref<engine::Image> m_symbol;
    engine::Ref<engine::Text> m_option1Title, m_option1Desc;
    engine::Ref<engine::Text> m_option2Title, m_option2Desc;
    engine::Ref<engine::Text> m_option3Title, m_option3Desc;
    engine::Ref<engine::GameObject> m_descObject;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Button> m_expendButton;
    engine::Ref<engine::Image> m_expendImage;

    void Number(int value);
};

class HeroInfoStatus : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // The block at `rect` under `parent`; its breakdown at `descRect` under `descLayer`, which draws above
    // every block.
    static HeroInfoStatus& Create(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect, engine::GameObject* descLayer,
                                  engine::Rect descRect);

    void Show();
    void Close();
    void Selected();
    void UnSelected();
    // Opens exactly when `status` is this block.
    void UpdateHeroStatus(HeroInfoStatus* status);
    bool IsSelected() const { return m_isSelected; }
    // The expand button: opens this block, or closes it when it is the open one.
    void OnClick_Expend();
    // A touch on the block itself closes whatever is open.
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    HeroInfoStatusView* View() const { return m_view.Get(); }

    engine::Ref<HeroInfoStatusView> m_view;

protected:
    void Start() override;

private:
    bool m_isSelected = false;
};

} // namespace Norvik::Hero
