#pragma once
// The developer test scenes: each is a scene of its own ("Dev_fleet", "Dev_probe", ...) holding one
// in-house test component, its figures and its buttons. `norvik --dev-scene NAME` starts one through the
// "DevBoot" scene, which loads the term and hero skill tables first. Debug builds only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace Norvik::InHosue {

class DevScenes {
public:
    static constexpr const char* kBootScene = "DevBoot";

    // "fleet", "cutin", "hero", "island", "chat", "probe", "raceenemy".
    static const std::vector<std::string>& Names();
    static bool IsName(std::string_view name);
    // The scene's registered name: "Dev_" + name.
    static std::string SceneName(std::string_view name);
    // Registers every test scene and the boot scene (again: replaced).
    static void Register();
    static void Unregister();
    // Loads the boot scene, which loads the tables and then the test scene `name`; false for an unknown
    // name.
    static bool Start(engine::World& world, std::string_view name);
};

} // namespace Norvik::InHosue
