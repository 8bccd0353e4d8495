#pragma once
// The reward tooltip of mission, mail and drop-event cells and of buff icons: a title and a description,
// or, for a special hero or gremlin, the shared hero or gremlin card. Hidden until shown.
#include "player/PlayerGremlinInfo.h"
#include "player/PlayerHeroInfo.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Norvik {

class UIAutoClose;

// Table text with its written "\n" escapes turned into line breaks.
std::string WithLineBreaks(const std::string& text);

class ToolTip : public engine::Behaviour {
public:
    // The shared cards of the popup holder: each shows the record under the title term, with animation.
    // The shared popups set them; without them no card opens.
    struct Cards {
        std::function<void(const Player::PlayerHeroInfo&, const std::string& titleTerm)> hero;
        std::function<void(const Player::PlayerGremlinInfo&, const std::string& titleTerm)> gremlin;
    };
    static void SetCards(Cards cards);

    ToolTip(engine::Text* title, engine::Text* desc, UIAutoClose* autoClose);

    // Title and description ("\n" written as two characters becomes a line break; empty hides the
    // text), then the outside-touch close.
    void SetTooltip(const std::string& _title, const std::string& _desc);
    void SetTooltipTitle(const std::string& _title);
    void SetTooltipDesc(const std::string& _desc);
    void SetCloseEvent();
    // Opens a card for special hero (`_Hero`) or gremlin `_id` on `Show`; only the latest kind holds.
    void SetPopup(bool _Hero, int _id);
    void Show();
    void Close();
    void ActiveToolTip();
    void AddCanvasAndSortingOder(const std::string& _layer, int _sortingOder);

    bool PopupGrmlin() const { return m_SetPopupGrmlin; }
    void SetPopupGrmlin(bool value) { m_SetPopupGrmlin = value; }
    bool PopupHero() const { return m_SetPopupHero; }
    void SetPopupHero(bool value) { m_SetPopupHero = value; }
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    bool IsShown() const { return gameObject().activeSelf(); }

protected:
    void Awake() override;

private:
    static Cards& CurrentCards();
    static void SetText(engine::Text* text, const std::string& value);
    void OpenGremlinCard() const;
    void OpenHeroCard() const;

    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_DescText;
    engine::Ref<UIAutoClose> m_autoClose;
    bool m_SetPopupGrmlin = false;
    bool m_SetPopupHero = false;
    int id = 0;
};

} // namespace Norvik
