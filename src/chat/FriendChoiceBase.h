#pragma once
// The small user lists of the chat screens (the block list, the friend choice, the share window's friend
// picker): a titled panel with a close and a confirm button, an empty-list notice, and one cell per
// player (portrait and name) of which at most one is selected. Each window is built once under its
// opener and shown and hidden; its cells are reused, never destroyed.
#include "ui/BaseOne.h"
#include "ui/BaseOneWindow.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace Norvik::Chat {

// The parts every picker window and cell is built from.
struct PickFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* title = nullptr;
    UIButtonOne* close = nullptr;
    UIButtonOne* submit = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* empty = nullptr;
    engine::Text* emptyLabel = nullptr;
};
// A dimmed panel under `parent` named `name`, hidden.
PickFrame BuildPickFrame(engine::Scene& scene, engine::GameObject* parent, const char* name);

struct PickCellParts {
    engine::GameObject* heroRoot = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* note = nullptr;
    engine::GameObject* selected = nullptr;
    engine::Button* button = nullptr;
};
// The cell object `name` under `parent` with its portrait block, name label, selection mark and button.
PickCellParts BuildPickCell(engine::Scene& scene, engine::GameObject* parent, const char* name, engine::GameObject*& root);
// A cell of the picker cell kind `UOne`, built as `name` under `parent`.
template <class UOne>
UOne& BuildPickOne(engine::Scene& scene, engine::GameObject* parent, const char* name) {
    engine::GameObject* root = nullptr;
    const auto parts = BuildPickCell(scene, parent, name, root);
    auto& one = root->AddComponent<UOne>();
    one.SetParts(parts);
    return one;
}
// The close button closes the window (with the back sound), the confirm button runs `submit`.
void WirePickButtons(engine::Behaviour& owner, UIButtonOne* close, UIButtonOne* submitButton, std::function<void()> closeWindow,
                     std::function<void()> submit);

// One player of a picker: `TDto` gives the name and portrait of a record.
template <class TInfo, class TDto>
class PickUserOne : public BaseOneInfo<TInfo> {
public:
    using typename BaseOneInfo<TInfo>::InfoPtr;

    // Runs when the cell's button is pressed; the window sets it on each cell it fills.
    std::function<void(PickUserOne&)> onPick;

    void SetParts(const PickCellParts& parts) {
        m_heroRoot = parts.heroRoot;
        m_icon = parts.icon;
        m_note = parts.note;
        m_selected = parts.selected;
        m_btnOk = parts.button;
    }
    void SetInfo(InfoPtr info) override {
        BaseOneInfo<TInfo>::SetInfo(std::move(info));
        UpdateInfo(this->m_info);
    }
    void SetSelected(bool value, bool ani = false) override {
        BaseOneInfo<TInfo>::SetSelected(value, ani);
        SelectedVisible(value);
    }
    // Hides the cell and drops its record.
    void Clear() override {
        SetSelected(false);
        this->m_info.reset();
        UpdateInfo(nullptr);
        this->Close(false);
    }
    std::string Name() const { return this->m_info ? TDto(this->m_info).GetName() : std::string(); }

    void HeroIcon(const engine::Sprite* sprite) {
        if (auto* icon = m_icon.Get()) icon->SetSprite(sprite);
    }
    void Note(const std::string& text) {
        if (auto* note = m_note.Get()) note->SetText(text);
    }
    void SelectedVisible(bool visible) {
        if (auto* mark = m_selected.Get()) mark->SetActive(visible);
    }
    engine::Text* NoteLabel() const { return m_note.Get(); }
    engine::Button* Button() const { return m_btnOk.Get(); }
    engine::GameObject* HeroRoot() const { return m_heroRoot.Get(); }

protected:
    void Start() override {
        if (auto* button = m_btnOk.Get()) {
            engine::Ref<PickUserOne> self(this);
            button->onClick.Subscribe([self] {
                auto* me = self.Get();
                if (me && me->onPick) me->onPick(*me);
            }).AddTo(*this);
        }
    }
    void UpdateInfo(const InfoPtr& infoOrNull) override {
        if (auto* root = m_heroRoot.Get()) root->SetActive(infoOrNull != nullptr);
        if (!infoOrNull) {
            HeroIcon(nullptr);
            Note({});
            return;
        }
        const TDto dto(infoOrNull);
        const std::optional<engine::Sprite> sprite = dto.GetSprite();
        HeroIcon(sprite ? &*sprite : nullptr);
        // Names are other players' text: never markup.
        Note(engine::ui::EscapeRichText(dto.GetName()));
    }

    engine::Ref<engine::GameObject> m_heroRoot;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_note;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<engine::Button> m_btnOk;
};

// A picker window over plain records: fills its cells in list order, keeps the selected one, shows the
// empty notice over an empty list, and forgets the selection when it closes.
template <class TInfo, class UOne>
class PickUsersWindow : public BaseOneInfoWindow<TInfo, UOne> {
public:
    using typename BaseOneInfoWindow<TInfo, UOne>::InfoList;

    void SetFrame(const PickFrame& frame) {
        m_title = frame.title;
        m_btnClose = frame.close;
        m_btnSubmit = frame.submit;
        m_empty = frame.empty;
        m_emptyLabel = frame.emptyLabel;
        this->SetScrollView(frame.scroll);
    }
    // True when no cell is shown (whether the window itself is shown or not).
    bool IsEmptyOneInContent() const {
        for (auto* one : this->GetAllOnes(true))
            if (one->IsShow()) return false;
        return true;
    }
    bool IsEmptyShown() const { return m_empty && m_empty->activeSelf(); }
    UOne* SelectedOne() const { return m_selectedOne.Get(); }
    // The shown cells in list order.
    const std::vector<engine::Ref<UOne>>& Ones() const { return m_ones; }
    UOne* FindOneByName(const std::string& name) const {
        for (const auto& ref : m_ones)
            if (auto* one = ref.Get(); one && one->IsShow() && one->Name() == name) return one;
        return nullptr;
    }
    UIButtonOne* SubmitButton() const { return m_btnSubmit.Get(); }
    UIButtonOne* CloseButton() const { return m_btnClose.Get(); }
    // What the confirm button does.
    virtual void OnClick_Submit() = 0;
    engine::Text* TitleLabel() const { return m_title.Get(); }

    void Show(BaseBehaviour::Action completed = {}, bool ani = true) override {
        if (auto* label = m_emptyLabel.Get()) label->SetText(BaseWindow::GetEmptyMsg());
        if (auto* empty = m_empty.Get()) empty->SetActive(IsEmptyOneInContent());
        BaseWindow::Show(std::move(completed), ani);
    }
    void Close(BaseBehaviour::Action completed = {}, bool ani = true) override {
        if (auto* one = m_selectedOne.Get()) one->Clear();
        m_selectedOne = nullptr;
        BaseWindow::Close(std::move(completed), ani);
    }
    // Selects exactly `cell` among the shown cells.
    virtual void SetSelectedOne(UOne& cell) {
        m_selectedOne = &cell;
        for (const auto& ref : m_ones)
            if (auto* one = ref.Get()) one->SetSelected(one == &cell);
    }

protected:
    void Start() override {
        engine::Ref<PickUsersWindow> self(this);
        WirePickButtons(
            *this, m_btnClose.Get(), m_btnSubmit.Get(),
            [self] {
                if (auto* me = self.Get()) me->Close({}, true);
            },
            [self] {
                if (auto* me = self.Get()) me->OnClick_Submit();
            });
    }
    // A new cell of the window's own kind under the content, as its last child.
    UOne* CreateOne() override {
        auto* content = this->Content();
        if (!content) return nullptr;
        UOne& one = UOne::Build(*content->gameObject().scene(), &content->gameObject());
        one.SetParent(content);
        return &one;
    }
    // Reuses the cells under the content in order (hidden ones too) and makes more when needed.
    void SetupOnes(const InfoList& infoList) override {
        m_ones.clear();
        auto ones = this->GetAllOnes(true);
        for (size_t i = 0; i < infoList.size(); ++i) {
            UOne* one = i < ones.size() ? ones[i] : this->CreateOne();
            if (!one) continue;
            engine::Ref<PickUsersWindow> self(this);
            one->onPick = [self](auto& picked) {
                if (auto* me = self.Get()) me->SetSelectedOne(static_cast<UOne&>(picked));
            };
            one->SetSelected(false);
            one->SetInfo(infoList[i]);
            one->Show(false);
            m_ones.emplace_back(one);
        }
        for (size_t i = infoList.size(); i < ones.size(); ++i) ones[i]->Clear();
    }
    // The confirm button's label white and the button usable, or grey and not.
    void SubmitEnabled(bool enabled) {
        auto* button = m_btnSubmit.Get();
        if (!button) return;
        button->SetInteractableButton(enabled);
        button->SetLabelColor(enabled ? engine::Color::White() : kDisabledLabel);
    }
    static constexpr engine::Color kDisabledLabel{0xAE / 255.0f, 0xAE / 255.0f, 0xAE / 255.0f, 1};

    engine::Ref<engine::Text> m_title;
    engine::Ref<UIButtonOne> m_btnClose, m_btnSubmit;
    engine::Ref<engine::GameObject> m_empty;
    engine::Ref<engine::Text> m_emptyLabel;
    engine::Ref<UOne> m_selectedOne;
    std::vector<engine::Ref<UOne>> m_ones;
};

} // namespace Norvik::Chat
