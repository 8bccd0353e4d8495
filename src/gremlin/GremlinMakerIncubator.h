#pragma once
// The incubator in the middle of the gremlin maker: its three ingredient slots (a touch on one is found
// by a 2D ray cast off the UI), the ingredient popup that writes a chosen part into the hatch recipe on
// the client only, and the machine's idle, start, run and end animations. Parts of the maker scene; they
// end with it.
#include "core/GameKindUtil.h"
#include "player/PlayerInventory.h"
#include "ui/BaseWindow.h"
#include "ui/UiForward.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class SkeletonAnimation;
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace Norvik::Gremlin {

using Player::PlayerInventory;

class GremlinPartsEquipWindow;

// Where a slot stands for the picture it shows, and for tubes its glow sprite and where that stands.
struct GremlinSlotPlace {
    engine::Vector2 slot;
    std::string glow;          // empty: the glow keeps its sprite
    std::optional<engine::Vector2> glowAt;
};
// None for an image id outside the known pictures: the slot stays where it stands.
std::optional<GremlinSlotPlace> GremlinSlotPlaceOf(std::int64_t imageId);

// The world pictures of one slot: the ingredient, and the glow that runs while the incubation does.
class GremlinMakerDesignOneView : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_item;
    engine::Ref<engine::SpriteRenderer> m_effect;

    // Draws the picture of `imageId` for a slot of `kind` and moves the slot to that picture's place.
    void SetItem(std::int64_t imageId, GremlinPartsKind kind);

protected:
    void OnDestroy() override;

private:
    void Place(std::int64_t imageId);
    void ShowItem(const engine::Sprite* sprite);
};

// One ingredient slot of the incubator; its object carries the collider a touch hits.
class GremlinMakerDesignOne : public engine::Behaviour {
public:
    engine::Ref<GremlinMakerDesignOneView> m_view;
    GremlinPartsKind m_partKind = GremlinPartsKind::None;

    GremlinPartsKind PartKind() const { return m_partKind; }
    std::int64_t ItemId() const { return m_itemId; }
    // Keeps the item and hands the picture to the view.
    void SetItem(std::int64_t itemId, std::int64_t imageId);
    void PlayEffect();
    void StopEffect();
    bool IsEffectOn() const;
    // Switches the canvases below the slot off for one frame, so they lay out again.
    void RefreshCanvas();

private:
    engine::Routine DoRefreshCanvas();
    std::int64_t m_itemId = 0;
};

// The machine: slots, animations and touch picking.
class GremlinIncubator : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr float kDefaultDistance = 15;

    engine::Ref<engine::SkeletonAnimation> m_skeleton;
    std::string m_idleAniName = "idle";
    std::string m_startAniName = "start";
    std::string m_runAniName = "run";
    std::string m_endAniName = "end";
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<GremlinPartsEquipWindow> m_partsEquip;
    engine::Ref<engine::GameObject> m_backPanel;
    engine::Ref<engine::GameObject> m_gremlinStage;
    // Tonic, egg, tube.
    std::array<engine::Ref<GremlinMakerDesignOne>, 3> m_oneArray;
    float distance = kDefaultDistance;
    int pointerId = 0;
    engine::Vector3 mousePosition;

    // A slot was touched: the popup of its kind opens, or a toast says there is nothing to put in.
    void OnClick_DesignOne(GremlinMakerDesignOne& one);

    // Idle (from the intro), start, then the looping run; `completed` after the run's first pass, when the
    // slot glows start.
    void PlayIncubation(Callback completed, bool fromIntro);
    void PlayIdle(Callback completed);
    void PlayEnd(Callback completed);
    void VisibleOnes(bool visible);
    void SetBackPanel(bool visible);
    bool TouchByRaycast() const { return m_touchByRaycast; }
    void SetTouchByRaycast(bool on) { m_touchByRaycast = on; }
    GremlinPartsEquipWindow* GetPartsEquip() const { return m_partsEquip.Get(); }
    std::vector<GremlinMakerDesignOne*> GetOnes() const;

    void SetAnimation(int track, const std::string& name, bool loop);
    void AddAnimation(int track, const std::string& name, bool loop, float delay);
    // The animation on track 0, "" when none.
    std::string CurrentAnimation() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine DoPlayIncubation(Callback completed, bool fromIntro);
    engine::Routine DoPlayEnd(Callback completed);
    void StopEffects();

    bool m_touchByRaycast = true;
};

// The picture, grade frame and count of one part cell, shared by the popup's cells and the maker's strip.
class GremlinPartsOneView : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_thumnail;
    engine::Ref<engine::Image> m_grade;
    engine::Ref<engine::Text> m_num;

    // Thumbnail, grade frame and count of a part item id (0 clears them); `scaled` applies the popup's
    // per-picture scale.
    void Draw(std::int64_t itemId, int count, bool scaled);
    // The popup's thumbnail scale for an item id.
    static float ThumbnailScale(std::int64_t itemId);

    // Where a cell of `size` square puts its picture, grade frame and count.
    struct Layout {
        float size;
        engine::Rect thumbnail, grade, num;
    };
    // The cell's root `name` under `parent`: its ground, which is its button, and this view with its widgets.
    static GremlinPartsOneView& Build(engine::Scene& scene, const char* name, engine::GameObject* parent, const Layout& at);
};

// One in-stock part in the ingredient popup.
class GremlinPartsEquipOne : public engine::Behaviour {
public:
    static constexpr const char* kPrefabAddress = "GremlinPartsEquipOne";

    engine::Ref<GremlinPartsOneView> m_view;
    engine::Ref<engine::GameObject> m_selected;
    engine::Ref<GremlinPartsEquipWindow> m_window;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject* parent);

    const PlayerInventory::InfoPtr& Info() const { return m_info; }
    GremlinPartsKind PartsKind() const { return m_partsKind; }
    int ItemCount() const { return m_info ? m_info->item_cnt : 0; }
    void SetInfo(PlayerInventory::InfoPtr info);
    void UpdateInfo(const PlayerInventory::InfoPtr& info);
    void Show();
    void Close();
    void SetParent(engine::Transform* parent);
    void SetSelected(bool on);
    bool IsSelected() const;
    void OnClick_One();

protected:
    void Start() override;

private:
    PlayerInventory::InfoPtr m_info;
    GremlinPartsKind m_partsKind = GremlinPartsKind::None;
};

class GremlinPartsEquipWindowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_titleLabel;
    engine::Ref<engine::GameObject> m_noteRoot;
    engine::Ref<engine::Text> m_note;
    engine::Ref<UIButtonOne> m_btnDeployOne;
    engine::Ref<UIButtonOne> m_btnSwitchOne;
    engine::Ref<UIButtonOne> m_btnUnEquipOne;
    engine::Ref<engine::GameObject> m_optionsRoot;

    void SetTitle(const std::string& text);
    void SetNote(bool shown, const std::string& text);
    void SetOptionsVisible(bool visible);
    UIButtonOne* BtnDeployOne() const { return m_btnDeployOne.Get(); }
    UIButtonOne* BtnSwitchOne() const { return m_btnSwitchOne.Get(); }
    UIButtonOne* BtnUnEquipOne() const { return m_btnUnEquipOne.Get(); }

protected:
    void Start() override;
};

// The ingredient popup: the in-stock parts of one kind, the one in the slot first.
class GremlinPartsEquipWindow : public BaseWindow {
public:
    using Result = std::function<void(bool)>;

    engine::Ref<GremlinPartsEquipWindowView> m_view;
    engine::Ref<engine::ScrollRect> m_scrollView;
    std::string m_oneTemplate = GremlinPartsEquipOne::kPrefabAddress;

    void Init(Action completed = {}) override;
    // The slot's record goes first when the list holds it; the list must not be empty.
    void SetInfoAndList(PlayerInventory::InfoPtr infoCur, std::vector<PlayerInventory::InfoPtr> infoList);
    using BaseWindow::Show;
    void Show(GremlinPartsKind partsKind, PlayerInventory::InfoPtr invenInfo, Result completed);
    void SetSelectedInfo(const PlayerInventory::InfoPtr& invenInfo);
    void SetSelectedInfoByIndex(int index);
    std::vector<GremlinPartsEquipOne*> GetOneArray(bool includeInactive) const;
    void OnClick_Deploy();
    void OnClick_Switch();
    void OnClick_UnEquip();
    void Close(Action completed = {}, bool ani = true) override;

    GremlinPartsEquipWindowView* GetView() const { return m_view.Get(); }
    const std::vector<PlayerInventory::InfoPtr>& GetInfoList() const { return m_invenInfoList; }
    const PlayerInventory::InfoPtr& Highlighted() const { return m_invenInfoNext; }

protected:
    void Start() override;

private:
    void Redraw();
    // Writes `itemId` into the recipe slot of the shown kind, tells the maker, closes.
    void WriteRecipe(std::int64_t itemId);

    GremlinPartsKind m_partsKind = GremlinPartsKind::None;
    PlayerInventory::InfoPtr m_invenInfoCur;
    PlayerInventory::InfoPtr m_invenInfoNext;
    std::vector<PlayerInventory::InfoPtr> m_invenInfoList;
    Result m_completed;
};

} // namespace Norvik::Gremlin
