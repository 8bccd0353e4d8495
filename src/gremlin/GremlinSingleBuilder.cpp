/*
 * Loads a skeleton description, parses it and assembles a figure object around it for the pool.
 * `DoBuild` is a routine that waits for the load, so it checks again afterwards that the parent
 * still exists. Its callback gets the finished root, or null when the data, the id or the scene is
 * lacking.
 */
#include "gremlin/GremlinSingleBuilder.h"

#include "gremlin/GremlinSingle.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <charconv>
#include <string>
#include <vector>

namespace Norvik::Gremlin {

namespace {

const engine::Log s_log("GremlinSingle");

// Joins all digits of the address, wherever they stand: "spine/gremlin_120" gives 120, but a digit
// in the folder name would become part of the id. No digits, or a number too large for an int,
// gives 0, which the caller treats as a failure.
int IdOfAddress(std::string_view address) {
    std::string digits;
    for (char c : address)
        if (c >= '0' && c <= '9') digits += c;
    int id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return ec == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

void Fill(engine::GameObject& go, float fromY, float toY) {
    auto* rect = go.rectTransform();
    // With the anchors spread and a zero size delta, the rectangle follows its parent's size;
    // `fromY` and `toY` are fractions of the parent's height.
    rect->anchorMin = {0, fromY};
    rect->anchorMax = {1, toY};
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
}

} // namespace

void GremlinSingleBuilder::Register() { SinglePool::SetFigureBuilder(SinglePoolKind::Gremlin, &GremlinSingleBuilder::DoBuild); }

engine::Routine GremlinSingleBuilder::DoBuild(engine::AssetLocation location, engine::GameObject* parent, SinglePool::OnSpawned built) {
    // The parent may be destroyed while the load is pending. After the wait the raw pointer is
    // only compared with null, and access goes through this reference.
    engine::Ref<engine::GameObject> parentRef(parent);
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::SkeletonDescriptor>(location.address);
    co_await handle;
    engine::SkeletonDataPtr data;
    if (const auto* descriptor = handle.Succeeded() ? handle.Result() : nullptr) data = engine::SkeletonData::FromJson(descriptor->json);
    engine::AssetSystem::Get().Release(handle);
    const int id = IdOfAddress(location.address);
    engine::World* world = engine::World::Current();
    // A parent that has gone since the call makes the build fail; only a call without any parent
    // falls back to the active scene.
    engine::Scene* scene = parent ? (parentRef.Get() ? parentRef->scene() : nullptr) : (world ? world->Scenes().GetActiveScene() : nullptr);
    if (!data || id <= 0 || !scene) {
        s_log.Warn("figure {} could not be made", location.address);
        if (built) built(nullptr);
        co_return;
    }
    auto& root = scene->CreateUIObject(std::to_string(id), parentRef.Get());
    // Nothing here turns the root on again, so the callback receives an inactive figure.
    root.SetActive(false);
    root.rectTransform()->sizeDelta = {420, 420};
    auto& skeletonGo = scene->CreateUIObject("Skeleton", &root);
    Fill(skeletonGo, 0, 1);
    auto& graphic = skeletonGo.AddComponent<engine::SkeletonGraphic>(data);
    // Every animation except idle counts as an emotion, so one added to the skeleton joins the
    // random draw and its name becomes part of a voice name.
    std::vector<std::string> emotions;
    for (const auto& animation : data->Animations())
        if (animation.Name != kIdle) emotions.push_back(animation.Name);
    auto& head = scene->CreateUIObject("Head", &root);
    // The top 40 percent of the figure, 168 of its 420 units.
    Fill(head, 0.6f, 1);
    // Fully transparent: it gives the button an area to touch without drawing anything.
    head.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    head.AddComponent<engine::Button>();
    auto& figure = root.AddComponent<GremlinSingle>();
    figure.SetKind(SinglePoolKind::Gremlin);
    figure.ApplyNameAndId();
    figure.SetSkeletonGraphic(&graphic);
    figure.SetAnimations(kIdle, std::move(emotions));
    // The button must already be on the head, because `SetHead` looks it up at this moment.
    figure.SetHead(&head);
    root.AddComponent<SingleDespawn>();
    if (built) built(&root);
}

} // namespace Norvik::Gremlin
