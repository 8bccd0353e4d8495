#pragma once
// The profile of another empire that the player looked up (in practice at most one), replaced by each
// profile reply. Lives on a scene object like the empire store; not emptied at log-out.
#include "player/BaseInfo.h"

#include "core/MonoSingleton.h"

#include "engine/ui/Sprite.h"

#include <boost/describe/class.hpp>

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Norvik::Player {

struct PlayerEmpireProfileEmpire {
    std::string name;
    int hero_img_id = 0;
    int level = 0;
    int show_title = 0;
    int preset_slot = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireProfileEmpire, (), (name, hero_img_id, level, show_title, preset_slot))

struct PlayerEmpireProfileHero {
    int img_idx = 0;
    int grade = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireProfileHero, (), (img_idx, grade, level))

// One looked-up profile (`PlayerEmpireProfile.Info`); it has no id of its own.
class PlayerEmpireProfileInfo final : public Model::BaseInfo {
public:
    PlayerEmpireProfileEmpire empire;
    int total_upkeep = 0;   // shown as the empire's ship count
    std::vector<PlayerEmpireProfileHero> hero;

    std::int64_t GetId() const override {
        assert(false && "profiles have no id");
        return 0;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerEmpireProfileInfo, (), (empire, total_upkeep, hero))

class PlayerEmpireProfile : public MonoPlayer<PlayerEmpireProfile> {
public:
    using Info = PlayerEmpireProfileInfo;
    using InfoPtr = std::shared_ptr<Info>;

    std::vector<InfoPtr> InfoList;

    void Clear() { InfoList.clear(); }
    int Count() const { return static_cast<int>(InfoList.size()); }
    void Add(InfoPtr info) {
        if (info) InfoList.push_back(std::move(info));
    }
    // The first profile; none when empty.
    InfoPtr First() const { return InfoList.empty() ? nullptr : InfoList.front(); }
};

class PlayerEmpireProfileHeroDto {
public:
    explicit PlayerEmpireProfileHeroDto(const PlayerEmpireProfileHero& hero) : m_hero(hero) {}
    int GetLevel() const { return m_hero.level; }
    int GetGrade() const { return m_hero.grade; }
    std::optional<engine::Sprite> GetSprite() const;

private:
    PlayerEmpireProfileHero m_hero;
};

class PlayerEmpireProfileDto {
public:
    using TitleInfo = std::tuple<std::optional<engine::Sprite>, std::optional<engine::Sprite>, std::string>;

    explicit PlayerEmpireProfileDto(PlayerEmpireProfile::InfoPtr info) : m_info(std::move(info)) {}

    const std::string& GetUserName() const { return m_info->empire.name; }
    int GetLevel() const { return m_info->empire.level; }
    int GetTitle() const { return m_info->empire.show_title; }
    int GetShipCount() const { return m_info->total_upkeep; }
    const std::vector<PlayerEmpireProfileHero>& GetHeros() const { return m_info->hero; }
    std::optional<engine::Sprite> GetUserSprite() const;
    // (frame, symbol, name) of the shown title; (none, none, "") while the title store holds no record of
    // that title's type.
    TitleInfo GetTitleInfo() const;

private:
    PlayerEmpireProfile::InfoPtr m_info;
};

} // namespace Norvik::Player
