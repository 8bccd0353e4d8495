#pragma once
// The standard button: a kit button with a background, an optional icon and a label whose text follows
// the button's kind each time it is enabled. Greyed and dimmed together when it cannot be pressed.
#include "engine/core/Math.h"
#include "ui/UIIconLabel.h"
#include "ui/UiForward.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Material;
struct Sprite;
} // namespace engine

namespace Norvik {

class UIButtonOne : public UIIconLabel {
public:
    enum class Kind : int {
        Ok = 0, OkAll = 1, Cancel = 2, Yes = 3, No = 4, Close = 5, Share = 6, Liberate = 7, Change = 8, Assign = 9,
        hatchingStart = 10, hatchingcancel = 11, hatchingQuick = 12, hatchingcheck = 13, Compare = 14, Proceed = 15,
        TotalWarStatus = 16, DefenseReport = 17, BeginWar = 18, SupplyShip = 19, Openall = 20, Oepn = 21, Apply = 22,
        Reinforce = 23, Custom = 1000,
    };

    // The parts of the button's layout; `icon`, `label` and `grayScale` may be absent.
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Image* background = nullptr;
        engine::Text* label = nullptr;
        engine::Button* button = nullptr;
        std::shared_ptr<const engine::Material> grayScale;
    };

    UIButtonOne() = default;
    UIButtonOne(Kind kind, const Parts& parts) : m_kind(kind) { SetParts(parts); }
    void SetParts(const Parts& parts);

    // The label term of a kind; empty for `Custom`, which keeps the text its screen gave it.
    static std::string_view LabelTermOf(Kind kind);

    Kind GetKind() const { return m_kind; }
    void SetKind(Kind kind) { m_kind = kind; }

    void Show();
    void Close();
    // The background image's object, or the button's own object without one.
    engine::GameObject& Background() const;
    void SetLabelColor(engine::Color color);
    void SetBackgroundColor(engine::Color color);
    // Interactable: label "#313131" and no grey; otherwise label "#AEAEAE" and the grey material.
    void SetInteractableButton(bool value);
    void SetGrayScale(bool value);
    engine::Button* Button() const { return m_button.Get(); }
    engine::Text* Label() const { return m_label.Get(); }

protected:
    void OnEnable() override;

private:
    Kind m_kind = Kind::Custom;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Button> m_button;
    std::shared_ptr<const engine::Material> m_grayScale;
};

} // namespace Norvik
