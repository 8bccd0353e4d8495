#pragma once
// The root component of the start scene, the first scene the client opens. Its one step routine
// prepares the run before anyone signs in: start-up texts, the request queue, permissions, the server
// information, the store version check, the terms documents and downloadable content, the data tables,
// the pools and atlases; then it loads the persistent "Game" scene and the login scene, makes the login
// scene active and unloads itself. Every failure shows the start scene's own dialog, whose OK quits.
#include "core/ProgressBarAni.h"
#include "ui/BaseBehaviour.h"
#include "ui/DialogSimple.h"

#include "engine/routine/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace Norvik {

struct DownloadAssetInfo {
    int64_t downdloadSize = 0;
    std::string label;
};

// A dotted version "major.minor[.build[.revision]]"; none when a part is not a number.
struct DottedVersion {
    std::vector<int64_t> parts;
    static std::optional<DottedVersion> Parse(std::string_view text);
    // Component by component; a missing component counts lower than any present one.
    static int Compare(const DottedVersion& a, const DottedVersion& b);
};

class StartScene : public BaseBehaviour {
public:
    // Settings: the store page the version check reads and opens (blank: no check), and the label of the
    // character animations.
    static inline std::string s_storeAddress;
    static inline std::string s_skeletonLabel = "Spine";
    // A run without a player (headless, no input) answers each dialog with OK or Yes at once.
    static inline bool s_answerDialogs = false;
    static constexpr float kSimulateSeconds = 2.0f;

    // Builds the start scene's objects (progress bar, dialog, version label, the inactive request queue
    // object) and registers the scene under "Start".
    static void Register();
    static void Build(engine::Scene& scene);

    engine::Ref<engine::GameObject> m_httpGet;
    engine::Ref<DialogSimple> m_dlgSimple;
    engine::Ref<engine::Text> m_txtVersion;
    std::array<std::string, 6> m_downContentNameArray;
    std::vector<DownloadAssetInfo> m_downloadsInfoList;
    int64_t m_downdloadSize = 0;
    std::string m_progressName;
    int32_t m_progressIndex = 0;
    int32_t m_progressMax = 0;

    void ShowPercent(float percent);

    engine::Routine DoStart();
    engine::Routine DoPermission();
    engine::Routine DoPermissionCheckAll();
    engine::Routine DoPermissionCheckAppSetting();
    engine::Routine DoCheckServerStatusInfo();
    engine::Routine DoRequestServerStatus(std::function<void(bool success, std::string note)> onState);
    engine::Routine DoCheckAppVersion(std::string storeAddress);
    engine::Routine DoRequestAppVersion(std::string storeAddress, std::function<void(bool passed)> onResult);
    engine::Routine DoCheckDownloadSize(std::vector<std::string> labels);
    engine::Routine DoDlgDownloadContents();
    engine::Routine DoDownloadAddressablesAssets(std::string label, std::function<void(float)> onPercent);
    engine::Routine DoLoadTables(std::function<void(float)> onPercent);

    // The store's version found in a store page, or none.
    static std::optional<std::string> FindStoreVersion(std::string_view body);
    // Whether the boot ended on a quit (a failure or a refusal) rather than at the login scene.
    bool HasQuit() const { return m_quit; }

protected:
    void Start() override;

private:
    // Shows the dialog and waits for the answer; true for OK or Yes.
    engine::Routine DoDialog(std::string note, DialogSimple::ButtonKind buttons, std::shared_ptr<bool> answer);
    // The failure path: the dialog with OK only, then the application quits.
    engine::Routine DoFailAndQuit(std::string note, std::string openAddress = {});
    void Quit();
    ProgressBarAni* Bar() const;

    // Logs why a start-up step failed and keeps it as the run's failure reason.
    void FailStep(std::string reason);

    bool m_quit = false;
    // The server information arrived but could not be used (an error status, an empty or unreadable body):
    // the server answered wrongly, which the player's connection cannot mend.
    bool m_serverAnsweredWrongly = false;
    std::string m_failReason;
};

} // namespace Norvik
