#pragma once
// The one request queue. Every server call passes through it: its transfer starts at once (so several
// run side by side), but calls complete one per frame, strictly in the order they were added. It owns the
// waiting overlay, the error dialog with retry and back-to-login, the delayed retry, the 10 s time-out and
// the token refresh every 180 s, during which nothing else completes. A persistent scene component.
#include "core/MonoSingleton.h"
#include "network/HttpAction.h"

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace Norvik::Network {

// The queue's own overlay and error dialog: child objects shown and hidden as a whole, the dialog's note
// and captions, and its two buttons. A press runs the bound action only while that button is shown.
class HttpGetView : public engine::Behaviour {
public:
    // Above every screen's canvas.
    static constexpr int kSortingOrder = 30000;
    // Makes the overlay and dialog objects under this object; both start hidden.
    void Build();

    engine::Ref<engine::GameObject> m_waiting;
    engine::Ref<engine::GameObject> m_dlgRoot;
    engine::Ref<engine::GameObject> m_dlgBtnRetry;
    engine::Ref<engine::GameObject> m_dlgBtnGoLoginScene;
    std::string m_dlgNote;
    std::string m_dlgBtnRetryLabel;
    std::string m_dlgBtnGoLoginSceneLabel;
    // The labels that show the three texts above on screen.
    engine::Ref<engine::Text> m_dlgNoteText, m_dlgBtnRetryText, m_dlgBtnGoLoginSceneText;

    std::function<void()> onRetry;
    std::function<void()> onGoLoginScene;

    bool IsWaitingShown() const;
    bool IsDialogShown() const;
    bool IsRetryShown() const;
    bool IsGoLoginSceneShown() const;
    // Taps on the buttons; false (nothing runs) when the button is not on screen.
    bool PressRetry();
    bool PressGoLoginScene();
    // Puts the note and button texts on their labels.
    void RefreshTexts();
};

class HttpGet : public MonoSingleton<HttpGet> {
public:
    static constexpr std::string_view TAG = "HttpGet";
    static constexpr double kWaitingSeconds = 2.0;
    static constexpr double kTimeoutSeconds = 10.0;
    static constexpr double kRetryDelaySeconds = 1.0;
    static constexpr float kRefreshTokenSeconds = 180.0f;

    void Init() override;

    // Starts the call's transfer and appends it to the list. Used by `HttpAction::RequestAsync`. While the
    // queue's object is inactive the call waits in the list and is sent when the queue runs again.
    void Add(std::shared_ptr<HttpAction> call);

    void ShowWaiting();
    void CloseWaiting();
    bool IsShowWaiting() const;

    // Shows the dialog with the network-error text; the retry button only when `retry`.
    void ShowErrorDialog(bool retry, int64_t responseCode);
    void ShowErrorDialog(bool retry, std::string_view msg);
    // The dialog for a failed call: with `retry`, the retry button sends it again (with every other call
    // handed over while the dialog is up, in order).
    void ShowErrorDialog(std::shared_ptr<HttpAction> call, bool retry, int64_t responseCode);
    void CloseErrorDialog();

    void OnClick_Retry();
    void OnClick_GoLoginScene();

    // Abandons every transfer (no call hears back), empties the list and forgets a pending retry, the
    // last call and a token refresh in flight.
    void StopAll();
    // Returns to the login scene with everything stopped (`GameController::GoLoginSceneWithStop`).
    void GoLogin();
    bool Exists(HttpRequestKind kind, const engine::Behaviour* owner) const;
    // Whether the call is still to complete here: queued, in flight, or kept by the error dialog for its
    // retry. False once it has completed or was dropped (the way back to login drops every call).
    bool Holds(const HttpAction* call) const;
    void UpdateRefreshToken();

    HttpGetView& View() { return *m_view; }
    size_t Count() const { return m_actionList.size(); }
    const std::shared_ptr<HttpAction>& LastAction() const { return m_lastAction; }
    const std::shared_ptr<HttpAction>& RefreshTokenAction() const { return m_refreshTokenAction; }
    bool IsRetryPending() const { return m_isRetry; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroyPost() override;

private:
    struct Transfer {
        std::weak_ptr<HttpAction> call;
        engine::net::HttpHandle handle;
        engine::RoutineHandle routine;   // the `DoTransfer` that waits for it
    };

    void StartTransfer(std::shared_ptr<HttpAction> call);
    void ResumeTransfers();
    bool HasTransfer(const std::shared_ptr<HttpAction>& call) const;
    engine::Routine DoTransfer(std::shared_ptr<HttpAction> call);
    void AbortTransfers();
    void OnRefreshFailed(int64_t code);

    HttpGetView* m_view = nullptr;
    std::deque<std::shared_ptr<HttpAction>> m_actionList;
    // Seconds left before a requested retry is sent; counts only while no token refresh is in flight.
    float m_retryDelayTime = 0;
    bool m_isRetry = false;
    std::shared_ptr<HttpAction> m_lastAction;
    std::shared_ptr<HttpAction> m_refreshTokenAction;
    // Calls handed to the open dialog that its retry sends again, in order.
    std::vector<std::shared_ptr<HttpAction>> m_retryActions;
    // A call that may not be retried (token rejection, failed refresh) was handed to the open dialog.
    bool m_retryBlocked = false;
    std::vector<Transfer> m_transfers;
};

} // namespace Norvik::Network
