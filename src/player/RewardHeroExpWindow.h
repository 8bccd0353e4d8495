#pragma once
// The small result window of an island inspection: the governor's portrait and the experience it gained,
// with one OK button that closes the window and hands control back to its opener. Built in code under
// its parent and owned by its UI object; it stays until that object is destroyed.
#include "player/PlayerIsland.h"
#include "ui/BaseWindow.h"

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <optional>
#include <string>

namespace Norvik::Player {

// The widgets of the window.
class RewardHeroExpWindowView : public engine::Behaviour {
public:
    RewardHeroExpWindowView(engine::Text* okTitle, engine::Button* okButton, engine::Text* desc, engine::Image* thumbnail);

    // "+{0}" with the gain.
    void HeroExpGain(int gain);
    // The portrait at the sprite's own size; the image is enabled only with a sprite.
    void HeroSprite(const std::optional<engine::Sprite>& sprite);
    engine::Button* OkButton() const { return m_okButton.Get(); }
    engine::Text* OkTitle() const { return m_okTitle.Get(); }
    engine::Text* Desc() const { return m_desc.Get(); }
    engine::Image* Thumbnail() const { return m_thumbnail.Get(); }

private:
    engine::Ref<engine::Text> m_okTitle;
    engine::Ref<engine::Button> m_okButton;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<engine::Image> m_thumbnail;
};

// The widgets of one reward line: an icon, a title and a number.
class RewardHeroExpOneView : public engine::Behaviour {
public:
    RewardHeroExpOneView(engine::Image* icon, engine::Text* title, engine::Text* number);

    void Icon(const std::optional<engine::Sprite>& sprite);
    void Title(const std::string& text);
    void Number(const std::string& text);

private:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_number;
};

// A reward line cell; the window keeps one as a template and fills nothing into it.
class RewardHeroExpOne : public engine::Behaviour {
public:
    explicit RewardHeroExpOne(RewardHeroExpOneView* view) : m_view(view) {}
    void SetData() {}

    // Builds an inactive cell under `parent`.
    static RewardHeroExpOne& Create(engine::GameObject& parent);

private:
    engine::Ref<RewardHeroExpOneView> m_view;
};

class RewardHeroExpWindow : public BaseWindow {
public:
    // Builds the window (inactive) under `parent`.
    static RewardHeroExpWindow& Create(engine::GameObject& parent);

    // The gain of the inspection, and the portrait of the selected island's governor (none without one).
    void SetData(const PlayerIsland::Inspect& inspect);
    // Keeps `onCompleted` for OK and shows the window.
    void Show(Action onCompleted = {}, bool ani = true) override;
    // Deactivates the window at once.
    void Close(Action completed = {}, bool ani = false) override;
    // Closes, then runs the kept callback (which may open the next window).
    void OnClick_Ok();
    // Back acts as OK, so the opener waiting for the callback always gets it.
    void PlayBackButton() override { OnClick_Ok(); }

    RewardHeroExpWindowView* View() const { return m_view.Get(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<RewardHeroExpWindowView> m_view;
    engine::Ref<RewardHeroExpOne> m_onePrefab;
    Action m_onCompleted;
};

} // namespace Norvik::Player
