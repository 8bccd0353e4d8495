/*
 * Turns numeric ids into sprite names and, for hero portraits, grade frames and tech formations,
 * into sprites. A portrait id is first sorted into a category and, if ordinary and absent from the
 * hero atlas, swapped for the default; only then is its name built and looked up in the matching
 * atlas. The atlas instance may be null, so each direct look-up tests it and answers no sprite.
 */
#include "player/PlayerImageUtil.h"

#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"

#include "engine/text/Format.h"

#include <algorithm>

namespace Norvik::Player {

using engine::text::Format;

bool PlayerHeroImageUtil::IsNpc(int id) {
    return (id >= 801 && id <= 810) || (id >= 851 && id <= 860) || (id >= 901 && id <= 910) || id == 1301;
}

// The special ids are tested first because they have no three-part form: 805 gives npc_805, while
// the last line would make it hero_000_80_5. An ordinary id such as 301012 splits into 301, 01 and
// 2, giving hero_301_01_2.
std::string PlayerHeroImageUtil::GetResId(int humanImageId) {
    if (IsAide(humanImageId)) return Format("hero_{0:D3}_1", humanImageId);
    if (IsNpc(humanImageId)) return Format("npc_{0:D3}", humanImageId);
    return Format("hero_{0:D3}_{1:D2}_{2:D1}", humanImageId / 1000, (humanImageId / 10) % 100, humanImageId % 10);
}

std::pair<bool, int> PlayerHeroImageUtil::ExitsHeroImageId(int id) {
    auto* atlas = ResourceAtlas::Instance();
    // Without an atlas every id counts as missing, so the default comes back.
    const bool exists = id > 0 && atlas && atlas->ExitsHero(id);
    return {exists, exists ? id : DEFAULT_HERO_IMAGE_ID};
}

std::pair<SpriteCategory, int> PlayerHeroImageUtil::GetCategoryAndClampImageId(int id) {
    // Aides and NPCs pass through without an atlas check, so a missing picture of theirs is not
    // replaced by the default.
    if (IsAide(id)) return {SpriteCategory::Hero, id};
    if (IsNpc(id)) return {SpriteCategory::Npc, id};
    return {SpriteCategory::Hero, ExitsHeroImageId(id).second};
}

std::optional<engine::Sprite> PlayerHeroImageUtil::GetSprite(int humanImageId) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    const auto [category, id] = GetCategoryAndClampImageId(humanImageId);
    if (category == SpriteCategory::Hero) return atlas->GetHero(GetResId(id));
    if (category == SpriteCategory::Npc) return atlas->GetNpcHero(GetResId(id));
    return std::nullopt;
}

// Grade 1 gives frame 2, and grades from 6 up share frame 7. Grade 0 would give frame 1, so the
// two callers below turn such grades away first.
int PlayerHeroImageUtil::ToGradeResId(int grade) { return std::clamp(grade + 1, 1, 7); }

std::optional<engine::Sprite> PlayerHeroImageUtil::GetGradeSprite(int grade) {
    auto* atlas = ResourceAtlas::Instance();
    if (grade <= 0 || !atlas) return std::nullopt;
    return atlas->GetHeroGrade(ResourceSprite::GetResId(SpriteCategory::HeroGrade, ToGradeResId(grade)));
}

void PlayerHeroImageUtil::LoadGradeSingleAsync(const engine::Component* owner, int grade,
                                               std::function<void(const engine::Sprite*)> onLoaded) {
    if (grade <= 0) {
        // The callback runs here before the method returns; an empty one is accepted.
        if (onLoaded) onLoaded(nullptr);
        return;
    }
    ResourceSingle::Instance().LoadAsync(owner, SpriteCategory::HeroGrade, ToGradeResId(grade), std::move(onLoaded));
}

std::string PlayerFleetUtil::GetResId(int body_type) { return Format("fleet_{0}", body_type); }

std::string PlayerScienceUtil::GetResId(int imgId) {
    if (imgId < 100) return Format("science_{0:D2}", imgId);
    if (imgId < 1000) return Format("science_{0:D2}_{1:D2}", imgId / 100, imgId % 100);
    // 12034 splits into 12, 03 and 4, giving science_12_03_4.
    return Format("science_{0:D2}_{1:D2}_{2:D1}", (imgId / 1000) % 100, (imgId / 10) % 100, imgId % 10);
}

std::string PlayerScienceUtil::GetResId(int first, int second, int third) {
    std::string name = "science";
    // Only -1 drops a part; 0 is still written, as _00 or _0.
    if (first != -1) name += Format("_{0:D2}", first);
    if (second != -1) name += Format("_{0:D2}", second);
    if (third != -1) name += Format("_{0:D1}", third);
    return name;
}

std::pair<std::optional<engine::Sprite>, engine::Color> PlayerScienceUtil::LoadTechFormationSprite(int imageId) {
    auto* atlas = ResourceAtlas::Instance();
    if (imageId % 100 > 10) {
        // Drops the tens digit: 213 becomes 213 - 13 + 3 = 203.
        const int baseId = imageId - imageId % 100 + imageId % 10;
        return {atlas ? atlas->GetTechFormation(baseId) : std::nullopt, HelperColor::Make("#FFD961", 1.0f)};
    }
    return {atlas ? atlas->GetTechFormation(imageId) : std::nullopt, engine::Color(1, 1, 1, 1)};
}

std::optional<engine::Sprite> PlayerScienceUtil::LoadTechFormationSpriteSmall(int imageId) {
    auto* atlas = ResourceAtlas::Instance();
    return atlas ? atlas->GetTechFormationSmall(imageId) : std::nullopt;
}

std::string PlayerCampaignUtil::GetResId(int num) { return Format("bg_dialog_{0}_01", num); }

} // namespace Norvik::Player
