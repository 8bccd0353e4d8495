#pragma once
// The tutorial's speech panel: the side's aide (portrait and name) says one guide text, at one of eight
// heights so that it never covers what the arrow points at. `DialogTipTyping` is the same panel typing
// its text and waiting for taps.
#include "tutorial/IDialogTip.h"
#include "tutorial/TypedLine.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/UiForward.h"

#include <string>

namespace Norvik {

struct DialogTipData {
    std::string msg;
    // The guide text of row `id`, or "tip" without a row.
    static DialogTipData Create(int id);
};

// What both tip panels are made of: the root shown and hidden, the aide's portrait and name, the text.
class DialogTipPanel : public engine::Behaviour {
public:
    bool IsActive() const;
    void SetIsActive(bool value);
    void SetHeroName(const std::string& name);
    void SetHeroIconId(int id);
    // The player's side's aide: name and portrait.
    void SetAide();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::Image> m_heroImg;
    engine::Ref<engine::Text> m_talkerLabel, m_messageLabel;
};

class DialogTip : public DialogTipPanel, public IDialogTip {
public:
    using PositionKind = IDialogTip::PositionKind;

    // The panel's layout under `parent`.
    static DialogTip& Build(engine::Scene& scene, engine::GameObject& parent);

    void SetData(const DialogTipData& tipData);
    void SetTip(std::int64_t tipId) override { SetData(DialogTipData::Create(static_cast<int>(tipId))); }
    void SetPosition(PositionKind kind) override;
    bool IsActive() const override { return DialogTipPanel::IsActive(); }
    void IsActive(bool active) override { SetIsActive(active); }

    engine::Ref<engine::GameObject> m_panel;

protected:
    void Awake() override;
};

class DialogTipTyping : public DialogTipPanel, public TypedLineBoard {
public:
    enum class PositionKind : int { Top = 0, Bottom = 1 };

    static DialogTipTyping& Build(engine::Scene& scene, engine::GameObject& parent);

    void SetData(const DialogTipData& tipData);
    void Play();
    bool IsPlaying() const { return m_isPlayging; }
    void OnClick_Done();
    void SetPosition(PositionKind kind) { (void)kind; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine DoPlay();
    void SetInteractable(bool value);

    bool m_isPlayging = false;
    TypedLine m_line;
    std::string m_speechStr;
};

} // namespace Norvik
