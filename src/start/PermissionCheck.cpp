/*
 * Runs the platform's permission prompts as routines and keeps the first-run mark and the last
 * result in the preference store. DoAskAllWithCallback folds a list of answers into one with
 * Combine, while DoAsk reads the platform's state again after its prompt. Neither routine stores
 * anything, so SetResult and SetIsFirst are left to the caller.
 */
#include "start/PermissionCheck.h"

#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

#include <memory>
#include <optional>

namespace Norvik {

using engine::platform::PermissionAnswerKind;
using engine::platform::Platform;

bool PermissionCheck::IsFirst() { return engine::Prefs::Default().GetInt(KEY_PERMISSION_CHECK_FIRST, 1) > 0; }

void PermissionCheck::SetIsFirst(bool value) {
    auto& prefs = engine::Prefs::Default();
    prefs.SetInt(KEY_PERMISSION_CHECK_FIRST, value ? 1 : 0);
    prefs.Save();
}

PermissionCheck::ResultKind PermissionCheck::Result() {
    const int stored = engine::Prefs::Default().GetInt(KEY_PERMISSION_CHECK_RESULT, 0);
    // The numbers are those of ResultKind; a stored value outside 0 to 2, say 7, reads as Denied.
    return stored == 1 ? ResultKind::Granted : stored == 2 ? ResultKind::ShouldAsk : ResultKind::Denied;
}

void PermissionCheck::SetResult(ResultKind result) {
    auto& prefs = engine::Prefs::Default();
    prefs.SetInt(KEY_PERMISSION_CHECK_RESULT, static_cast<int>(result));
    prefs.Save();
}

bool PermissionCheck::IsCheckAll() {
    auto& permissions = Platform::Permissions();
    for (const char* p : kPermissions)
        if (!permissions.IsGranted(p)) return false;
    return true;
}

// A single Denied outweighs the rest, whatever its place. An empty list gives ShouldAsk, because 0
// is less than the 3 permissions asked for.
PermissionCheck::ResultKind PermissionCheck::Combine(const std::vector<PermissionAnswerKind>& answers) {
    bool shouldAsk = false;
    for (auto a : answers) {
        if (a == PermissionAnswerKind::Denied) return ResultKind::Denied;
        if (a == PermissionAnswerKind::ShouldAsk) shouldAsk = true;
    }
    // A prompt that answered fewer permissions than asked leaves the rest unknown: ask again next time.
    if (answers.size() < kPermissions.size()) shouldAsk = true;
    return shouldAsk ? ResultKind::ShouldAsk : ResultKind::Granted;
}

engine::Routine PermissionCheck::DoAskAllWithCallback(std::function<void(ResultKind)> callback) {
    // Shared with the callback, which may answer at a time of the platform's choosing. The
    // optional tells "no answer yet" from an answer with an empty list.
    auto answers = std::make_shared<std::optional<std::vector<PermissionAnswerKind>>>();
    Platform::Permissions().Request(std::vector<std::string>(kPermissions.begin(), kPermissions.end()),
                                    [answers](std::vector<PermissionAnswerKind> a) { *answers = std::move(a); });
    co_await engine::Seconds(kAfterPromptSeconds);
    auto answered = engine::Until([answers] {
        auto* world = engine::World::Current();
        // The answer alone is not enough: the game waits until it has the focus back from the
        // prompt. Without a world the focus is not considered.
        return answers->has_value() && (!world || world->HasFocus());
    });
    co_await answered;
    if (callback) callback(Combine(**answers));
}

engine::Routine PermissionCheck::DoAsk(std::string permission, std::function<void(bool)> callback) {
    co_await engine::EndOfFrame();
    auto& permissions = Platform::Permissions();
    if (permissions.IsGranted(permission)) {
        if (callback) callback(true);
        co_return;
    }
    auto answered = std::make_shared<bool>(false);
    // The answer only signals that the prompt is over; the result comes from IsGranted below.
    permissions.Request({permission}, [answered](std::vector<PermissionAnswerKind>) { *answered = true; });
    co_await engine::Seconds(kAfterPromptSeconds);
    auto back = engine::Until([answered] {
        auto* world = engine::World::Current();
        return *answered && (!world || world->HasFocus());
    });
    co_await back;
    if (callback) callback(Platform::Permissions().IsGranted(permission));
}

} // namespace Norvik
