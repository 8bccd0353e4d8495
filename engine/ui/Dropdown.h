#pragma once
// A choice among options. Tapping it opens a list of the options below it (on top of everything, with a
// screen-wide blocker that closes it); tapping an option selects it and closes the list. `value` is the
// chosen index, kept within the options.
#include "engine/rx/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Image;
class Text;

struct DropdownOption {
    std::string text;
    std::optional<Sprite> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return m_options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return m_value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    Text* captionText() const { return m_caption.Get(); }
    void SetCaptionText(Text* text) { m_caption = Ref<Text>(text); RefreshShownValue(); }
    Image* captionImage() const { return m_captionImage.Get(); }
    void SetCaptionImage(Image* image) { m_captionImage = Ref<Image>(image); RefreshShownValue(); }
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(m_list); }
    void Show();
    void Hide();
    // The list's option objects while it is open, in option order.
    std::vector<GameObject*> ListItems() const;

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    std::vector<DropdownOption> m_options;
    int m_value = 0;
    Ref<Text> m_caption;
    Ref<Image> m_captionImage;
    Ref<GameObject> m_list, m_blocker;
};

} // namespace engine
