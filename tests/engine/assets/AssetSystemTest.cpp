/*
 * Exercises asset loading and prefab instantiation against a small pack written to a temporary
 * folder. Each test gets a fresh world whose asset system is configured from that pack's
 * catalogue. Loads and instantiations asked for asynchronously hand back a handle that is not done
 * yet, so the tests step the world's frames before they look at a result. The pack mixes good
 * files with deliberately broken ones, and the expected sizes, lengths and names follow from the
 * bytes written during set-up. The prefab tests build on the same fixture and add a counting
 * builder and a parent object.
 */
#include "engine/assets/AssetSystem.h"

#include "AssetTestFiles.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

using namespace assettest;
using engine::AssetHandle;
using engine::AssetSystem;
using engine::AsyncOperationStatus;

namespace {

// Gives every test its own pack folder, cache folder and world, so a test may rewrite the
// catalogue or reconfigure the asset system without touching its neighbours.
class AssetSystemTest : public ::testing::Test {
protected:
    // The order matters: the files and the catalogue come first, then the scene, then Configure,
    // which needs the catalogue on disk. The numbers in these files are the ones the tests expect,
    // so changing a size or a duration here means changing the matching expectation.
    void SetUp() override {
        const auto& root = content.path();
        WriteFile(root / "Table/en/info_term.json", R"({"info": {"list": [{"key": "ok", "value": "OK"}]}})");
        WriteFile(root / "texts/hello.txt", "hello\nworld");
        // Two of the four sprites are usable; the other two have an empty name or zero width.
        // "icon" leaves out its position, pivot and border to exercise the defaults, while
        // "btn_ok" ends at y 32 + 32 = 64, exactly the height of the 128 x 64 page.
        WriteFile(root / "atlas/common.json", R"({"page": "common.png", "sprites": [
            {"name": "btn_ok", "x": 0, "y": 32, "width": 64, "height": 32, "pivot": [0.5, 0], "border": [4, 4, 4, 4]},
            {"name": "icon", "width": 16, "height": 16},
            {"name": "", "width": 16, "height": 16},
            {"name": "flat", "width": 0, "height": 16}]})");
        WriteFile(root / "atlas/common.png", MakePng(128, 64));
        // Names no page, unlike the common atlas, so its sprite must still load, with a texture
        // page of -1.
        WriteFile(root / "localization/en.json", R"({"name": "en", "sprites": [{"name": "title", "width": 300, "height": 80}]})");
        WriteFile(root / "single/island/island_03.png", MakePng(40, 30));
        WriteFile(root / "single/sidecar.json", R"({"width": 12, "height": 8, "pivot": [0, 1]})");
        WriteFile(root / "skeleton/hero_001.json", R"({"animations": {"idle": {"duration": 1.0}}})");
        // Two channels of 16-bit samples at 44100 Hz take 176400 bytes a second, so 88200 bytes
        // last 0.5 s.
        WriteFile(root / "sound/click.wav", MakeWav(2, 44100, 88200));
        WriteFile(root / "sound/sidecar.json", R"({"length": 2.25})");
        WriteFile(root / "data/battle.json", R"({"duration": 0.3, "clips": ["a", "b"]})");
        WriteFile(root / "broken/doc.json", "{not json");
        std::string png = MakePng(10, 10);
        std::string damaged = png;
        // The width sits at offsets 16 to 19, after the 8-byte signature and the chunk's length
        // and type. Flipping the lowest bit of byte 18 turns 10 into 266, and the chunk's checksum
        // no longer matches.
        damaged[18] ^= 0x01;   // a bit of the IHDR width
        WriteFile(root / "broken/damaged.png", damaged);
        // The closing IEND chunk has 12 bytes: length, type and checksum. Dropping 6 takes away
        // the checksum and half of the type, and leaves the image header whole.
        WriteFile(root / "broken/truncated.png", png.substr(0, png.size() - 6));
        // The document itself is valid JSON; only the page it names, in the same folder, is
        // damaged. This separates a page failure from a parse failure.
        WriteFile(root / "broken/badpage.json", R"({"page": "damaged.png", "sprites": [{"name": "a", "width": 1, "height": 1}]})");
        // The whole file would be 44 header bytes plus 100 of data. The cut at 60 leaves 16 data
        // bytes where the header promises 100.
        WriteFile(root / "broken/wav.wav", MakeWav(1, 8000, 100).substr(0, 60));
        // An entry without "file" is read from the path its address spells, as for the table and
        // the island sprite. The last entry points at a file that is never written, so its address
        // is known and yet its load must fail.
        WriteFile(root / "catalog.json", R"({"assets": [
            {"address": "Table/en/info_term.json", "kind": "json", "labels": ["Table"]},
            {"address": "hello", "file": "texts/hello.txt", "kind": "text"},
            {"address": "common", "file": "atlas/common.json", "kind": "atlas", "labels": ["Atlas"]},
            {"address": "localization/en", "file": "localization/en.json", "kind": "atlas", "labels": ["Localization"]},
            {"address": "single/island/island_03.png", "kind": "sprite", "labels": ["Single"]},
            {"address": "single/sidecar", "file": "single/sidecar.json", "kind": "sprite"},
            {"address": "hero_001", "file": "skeleton/hero_001.json", "kind": "skeleton"},
            {"address": "click", "file": "sound/click.wav", "kind": "audio"},
            {"address": "long", "file": "sound/sidecar.json", "kind": "audio"},
            {"address": "battle", "file": "data/battle.json", "kind": "data"},
            {"address": "broken/doc", "file": "broken/doc.json", "kind": "json"},
            {"address": "broken/damaged", "file": "broken/damaged.png", "kind": "sprite"},
            {"address": "broken/truncated", "file": "broken/truncated.png", "kind": "sprite"},
            {"address": "broken/badpage", "file": "broken/badpage.json", "kind": "atlas"},
            {"address": "broken/wav", "file": "broken/wav.wav", "kind": "audio"},
            {"address": "missing", "file": "nothing/here.json", "kind": "json"}
        ]})");
        // The scene has to be registered before it can be loaded by name. Its builder adds
        // nothing, so the active scene holds just what a test puts there.
        engine::SceneRegistry::Register("AssetTest", [](engine::Scene&) {});
        world.Scenes().LoadScene("AssetTest");
        // A fatal failure here makes googletest skip the test body, so no test runs against an
        // unconfigured system.
        ASSERT_TRUE(assets().Configure({content.path(), cache.path(), "", {}}));
    }
    // The registries outlive the world, so names left in them would leak into later tests.
    // "GlobalOne" is registered by one test alone, yet it is removed here so that it goes away
    // even when that test stops early.
    void TearDown() override {
        engine::SceneRegistry::Unregister("AssetTest");
        engine::PrefabRegistry::Unregister("GlobalOne");
    }

    AssetSystem& assets() { return world.Service<AssetSystem>(); }

    // Starts a load and steps frames until it is done or the limit is reached. The handle comes
    // back whatever the outcome, so callers check Succeeded or Failed themselves.
    template <class T>
    AssetHandle<T> Load(const std::string& address) {
        auto handle = assets().LoadAssetAsync<T>(address);
        world.RunUntil([&] { return handle.IsDone(); }, 5);
        return handle;
    }

    // Members are destroyed in reverse order, so the world goes first and the folders are deleted
    // once nothing in it can be using them. Keep the world declared last.
    TempFolder content;
    TempFolder cache;
    engine::testing::TestWorld world;
};

// Covers the document kinds, and shows that one catalogue entry of kind "json" can be loaded as
// two different asset types.
TEST_F(AssetSystemTest, LoadsTextAndJsonDocuments) {
    auto text = Load<engine::TextAsset>("hello");
    ASSERT_TRUE(text.Succeeded());
    EXPECT_EQ(text.Result()->text, "hello\nworld");
    EXPECT_EQ(text.Result()->name, "hello");

    // Tables are read by address, as text or already parsed.
    auto tableText = Load<engine::TextAsset>("Table/en/info_term.json");
    ASSERT_TRUE(tableText.Succeeded());
    EXPECT_NE(tableText.Result()->text.find("\"list\""), std::string::npos);
    auto table = Load<engine::JsonAsset>("Table/en/info_term.json");
    ASSERT_TRUE(table.Succeeded());
    // The path walks into the object "info", takes the first element of "list" and reads its
    // "value", which is "OK" in the table written during set-up.
    EXPECT_EQ(engine::json::GetString(table.Result()->value(), "info.list[0].value"), "OK");

    auto data = Load<engine::DataAsset>("battle");
    ASSERT_TRUE(data.Succeeded());
    EXPECT_DOUBLE_EQ(engine::json::GetDouble(data.Result()->value(), "duration"), 0.3);
    EXPECT_EQ(engine::json::GetString(data.Result()->value(), "clips[1]"), "b");

    auto skeleton = Load<engine::SkeletonDescriptor>("hero_001");
    ASSERT_TRUE(skeleton.Succeeded());
    // The descriptor keeps the document as text, so the animation's name is searched for instead
    // of being looked up by path.
    EXPECT_NE(skeleton.Result()->json.find("idle"), std::string::npos);
}

TEST_F(AssetSystemTest, LoadsAtlasesAndTheirSprites) {
    auto atlas = Load<engine::SpriteAtlas>("common");
    ASSERT_TRUE(atlas.Succeeded());
    const auto& a = *atlas.Result();
    EXPECT_EQ(a.name(), "common");
    EXPECT_EQ(a.page(), "common.png");
    EXPECT_EQ(a.spriteCount(), 2u);   // the nameless and the empty sprite are skipped
    auto ok = a.GetSprite("btn_ok");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->size, (engine::Vector2{64, 32}));
    EXPECT_EQ(ok->pivot, (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(ok->textureRect, (engine::Rect{0, 32, 64, 32}));
    EXPECT_EQ(ok->borderMax, (engine::Vector2{4, 4}));
    // Page 0 means the atlas has a texture page; the atlas without one, further down, gives -1.
    EXPECT_EQ(ok->texturePage, 0);
    // The document gives "icon" no pivot, so it falls back to the centre.
    EXPECT_EQ(a.GetSprite("icon")->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FALSE(a.GetSprite("missing").has_value());
    // Sprite names are compared with case, so "Icon" does not find "icon".
    EXPECT_FALSE(a.GetSprite("Icon").has_value());

    // A sprite inside an atlas is addressed "<atlas>[<sprite>]", as the localised pictures are.
    auto title = Load<engine::Sprite>("localization/en[title]");
    ASSERT_TRUE(title.Succeeded());
    EXPECT_EQ(title.Result()->name, "title");
    EXPECT_EQ(title.Result()->size, (engine::Vector2{300, 80}));
    EXPECT_EQ(title.Result()->texturePage, -1);
    // The atlas exists here and the sprite does not. The load must fail, not succeed with an empty
    // sprite.
    EXPECT_TRUE(Load<engine::Sprite>("localization/en[nope]").Failed());
}

TEST_F(AssetSystemTest, LoadsSingleSpritesAndClips) {
    auto island = Load<engine::Sprite>("single/island/island_03.png");
    ASSERT_TRUE(island.Succeeded());
    // The name is the file's stem, without folder or extension, although the address is the full
    // path.
    EXPECT_EQ(island.Result()->name, "island_03");
    // MakePng's image data cannot be decoded, so this size can come only from the image header.
    EXPECT_EQ(island.Result()->size, (engine::Vector2{40, 30}));

    auto sidecar = Load<engine::Sprite>("single/sidecar");
    ASSERT_TRUE(sidecar.Succeeded());
    // A sprite entry may point at a JSON document in place of an image; its size and pivot are
    // then taken from the document's fields.
    EXPECT_EQ(sidecar.Result()->size, (engine::Vector2{12, 8}));
    EXPECT_EQ(sidecar.Result()->pivot, (engine::Vector2{0, 1}));

    auto click = Load<engine::AudioClipAsset>("click");
    ASSERT_TRUE(click.Succeeded());
    EXPECT_EQ(click.Result()->name, "click");
    EXPECT_FLOAT_EQ(click.Result()->length, 0.5f);
    EXPECT_EQ(click.Result()->frequency, 44100);
    EXPECT_EQ(click.Result()->channels, 2);

    auto longClip = Load<engine::AudioClipAsset>("long");
    ASSERT_TRUE(longClip.Succeeded());
    // The document states the length outright, so there are no samples to derive it from.
    EXPECT_FLOAT_EQ(longClip.Result()->length, 2.25f);
}

// Runs each kind of failure through the same checks: the load ends, it ends as Failed, it carries
// an error text and it logs a warning.
TEST_F(AssetSystemTest, FailsForUnknownMismatchedAndBrokenAssets) {
    struct Case {
        const char* name;
        // Holds the call that starts the load, not a handle, so that nothing begins until the loop
        // has set up that case's trace and log capture. The base handle type lets loads of
        // different asset types share one table.
        std::function<engine::AssetHandleBase()> start;
    };
    auto& a = assets();
    // Three groups are mixed here: addresses the catalogue does not have, including one that
    // differs only in case; entries whose kind does not fit the requested type; and entries whose
    // file is absent or damaged.
    const std::vector<Case> cases = {
        {"unknown address", [&] { return a.LoadAssetAsync<engine::TextAsset>("nope"); }},
        {"address differs in case", [&] { return a.LoadAssetAsync<engine::TextAsset>("Hello"); }},
        {"audio read as text", [&] { return a.LoadAssetAsync<engine::TextAsset>("click"); }},
        {"text read as atlas", [&] { return a.LoadAssetAsync<engine::SpriteAtlas>("hello"); }},
        {"text read as data", [&] { return a.LoadAssetAsync<engine::DataAsset>("hello"); }},
        {"invalid JSON", [&] { return a.LoadAssetAsync<engine::JsonAsset>("broken/doc"); }},
        {"damaged PNG", [&] { return a.LoadAssetAsync<engine::Sprite>("broken/damaged"); }},
        {"truncated PNG", [&] { return a.LoadAssetAsync<engine::Sprite>("broken/truncated"); }},
        {"atlas with a damaged page", [&] { return a.LoadAssetAsync<engine::SpriteAtlas>("broken/badpage"); }},
        {"truncated WAV", [&] { return a.LoadAssetAsync<engine::AudioClipAsset>("broken/wav"); }},
        {"missing file", [&] { return a.LoadAssetAsync<engine::JsonAsset>("missing"); }},
        {"sprite of an unknown atlas", [&] { return a.LoadAssetAsync<engine::Sprite>("nope[title]"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto handle = c.start();
        // Failures are reported through the handle like successes, so frames have to run before
        // the status is final.
        world.RunUntil([&] { return handle.IsDone(); }, 5);
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_FALSE(handle.Error().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "failed"));
    }
    // None of the failed loads may leave an asset behind. This holds because the fixture is fresh
    // and no load has succeeded in this test.
    EXPECT_EQ(assets().LoadedAssetCount(), 0u);
    EXPECT_EQ(Load<engine::TextAsset>("nope").Result(), nullptr);
}

// Checks where a path ends up after links are followed: a link whose target stays in the pack is
// read, while a linked file or a linked folder that leads out of it is refused.
TEST_F(AssetSystemTest, ReadsNothingThroughLinksOutOfTheContentFolder) {
    namespace stdfs = std::filesystem;
    // Lives in the test body, so it is removed before the pack folder. Deleting the pack
    // afterwards removes the links themselves and does not follow them.
    TempFolder outside;
    WriteFile(outside.path() / "secret.txt", "not the pack's");
    stdfs::create_symlink(outside.path(), content.path() / "linked");
    stdfs::create_symlink(outside.path() / "secret.txt", content.path() / "texts" / "out.txt");
    stdfs::create_symlink(content.path() / "texts" / "hello.txt", content.path() / "texts" / "again.txt");
    // Replaces the catalogue from set-up. The new addresses become known only through the
    // Configure call that follows.
    WriteFile(content.path() / "catalog.json", R"({"assets": [
        {"address": "hello", "file": "texts/hello.txt", "kind": "text"},
        {"address": "again", "file": "texts/again.txt", "kind": "text"},
        {"address": "out", "file": "texts/out.txt", "kind": "text"},
        {"address": "folder", "file": "linked/secret.txt", "kind": "text"}
    ]})");
    ASSERT_TRUE(assets().Configure({content.path(), cache.path(), "", {}}));
    // Twice each, so the second read goes through the folder the first one resolved.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        auto hello = Load<engine::TextAsset>("hello");
        ASSERT_TRUE(hello.Succeeded());
        auto again = Load<engine::TextAsset>("again");   // a link that stays inside
        ASSERT_TRUE(again.Succeeded());
        EXPECT_EQ(again.Result()->text, "hello\nworld");
        for (const char* address : {"out", "folder"}) {
            SCOPED_TRACE(address);
            engine::LogCapture log;
            auto refused = Load<engine::TextAsset>(address);
            EXPECT_EQ(refused.Status(), AsyncOperationStatus::Failed);
            // The text is checked as well as the status, because a file that was merely not found
            // would also end as Failed.
            EXPECT_NE(refused.Error().find("unsafe file path"), std::string::npos) << refused.Error();
        }
        // Gives up both handles so that no load from this pass is still held when the next one
        // starts.
        assets().Release(hello);
        assets().Release(again);
    }
}

TEST_F(AssetSystemTest, CompletesOneFrameLaterAndResumesAwaitingRoutines) {
    auto handle = assets().LoadAssetAsync<engine::TextAsset>("hello");
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);

    std::vector<std::string> seen;
    // The lambda captures nothing and takes references as parameters, because the closure is a
    // temporary that is gone after this statement while the routine lives on. Parameters are kept
    // in the coroutine's frame, and what they refer to outlives the routine's steps here.
    world.StartRoutine([](AssetSystem& a, std::vector<std::string>& out) -> engine::Routine {
        auto h = a.LoadAssetAsync<engine::TextAsset>("hello");
        co_await h;
        out.push_back(h.Succeeded() ? h.Result()->text : "failed");
        auto missing = a.LoadAssetAsync<engine::TextAsset>("nope");
        co_await missing;
        out.push_back(missing.Failed() ? "failed" : "loaded");
    }(assets(), seen));
    int callbacks = 0;
    // Success adds 1 and failure adds 100, so a total of exactly 1 proves one call with a
    // successful handle; a second call would give 2 or more.
    handle.OnCompleted([&](const AssetHandle<engine::TextAsset>& h) { callbacks += h.Succeeded() ? 1 : 100; });

    world.Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(callbacks, 1);
    // The routine awaits two loads in turn and needs further frames for the second. The failed
    // load must resume it just as the good one does.
    world.Step(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"hello\nworld", "failed"}));
}

// Follows one atlas through two holders: it stays loaded while either holds it, and is freed by
// the first unload after the last release.
TEST_F(AssetSystemTest, SharesLoadedAssetsAndFreesThemOnceUnused) {
    auto first = Load<engine::SpriteAtlas>("common");
    auto second = Load<engine::SpriteAtlas>("common");
    ASSERT_TRUE(first.Succeeded() && second.Succeeded());
    // Comparing the pointers shows that both loads share one atlas object instead of reading the
    // file twice.
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_TRUE(assets().IsLoaded("common"));

    assets().Release(first);
    EXPECT_FALSE(first.IsValid());
    // Unloading is only requested here; the step gives it a frame to finish before the checks.
    world.UnloadUnusedAssets();
    world.Step();
    EXPECT_TRUE(assets().IsLoaded("common"));   // `second` still holds it
    EXPECT_NE(second.Result(), nullptr);

    // Copying a handle does not add a holder. Both refer to the same operation, so releasing one
    // ends the other too.
    auto copy = second;
    assets().Release(second);
    EXPECT_EQ(copy.Result(), nullptr);   // a released operation hands out nothing
    EXPECT_TRUE(assets().IsLoaded("common"));   // kept until the next unload
    world.UnloadUnusedAssets();
    world.Step();
    EXPECT_FALSE(assets().IsLoaded("common"));
    EXPECT_EQ(assets().LoadedAssetCount(), 0u);

    // Created only now, so that the warning can come from nothing but the second release below.
    engine::LogCapture log;
    assets().Release(copy);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warn, "released twice"));

    // A fresh load reads the file again.
    auto again = Load<engine::SpriteAtlas>("common");
    EXPECT_TRUE(again.Succeeded());
}

TEST_F(AssetSystemTest, ConfigureFailsWithoutACatalogue) {
    TempFolder empty;
    engine::LogCapture log;
    // Set-up has already configured a good pack, so this also shows that a failed Configure drops
    // the old catalogue: "hello" was known before and is not afterwards.
    EXPECT_FALSE(assets().Configure({empty.path(), cache.path(), "", {}}));
    EXPECT_FALSE(assets().Exists("hello"));
    EXPECT_TRUE(Load<engine::TextAsset>("hello").Failed());
}

TEST_F(AssetSystemTest, ShippedContentCatalogueReads) {
    // Reads the real content folder from the source tree instead of the temporary pack. It checks
    // that the catalogue is accepted, and loads none of its assets.
    EXPECT_TRUE(assets().Configure({::testsupport::SourceDir() / "content", cache.path(), "", {}}));
}

// ---- Prefabs ----

class AssetPrefabTest : public AssetSystemTest {
protected:
    // The base set-up must run first, since the active scene used below comes from it.
    void SetUp() override {
        AssetSystemTest::SetUp();
        // The builder counts its calls, which lets tests tell when, and whether, an object was
        // really built. It gives the prefab one child so that a complete build can be recognised.
        assets().RegisterPrefab("MailOne", [this](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            ++builds;
            auto& go = scene.CreateObject("MailOne", parent);
            scene.CreateObject("Label", &go);
            return go;
        });
        root = &world.Scenes().GetActiveScene()->CreateObject("Content");
    }
    int builds = 0;
    engine::GameObject* root = nullptr;
};

TEST_F(AssetPrefabTest, InstantiatesUnderTheParentInALaterFrame) {
    EXPECT_TRUE(assets().Exists("MailOne"));
    auto handle = assets().InstantiateAsync("MailOne", root);
    EXPECT_FALSE(handle.IsDone());
    // Asking for the instance must not run the builder yet; that waits for a later frame.
    EXPECT_EQ(builds, 0);
    world.Step();
    ASSERT_TRUE(handle.Succeeded());
    engine::GameObject* go = handle.Result();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->parent(), root);
    EXPECT_EQ(go->childCount(), 1u);
    EXPECT_EQ(root->childCount(), 1u);

    // Without a parent it becomes a root of the active scene.
    auto* loose = assets().Instantiate("MailOne");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->scene(), world.Scenes().GetActiveScene());
    // The direct call built its object at once, with no step in between, and brings the count from
    // 1 to 2.
    EXPECT_EQ(builds, 2);
}

TEST_F(AssetPrefabTest, ReleasesOnlyItsOwnInstances) {
    // A Ref turns false once its object is destroyed, so it can be tested after the frame in which
    // a plain pointer would dangle.
    engine::Ref<engine::GameObject> made = assets().Instantiate("MailOne", root);
    ASSERT_TRUE(made);
    auto& other = world.Scenes().GetActiveScene()->CreateObject("Other", root);
    // This object was created by the scene and not by the asset system, so the release is refused
    // and the object stays.
    EXPECT_FALSE(assets().ReleaseInstance(&other));
    EXPECT_TRUE(assets().ReleaseInstance(made.Get()));
    // The second release is refused even before the next frame, so the instance is forgotten at
    // the first call and not when its object goes.
    EXPECT_FALSE(assets().ReleaseInstance(made.Get()));
    world.Step();
    EXPECT_FALSE(made);
    // One child is left: "Other", which the refused release did not touch.
    EXPECT_EQ(root->childCount(), 1u);

    // Releasing an instantiation's handle destroys its object too.
    auto handle = assets().InstantiateAsync("MailOne", root);
    world.Step();
    engine::Ref<engine::GameObject> viaHandle = handle.Result();
    ASSERT_TRUE(viaHandle);
    assets().Release(handle);
    world.Step();
    EXPECT_FALSE(viaHandle);
}

TEST_F(AssetPrefabTest, FailsForUnknownAddressesAndDestroyedParents) {
    engine::LogCapture log;
    auto unknown = assets().InstantiateAsync("NoSuchPrefab", root);
    world.Step();
    EXPECT_TRUE(unknown.Failed());
    EXPECT_EQ(unknown.Result(), nullptr);
    EXPECT_EQ(assets().Instantiate("NoSuchPrefab", root), nullptr);

    auto& doomed = world.Scenes().GetActiveScene()->CreateObject("Doomed");
    // The parent is destroyed between the request and the frame that would build the object. The
    // operation has to notice this and fail without running the builder, which the count of 0
    // confirms.
    auto orphan = assets().InstantiateAsync("MailOne", &doomed);
    engine::Destroy(&doomed);
    world.Step(2);
    EXPECT_TRUE(orphan.Failed());
    EXPECT_EQ(builds, 0);
}

TEST_F(AssetPrefabTest, UsesProcessWideBuildersUnlessTheWorldHasItsOwn) {
    engine::PrefabRegistry::Register("GlobalOne", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return scene.CreateObject("FromRegistry", parent);
    });
    // The world has no builder of this name yet, so the lookup falls back to the process-wide
    // registry.
    auto* global = assets().Instantiate("GlobalOne", root);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetName(), "FromRegistry");

    assets().RegisterPrefab("GlobalOne", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
        return scene.CreateObject("FromWorld", parent);
    });
    // The same address now gives the other object: a builder registered with this world wins over
    // the process-wide one, which is still registered.
    EXPECT_EQ(assets().Instantiate("GlobalOne", root)->GetName(), "FromWorld");
}

} // namespace
