#pragma once
// The three runtime permissions the game asks for, asked together through the platform's prompt, and
// what the player answered last, kept across runs in the preference store. The boot decides from these
// whether to explain and ask again. A persistent singleton component.
#include "core/MonoSingleton.h"

#include "engine/platform/PlatformServices.h"
#include "engine/routine/Routine.h"

#include <array>
#include <functional>
#include <string>

namespace Norvik {

class PermissionCheck : public MonoSingleton<PermissionCheck> {
public:
    enum class ResultKind : int { Denied = 0, Granted = 1, ShouldAsk = 2 };

    static constexpr const char* KEY_PERMISSION_CHECK_FIRST = "permission_check_first";
    static constexpr const char* KEY_PERMISSION_CHECK_RESULT = "permission_check_result";
    static constexpr const char* Permission_GetAccounts = "android.permission.GET_ACCOUNTS";
    static constexpr std::array<const char*, 3> kPermissions{"android.permission.WRITE_EXTERNAL_STORAGE",
                                                             "android.permission.READ_EXTERNAL_STORAGE", Permission_GetAccounts};
    static constexpr float kAfterPromptSeconds = 0.2f;

    // True while the player has never been through the permission step (nothing stored counts as true).
    static bool IsFirst();
    static void SetIsFirst(bool value);
    // The last combined answer; Denied when nothing is stored.
    static ResultKind Result();
    static void SetResult(ResultKind result);

    // All three granted, tested in order and stopping at the first that is not.
    static bool IsCheckAll();
    // Denied when any answer is Denied, else ShouldAsk when any is, else Granted.
    static ResultKind Combine(const std::vector<engine::platform::PermissionAnswerKind>& answers);

    // One prompt for all three, then (after 0.2 s and the focus back) `callback(combined answer)`.
    engine::Routine DoAskAllWithCallback(std::function<void(ResultKind)> callback);
    engine::Routine DoAsk(std::string permission, std::function<void(bool granted)> callback);
};

} // namespace Norvik
