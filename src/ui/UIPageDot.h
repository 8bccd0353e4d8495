#pragma once
// The page dots of a paged scroll view: the dot of the page the view shows carries a mark. The owner
// listens to the view's value-changed event with `OnValue_Changed`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace Norvik {

class UIPageDotOne : public engine::Behaviour {
public:
    explicit UIPageDotOne(engine::GameObject* selected) : m_selected(selected) {}
    void SetIsSelect(bool value);
    bool IsSelect() const;

private:
    engine::Ref<engine::GameObject> m_selected;
};

class UIPageDotOwn : public engine::Behaviour {
public:
    explicit UIPageDotOwn(std::vector<UIPageDotOne*> dots);

    // `value` is the view's normalized scroll position; of n dots, the one whose [i/n, (i+1)/n) holds
    // value.x becomes the current page. Beyond the last bound the selection stays.
    void OnValue_Changed(engine::Vector2 value);
    UIPageDotOne* Selected() const { return m_selected.Get(); }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<UIPageDotOne>> m_oneList;
    engine::Ref<UIPageDotOne> m_selected;
};

} // namespace Norvik
