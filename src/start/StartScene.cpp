/*
 * Builds the start scene and runs the boot as one chain of coroutines that ends with the login
 * scene active. DoStart awaits the steps in order; they report through members and shared flags,
 * not return values. A step that cannot go on records its reason with FailStep and awaits
 * DoFailAndQuit, which sets m_quit, and DoStart tests that flag after the steps that can set it.
 * The bar runs on simulated progress while checks wait on replies and on real percentages during
 * downloads and loads. The start-up texts must come first, since the dialogs take their notes from
 * them.
 */
#include "start/StartScene.h"

#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SceneLoader.h"
#include "core/SinglePool.h"
#include "core/Version.h"
#include "data/AssetTableDocumentSource.h"
#include "data/CampaignTables.h"
#include "data/GremlinTables.h"
#include "data/HeroSkillTables.h"
#include "data/HeroSpecialTables.h"
#include "data/HeroTables.h"
#include "data/IslandTables.h"
#include "data/ItemTables.h"
#include "data/LevelTables.h"
#include "data/MissionTables.h"
#include "data/NpcTables.h"
#include "data/ResourceText.h"
#include "data/ScienceTables.h"
#include "data/ShipDeviceTable.h"
#include "data/ShipFormationTable.h"
#include "data/ShipTables.h"
#include "data/TextTables.h"
#include "data/TutorialTables.h"
#include "data/WordsTables.h"
#include "network/HttpGet.h"
#include "network/HttpServerInfo.h"
#include "network/ReplyLimits.h"
#include "player/PlayerAccount.h"
#include "player/PlayerDevice.h"
#include "player/PlayerSetting.h"
#include "start/FileDownManager.h"
#include "start/GameAnalytics.h"
#include "start/PermissionCheck.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/net/HttpService.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <regex>

namespace Norvik {

namespace {

const engine::Log s_log("start");

// The start scene's own texts come from the built-in start-up table.
std::string Basic(std::string_view key) { return InfoBasicTable::GetValue(key); }

} // namespace

// ---- DottedVersion ----

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
    // Accepts two to four decimal numbers joined by dots and nothing else: 1.20.3 gives {1, 20,
    // 3}, while 1, 1..2 and v1.2 are refused.
    DottedVersion v;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const auto part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // The empty test catches leading, trailing and doubled dots as well as empty text. The
        // digit test refuses signs and spaces, which stoll would accept, and the limit of nine
        // digits keeps stoll from throwing on overflow.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        v.parts.push_back(std::stoll(std::string(part)));
        if (dot == std::string_view::npos) break;
        // After a trailing dot this equals the text's length, which substr still allows; the next
        // pass then sees an empty part and refuses the text.
        start = dot + 1;
    }
    if (v.parts.size() < 2 || v.parts.size() > 4) return std::nullopt;
    return v;
}

// Compares number by number, so 1.10 ranks above 1.9 although it sorts lower as text. The result
// is -1, 0 or 1.
int DottedVersion::Compare(const DottedVersion& a, const DottedVersion& b) {
    const size_t n = std::max(a.parts.size(), b.parts.size());
    for (size_t i = 0; i < n; ++i) {
        // A missing component counts lower than any present one.
        const int64_t x = i < a.parts.size() ? a.parts[i] : -1;
        // With 1.2 against 1.2.0 the third place compares -1 with 0, so the shorter version counts
        // as older. Parse refuses signs, so -1 cannot clash with a real component.
        const int64_t y = i < b.parts.size() ? b.parts[i] : -1;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// ---- Scene ----

void StartScene::Register() { SceneLoader::RegisterScene(SceneKind::Start, &StartScene::Build); }

// Creates and wires the objects; the boot itself begins in Start. References between the parts are
// set here by hand, so a new widget that StartScene needs must be handed over at the end of this
// function.
void StartScene::Build(engine::Scene& scene) {
    auto& canvasObject = scene.CreateUIObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();

    // The bar lives for the whole run, so it is a root object with a canvas of its own.
    auto& barRoot = scene.CreateUIObject("ProgressBar");
    barRoot.AddComponent<engine::Canvas>();
    // The bar and its text run along the bottom of the screen, the version sits in the lower right corner:
    // the dialogs open over the middle.
    auto atBottom = [](engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
        auto* rt = go.rectTransform();
        rt->anchorMin = anchor;
        rt->anchorMax = anchor;
        // With the pivot equal to the anchor, position is the gap between the same corner or edge
        // of the object and of the canvas. The slider thus covers heights 60 to 84, and its text
        // starts at 100, leaving 16 between them.
        rt->pivot = anchor;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
    };
    auto& sliderObject = scene.CreateUIObject("Slider", &barRoot);
    atBottom(sliderObject, {0.5f, 0}, {0, 60}, {1200, 24});
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    auto& barTextObject = scene.CreateUIObject("Text", &barRoot);
    atBottom(barTextObject, {0.5f, 0}, {0, 100}, {1200, 50});
    auto& barText = barTextObject.AddComponent<engine::Text>();
    barText.SetFontSize(28);
    barText.SetAlignment(engine::TextAnchorKind::MiddleCenter);
    barRoot.AddComponent<ProgressBarAni>().SetParts(&barRoot, &slider, &barText);

    auto& versionObject = scene.CreateUIObject("TxtVersion", &canvasObject);
    atBottom(versionObject, {1, 0}, {-24, 16}, {320, 50});
    auto& version = versionObject.AddComponent<engine::Text>();
    version.SetFontSize(28);
    version.SetAlignment(engine::TextAnchorKind::LowerRight);
    auto& dialog = DialogSimple::Create(canvasObject);

    // The request queue's object waits switched off until the boot needs it; it then moves to the
    // persistent scene and stays.
    auto& httpGet = scene.CreateObject(std::string(Network::HttpGet::TAG));
    httpGet.SetActive(false);
    // Added after the object was switched off, so the queue does not begin on an active object;
    // DoStart switches it on once the start-up texts are loaded.
    httpGet.AddComponent<Network::HttpGet>();

    auto& root = scene.CreateObject("StartScene");
    auto& start = root.AddComponent<StartScene>();
    start.m_httpGet = &httpGet;
    start.m_dlgSimple = &dialog;
    start.m_txtVersion = &version;
}

// Looked up afresh on each call, so no pointer to the bar has to be kept across an await.
ProgressBarAni* StartScene::Bar() const { return ProgressBarAni::Instance(); }

void StartScene::Start() {
    // The downloads run in this order, and the number of labels is the total shown beside them,
    // here [1/6] to [6/6]. DoCheckDownloadSize measures the same list.
    m_downContentNameArray = {"Table", "Atlas", "Single", s_skeletonLabel, "Hero", "Localization"};
    if (auto* version = m_txtVersion.Get()) version->SetText(kClientVersion);
    // The screen's sleep and multi-touch are the window front end's; the offer wall's debug output is ours.
    engine::platform::Platform::OfferWall().SetDebugEnabled(false);

    // The table documents come through the asset system, the start-up texts from the pack's resources.
    auto& assets = engine::AssetSystem::Get();
    // Both sources have to be set before DoStart is started below, because its first step already
    // loads a table.
    ResourceText::Instance().SetDocumentSource(std::make_shared<AssetTableDocumentSource>(assets));
    ResourceText::Instance().SetResourceSource(
        std::make_shared<FolderTableDocumentSource>(assets.Settings().contentFolder / "Resources", ".json"));

    // Loaded before the boot routine starts, so its steps do not run ahead of the stored device,
    // settings and account data.
    Player::PlayerDevice::Load();
    Player::PlayerSetting::Load();
    Player::PlayerAccount::Instance().Load();
    GameAnalytics::Instance();
    FileDownManager::Instance();
    StartRoutine(DoStart());
}

// The text comes from the three progress members, so the caller sets them before a percentage
// arrives: index 2, maximum 6 and name "content" show as [2/6] content. The percentage runs from 0
// to 100, not from 0 to 1.
void StartScene::ShowPercent(float percent) {
    auto* bar = Bar();
    if (!bar) return;
    bar->TargetName = engine::text::Format("[{0}/{1}] {2}", m_progressIndex, m_progressMax, m_progressName);
    bar->SetPercentValue(percent);
}

void StartScene::Quit() {
    // This flag is what ends the boot: the running routines go on after this call until DoStart
    // next tests it.
    m_quit = true;
    if (auto* world = engine::World::Current()) world->Quit();
}

// Shows one note and waits for the player, leaving the result in answer. The callers pass it in as
// false, so a dialog that cannot be shown counts as a refusal. The text is taken by value because
// the coroutine outlives the caller's expression that made it.
engine::Routine StartScene::DoDialog(std::string note, DialogSimple::ButtonKind buttons, std::shared_ptr<bool> answer) {
    auto* dialog = m_dlgSimple.Get();
    if (!dialog) {
        s_log.Error("the start scene has no dialog; \"{}\" counts as refused", note);
        co_return;
    }
    // Agrees to the note at once, so the boot can run without a player; this includes the download
    // prompt.
    if (s_answerDialogs) {
        s_log.Info("dialog answered {} without a player: {}", buttons == DialogSimple::ButtonKind::Ok ? "OK" : "Yes", note);
        *answer = true;
        co_return;
    }
    // Kept apart from answer because No must end the wait too, while leaving answer false. Both
    // flags are shared, so the handlers left on the dialog still point at live values after this
    // routine ends.
    auto done = std::make_shared<bool>(false);
    // One dialog object serves all notes, so the handlers are replaced each time, and before Show,
    // so that no press reaches those of an earlier note.
    dialog->onOk = [done, answer] { *answer = true, *done = true; };
    dialog->onYes = [done, answer] { *answer = true, *done = true; };
    dialog->onNo = [done, answer] { *answer = false, *done = true; };
    dialog->SetNote(note);
    dialog->Show(buttons);
    auto answered = engine::Until([done] { return *done; });
    co_await answered;
}

// Keeps the technical reason for DoFailAndQuit, which reports it to the world in place of the
// player's note. A later call overwrites an earlier reason.
void StartScene::FailStep(std::string reason) {
    s_log.Error("{}", reason);
    m_failReason = std::move(reason);
}

engine::Routine StartScene::DoFailAndQuit(std::string note, std::string openAddress) {
    s_log.Error("boot stopped: {}", note);
    // Set before the dialog opens, so the failure is on record even if the player never answers.
    // Without a recorded reason the note itself is used.
    if (auto* world = engine::World::Current()) world->SetFailure(m_failReason.empty() ? "boot stopped: " + note : m_failReason);
    auto answer = std::make_shared<bool>(false);
    engine::Routine dialog = DoDialog(note, DialogSimple::ButtonKind::Ok, answer);
    co_await std::move(dialog);
    // Opened after the player's OK and before quitting, so an outdated client leads to the store
    // page; other failures pass no address.
    if (!openAddress.empty()) engine::platform::Platform::Urls().Open(openAddress);
    Quit();
}

// Runs the boot from first frame to login scene. Most steps sit in a block of their own, so a
// step's routine object is gone before the next step begins. A new step that can quit needs a test
// of m_quit after it, or the boot would carry on behind the closing dialog.
engine::Routine StartScene::DoStart() {
    co_await engine::EndOfFrame();
    {
        // Loaded before anything else because Basic reads from this table, and the permission step
        // may already open a dialog. No percentage callback is passed, as the bar is not in use
        // yet.
        engine::Routine texts = InfoBasicTable::Instance().DoLoad(0, 100, {});
        co_await std::move(texts);
    }
    if (auto* httpGet = m_httpGet.Get()) httpGet->SetActive(true);
    {
        engine::Routine permission = DoPermission();
        co_await std::move(permission);
    }

    auto* bar = Bar();
    // The length of a check is not known, so the bar runs on simulated progress: the waiting loops
    // call UpdateSimulate once a frame, and DoOffSimulate ends the mode before the next stage.
    bar->OnSimulateMode(ProgressBarAni::Mode::Check, "ServerStatus", kSimulateSeconds);
    {
        engine::Routine status = DoCheckServerStatusInfo();
        co_await std::move(status);
    }
    if (m_quit) co_return;
    co_await Bar()->DoOffSimulate();

    Bar()->OnSimulateMode(ProgressBarAni::Mode::Check, "AppVersion", kSimulateSeconds);
    {
        engine::Routine version = DoCheckAppVersion(s_storeAddress);
        co_await std::move(version);
    }
    if (m_quit) co_return;
    co_await Bar()->DoOffSimulate();

    {
        // This assigns the total, while DoCheckDownloadSize adds to it, so it has to come first.
        // With 2000 bytes of terms files and 5000 of content the prompt speaks of 7000; in the
        // other order the content's share would be lost.
        std::function<void(int64_t)> onTotal = [this](int64_t total) { m_downdloadSize = total; };
        engine::Routine terms = Network::HttpServerInfo::Instance().DoMakeDowndloadContents(std::move(onTotal));
        co_await std::move(terms);
    }

    Bar()->OnSimulateMode(ProgressBarAni::Mode::Check, "UpdateContents", kSimulateSeconds);
    {
        std::vector<std::string> labels(m_downContentNameArray.begin(), m_downContentNameArray.end());
        engine::Routine sizes = DoCheckDownloadSize(std::move(labels));
        co_await std::move(sizes);
    }
    co_await Bar()->DoOffSimulate();

    {
        // Asks once for the terms files and the content labels together, since both are in the
        // total by now.
        engine::Routine prompt = DoDlgDownloadContents();
        co_await std::move(prompt);
    }
    if (m_quit) co_return;

    Bar()->Show();
    Bar()->SetMode(ProgressBarAni::Mode::Down);
    // Reads the progress members at the moment of the call, so one function serves the files,
    // labels, atlases and scenes below as long as the members are updated first.
    std::function<void(float)> showPercent = [this](float percent) { ShowPercent(percent); };
    const auto files = Network::HttpServerInfo::Instance().GetDownloadContents();
    if (!files.empty()) {
        // Starts at zero because the loop counts up before each download, so the first file shows
        // as 1.
        m_progressIndex = 0;
        m_progressName = "info";
        m_progressMax = static_cast<int32_t>(files.size());
        for (const auto& file : files) {
            ++m_progressIndex;
            // A terms file that fails is left missing; the boot goes on.
            engine::Routine download = FileDownManager::Instance()->DoDownloadFromRemote(file.url, file.path, {}, showPercent);
            co_await std::move(download);
        }
    }

    m_progressIndex = 0;
    m_progressName = "content";
    m_progressMax = static_cast<int32_t>(m_downContentNameArray.size());
    for (const auto& label : m_downContentNameArray) {
        ++m_progressIndex;
        engine::Routine download = DoDownloadAddressablesAssets(label, showPercent);
        co_await std::move(download);
        // Tested inside the loop, so a label that failed stops the remaining ones from being
        // downloaded.
        if (m_quit) co_return;
    }

    // The four counted stages are the tables, the atlases, the game scene and the login scene. The
    // pool preload between them has no number, and the index moves on even without an atlas
    // object, so the game scene is stage 3 either way.
    m_progressIndex = 1;
    m_progressMax = 4;
    m_progressName = "content";
    Bar()->SetMode(ProgressBarAni::Mode::Load);
    // The counter is a running total, so the difference is what counts: 1 before and 3 after means
    // two tables failed here, and a failure before this point is not blamed on this stage.
    const size_t failedBefore = ResourceText::Instance().FailedLoadCount();
    {
        engine::Routine tables = DoLoadTables({});
        co_await std::move(tables);
    }
    if (ResourceText::Instance().FailedLoadCount() != failedBefore) {
        // A table that could not be read leaves the game without its data: stop like a failed download.
        FailStep(fmt::format("{} table(s) could not be read", ResourceText::Instance().FailedLoadCount() - failedBefore));
        engine::Routine fail = DoFailAndQuit(Basic("msg_network_error"));
        co_await std::move(fail);
        // Returns directly, as no test of m_quit follows to keep the scenes from loading.
        co_return;
    }

    Bar()->SetMode(ProgressBarAni::Mode::Load);
    {
        engine::Routine pools = SinglePoolManager::DoPreLoadAsync();
        co_await std::move(pools);
    }

    Bar()->Show();
    Bar()->SetMode(ProgressBarAni::Mode::Load);
    ++m_progressIndex;
    if (auto* atlas = ResourceAtlas::Instance()) {
        engine::Routine atlases = atlas->DoPreload(showPercent);
        co_await std::move(atlases);
    }

    Bar()->Show();
    Bar()->SetMode(ProgressBarAni::Mode::Load);
    ++m_progressIndex;
    {
        // Both scenes are added beside this one, which keeps the start scene and the routine
        // running in it until the login scene has taken over.
        engine::Routine game = SceneLoader::Instance()->DoLoadAdditiveAsync(SceneKind::Game, {}, showPercent);
        co_await std::move(game);
    }
    ++m_progressIndex;
    {
        engine::Routine login = SceneLoader::Instance()->DoLoadAdditiveAsync(SceneKind::Login, {}, showPercent);
        co_await std::move(login);
    }

    // Must succeed before the unload below, so that the start scene does not go away without the
    // login scene having taken its place.
    if (!SceneLoader::SetActive(SceneKind::Login)) {
        FailStep("the login scene could not be made active");
        engine::Routine fail = DoFailAndQuit(Basic("msg_network_error"));
        co_await std::move(fail);
        co_return;
    }
    // The bar has to be closed by hand: it is meant to outlast this scene, so the unload would not
    // take it away.
    Bar()->Close();
    s_log.Info("boot finished; the login scene is active");
    // The unload ends this scene and with it this routine, so the persistent loader runs it.
    if (auto* loader = SceneLoader::Instance()) loader->StartRoutine(loader->DoUnLoadAsync(SceneKind::Start));
}

// ---- Permissions ----

engine::Routine StartScene::DoPermission() {
    // On a first run the stored result is not consulted. The flag is cleared before asking, so a
    // boot broken off during the dialog does not count as a first run again.
    if (PermissionCheck::IsFirst()) {
        PermissionCheck::SetIsFirst(false);
        engine::Routine all = DoPermissionCheckAll();
        co_await std::move(all);
        co_return;
    }
    // A denied result brings just a notice, ShouldAsk repeats the full request, and a granted one
    // passes silently. None of the three stops the boot.
    switch (PermissionCheck::Result()) {
    case PermissionCheck::ResultKind::Denied: {
        engine::Routine setting = DoPermissionCheckAppSetting();
        co_await std::move(setting);
        break;
    }
    case PermissionCheck::ResultKind::ShouldAsk: {
        engine::Routine all = DoPermissionCheckAll();
        co_await std::move(all);
        break;
    }
    case PermissionCheck::ResultKind::Granted: break;
    }
}

engine::Routine StartScene::DoPermissionCheckAll() {
    if (PermissionCheck::IsCheckAll()) {
        co_await engine::NextFrame();
        co_return;
    }
    const std::string note = Basic("popup_msg_auth_request") + " \n\n " + Basic("popup_msg_auth_reason");
    auto answer = std::make_shared<bool>(false);
    {
        // The request follows once the player has seen the reason for it. The answer is not read,
        // because OK is the one choice offered.
        engine::Routine dialog = DoDialog(note, DialogSimple::ButtonKind::Ok, answer);
        co_await std::move(dialog);
    }
    if (auto* analytics = GameAnalytics::Instance()) {
        analytics->SetCustom("start", "authority_request_1");
        analytics->SetCustom("start", "authority_request_2");
    }
    auto* check = PermissionCheck::Instance();
    if (!check) co_return;
    std::function<void(PermissionCheck::ResultKind)> onResult = [](PermissionCheck::ResultKind result) {
        // The value kept here is what DoPermission switches on when it is not the first run.
        PermissionCheck::SetResult(result);
        if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", "authority_explanation");
    };
    engine::Routine ask = check->DoAskAllWithCallback(std::move(onResult));
    co_await std::move(ask);
}

// Shows the notice and goes on after OK: it neither asks again nor opens a settings page itself.
engine::Routine StartScene::DoPermissionCheckAppSetting() {
    if (PermissionCheck::IsCheckAll()) {
        co_await engine::NextFrame();
        co_return;
    }
    auto answer = std::make_shared<bool>(false);
    engine::Routine dialog = DoDialog(Basic("popup_msg_auth_cancel"), DialogSimple::ButtonKind::Ok, answer);
    co_await std::move(dialog);
}

// ---- Server status ----

engine::Routine StartScene::DoCheckServerStatusInfo() {
    // Shared with the callback and empty until it runs, so a missing answer can be told from a
    // negative one.
    auto success = std::make_shared<std::optional<bool>>();
    std::function<void(bool, std::string)> onState = [success](bool ok, std::string) { *success = ok; };
    {
        engine::Routine request = DoRequestServerStatus(std::move(onState));
        co_await std::move(request);
    }
    // A request that ended without calling back counts as failed, so the boot does not go on
    // without server information.
    if (success->value_or(false)) co_return;
    // The server's own message is never shown on this path. A server that answered wrongly gets the
    // network-error text: the player's connection is not what failed.
    engine::Routine fail = DoFailAndQuit(Basic(m_serverAnsweredWrongly ? "msg_network_error" : "desc_internet_error"));
    co_await std::move(fail);
}

engine::Routine StartScene::DoRequestServerStatus(std::function<void(bool, std::string)> onState) {
    const std::string url = Network::HttpUrlInfo::BaseUrl();
    if (url.empty()) {
        FailStep("no server-information address is set");
        onState(false, {});
        co_return;
    }
    auto request = engine::net::HttpRequest::PostForm(url, {});
    // Bounds the wait: the loop below has no limit of its own and ends when the transfer reports
    // that it is done.
    request.timeout = std::chrono::seconds(10);
    request.maxBodyBytes = Network::ReplyLimits::ServerInfoBytes;
    auto handle = engine::net::Http().Send(std::move(request));
    engine::net::HttpTransfer* transfer = handle.get();   // plain pointer: see HttpGet::DoTransfer
    while (!transfer->IsDone()) {
        if (auto* bar = Bar()) bar->UpdateSimulate();
        co_await engine::NextFrame();
    }
    const auto& response = handle->Response();
    // A reply of nothing but white space counts as a failure even with a success status, as there
    // is nothing in it to parse.
    const bool empty = response.body.find_first_not_of(" \t\r\n") == std::string::npos;
    if (!response.IsSuccess() || empty) {
        // A refused oversized reply came from a server too, though the transfer reports it.
        m_serverAnsweredWrongly = !response.IsNetworkError() || response.error == engine::net::HttpErrorKind::TooLarge;
        FailStep(fmt::format("server information not received from {}: {}", engine::net::UrlForLog(url), engine::net::DescribeFailure(response)));
        onState(false, {});
        co_return;
    }
    // Parsed into a separate value first, so an unreadable reply is turned away before it can
    // replace the information held by the shared instance.
    auto info = Network::HttpServerInfo::ResponseInfoFromServer(response.body);
    if (!info) {
        m_serverAnsweredWrongly = true;
        FailStep(fmt::format("server information refused from {}: the reply does not read as server information",
                             engine::net::UrlForLog(url)));
        onState(false, {});
        co_return;
    }
    auto& serverInfo = Network::HttpServerInfo::Instance();
    // Has to come before the two reads below, which take the status and the channels from the
    // instance just filled.
    serverInfo.ApplyTo(std::move(*info));
    auto [status, message] = serverInfo.GetRegionsStatus();
    const auto channels = serverInfo.GetChannelInfos();
    // Needs a positive status and at least one channel; without channels the player would have no
    // server to choose.
    if (status <= 0 || channels.empty()) {
        FailStep(fmt::format("server information refused: status {}, {} regions, {} channels", status,
                             serverInfo.GetRegionsInfo().region.size(), channels.size()));
        onState(false, {});
        co_return;
    }
    onState(true, message);
}

// ---- Version ----

std::optional<std::string> StartScene::FindStoreVersion(std::string_view body) {
    // Searches in two passes: this pattern finds the version by the markup around it, the next
    // cuts out the bare number, so a span holding 1.20.3 yields 1.20.3. The first match on the
    // page wins. Both patterns are static, so they are compiled once.
    static const std::regex span(R"(<span class="htlgb">[0-9]{1,3}[.][0-9]{1,3}[.][0-9]{1,3}<)", std::regex::icase);
    static const std::regex version(R"([0-9]{1,3}[.][0-9]{1,3}[.][0-9]{1,3})");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_search(body.begin(), body.end(), m, span)) return std::nullopt;
    // Copies the short match alone, not the page. It needs a name because the second result points
    // into this string until v.str() makes its own copy.
    const std::string matched = m.str();
    std::smatch v;
    if (!std::regex_search(matched, v, version)) return std::nullopt;
    return v.str();
}

engine::Routine StartScene::DoCheckAppVersion(std::string storeAddress) {
    // Starts as true, the opposite of the server check: without a clear sign of a newer version
    // the boot goes on.
    auto passed = std::make_shared<bool>(true);
    std::function<void(bool)> onResult = [passed](bool ok) { *passed = ok; };
    {
        engine::Routine request = DoRequestAppVersion(storeAddress, std::move(onResult));
        co_await std::move(request);
    }
    if (*passed) co_return;
    // The address is used a second time here, which is why the request above received a copy and
    // not a moved string.
    engine::Routine fail = DoFailAndQuit(Basic("msg_downd_lastet_version"), storeAddress);
    co_await std::move(fail);
}

engine::Routine StartScene::DoRequestAppVersion(std::string storeAddress, std::function<void(bool)> onResult) {
    co_await engine::NextFrame();
    // A blank address, or one with either word anywhere in it, skips the request and passes. The
    // search is case-sensitive.
    if (storeAddress.find_first_not_of(" \t\r\n") == std::string::npos || storeAddress.find("internaltest") != std::string::npos ||
        storeAddress.find("testing") != std::string::npos) {
        onResult(true);
        co_return;
    }
    auto request = engine::net::HttpRequest::Get(storeAddress);
    request.timeout = std::chrono::seconds(10);
    auto handle = engine::net::Http().Send(std::move(request));
    engine::net::HttpTransfer* transfer = handle.get();
    while (!transfer->IsDone()) {
        if (auto* bar = Bar()) bar->UpdateSimulate();
        co_await engine::NextFrame();
    }
    // Whatever arrived is searched; no version found passes.
    const auto store = FindStoreVersion(handle->Response().body);
    const auto own = DottedVersion::Parse(kClientVersion);
    const auto theirs = store ? DottedVersion::Parse(*store) : std::nullopt;
    // Either side being unreadable passes, so a changed store page or a failed request does not
    // lock players out.
    if (!own || !theirs) {
        s_log.Info("store page without a readable version; the check passes");
        onResult(true);
        co_return;
    }
    // An equal or newer client passes. Client 1.4.2 against store 1.10.0 is stopped, because 4 is
    // below 10 in the second place.
    const bool older = DottedVersion::Compare(*own, *theirs) < 0;
    // Reading *store is valid here because theirs can hold a value only when store does.
    if (older) FailStep(fmt::format("this client ({}) is older than the store's version ({})", kClientVersion, *store));
    onResult(!older);
}

// ---- Content ----

engine::Routine StartScene::DoCheckDownloadSize(std::vector<std::string> labels) {
    for (const auto& label : labels) {
        auto handle = engine::AssetSystem::Get().GetDownloadSizeAsync(label);
        while (!handle.IsDone()) {
            if (auto* bar = Bar()) bar->UpdateSimulate();
            co_await engine::NextFrame();
        }
        // A label the pack does not carry has nothing to download.
        const int64_t size = handle.Succeeded() && handle.Result() ? *handle.Result() : 0;
        // One entry per label, zero sizes included, because DoDownloadAddressablesAssets looks its
        // label up in this list and skips one it does not find.
        m_downloadsInfoList.push_back(DownloadAssetInfo{size, label});
        m_downdloadSize += size;
        // Result() gives a pointer, so the size was copied out before the handle is released.
        engine::AssetSystem::Get().Release(handle);
    }
}

engine::Routine StartScene::DoDlgDownloadContents() {
    // With nothing to fetch the player is not asked, and the boot goes on after one frame.
    if (m_downdloadSize <= 0) {
        co_await engine::NextFrame();
        co_return;
    }
    const std::string note = engine::text::Format(Basic("msg_update4"), HelperNumber::ToFileSizeShort(m_downdloadSize));
    auto yes = std::make_shared<bool>(false);
    {
        engine::Routine dialog = DoDialog(note, DialogSimple::ButtonKind::YesNo, yes);
        co_await std::move(dialog);
    }
    // Refusing quits with no failure recorded: it is the player's choice, not an error.
    if (!*yes) {
        s_log.Info("the download was refused; quitting");
        Quit();
        co_return;
    }
    if (auto* analytics = GameAnalytics::Instance()) analytics->SetCustom("start", "download_confirm");
}

engine::Routine StartScene::DoDownloadAddressablesAssets(std::string label, std::function<void(float)> onPercent) {
    auto it = std::find_if(m_downloadsInfoList.begin(), m_downloadsInfoList.end(), [&](const auto& d) { return d.label == label; });
    // A label that was never measured is passed over without an error; one measured as zero is
    // skipped just below.
    if (it == m_downloadsInfoList.end()) co_return;
    if (it->downdloadSize <= 0) {
        co_await engine::NextFrame();
        co_return;
    }
    auto& assets = engine::AssetSystem::Get();
    auto handle = assets.DownloadDependenciesAsync(label);
    // Read once before the loop, so a handle that failed at the start is not polled for progress.
    bool failed = handle.Failed();
    while (!failed && !handle.IsDone()) {
        // The handle reports a fraction while the bar expects 0 to 100, so 0.25 is passed on as
        // 25.
        if (onPercent) onPercent(handle.GetDownloadStatus().Percent() * 100.0f);
        co_await engine::NextFrame();
    }
    // A download that broke midway (transfer, size or SHA-256) leaves the content incomplete: the boot
    // cannot go on with it any more than with one that never started.
    failed = handle.Failed();
    if (failed) FailStep(fmt::format("content label {} not downloaded: {}", label, handle.Error()));
    // Released on success and failure alike, and after the error text has been read from it.
    engine::AssetSystem::Get().Release(handle);
    if (!failed) co_return;
    // Sets m_quit, which DoStart tests after each label, so no further content is fetched.
    engine::Routine fail = DoFailAndQuit(Basic("msg_network_error"));
    co_await std::move(fail);
}

// Loads the tables one after another and gives each an equal slice of the range from 0 to 100.
// With the 49 tables listed a slice is about 2.04, so the second table runs from 2.04 to 4.08.
engine::Routine StartScene::DoLoadTables(std::function<void(float)> onPercent) {
    co_await engine::NextFrame();
    // Tables load in the order listed. A table missing from this list is not loaded here, and so
    // not covered by the failure count in DoStart either.
    const std::vector<ISingletonTableLoader*> tables = {
        &AideWordsTable::Instance(),       &BountyNpcTable::Instance(),       &CampaignChapterTable::Instance(),
        &CampaignNpcTable::Instance(),     &CampaignTable::Instance(),        &DropEventTable::Instance(),
        &FleetNpcTable::Instance(),        &GremlinDataTable::Instance(),     &GremlinOptionTable::Instance(),
        &GremlinUniqueTable::Instance(),   &GremlinSpecialsTable::Instance(), &HeroAbilityTable::Instance(),
        &HeroLeaderSkillTable::Instance(), &HeroLevelTable::Instance(),       &HeroNameTable::Instance(),
        &HeroProfileTable::Instance(),     &HeroSkillTable::Instance(),       &HeroTrainingTable::Instance(),
        &HeroUnique2Table::Instance(),     &HeroWordsTable::Instance(),       &HeroSpecialsTable::Instance(),
        &ItemTable::Instance(),            &InfoAbuseTable::Instance(),       &InfoTermTable::Instance(),
        &IslandBuildingTable::Instance(),  &IslandDataTable::Instance(),      &LevelBonusTable::Instance(),
        &MissionDailyBounsTable::Instance(), &MissionDataTable::Instance(),   &NpcWordsTable::Instance(),
        &PrologueTable::Instance(),        &ShipArmorTable::Instance(),       &ShipDataTable::Instance(),
        &ShipDeviceTable::Instance(),      &ShipEngineTable::Instance(),      &ShipFormationTable::Instance(),
        &ShipTypeTable::Instance(),        &ShopTable::Instance(),            &TechReinforceTable::Instance(),
        &TechResearchTable::Instance(),    &TermOfUseTable::Instance(),       &TitleTable::Instance(),
        &TutorialGuideTable::Instance(),   &TutorialTable::Instance(),        &UserLevelTable::Instance(),
        &UserLevelUnLockTable::Instance(), &WeaponDataTable::Instance(),      &MaketRefuseTable::Instance(),
        &RaidNpcTable::Instance(),
    };
    const size_t n = tables.size();
    // The test avoids dividing by zero should the list ever be empty.
    const float step = n == 0 ? 100.0f : 100.0f / static_cast<float>(n);
    std::function<void(float)> showPercent = [this](float percent) { ShowPercent(percent); };
    for (size_t i = 0; i < n; ++i) {
        const float min = step * static_cast<float>(i);
        // The last slice ends at exactly 100, because 49 rounded steps might stop just short of it
        // or beyond.
        const float max = i + 1 == n ? 100.0f : step * static_cast<float>(i + 1);
        // A failed load is not noticed in this loop, which carries on with the next table; DoStart
        // finds out afterwards by comparing the failure count.
        engine::Routine load = tables[i]->DoLoad(min, max, showPercent);
        co_await std::move(load);
        // The callback may be empty, as it is when DoStart calls, and an empty std::function
        // throws when invoked.
        if (onPercent) onPercent(max);
    }
}

} // namespace Norvik
