#pragma once
// The profile of one hero of the collection, opened by the hero dashboard when a collection entry is
// touched: name, job, grade, the profile text and the hero's first "Show" line as a quotation, with its
// figure and, for top-grade heroes, a rotate button to the full view. The top bar hides while it is
// open. The dashboard finds it by `IHeroProfilePopup::kAddress` and holds it.
#include "hero/HeroDetailInfoWindow.h"
#include "hero/IHeroProfilePopup.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"
#include "ui/WithView.h"

#include "player/PlayerHero.h"

#include "engine/core/Object.h"

#include <string>

namespace Norvik {
class UIFxSpineGraphic;
}

namespace Norvik::Hero {

class HeroDesignAllWindow;

class HeroProfileWindowView : public HeroFigureView {
public:
    void HeroName(const std::string& name);
    void JobName(const std::string& name);
    void Grade(int grade) { SetGrade(grade); }
    // Both hide while they have nothing to say.
    void ProfileDesc(const std::string& text);
    void ProfileSpeach(const std::string& text);
    void BasicInfoVisible(bool visible);

    engine::Ref<engine::GameObject> m_profileRoot;
    engine::Ref<engine::Text> m_profileTitle;
    engine::Ref<engine::Text> m_profileSpeach;
    engine::Ref<engine::Text> m_profileDesc;

protected:
    void Start() override;
};

class HeroProfileWindow : public BaseWindow, public IHeroProfilePopup, public WithView<HeroProfileWindowView> {
public:
    static constexpr const char* kPrefabAddress = IHeroProfilePopup::kAddress;
    // The name effect's content and animation (the layout's values).
    static constexpr const char* kNameFxAddress = "spine/fx_hero_name";
    static constexpr const char* kNameFxAnimation = "idle";
    // The name and job shown for an entry whose rows are missing.
    static constexpr const char* kUnknown = "UnKnown";

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void SetProfile(Player::PlayerHeroCollection::InfoPtr entry) override;
    // Hides the top bar, shows the window and starts the name effect; once shown the figure loads.
    void Show(Action completed = {}, bool ani = true) override;
    // Brings the top bar back, closes, stops the name effect; once closed the figure goes back.
    void Close(Action completed = {}, bool ani = true) override;
    void OnClick_Rotate();

    HeroDesignAllWindow* GetDesignAll() const;
    const Player::PlayerHeroCollection::InfoPtr& GetProfile() const { return m_heroCollectionOne; }

    engine::Ref<BaseWindow> m_heroDesignAllWindow;
    engine::Ref<UIFxSpineGraphic> m_uiFxHeroName;
    engine::Ref<UIButtonOne> m_closeButton;

protected:
    void Start() override;

private:
    Player::PlayerHeroCollection::InfoPtr m_heroCollectionOne;
};

} // namespace Norvik::Hero
