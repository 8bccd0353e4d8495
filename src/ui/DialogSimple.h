#pragma once
// The minimal OK or Yes/No dialog of the start-up scene, which runs before the term table is loaded and
// so labels its buttons from the built-in start-up texts. Not on the back-button stack. A component of
// the dialog object in the start-up scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace Norvik {

class DialogSimple : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    enum class ButtonKind : int { Ok = 0, YesNo = 1 };

    // Builds the dialog (inactive) under `parent`, its buttons wired to the three handlers.
    static DialogSimple& Create(engine::GameObject& parent);

    Action onOk, onYes, onNo;

    void SetNote(const std::string& text);
    void Show(ButtonKind buttonKind);
    // Run the callback first, then hide (which clears all three callbacks).
    void OnClick_Ok();
    void OnClick_Yes();
    void OnClick_No();

    engine::Button* BtnOk() const { return m_btnOk.Get(); }
    engine::Button* BtnYes() const { return m_btnYes.Get(); }
    engine::Button* BtnNo() const { return m_btnNo.Get(); }
    engine::Text* NoteLabel() const { return m_note.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(Action& callback);

    engine::Ref<engine::Text> m_note;
    engine::Ref<engine::Button> m_btnOk, m_btnYes, m_btnNo;
    engine::Ref<engine::Text> m_btnOkLabel, m_btnYesLabel, m_btnNoLabel;
};

} // namespace Norvik
