#pragma once
// Base of the modal dialogs: a root with a dimming background and a panel holding title, subtitle, note,
// the answer buttons chosen by `BoxButton`, a close button and a VIP mark. The caller fills the texts,
// sets the after-closed callbacks and shows it; a button press closes it and then runs its callback.
// A component of the dialog's root object; the shared instances live in the shared popup holder.
#include "core/IBackButtonStack.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvik {

class UIButtonOne;

enum class BoxButton : int { OK = 0, OKCancel = 1, YesNo = 2, YesNoCancel = 3, Next = 4 };
enum class TextColorKind : int { White = 0, DarkGray = 1 };

class DialogBase : public engine::Behaviour, public IBackButtonStack {
public:
    using Action = std::function<void()>;

    // The widgets of a dialog's layout; labels, the close button and the VIP mark may be missing.
    struct Parts {
        engine::GameObject* background = nullptr;
        engine::GameObject* panel = nullptr;
        engine::Text* title = nullptr;
        engine::Text* subTitle = nullptr;
        engine::Text* note = nullptr;
        UIButtonOne* btnOk = nullptr;
        UIButtonOne* btnCancel = nullptr;
        UIButtonOne* btnYes = nullptr;
        UIButtonOne* btnNo = nullptr;
        UIButtonOne* btnNext = nullptr;
        engine::Button* btnClose = nullptr;
        engine::GameObject* vip = nullptr;
    };
    // Builds the standard dialog tree under `parent` (root active, background and panel hidden) and
    // returns its parts; the caller adds the dialog component to `root` and hands it the parts.
    static Parts BuildLayout(engine::Scene& scene, engine::GameObject& root);
    void SetParts(const Parts& parts);

    // Run after the dialog closed by that button (Next: after the press, the dialog staying open).
    Action onOkAfterClosed, onCancelAfterClosed, onYesAfterClosed, onNoAfterClosed, onNextAfterClosed;

    // Handed to the root's scale pop before it appears; reset whenever the root is deactivated.
    bool IgnoreTimeScale = false;

    virtual bool IsShow() const;
    virtual void Show(BoxButton msgBoxButton, Action completed = {});
    virtual void Close(Action completed = {});

    virtual void OnClick_Ok();
    virtual void OnClick_Cancel();
    virtual void OnClick_Yes();
    virtual void OnClick_No();
    virtual void OnClick_Next();
    // The back action of a dialog is Cancel.
    void PlayBackButton() override;

    // ---- Texts and looks ----
    // Set the label's text and enable it exactly when a text is given (empty counts as given).
    void SetTitle(const std::optional<std::string>& text);
    void SetSubTitle(const std::optional<std::string>& text);
    void SetNote(const std::optional<std::string>& text);
    // The note typed out over max(1, length / 20) seconds.
    void SetNoteTyping(const std::string& text);
    void TextClear();
    void SubTitleColor(TextColorKind kind);
    void SetBackgroundColor(engine::Color color);
    void SetBtnOkTitle(const std::string& text);
    void SetBtnCancelTitle(const std::string& text);
    void SetBtnYesTitle(const std::string& text);
    void SetBtnNoTitle(const std::string& text);
    void SetBtnNexTitle(const std::string& text);
    void SetCloseButtonVisible(bool visible);
    void OnVip(bool value);
    UIButtonOne* GetBtnOk() const { return m_btnOk.Get(); }
    engine::GameObject* GetPanel() const { return m_panel.Get(); }
    engine::GameObject* GetBackground() const { return m_background.Get(); }
    engine::Text* GetNoteLabel() const { return m_note.Get(); }
    engine::Text* GetTitleLabel() const { return m_title.Get(); }
    engine::Text* GetSubTitleLabel() const { return m_subTitle.Get(); }
    UIButtonOne* GetBtnCancel() const { return m_btnCancel.Get(); }
    UIButtonOne* GetBtnYes() const { return m_btnYes.Get(); }
    UIButtonOne* GetBtnNo() const { return m_btnNo.Get(); }
    UIButtonOne* GetBtnNext() const { return m_btnNext.Get(); }
    engine::Button* GetBtnClose() const { return m_btnClose.Get(); }

protected:
    void Start() override;
    void OnDisable() override;

    virtual void Appear(Action completed);
    virtual void Disappear(Action completed);
    virtual void SetNullAtAllOnDelegate();

    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_subTitle;
    engine::Ref<engine::Text> m_note;
    engine::Ref<UIButtonOne> m_btnOk, m_btnCancel, m_btnYes, m_btnNo, m_btnNext;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::GameObject> m_VipGameobject;

private:
    // Sound, then the four Ok/Cancel/Yes/No callbacks taken and cleared, then the close, then `callback`.
    void CloseAndRun(int sfxKind, Action callback);
    void ShowButtons(BoxButton msgBoxButton);
};

// The shared dialog that offers to extend a slot limit; a click on it that no button takes cancels it.
class DialogExtendSlot : public DialogBase, public engine::IPointerClickHandler {
public:
    // The dialog (standard layout with the price icon and number) under `parent`, hidden.
    static DialogExtendSlot& Create(engine::GameObject& parent);
    void SetParts(const Parts& parts, engine::Image* itemIcon, engine::Text* itemNumber);
    void SetItemIcon(const engine::Sprite& sprite);
    // Thousands-separated.
    void SetItemNumber(long long value);
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    engine::Image* ItemIcon() const { return m_itemIcon.Get(); }
    engine::Text* ItemNumber() const { return m_itemNumber.Get(); }

private:
    engine::Ref<engine::Image> m_itemIcon;
    engine::Ref<engine::Text> m_itemNumber;
};

// A dialog with the diamonds a purchase needs.
class DialogItems : public DialogBase {
public:
    void SetParts(const Parts& parts, engine::GameObject* needDiamondObject, engine::Text* needDiamondNum, engine::Image* needRes);
    // Plain decimal digits.
    void SetNumValue(long long Num);

private:
    engine::Ref<engine::GameObject> m_needDiamondObject;
    engine::Ref<engine::Text> m_needDiamondNum;
    engine::Ref<engine::Image> m_needRes;
};

// A dialog with the name of who speaks.
class DialogSpeaker : public DialogBase {
public:
    engine::Ref<engine::Text> m_talkerLabel;
};

// The quit question: the back key pressed while it is open answers Ok.
class DialogQuit : public DialogBase {
protected:
    void Update() override;
};

} // namespace Norvik
