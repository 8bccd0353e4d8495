/*
 * Turns a skeleton descriptor into a complete figure object and hands it to the hero pool.
 * `Register` hooks `DoBuild` into the pool and `PlayDeployVoice` into the equip slots. `DoBuild`
 * waits for the descriptor, reads the skeleton and animation pairs from the same JSON, takes the
 * image id from the address and passes all of it to `Build`, which assembles the objects without
 * waiting. A failed load or a missing place reaches the pool's callback as null.
 */
#include "hero/HeroSingleBuilder.h"

#include "hero/AideSingle.h"
#include "hero/NpcSingle.h"
#include "player/PlayerHero.h"
#include "player/PlayerImageUtil.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <charconv>
#include <string>

namespace Norvik::Hero {

namespace {

const engine::Log s_log("HeroSingle");

struct FigureDescriptor {
    std::vector<AniParam> aniParams;
};
// The described member name is the key the JSON mapper looks for, so renaming the field changes
// what is read from the content.
BOOST_DESCRIBE_STRUCT(FigureDescriptor, (), (aniParams))

// The image id of a content address: its digits (0 when there are none or too many).
int IdOfAddress(std::string_view address) {
    std::string digits;
    for (char c : address) {
        // Digits are joined wherever they stand: "hero_105" gives 105, but "a1/b02" gives 102. An
        // address should therefore hold no digits besides the id.
        if (c >= '0' && c <= '9') digits += c;
    }
    int id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return ec == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

// Stretches the object over the parent's full width between two heights, given as fractions from
// the bottom. With a zero `sizeDelta` the anchors alone set the size: a band from 1/3 to 2/3 of a
// figure 860 high is about 287 high.
engine::RectTransform& Fill(engine::GameObject& go, float fromY, float toY) {
    auto* rect = go.rectTransform();
    rect->anchorMin = {0, fromY};
    rect->anchorMax = {1, toY};
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
    return *rect;
}

// An invisible button over the band [fromY, toY] of the figure that runs `touched` on the figure.
template <class Figure, class Touched>
engine::GameObject& TouchArea(engine::Scene& scene, engine::GameObject& root, Figure& figure, const char* name, float fromY, float toY,
                              Touched touched) {
    auto& area = scene.CreateUIObject(name, &root);
    Fill(area, fromY, toY);
    area.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    // The handler holds a `Ref` and does nothing once the figure is gone; `AddTo` also ends the
    // subscription with the figure.
    engine::Ref<Figure> ref(&figure);
    area.AddComponent<engine::Button>().onClick.Subscribe([ref, touched] {
        if (auto* f = ref.Get()) (f->*touched)();
    }).AddTo(figure);
    return area;
}

} // namespace

void HeroSingleBuilder::Register() {
    SinglePool::SetFigureBuilder(SinglePoolKind::Hero, &HeroSingleBuilder::DoBuild);
    UIEquipSlot::SetDeployVoice(&HeroSingleBuilder::PlayDeployVoice);
}

std::vector<AniParam> HeroSingleBuilder::ParseAniParams(std::string_view descriptor) {
    FigureDescriptor figure;
    engine::json::MapOptions options;
    options.rootPath = "figure";
    auto result = engine::json::MapText(descriptor, figure, options);
    // A bad descriptor only costs the pairs that could not be read. A figure without pairs still
    // speaks, because `HeroSingle::Play` falls back to the voice alone.
    if (!result.Ok()) s_log.Warn("animation pairs of a figure: {}", result.Summary());
    return figure.aniParams;
}

engine::GameObject& HeroSingleBuilder::Build(engine::Scene& scene, engine::GameObject* parent, int id, engine::SkeletonDataPtr data,
                                             std::vector<AniParam> params) {
    // The object's name carries the id and must be set before `ApplyNameAndId` runs below.
    auto& root = scene.CreateUIObject(std::to_string(id), parent);
    // Inactive from the start, so a half-built figure is not seen; nothing in this method switches
    // it on again.
    root.SetActive(false);
    root.rectTransform()->sizeDelta = kFigureSize;

    auto& skeletonGo = scene.CreateUIObject("Skeleton", &root);
    Fill(skeletonGo, 0, 1);
    auto& graphic = skeletonGo.AddComponent<engine::SkeletonGraphic>(data);
    // The idle loop is set only if the skeleton has that animation; without data or without idle
    // the graphic is left with no animation chosen.
    if (data && data->FindAnimation(HeroSingle::ANI_IDLE)) {
        graphic.loop = true;
        graphic.SetAnimationName(HeroSingle::ANI_IDLE);
    }

    HeroSingle* figure = nullptr;
    std::vector<engine::GameObject*> areas;
    // Aides are tested before NPCs, so an id that counted as both would become an aide. Their
    // three bands meet at 1/3 and 2/3 and leave no gap.
    if (Player::PlayerHeroImageUtil::IsAide(id)) {
        auto& aide = root.AddComponent<AideSingle>();
        areas = {&TouchArea(scene, root, aide, "TouchTop", 2.0f / 3, 1, &AideSingle::Touch_Top),
                 &TouchArea(scene, root, aide, "TouchMid", 1.0f / 3, 2.0f / 3, &AideSingle::Touch_Mid),
                 &TouchArea(scene, root, aide, "TouchUnder", 0, 1.0f / 3, &AideSingle::Touch_Under)};
        figure = &aide;
    } else {
        figure = Player::PlayerHeroImageUtil::IsNpc(id) ? &root.AddComponent<NpcSingle>() : &root.AddComponent<HeroSingle>();
        areas = {&TouchArea(scene, root, *figure, "Touch", 0, 1, &HeroSingle::OnClick_Touch)};
    }
    figure->SetKind(SinglePoolKind::Hero);
    figure->ApplyNameAndId();
    figure->SetSkeletonGraphic(&graphic);
    figure->SetAniParamArray(std::move(params));
    figure->SetTouchAreas(areas);
    root.AddComponent<SingleDespawn>();
    return root;
}

engine::Routine HeroSingleBuilder::DoBuild(engine::AssetLocation location, engine::GameObject* parent, SinglePool::OnSpawned built) {
    // Taken before the first wait, because the parent may be destroyed while the descriptor loads.
    engine::Ref<engine::GameObject> parentRef(parent);
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::SkeletonDescriptor>(location.address);
    co_await handle;
    engine::SkeletonDataPtr data;
    std::vector<AniParam> params;
    if (const auto* descriptor = handle.Succeeded() ? handle.Result() : nullptr) {
        data = engine::SkeletonData::FromJson(descriptor->json);
        if (data) params = ParseAniParams(descriptor->json);
    }
    // Released whether or not the load succeeded, and only after the last use of `descriptor`,
    // which belongs to the handle.
    engine::AssetSystem::Get().Release(handle);
    const int id = IdOfAddress(location.address);
    engine::World* world = engine::World::Current();
    // The raw `parent` is only compared with null, never followed: it tells "no parent asked for",
    // which uses the active scene, from "parent gone meanwhile", which leaves no scene and fails
    // below.
    engine::Scene* scene = parent ? (parentRef.Get() ? parentRef->scene() : nullptr) : (world ? world->Scenes().GetActiveScene() : nullptr);
    if (!data || id <= 0 || !scene) {
        s_log.Warn("figure {} could not be made ({})", location.address, !data ? "no skeleton" : id <= 0 ? "no image id" : "no place");
        if (built) built(nullptr);
        co_return;
    }
    engine::GameObject& figure = Build(*scene, parentRef.Get(), id, std::move(data), std::move(params));
    if (built) built(&figure);
}

std::optional<float> HeroSingleBuilder::PlayDeployVoice(UIEquipSlot::HeroLookupKind kind, std::int64_t id) {
    auto& store = Player::PlayerHero::Instance();
    Player::PlayerHero::InfoPtr hero;
    switch (kind) {
    case UIEquipSlot::HeroLookupKind::Hero: hero = store.GetInfoOrNullById(id); break;
    case UIEquipSlot::HeroLookupKind::Fleet: hero = store.GetInfoByAssignId(Player::PlayerHeroStatus::Fleet, id); break;
    case UIEquipSlot::HeroLookupKind::Island: hero = store.GetInfoByAssignId(Player::PlayerHeroStatus::Island, id); break;
    }
    if (!hero) return std::nullopt;
    // The words table is searched by the hero's image id, not by the `id` passed in, which may be
    // a fleet or an island.
    return HeroSingle::PlayVoiceOnly(HeroSingle::SituationKind::Deploy, hero->img_idx).length;
}

} // namespace Norvik::Hero
