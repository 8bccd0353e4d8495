#pragma once
// A small confirmation window offering more slots of one owned list for a diamond price; OK closes it and
// runs the caller's action. One instance in the persistent scene, ready for a caller with a kind and an
// action; it lives for the run.
#include "ui/BaseWindow.h"
#include "ui/OwnOverloads.h"

#include "engine/core/Object.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace Norvik::Popups {

class SlotExpendView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_titleLabel;
    engine::Ref<engine::Text> m_diamondPrice;
    engine::Ref<UIButtonOne> m_okButtonOne;
    engine::Ref<UIButtonOne> m_cancelButtonOne;

    void SetTitle(const std::string& text);
    void SetDiamondPrice(int price);
    engine::Button* OkButton() const;
    engine::Button* CancelButton() const;

protected:
    void Start() override;
};

class SlotExpend : public BaseWindow {
public:
    enum class Kind : int { Hero = 0, Gremlin = 1, Pendant = 2 };

    // The window under `parent`, inactive.
    static SlotExpend& Create(engine::GameObject& parent);

    using BaseWindow::Show;
    void Show(Kind kind, std::function<void()> okCompleted);
    NORVIK_OWN_OVERLOADS_BEGIN
    void Close();
    NORVIK_OWN_OVERLOADS_END
    void OnClick_Ok();
    void OnClick_Cancel();

    int SlotCount() const { return m_slotCount; }
    int Price() const { return m_price; }
    SlotExpendView& View() const { return *m_view.Get(); }

protected:
    void Start() override;

private:
    void Fill(Kind kind);

    engine::Ref<SlotExpendView> m_view;
    std::function<void()> m_okCompleted;
    int m_slotCount = 0;
    int m_price = 0;
};

} // namespace Norvik::Popups
