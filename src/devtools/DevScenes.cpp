/*
 * Builds small test scenes in code and starts them by name. Register enters a scene for each row
 * of kEntries plus a boot scene, and must run before Start. Start keeps the wanted name in
 * s_pending and loads the boot scene, whose behaviour loads the term and hero skill tables and
 * then switches to the test scene. The tables come first because the builders look up their labels
 * while they run. Each builder creates the objects, fills the fields of its test component and
 * wires the controls to it through engine::Ref handles.
 */
#include "devtools/DevScenes.h"

#include "devtools/HttpActionDev.h"
#include "devtools/HttpTest.h"
#include "devtools/InhouseBattleFleet.h"
#include "devtools/InhouseChat.h"
#include "devtools/InhouseHeroSingle.h"
#include "devtools/InhouseHeroSkill.h"
#include "devtools/InhouseIslandWorldOne.h"

#include "battle/WarBattleCasterBuilder.h"
#include "battle/WarBattleEffects.h"
#include "battle/WarBattleFleet.h"
#include "battle/WarBattleFxLive.h"
#include "battle/WarBattleScene.h"
#include "chat/FileChatManager.h"
#include "core/IslandRules.h"
#include "core/TermLookup.h"
#include "data/AssetTableDocumentSource.h"
#include "data/HeroSkillTables.h"
#include "data/ResourceText.h"
#include "data/TextTables.h"
#include "island/IslandScene.h"
#include "island/IslandWorldWindow.h"
#include "lobby/LobbyWidgets.h"
#include "player/PlayerSetting.h"
#include "war/WarRaceEnemyOne.h"
#include "popups/PopupWidgets.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

namespace Norvik::InHosue {

namespace {

using namespace Popups::widgets;
namespace lw = Lobby::widgets;

const engine::Log s_log("devtools");

// Holds the short name, such as "fleet", without the scene prefix. Start writes it and
// DevSceneBoot reads it only after its table loads, so it has to outlast the change of scene,
// which a member of a scene object would not.
std::string s_pending;   // the test scene the boot scene loads next

// The canvas of a test scene with its title at the top.
engine::GameObject& MakeCanvas(engine::Scene& scene, const char* titleTerm) {
    auto& canvasGo = scene.CreateUIObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    auto& title = MakeLabel(scene, "Title", &canvasGo, {0, 480, 1200, 60});
    // The text is looked up once, while the scene is being built; terms loaded later don't change
    // a title already made.
    title.SetText(TermLookup::GetValue(titleTerm));
    title.SetFontSize(40);
    return canvasGo;
}

// A test scene's root with the main camera under it.
engine::GameObject& MakeRootWithCamera(engine::Scene& scene, const char* name) {
    auto& root = scene.CreateObject(name);
    auto& cameraGo = scene.CreateObject("Camera", &root);
    cameraGo.SetTag("MainCamera");
    cameraGo.AddComponent<engine::Camera>();
    return root;
}

// A labelled button at row `row` of column `column` that runs `fn` while `owner` lives.
UIButtonOne& Button(engine::Scene& scene, engine::GameObject& canvas, engine::Behaviour& owner, const char* name, std::string label, int column,
                    int row, std::function<void()> fn) {
    // Columns lie 400 apart from x = -600 and rows 90 apart from y = 340 downwards, so column 2,
    // row 3 is at (200, 70). With a size of 360 by 70 this leaves gaps of 40 and 20 between
    // neighbours.
    auto& button = MakeButton(scene, name, &canvas, {-600.0f + 400.0f * static_cast<float>(column), 340.0f - 90.0f * static_cast<float>(row), 360, 70});
    button.SetLabel(std::move(label));
    // Passing the owner is what allows the callers' handlers to use self.Get() without a null
    // check.
    lw::OnClick(&button, owner, std::move(fn));
    return button;
}

UIButtonOne& TermButton(engine::Scene& scene, engine::GameObject& canvas, engine::Behaviour& owner, const char* name, const char* term,
                        int column, int row, std::function<void()> fn) {
    return Button(scene, canvas, owner, name, TermLookup::GetValue(term), column, row, std::move(fn));
}

engine::Dropdown& MakeDropdown(engine::Scene& scene, engine::GameObject& canvas, const char* name, int column, int row,
                               const std::vector<std::string>& options) {
    // The same grid as in Button, so dropdowns and buttons can share a column as long as their
    // rows differ. A change to the spacing has to be made in both places.
    auto& go = MakeRect(scene, name, &canvas, {-600.0f + 400.0f * static_cast<float>(column), 340.0f - 90.0f * static_cast<float>(row), 360, 70});
    go.AddComponent<engine::Image>();
    auto& caption = MakeLabel(scene, "Label", &go, {0, 0, 340, 60});
    auto& dropdown = go.AddComponent<engine::Dropdown>();
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(options);
    // Picks the first entry without raising onValueChanged, so this start value is not reported as
    // a choice.
    dropdown.SetValueWithoutNotify(0);
    return dropdown;
}

template <class T>
void Bind(engine::Dropdown& dropdown, T& owner, void (T::*handler)(int)) {
    // The handler holds the owner by Ref and drops the change when the owner is gone; AddTo ties
    // the subscription itself to the owner as well.
    engine::Ref<T> self(&owner);
    dropdown.onValueChanged.Subscribe([self, handler](int i) {
        if (auto* me = self.Get()) (me->*handler)(i);
    }).AddTo(owner);
}

// ---- fleet

void BuildFleet(engine::Scene& scene) {
    auto& root = scene.CreateObject("FleetTest");
    War::WarBattleEffects::Build(scene, &root).AddComponent<War::WarBattleFxLive>();
    auto& cameraGo = scene.CreateObject("Camera", &root);
    cameraGo.SetTag("MainCamera");
    // This scene makes its own camera because it wants an orthographic one, which
    // MakeRootWithCamera doesn't set.
    cameraGo.AddComponent<engine::Camera>().SetOrthographic(true);
    auto& mapGo = scene.CreateObject("Map", &root);
    auto& map = mapGo.AddComponent<MockupWarBattleMap>();
    auto& battle = root.AddComponent<MockupWarBattle>();
    battle.SetUp(&map, nullptr);

    // The test wakes once its references are in place.
    auto& testGo = scene.CreateObject("Test", &root);
    testGo.SetActive(false);
    auto& test = testGo.AddComponent<InhouseBattleFleet>();
    test.m_warBattle = &battle;
    test.m_warMap = &map;
    auto& front = scene.CreateObject("FrontFleets", &mapGo);
    auto& back = scene.CreateObject("BackFleets", &mapGo);
    // Three fleets a side at heights 2, 0 and -2, with the front side at x = -4 and the back side
    // at x = 4. The back fleets get a move direction of -1 in x, towards the front side. Both
    // arrays are filled in the same pass, so equal indexes stand opposite each other.
    for (int i = 0; i < 3; ++i) {
        auto& f = War::BuildWarBattleFleet(scene, front, 3);
        f.transform().SetLocalPosition({-4.0f, 2.0f - 2.0f * static_cast<float>(i), 0});
        test.m_frontArray.emplace_back(&f);
        auto& b = War::BuildWarBattleFleet(scene, back, 3);
        b.transform().SetLocalPosition({4.0f, 2.0f - 2.0f * static_cast<float>(i), 0});
        b.SetMoveDir({-1, 0, 0});
        test.m_backArray.emplace_back(&b);
    }

    auto& canvas = MakeCanvas(scene, "dev_title_fleet");
    test.m_weaponFlagDropdown = &MakeDropdown(scene, canvas, "WeaponFlag", 0, 0,
                                              {TermLookup::GetValue("dev_weapon_repeater"), TermLookup::GetValue("dev_weapon_ballista"),
                                               TermLookup::GetValue("dev_weapon_beam"), TermLookup::GetValue("dev_weapon_railgun")});
    // This list and the skill list start without options. The test gets all three dropdowns of
    // this column through its fields, while Front and Back below report to it through handlers.
    test.m_weaponIdDropdown = &MakeDropdown(scene, canvas, "WeaponId", 0, 1, {});
    test.m_skillIdDropdown = &MakeDropdown(scene, canvas, "SkillId", 0, 2, {});
    // The fleets, the map, the battle and the three dropdowns must be set before this line. The
    // caster fields are not among them: they are filled by the load callback below, so the test
    // can be awake without casters.
    testGo.SetActive(true);
    Bind(MakeDropdown(scene, canvas, "Front", 1, 0, {"1", "2", "3"}), test, &InhouseBattleFleet::OnValueChanged_Front);
    Bind(MakeDropdown(scene, canvas, "Back", 1, 1, {"1", "2", "3"}), test, &InhouseBattleFleet::OnValueChanged_Back);
    engine::Ref<InhouseBattleFleet> self(&test);
    TermButton(scene, canvas, test, "BtnFrontAttack", "dev_button_front_attack", 2, 0, [self] { self.Get()->OnClick_FrontAttack(); });
    TermButton(scene, canvas, test, "BtnBackAttack", "dev_button_back_attack", 2, 1, [self] { self.Get()->OnClick_BackAttack(); });
    TermButton(scene, canvas, test, "BtnFrontSkill", "dev_button_front_skill", 2, 2, [self] { self.Get()->OnClick_FrontSkill(); });
    TermButton(scene, canvas, test, "BtnBackSkill", "dev_button_back_skill", 2, 3, [self] { self.Get()->OnClick_BackSkill(); });

    auto& casterRoot = MakeFull(scene, "CasterRoot", &canvas);
    engine::Ref<MockupWarBattle> battleRef(&battle);
    War::WarBattleCasterBuilder::Load(scene, casterRoot, [self, battleRef](War::WarBattleCasters casters) {
        auto* me = self.Get();
        auto* b = battleRef.Get();
        // The casters can arrive after the scene has been left, so both targets are held by Ref
        // and the result is dropped when either is gone.
        if (!me || !b) return;
        me->m_myCasterSmall = casters.mySmall;
        me->m_enemyCaster = casters.enemySmall;
        me->m_myCasterLarges = casters.larges;
        std::vector<War::IWarBattleCasterLarge*> larges;
        // Empty entries are left out for the battle but kept in the test's own list, so positions
        // in the two may differ: from {A, empty, C} the test holds three entries and the battle
        // gets {A, C}.
        for (const auto& large : casters.larges)
            if (large) larges.push_back(large.Get());
        b->SetCasters(casters.mySmall.Get(), std::move(larges), casters.enemySmall.Get());
    });
}

// ---- cut-ins

void BuildCutin(engine::Scene& scene) {
    auto& root = scene.CreateObject("CutinTest");
    auto& test = root.AddComponent<InhouseHeroSkill>();
    auto& canvas = MakeCanvas(scene, "dev_title_cutin");
    engine::Ref<InhouseHeroSkill> self(&test);
    TermButton(scene, canvas, test, "BtnPlayerSmall", "dev_button_player_small", 0, 0, [self] { self.Get()->OnClick_PlayerSmall(); });
    TermButton(scene, canvas, test, "BtnEnemySmall", "dev_button_enemy_small", 0, 1, [self] { self.Get()->OnClick_EnemySmall(); });
    auto& casterRoot = MakeFull(scene, "CasterRoot", &canvas);
    engine::Ref<engine::GameObject> canvasRef(&canvas);
    War::WarBattleCasterBuilder::Load(scene, casterRoot, [self, canvasRef, &scene](War::WarBattleCasters casters) {
        auto* me = self.Get();
        auto* c = canvasRef.Get();
        // This check has to come before scene is used. The callback captures scene as a plain
        // reference, and both Refs point to objects that were built in it.
        if (!me || !c) return;
        me->m_playerSmall = casters.mySmall;
        me->m_enemySmall = casters.enemySmall;
        me->m_playerLarges = casters.larges;
        // One button per large cut-in, numbered from 1.
        for (std::size_t i = 0; i < casters.larges.size(); ++i) {
            // The number is the place in m_playerLarges plus one. Empty entries are not skipped
            // here, so that the numbers keep matching the list.
            const int num = static_cast<int>(i) + 1;
            // Eight buttons fill a column, starting at column 1 because column 0 holds the two
            // small cut-ins: i = 9 gives number 10 at column 2, row 1. The buttons share one
            // object name, so only the label and the captured num tell them apart.
            Button(scene, *c, *me, "BtnPlayerLarge", engine::text::Format(TermLookup::GetValue("dev_button_player_large"), num),
                   1 + static_cast<int>(i) / 8, static_cast<int>(i) % 8, [self, num] { self.Get()->OnClick_PlayerLarge(num); });
        }
    });
}

// ---- hero figure

void BuildHero(engine::Scene& scene) {
    auto& root = scene.CreateObject("HeroTest");
    auto& canvas = MakeCanvas(scene, "dev_title_hero");
    auto& figureRoot = MakeRect(scene, "Figure", &canvas, {300, -60, 520, 860});
    auto& holder = figureRoot.AddComponent<Hero::HeroSingleHolder>();
    // The holder sits on the figure's rect and uses the transform of that same object as its root.
    holder.SetRoot(&figureRoot.transform());
    auto& test = root.AddComponent<InhouseHeroSingle>();
    test.m_target = &holder;
    Bind(MakeDropdown(scene, canvas, "Emotion", 0, 0, {"11", "12", "13", "14", "15", "16", "17"}), test, &InhouseHeroSingle::OnValueChanged_Emotion);
    engine::Ref<InhouseHeroSingle> self(&test);
    TermButton(scene, canvas, test, "BtnEmotion", "dev_button_emotion", 0, 1, [self] { self.Get()->OnClick_Emotion(); });
    TermButton(scene, canvas, test, "BtnShow", "dev_button_show", 0, 2, [self] { self.Get()->OnClick_SituationShow(); });
    TermButton(scene, canvas, test, "BtnInteractive", "dev_button_interactive", 0, 3, [self] { self.Get()->OnClick_SituationInteractive(); });
    TermButton(scene, canvas, test, "BtnSkill", "dev_button_skill", 0, 4, [self] { self.Get()->OnClick_SituationSkill(); });
    // Comes after SetRoot and the wiring, so the holder already has its root when it is asked for
    // a figure.
    holder.Show(701);
}

// ---- island marker

void BuildIsland(engine::Scene& scene) {
    auto& root = MakeRootWithCamera(scene, "IslandTest");
    auto& canvas = MakeCanvas(scene, "dev_title_island");
    auto& panels = MakeFull(scene, "Panels", &canvas);
    // The marker is built under the root and also gets a panel layer on the canvas, which is why
    // the canvas and its panels are made first.
    auto& marker = Island::BuildIslandWorldOne(scene, nullptr, root, panels, 2);
    auto& test = root.AddComponent<InhouseIslandWorldOne>();
    test.m_target = &marker;
    std::vector<std::string> envs;
    // Environments count from 1 and options from 0, so environment n is option n - 1: the title of
    // environment 5 is at index 4.
    for (int env = 1; env <= 5; ++env) envs.push_back(IslandEnvironment::GetTitle(env));
    Bind(MakeDropdown(scene, canvas, "Env", 0, 0, envs), test, &InhouseIslandWorldOne::OnValueChanged_Env);
}

// ---- race war enemy cards

void BuildRaceEnemy(engine::Scene& scene) {
    War::WarRaceEnemyOne::Register();
    auto& root = MakeRootWithCamera(scene, "RaceEnemyTest");
    auto& canvas = MakeCanvas(scene, "dev_title_race_enemy");
    auto& cards = MakeFull(scene, "Cards", &canvas);
    // The component sits on the root while the cards belong under the canvas, so it is told their
    // parent through this field.
    root.AddComponent<War::InHouse_WarRaceMapEnemy>().m_parenet = &cards;
}

// ---- whisper file

void BuildChat(engine::Scene& scene) {
    auto& root = scene.CreateObject("ChatTest");
    // The file manager and the test share one object, so they come and go together and the test
    // can hold a plain pointer.
    auto& file = root.AddComponent<Chat::FileChatManager>();
    auto& test = root.AddComponent<InhouseChat>();
    test.m_fileChat = &file;
    auto& canvas = MakeCanvas(scene, "dev_title_chat");
    // The input lies at y = 340, the height of grid row 0, and is 900 wide; the buttons therefore
    // start at row 1.
    test.m_inputField = &lw::MakeInput(scene, "Input", &canvas, {0, 340, 900, 70});
    engine::Ref<InhouseChat> self(&test);
    TermButton(scene, canvas, test, "BtnOpen", "dev_button_open", 0, 1, [self] { self.Get()->OnClik_Open(); });
    TermButton(scene, canvas, test, "BtnClose", "dev_button_close", 0, 2, [self] { self.Get()->OnClik_Close(); });
    TermButton(scene, canvas, test, "BtnText", "dev_button_text", 1, 1, [self] { self.Get()->OnClik_Text(); });
    TermButton(scene, canvas, test, "BtnChat", "dev_button_chat", 1, 2, [self] { self.Get()->OnClik_Chat(); });
    TermButton(scene, canvas, test, "BtnFile", "dev_button_file", 2, 1, [self] { self.Get()->OnClick_File(); });
    TermButton(scene, canvas, test, "BtnRead", "dev_button_read", 2, 2, [self] { self.Get()->OnClick_Read(); });
}

// ---- GraphQL probe and the developer calls

// A developer call of the probe scene; `name` is what the log says of it.
struct DevCall {
    HttpRequestKind kind;
    const char* method;
    Network::HttpAction_DevCall::Arguments arguments;
    const char* name;
    // The object name of the button; term is the key of the label shown on it.
    const char* button;
    const char* term;
};

void SendDevCall(engine::Behaviour& owner, const DevCall& call) {
    // The handlers run after this function has returned, so each takes its own copy of the name
    // instead of a reference to call.
    const std::string name = call.name;
    // A new action is made for each send. Its three outcomes are set before RequestAsync, so no
    // answer can arrive ahead of its handler; a failed status and an error code are logged apart.
    std::make_shared<Network::HttpAction_DevCall>(engine::Ref<engine::Behaviour>(&owner), call.kind, call.method, call.arguments)
        ->OnCompleted([name](const Network::HttpResponse&) { s_log.Info("{}: done", name); },
                      [name](Network::HttpStatusCode status) { s_log.Warn("{}: failed with status {}", name, Network::ToInt(status)); },
                      [name](int64_t code) { s_log.Warn("{}: error {}", name, code); })
        ->RequestAsync();
}

void BuildProbe(engine::Scene& scene) {
    using Kind = HttpRequestKind;
    // Static because the click handlers keep references to these rows after BuildProbe has
    // returned; a local array would be gone by the first click. The first two rows use the same
    // kind and method, and only the argument key separates credits from medals.
    static const DevCall kCalls[] = {
        {Kind::Dev_Test_Add_Cash, "Empire_AddResources", {{"Credit", 1000}}, "HttpAction_Dev_AddCash", "BtnAddCash", "dev_button_add_cash"},
        {Kind::Dev_Test_Add_Cash, "Empire_AddResources", {{"Medal", 1000}}, "HttpAction_Dev_Free_MedalAdd", "BtnAddMedal",
         "dev_button_add_medal"},
        {Kind::Dev_Test_GiftSend, "GiftSendBySystem", {{"ItemID", 1001}, {"ItemCnt", 1}}, "HttpAction_Dev_GiftSend", "BtnGiftSend",
         "dev_button_gift_send"},
        {Kind::Dev_Test_Hamster, "Gremlin_AddTempGremlin", {{"GremlinID", 1}}, "HttpAction_Dev_Hamster", "BtnHamster", "dev_button_hamster"},
        {Kind::Dev_Test_Free_Item, "InventoryItemAdd", {{"ItemID", 1001}, {"ItemCnt", 1}}, "HttpAction_Dev_Shop_FreeAdd", "BtnFreeItem",
         "dev_button_free_item"},
    };
    auto& root = scene.CreateObject("ProbeTest");
    auto& probe = root.AddComponent<HttpTest>();
    auto& canvas = MakeCanvas(scene, "dev_title_probe");
    engine::Ref<HttpTest> self(&probe);
    TermButton(scene, canvas, probe, "BtnProbe", "dev_button_probe", 0, 0, [self] { self.Get()->Post(); });
    // Stacks the calls in column 1 in table order, from row 0 to row 4 for the five rows; the
    // probe button has column 0 to itself.
    int row = 0;
    for (const auto& call : kCalls)
        TermButton(scene, canvas, probe, call.button, call.term, 1, row++, [self, &call] { SendDevCall(*self.Get(), call); });
}

// ---- boot

// Loads the tables the test scenes read, then the pending test scene.
class DevSceneBoot : public engine::Behaviour {
protected:
    // The boot has to wait for its loads, so it runs as a routine that this behaviour starts.
    void Start() override { StartRoutine(DoBoot()); }

private:
    engine::Routine DoBoot() {
        // Started without the game's boot, the tables come straight from the content pack.
        if (!ResourceText::Instance().DocumentSource())
            ResourceText::Instance().SetDocumentSource(std::make_shared<AssetTableDocumentSource>(engine::AssetSystem::Get()));
        Player::PlayerSetting::Load();
        // The loads run in turn: the second is not created until the first has ended. The ranges 0
        // to 0.5 and 0.5 to 1 split one progress scale between them, although no callback is
        // passed to receive it.
        engine::Routine terms = InfoTermTable::Instance().DoLoad(0, 0.5f, nullptr);
        co_await std::move(terms);
        engine::Routine skills = HeroSkillTable::Instance().DoLoad(0.5f, 1, nullptr);
        co_await std::move(skills);
        // Must stay behind both waits, as loading the scene runs a builder that looks up terms.
        // With "cutin" pending the scene is "Dev_cutin".
        const std::string scene = DevScenes::SceneName(s_pending);
        s_log.Info("developer test scene {}", scene);
        engine::World::Current()->Scenes().LoadScene(scene);
    }
};

struct Entry {
    const char* name;
    // A plain function pointer, which lets the table below be constexpr; a builder therefore can't
    // carry captured state.
    void (*build)(engine::Scene&);
};
// A new test scene needs a builder and a row here. Names, Register and Unregister walk this table,
// and IsName follows through Names, so nothing else has to change.
constexpr Entry kEntries[] = {{"fleet", &BuildFleet}, {"cutin", &BuildCutin}, {"hero", &BuildHero},
                              {"island", &BuildIsland}, {"chat", &BuildChat}, {"probe", &BuildProbe},
                              {"raceenemy", &BuildRaceEnemy}};

} // namespace

const std::vector<std::string>& DevScenes::Names() {
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    // The order is that of kEntries.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& e : kEntries) out.emplace_back(e.name);
        return out;
    }();
    return names;
}

bool DevScenes::IsName(std::string_view name) {
    const auto& names = Names();
    // The match is exact: "fleet" is a name, but "Fleet" and "Dev_fleet" are not.
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Adds the prefix without checking the name. Register, Unregister and the boot all build scene
// names here, so the names they use can't drift apart.
std::string DevScenes::SceneName(std::string_view name) { return "Dev_" + std::string(name); }

void DevScenes::Register() {
    for (const auto& e : kEntries) engine::SceneRegistry::Register(SceneName(e.name), e.build);
    // The boot scene is not a row of kEntries, so Names doesn't list it, Start refuses it as a
    // name, and it has to be registered and removed separately.
    engine::SceneRegistry::Register(kBootScene, [](engine::Scene& scene) { scene.CreateObject("DevBoot").AddComponent<DevSceneBoot>(); });
}

void DevScenes::Unregister() {
    // Mirrors Register, so a scene registered there outside the table needs its own line here too.
    for (const auto& e : kEntries) engine::SceneRegistry::Unregister(SceneName(e.name));
    engine::SceneRegistry::Unregister(kBootScene);
}

bool DevScenes::Start(engine::World& world, std::string_view name) {
    // An unknown name leaves before s_pending is written, so nothing is loaded and a name set
    // earlier stays.
    if (!IsName(name)) return false;
    // Copied, because the view may not outlive this call, and set before LoadScene, because the
    // boot scene depends on it.
    s_pending = std::string(name);
    world.Scenes().LoadScene(kBootScene);
    // True means that the boot scene was requested. The test scene itself comes up later, once the
    // tables are loaded.
    return true;
}

} // namespace Norvik::InHosue
