#pragma once
// The island banner of the manage view: name, grade and the colonisation progress of the managed
// island, filled by the detail window. Owned by the manage window; hidden with it.
#include "ui/BaseWindow.h"

#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <optional>
#include <string>

namespace Norvik::Island {

struct BannnerItem {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> grade;
};

struct DevelopProgressItem {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> gage;
};

class IslandDesignWindowView : public engine::Behaviour {
public:
    BannnerItem m_banner;
    DevelopProgressItem m_progress;
};

class IslandDesignWindow : public BaseWindow {
public:
    static constexpr int kDevelopeDone = 10;

    void IslandBanner(bool visible, const std::string& name, const std::optional<engine::Sprite>& grade);
    void DevelopeProgress(bool visible, int current, int maximum);

    engine::Ref<IslandDesignWindowView> m_view;
};

} // namespace Norvik::Island
