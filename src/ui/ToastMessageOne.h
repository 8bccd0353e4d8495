#pragma once
// One toast cell: pops in at a world position, joins the toast box's stack, slides to its slot, swings an
// over-long text, fades out and goes back to the box's idle cells. A component of the cell object, made
// by the box's cell prefab and owned by the box's containers.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace Norvik {

// The widgets of a toast cell.
class ToastMessageOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_message;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    void SetVisible(bool value);
    void SetAlpha(float alpha);
    void SetTxt(const std::string& text);
    void SetIcon(const engine::Sprite& sprite);
};

// Swings a text that is wider than its mask back and forth.
class ToastMessageOneMarquee : public engine::Behaviour {
public:
    static constexpr float SPEED_MIN = 10;
    static constexpr float SPEED_MAX = 150;

    // The layout; remembers the content's place and the mask's width.
    void Setup(engine::RectTransform* mask, engine::RectTransform* content, engine::Text* text);
    void Play();

    bool IsRunning() const { return m_run; }
    float Speed() const { return m_speed; }
    int m_length = 0;  // the overflow in pixels

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> m_mask;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::Text> m_text;
    int m_maskWidth = 0;
    engine::Vector2 m_savedContentAnchoredPosition;
    bool m_run = false;
    bool m_flip = false;
    float m_speed = 150;
};

class ToastMessageOne : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "ToastMessageOne";
    // Builds the cell's widget tree under `parent`; the cell prefab.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    void Show(engine::Vector3 position, std::function<void()> completed);
    void Close();
    void SetMessage(const std::string& msg);
    void SetNewArrival(bool value);
    void SetParent(engine::Transform& parent);
    engine::Vector2 GetSize() const;

    engine::Vector2 DestLocalPosition() const { return m_destLocalPosition; }
    void SetDestLocalPosition(engine::Vector2 position) { m_destLocalPosition = position; }

    ToastMessageOneView* View() const { return m_view.Get(); }
    bool IsNewArrivalIcon() const { return m_newArrival; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine DoShow(std::function<void()> completed);
    void ResetPlacement();

    engine::Ref<ToastMessageOneView> m_view;
    engine::Ref<engine::RectTransform> m_root;
    engine::Ref<engine::RectTransform> m_content;
    engine::Sprite m_sprNotice;
    engine::Sprite m_sprNew;
    bool m_move = false;
    bool m_newArrival = false;
    engine::Vector2 m_destLocalPosition;
    engine::Subscription m_recycledHandler;
};

} // namespace Norvik
