/*
 * Sends server calls at once but completes them strictly in the order they were added, and shows
 * the waiting overlay and the error dialog meanwhile. A routine per call waits for the transfer
 * and hands the outcome to the call; the per-frame update then closes the head of the queue once
 * it has its outcome. Failed calls gather in a retry list until the player presses retry, which
 * puts them back at the front. The token refresh runs outside the queue and holds up all
 * completions while it is in flight. The view must be built before anything else here runs, as
 * nearly every path reads it.
 */
#include "network/HttpGet.h"

#include "core/GameController.h"
#include "network/HttpResponse.h"
#include "network/NetworkLog.h"
#include "network/ReplyLimits.h"
#include "network/TermText.h"
#include "popups/PopupWidgets.h"
#include "engine/net/HttpService.h"
#include "network/actions/HttpActionLogin.h"
#include "player/PlayerAccount.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <chrono>

namespace Norvik::Network {

namespace {

// Monotonic, so a change of the device's wall clock neither times a call out early nor keeps it
// waiting.
double Now() { return engine::GetClock().MonotonicSeconds(); }

// Reads the object's own flag and not its parents', which is why the button checks below also ask
// for the dialog.
bool IsShown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

} // namespace

// ---- HttpGetView ----

void HttpGetView::Build() {
    using namespace Popups::widgets;
    engine::GameObject& root = gameObject();
    engine::Scene* scene = root.scene();
    // Without a scene nothing is built and the references stay empty; the show and text helpers
    // accept that, and each "shown" query answers false.
    if (!scene) return;
    // Drawn above every screen, on a canvas of its own: the dialog must be seen and answered whatever
    // screen the failed call came from.
    auto& canvas = scene->CreateUIObject("Canvas", &root);
    auto& layer = canvas.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kSortingOrder);
    auto& waiting = MakeFull(*scene, "Waiting", &canvas);
    // The overlay only shows that a reply is awaited; it takes no touches.
    auto& shade = waiting.AddComponent<engine::Image>();
    shade.SetColor({0, 0, 0, 0.3f});
    shade.SetRaycastTarget(false);
    m_waiting = &waiting;
    auto& dialog = MakeFull(*scene, "ErrorDialog", &canvas);
    dialog.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    m_dlgRoot = &dialog;
    auto& panel = MakeRect(*scene, "Panel", &dialog, {0, 0, 900, 600});
    panel.AddComponent<engine::Image>();
    m_dlgNoteText = &MakeLabel(*scene, "Note", &panel, {0, 80, 800, 300});
    // The press handlers hold this reference and resolve it at each press, so a press that comes
    // after the view is gone does nothing.
    engine::Ref<HttpGetView> self(this);
    auto button = [&](const char* name, float x, engine::Ref<engine::GameObject>& slot, engine::Ref<engine::Text>& label,
                      bool (HttpGetView::*press)()) {
        auto& go = MakeRect(*scene, name, &panel, {x, -200, 300, 100});
        go.AddComponent<engine::Image>();
        auto& b = go.AddComponent<engine::Button>();
        b.onClick.Subscribe([self, press] {
            if (auto* me = self.Get()) (me->*press)();
        }).AddTo(b);
        label = &MakeLabel(*scene, "Label", &go, {0, 0, 300, 100});
        slot = &go;
    };
    button("BtnRetry", 200, m_dlgBtnRetry, m_dlgBtnRetryText, &HttpGetView::PressRetry);
    button("BtnGoLoginScene", -200, m_dlgBtnGoLoginScene, m_dlgBtnGoLoginSceneText, &HttpGetView::PressGoLoginScene);
    SetShown(m_waiting, false);
    SetShown(m_dlgRoot, false);
}

// Changing a label or the note has no visible effect until this copies it into the text widgets.
void HttpGetView::RefreshTexts() {
    if (auto* t = m_dlgNoteText.Get()) t->SetText(m_dlgNote);
    if (auto* t = m_dlgBtnRetryText.Get()) t->SetText(m_dlgBtnRetryLabel);
    if (auto* t = m_dlgBtnGoLoginSceneText.Get()) t->SetText(m_dlgBtnGoLoginSceneLabel);
}

bool HttpGetView::IsWaitingShown() const { return IsShown(m_waiting); }
bool HttpGetView::IsDialogShown() const { return IsShown(m_dlgRoot); }
bool HttpGetView::IsRetryShown() const { return IsDialogShown() && IsShown(m_dlgBtnRetry); }
bool HttpGetView::IsGoLoginSceneShown() const { return IsDialogShown() && IsShown(m_dlgBtnGoLoginScene); }

// Refuses, with false, unless the button is really visible and has a handler, so a press made from
// code obeys the same rule as a touch.
bool HttpGetView::PressRetry() {
    if (!IsRetryShown() || !onRetry) return false;
    onRetry();
    return true;
}

bool HttpGetView::PressGoLoginScene() {
    if (!IsGoLoginSceneShown() || !onGoLoginScene) return false;
    onGoLoginScene();
    return true;
}

// ---- HttpGet ----

void HttpGet::Init() {
    m_view = &gameObject().AddComponent<HttpGetView>();
    m_view->Build();
}

void HttpGet::Start() {
    m_view->onRetry = [this] { OnClick_Retry(); };
    m_view->onGoLoginScene = [this] { OnClick_GoLoginScene(); };
    m_view->m_dlgBtnRetryLabel = TermText::Basic("msg_retry");
    m_view->m_dlgBtnGoLoginSceneLabel = TermText::Basic("msg_to_first_scene");
    m_view->RefreshTexts();
    // The first refresh comes one full interval after the start, not at once.
    InvokeRepeating("UpdateRefreshToken", [this] { UpdateRefreshToken(); }, kRefreshTokenSeconds, kRefreshTokenSeconds);
}

void HttpGet::OnApplicationQuit() {
    CancelInvoke("UpdateRefreshToken");
    MonoSingleton<HttpGet>::OnApplicationQuit();
}

void HttpGet::OnDestroyPost() { AbortTransfers(); }

// The transfer starts here, not when the call reaches the head. With A and B added, B's reply may
// arrive first, but B is closed only after A.
void HttpGet::Add(std::shared_ptr<HttpAction> call) {
    if (!call) return;
    StartTransfer(call);
    m_actionList.push_back(std::move(call));
}

void HttpGet::StartTransfer(std::shared_ptr<HttpAction> call) {
    engine::RoutineHandle routine = StartRoutine(DoTransfer(call));
    if (!routine) {
        // The queue's object is inactive: the call waits in the list and is sent when the queue runs again.
        Log().Debug("{}: queued until the request queue runs again", HttpRequestKindUtil::ToString(call->Kind()));
        return;
    }
    // The routine has already run up to its wait inside StartRoutine, so the call's entry exists
    // by now, still without a routine. Left like that, the entry would be taken for a cut-off
    // transfer in the next frame.
    for (auto& t : m_transfers)
        if (t.call.lock() == call) t.routine = routine;
}

bool HttpGet::HasTransfer(const std::shared_ptr<HttpAction>& call) const {
    return std::any_of(m_transfers.begin(), m_transfers.end(), [&](const Transfer& t) { return t.call.lock() == call; });
}

// Deactivating the queue's object ends its routines, and a call added meanwhile was never sent. So each
// frame the queue runs, a call whose transfer lost its routine fails as a network error (it may have
// reached the server, so only the player's retry sends it again) and a call never sent is sent now: the
// head of the queue never waits without an end.
void HttpGet::ResumeTransfers() {
    for (auto it = m_transfers.begin(); it != m_transfers.end();) {
        if (it->routine.IsRunning()) {
            ++it;
            continue;
        }
        if (it->handle) it->handle->Abort();
        auto call = it->call.lock();
        it = m_transfers.erase(it);
        // A call that is gone or already has its outcome needs no failure; only its leftover entry
        // is dropped.
        if (!call || call->IsReceived()) continue;
        Log().Warn("{}: the transfer was cut off", HttpRequestKindUtil::ToString(call->Kind()));
        engine::net::HttpResponse cut;
        cut.error = engine::net::HttpErrorKind::Aborted;
        cut.errorText = "transfer cut off";
        call->Receive(cut, HttpResponse(HttpStatusCode::ERROR_NETWORK, {}));
    }
    auto sendIfIdle = [this](const std::shared_ptr<HttpAction>& call) {
        if (call && !call->IsReceived() && !HasTransfer(call)) StartTransfer(call);
    };
    // A call failed just above counts as received, so it is not sent again here; it stays in the
    // list and is closed in its turn.
    for (std::size_t i = 0; i < m_actionList.size(); ++i) sendIfIdle(m_actionList[i]);
    sendIfIdle(m_refreshTokenAction);
}

// Gives the call exactly one outcome: a parsed reply or one of the failure codes. The client's
// limit is set one second above the limit kept here, so that this wait normally ends first and the
// failure is reported as a time-out.
engine::Routine HttpGet::DoTransfer(std::shared_ptr<HttpAction> call) {
    auto request = call->Open();
    // The client's own limit is a backstop; the time-out that counts is the monotonic age below.
    request.timeout = std::chrono::milliseconds(static_cast<int64_t>(kTimeoutSeconds * 1000) + 1000);
    request.maxBodyBytes = HttpRequestKindUtil::VerifyLogin(call->Kind()) ? ReplyLimits::LoginReplyBytes : ReplyLimits::GameReplyBytes;
    const std::string logUrl = engine::net::UrlForLog(request.url);
    auto handle = engine::net::Http().Send(std::move(request));
    m_transfers.push_back(Transfer{call, handle, {}});
    // Despite its name the value is a moment on the clock of Now(), not a duration: sent at 100.0,
    // the call is 3 seconds old at 103.0.
    const double started = call->TimeSinceRequest();
    // The wait captures plain pointers: the frame keeps `handle` alive, and a capture with a destructor in
    // an awaited temporary is miscompiled by some compilers.
    engine::net::HttpTransfer* transferPtr = handle.get();
    {
        auto condition = engine::Until([transferPtr, started] { return transferPtr->IsDone() || Now() - started >= kTimeoutSeconds; });
        co_await condition;
    }
    // Removed before the outcome is handed over, so the call no longer counts as having a transfer
    // and may be sent again.
    std::erase_if(m_transfers, [&](const Transfer& t) { return t.handle == handle; });

    // Declared outside the branch because `transfer` may point to it until the end of the routine.
    engine::net::HttpResponse timedOut;
    const engine::net::HttpResponse* transfer = &handle->Response();
    if (!handle->IsDone()) {
        handle->Abort();
        timedOut.error = engine::net::HttpErrorKind::Timeout;
        timedOut.errorText = "no answer in time";
        transfer = &timedOut;
    }

    HttpResponse response;
    // The order matters: each test assumes that the ones before it did not apply, and only a
    // non-blank body with status 200 gets to the parser.
    if (transfer->IsNetworkError()) response = HttpResponse(HttpStatusCode::ERROR_NETWORK, {});
    else if (transfer->IsHttpError()) response = HttpResponse(HttpStatusCode::ERROR_HTTP, {});
    else if (transfer->status != 200) response = HttpResponse(HttpStatusCode::ERROR_NOT_HTTP_200, {});
    else if (IsBlankText(transfer->body)) response = HttpResponse(HttpStatusCode::ERROR_DOWNLOAD_HANDER, {});
    else response = HttpDownloadFactory::Create(call->Kind(), call->GetDataParams(), transfer->body, transfer->status);

    // The parser's description names the call and the member that was missing; the body is never logged.
    const std::string& why = response.statusCode == HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE ? response.txt
                             : response.statusCode == HttpStatusCode::ERROR_DOWNLOAD_HANDER   ? std::string("empty reply")
                                                                                              : transfer->errorText;
    if (HttpStatusUtil::IsTransportFailure(response.statusCode))
        Log().Warn("{} {}: status {} (http {}{}{})", HttpRequestKindUtil::ToString(call->Kind()), logUrl, ToInt(response.statusCode),
                   transfer->status, why.empty() ? "" : ", ", why);
    call->Receive(*transfer, std::move(response));
}

void HttpGet::Update() {
    ResumeTransfers();
    // A token refresh in flight holds every other completion.
    if (m_refreshTokenAction) {
        // Retries and the waiting overlay are held up as well, since the frame ends here.
        if (!m_refreshTokenAction->IsReceived()) return;
        auto refresh = m_refreshTokenAction;
        refresh->Close();
        // Closing runs the refresh's callbacks, which may already have emptied this member; it is
        // cleared only if it still holds the same call.
        if (m_refreshTokenAction == refresh) m_refreshTokenAction.reset();
        return;
    }

    if (m_isRetry) {
        // The frame that brings the delay to zero or below still returns, so the calls are sent in
        // the next one.
        if (m_retryDelayTime > 0) {
            m_retryDelayTime -= engine::Time::unscaledDeltaTime();
            return;
        }
        m_isRetry = false;
        auto calls = std::move(m_retryActions);
        m_retryActions.clear();
        // Failed calls go ahead of those still waiting and keep their own order: A and B failed
        // with C queued gives A, B, C.
        m_actionList.insert(m_actionList.begin(), calls.begin(), calls.end());
        for (auto& call : calls) {
            call->ClearForRetry();
            StartTransfer(call);
        }
        return;
    }

    if (m_actionList.empty()) return;

    auto head = m_actionList.front();
    if (!head->IsReceived()) {
        if (!IsShowWaiting() && Now() - head->TimeSinceRequest() >= kWaitingSeconds) ShowWaiting();
        return;
    }
    CloseWaiting();
    m_lastAction = head;
    // Taken off before it is closed, because the callbacks may add calls or empty the whole queue;
    // a pop afterwards could then remove the wrong call or hit an empty list.
    m_actionList.pop_front();
    head->Close();
    // A call that is not completed keeps them, as it may have to be sent again.
    if (head->IsCompleted()) head->ForgetSecrets();
    // A call that went through while no error dialog is up: the session works again.
    if (head->IsSuccessed() && !m_view->IsDialogShown())
        if (auto* world = engine::World::Current()) world->ClearFailure();
}

void HttpGet::ShowWaiting() { SetShown(m_view->m_waiting, true); }
void HttpGet::CloseWaiting() { SetShown(m_view->m_waiting, false); }
bool HttpGet::IsShowWaiting() const { return m_view->IsWaitingShown(); }

void HttpGet::ShowErrorDialog(bool retry, int64_t responseCode) { ShowErrorDialog(retry, std::string_view(std::to_string(responseCode))); }

void HttpGet::ShowErrorDialog(bool retry, std::string_view msg) {
    (void)msg;   // the dialog always shows the network-error text
    // Only a stopgap: a more precise reason that was set before is kept.
    if (auto* world = engine::World::Current(); world && !world->Failure()) world->SetFailure("a server call failed");
    m_view->m_dlgNote = TermText::Basic("desc_internet_error");
    SetShown(m_view->m_dlgBtnGoLoginScene, true);
    SetShown(m_view->m_dlgBtnRetry, retry);
    SetShown(m_view->m_dlgRoot, true);
    m_view->RefreshTexts();
}

void HttpGet::ShowErrorDialog(std::shared_ptr<HttpAction> call, bool retry, int64_t responseCode) {
    const bool answeredWrongly = call && call->IsAnsweredWrongly();
    if (call) {
        const std::string reason = fmt::format("{} failed: status {} (http {}{}{})", HttpRequestKindUtil::ToString(call->Kind()),
                                               ToInt(call->ErrorCode()), call->HttpCode(), call->FailureText().empty() ? "" : ", ",
                                               call->FailureText());
        Log().Warn("error dialog: {}", reason);
        if (auto* world = engine::World::Current()) world->SetFailure(reason);
    }
    // The queue goes on while the dialog is open, so several calls can fail under it. Once one of
    // them allows no retry, the button stays hidden for the later ones too, until the dialog is
    // closed; the search keeps a call from being listed twice.
    if (!retry) m_retryBlocked = true;
    else if (call && std::find(m_retryActions.begin(), m_retryActions.end(), call) == m_retryActions.end())
        m_retryActions.push_back(std::move(call));
    ShowErrorDialog(retry && !m_retryBlocked, responseCode);
    // A server that answered wrongly is not the player's connection: it gets the network-error text.
    if (answeredWrongly) m_view->m_dlgNote = TermText::Basic("msg_network_error");
    // Needed a second time, since the overload above has already drawn its own note.
    m_view->RefreshTexts();
}

void HttpGet::CloseErrorDialog() {
    SetShown(m_view->m_dlgRoot, false);
    m_retryBlocked = false;
}

// The calls are not sent here but by the update after the delay. The overlay covers that pause and
// stays until a head call has its outcome.
void HttpGet::OnClick_Retry() {
    if (m_isRetry) return;
    m_isRetry = true;
    m_retryDelayTime = static_cast<float>(kRetryDelaySeconds);
    ShowWaiting();
    CloseErrorDialog();
}

void HttpGet::OnClick_GoLoginScene() {
    CloseWaiting();
    CloseErrorDialog();
    // Comes before the scene change, so that no pending call of the old session can complete
    // during it.
    StopAll();
    GoLogin();
}

void HttpGet::AbortTransfers() {
    // Moved out first, so the member is already empty while the aborts run.
    auto transfers = std::move(m_transfers);
    m_transfers.clear();
    for (auto& t : transfers)
        if (t.handle) t.handle->Abort();
}

void HttpGet::StopAll() {
    // A stopped routine never reaches the line that removes its own entry, so the transfers are
    // aborted and dropped here before the routines end.
    AbortTransfers();
    StopAllRoutines();
    m_actionList.clear();
    m_isRetry = false;
    m_retryActions.clear();
    m_lastAction.reset();
    m_refreshTokenAction.reset();
}

void HttpGet::GoLogin() {
    if (auto* controller = GameController::Instance()) controller->GoLoginSceneWithStop();
    else Log().Warn("back to login asked with no game controller");
}

// Compares by identity. A call that was popped to be closed is not held, unless its failure put it
// in the retry list.
bool HttpGet::Holds(const HttpAction* call) const {
    if (!call) return false;
    auto same = [call](const std::shared_ptr<HttpAction>& held) { return held.get() == call; };
    return std::any_of(m_actionList.begin(), m_actionList.end(), same) || std::any_of(m_retryActions.begin(), m_retryActions.end(), same) ||
           same(m_refreshTokenAction);
}

// Looks at the queue only: calls waiting for a retry and the token refresh are not counted.
bool HttpGet::Exists(HttpRequestKind kind, const engine::Behaviour* owner) const {
    return std::any_of(m_actionList.begin(), m_actionList.end(),
                       [&](const auto& call) { return call->Kind() == kind && call->Mono().Get() == owner; });
}

void HttpGet::UpdateRefreshToken() {
    if (!Player::PlayerAccount::Instance().HaveToken() || m_refreshTokenAction) return;
    auto refresh = std::make_shared<HttpAction_Login_RefreshToken>(this);
    // Stored before the transfer starts: if the routine cannot start now, the resume step finds
    // the call here and sends it later. It also keeps the next tick from starting a second
    // refresh.
    m_refreshTokenAction = refresh;
    refresh->OnCompleted([this](const HttpResponse&) { m_refreshTokenAction.reset(); },
                         [this](HttpStatusCode status) { OnRefreshFailed(ToInt(status)); },
                         [this](int64_t code) { OnRefreshFailed(code); });
    StartTransfer(refresh);
}

// Drops every queued call and offers only the way back to login. The queue is emptied before the
// dialog opens, so no earlier call is left that could complete behind it.
void HttpGet::OnRefreshFailed(int64_t code) {
    m_refreshTokenAction.reset();
    StopAll();
    CloseWaiting();
    ShowErrorDialog(nullptr, false, code);
}

} // namespace Norvik::Network
