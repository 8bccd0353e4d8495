#pragma once
// The tiles of the confirm dialog's lists: `DialogConfirmOne` fills one tile from one entry as a reclaim,
// reward or quick-purchase tile; `DialogConfirmOneView` holds its widgets; `ShopItemToolTip` is the item
// tooltip its button opens. Tiles live as long as the dialog that made them.
#include "ui/DialogConfirmItem.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvik {

enum class ViewMode : int { ConfirmNote = 0, ConfirmReclaim = 1, ConfirmReward = 2, ConfirmDiaShop = 3 };

// What the tiles need of the subsystems beside them: pictures (reward, hero and atlas sprites) and the
// shared hero card. Unset picture hooks fall back to the sprite atlases once those are up; without the
// card hook the hero card does not open.
struct DialogConfirmTileHooks {
    std::function<std::optional<engine::Sprite>(int rewardId)> rewardSprite;
    std::function<std::optional<engine::Sprite>(int heroImageId)> heroSprite;
    // Atlases "common", "common_small" and "shop".
    std::function<std::optional<engine::Sprite>(std::string_view atlas, std::string_view name)> atlasSprite;
    std::function<void(int heroImageId)> openHeroCard;

    static DialogConfirmTileHooks& Current();
};

class DialogConfirmOneView : public engine::Behaviour {
public:
    struct Parts {
        engine::Image* background = nullptr;
        engine::Image* item = nullptr;
        engine::Text* name = nullptr;
        engine::Text* desc = nullptr;
        engine::Text* num = nullptr;
        engine::Image* currency = nullptr;
        engine::GameObject* apInfoRoot = nullptr;
        engine::Image* apInfoImage = nullptr;
        engine::GameObject* gradeRoot = nullptr;
        engine::Image* grade = nullptr;
    };
    void SetParts(const Parts& parts);

    void ItemImageId(int id);
    void HeroImagId(int id);
    void ItemgImage(const std::optional<engine::Sprite>& sprite);
    void GremlinGradeRoot(bool shown);
    void GremlinPartImageId(int grade);
    void ApRoot(bool shown);
    void ApImageId(int value);
    void CurrencyImage(const std::optional<engine::Sprite>& sprite);
    void Num(bool shown);
    void ItemName(const std::string& text);
    void ItemDesc(const std::string& text);
    void ItemCount(const std::string& text);
    void SetPosition(engine::Vector2 position);
    void BackgroundColor(engine::Color color);
    void Background(const std::optional<engine::Sprite>& sprite);

    engine::Image* Item() const { return m_item.Get(); }
    engine::Image* GradeImage() const { return m_grade.Get(); }
    engine::GameObject* GradeRootObject() const { return m_gradeRoot.Get(); }
    engine::Image* ApImage() const { return m_apInfoImage.Get(); }
    engine::GameObject* ApRootObject() const { return m_apInfoRoot.Get(); }
    engine::Image* BackgroundImage() const { return m_background.Get(); }
    engine::Image* Currency() const { return m_currency.Get(); }
    engine::Text* NameLabel() const { return m_name.Get(); }
    engine::Text* DescLabel() const { return m_desc.Get(); }
    engine::Text* NumLabel() const { return m_num.Get(); }

private:
    engine::Ref<engine::Image> m_background, m_item, m_currency, m_apInfoImage, m_grade;
    engine::Ref<engine::Text> m_name, m_desc, m_num;
    engine::Ref<engine::GameObject> m_apInfoRoot, m_gradeRoot;
};

class ShopItemToolTip : public engine::Behaviour {
public:
    void SetParts(engine::Text* title, engine::Text* value, engine::RectTransform* rect);

    int ItemId = 0;
    DialogConfirmItemPtr Info;

    void SetInfo(int itemId, DialogConfirmItemPtr info);
    bool IsHero() const;
    bool IsGremlin() const { return false; }
    bool IsItem() const;
    // Title and text of the item row; the tooltip fits them with margins of 40 by 45.
    void ResizeRectTransform();
    void Show();
    void Close();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_TextTitle, m_TextValue;
    engine::Ref<engine::RectTransform> m_rectTransform;
};

class DialogConfirmOne : public engine::Behaviour {
public:
    // Prefab addresses of the three tile templates.
    static constexpr const char* kRewardPrefab = "DialogConfirmOneReward";
    static constexpr const char* kReclaimPrefab = "DialogConfirmOneReclaim";
    static constexpr const char* kShopPrefab = "DialogConfirmOneShop";
    static engine::Vector2 TemplateSize(ViewMode templateMode);
    // Builds a tile of a template under `parent`.
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent, ViewMode templateMode);

    ViewMode GetViewMode() const { return m_viewMode; }
    void SetViewMode(ViewMode mode) { m_viewMode = mode; }

    // Fills the tile as a reclaim, reward or quick-purchase tile; other modes change nothing.
    void SetInfo(ViewMode viewMode, const DialogConfirmItemPtr& info);
    void Show();
    void Close();
    void SetParent(engine::Transform& parent, float scale);
    void SetSizeDelta(engine::Vector2 size);
    engine::RectTransform* Rect() const;
    void OnClick_ToopTip();

    DialogConfirmOneView* View() const { return m_view.Get(); }
    ShopItemToolTip* Tooltip() const { return m_tooltip.Get(); }

protected:
    void Start() override;

private:
    void SetReclaim(const DialogConfirmItem& info);
    void SetReward(const DialogConfirmItem& info);
    void SetShop(const DialogConfirmItem& info);

    engine::Ref<DialogConfirmOneView> m_view;
    engine::Ref<ShopItemToolTip> m_tooltip;
    ViewMode m_viewMode = ViewMode::ConfirmReward;
    engine::Ref<engine::Button> m_button;
};

} // namespace Norvik
