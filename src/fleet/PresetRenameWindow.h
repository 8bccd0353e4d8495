#pragma once
// The rename popup of a fleet preset: an input checked by the preset name rule as it is typed, and OK
// that sends the new name once. Owned by the preset scene; it keeps the slot and pending name until it
// is opened again.
#include "ui/BaseWindow.h"

#include "engine/core/Math.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include <functional>
#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace Norvik::Fleet {

class PresetRenameWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_note;
    engine::Ref<engine::InputField> m_input;
    engine::Ref<engine::Text> m_inputText;
    engine::Ref<UIButtonOne> m_okButton;
    engine::Ref<UIButtonOne> m_closeButton;
    engine::Ref<engine::GameObject> m_nameBox;

protected:
    void Start() override;
    void OnDisable() override;
};

class PresetRenameWindow : public BaseWindow, public WithView<PresetRenameWindowView> {
public:
    static constexpr const char* kPrefabAddress = "PresetRenameWindow";
    static constexpr const char* kOkDisabled = "#AEAEAE";
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetInfo(int presetSlotIndex, const std::string& presetName);
    void UpdateName(const std::string& name);
    bool FilterBtnOk(const std::string& name);
    void OnClick_Ok();
    void OnClick_Cancel();
    void Request_FleetPresetRename(int presetIndex, std::function<void(bool)> callback);

    int GetSlotIndex() const { return m_slotIndex; }
    bool IsRequesting() const { return m_requesting; }

protected:
    void Start() override;

private:
    int m_slotIndex = -1;
    std::string m_rename;
    bool m_requesting = false;
};

} // namespace Norvik::Fleet
