/*
 * Carries a server call from the queue to its callbacks. RequestAsync hands the call over, Open
 * starts an attempt, Receive stores and classifies the outcome, and Close applies it to the player
 * stores and runs at most one callback. Transport errors and token rejections set m_isError; any
 * other status but SUCCESS is a failure with that flag clear, and Close treats the two
 * differently. A call handed to the error dialog stays uncompleted, so it can be sent again.
 */
#include "network/HttpAction.h"

#include "network/HttpGet.h"
#include "network/HttpRequest.h"
#include "network/NetworkLog.h"
#include "player/PlayerAccount.h"
#include "player/PlayerAlertBase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace Norvik::Network {

HttpAction::HttpAction(engine::Ref<engine::Behaviour> owner) : m_mono(std::move(owner)) { ++s_live; }

// Delegates to the first constructor, so the live count goes up once and matches the single
// decrement in the destructor.
HttpAction::HttpAction(engine::Ref<engine::Behaviour> owner, const char* methodType, const char* method) : HttpAction(std::move(owner)) {
    DataParams.SetMethodType(methodType).SetMethod(method);
}

HttpAction::~HttpAction() { --s_live; }

std::shared_ptr<HttpAction> HttpAction::RequestAsync() {
    // The call must already be owned by a shared_ptr, or shared_from_this throws; the queue
    // receives a share of that ownership.
    auto self = shared_from_this();
    if (auto* queue = HttpGet::Instance()) queue->Add(self);
    else Log().Error("{}: no request queue, the call is dropped", HttpRequestKindUtil::ToString(Kind()));
    return self;
}

std::shared_ptr<HttpAction> HttpAction::RequestAsyncOnce() {
    m_once = true;
    return RequestAsync();
}

std::shared_ptr<HttpAction> HttpAction::OnCompleted(SuccessCallback onSuccessed, FailedCallback onFailed, ErrorCallback onError) {
    m_onSuccessed = std::move(onSuccessed);
    m_onFailed = std::move(onFailed);
    m_onError = std::move(onError);
    return shared_from_this();
}

// Resets the flags at each send, so a repeated call does not look received or completed from its
// previous attempt.
engine::net::HttpRequest HttpAction::Open() {
    m_timeSinceRequest = engine::GetClock().MonotonicSeconds();
    m_isReceived = false;
    m_isCompleted = false;
    return HttpRequest::Factory(Kind(), DataParams);
}

void HttpAction::Receive(const engine::net::HttpResponse& transfer, HttpResponse response) {
    m_isReceived = true;
    m_httpCode = transfer.status;
    m_response = std::make_shared<HttpResponse>(std::move(response));
    m_errorCode = m_response->statusCode;
    m_isError = transfer.IsNetworkError() || transfer.IsHttpError() || HttpStatusUtil::IsTransportFailure(m_errorCode) ||
                HttpStatusUtil::IsTokenRejection(m_errorCode);
    // An oversized body is reported as a network error although the server did answer, so it is
    // counted as answered here.
    const bool answered = !transfer.IsNetworkError() || transfer.error == engine::net::HttpErrorKind::TooLarge;
    m_answeredWrongly = answered && HttpStatusUtil::IsTransportFailure(m_errorCode);
    // Tested from the transport inwards, so the text names the earliest stage that failed; a
    // server status that is neither of the two download errors leaves it empty.
    if (transfer.IsNetworkError()) m_failureText = transfer.errorText;
    else if (transfer.IsHttpError() || transfer.status != 200) m_failureText = "HTTP status " + std::to_string(transfer.status);
    else if (m_errorCode == HttpStatusCode::ERROR_DOWNLOAD_HANDER) m_failureText = "empty reply";
    else if (m_errorCode == HttpStatusCode::ERROR_DOWNLOAD_TEXT_PARSE) m_failureText = m_response->txt;
    else m_failureText.clear();
    if (IsDebug)
        Log().Info("HttpAction.Receive => {}:{} [{}:{}]", m_isReceived, HttpRequestKindUtil::ToString(Kind()), ToInt(m_errorCode),
                   m_httpCode);
    if (m_errorCode == HttpStatusCode::SUCCESS) Player::PlayerAccount::Instance().SetSookie(transfer.headers);
}

void HttpAction::ClearForRetry() {
    m_isReceived = false;
    m_isCompleted = false;
    m_isError = false;
}

bool HttpAction::IsSuccessed() const {
    if (m_isError) return false;
    return m_response && m_response->statusCode == HttpStatusCode::SUCCESS;
}

void HttpAction::ForgetSecrets() {
    if (DataParams.ExistsParam("passwd")) DataParams.AddParam("passwd", std::string_view());
}

void HttpAction::SetResponseStatus(HttpStatusCode status) {
    if (!m_response) m_response = std::make_shared<HttpResponse>();
    m_response->statusCode = status;
    m_errorCode = status;
}

// True means that the step did not throw. A throw replaces the status with FAILED_Unknown, which
// is the code Close then gives to the failure callback.
bool HttpAction::RunApplyStep() {
    try {
        // The badge stores the step touches are written once each when it ends (failed or not), however
        // many of its lists save them, and before any completion runs.
        Player::PlayerAlertSaveBatch badgeSaves;
        ApplyResponseToPlayerBeforeCallbackSuccessed();
        return true;
    } catch (const std::exception& e) {
        Log().Error("{}: applying the reply failed: {}", HttpRequestKindUtil::ToString(Kind()), e.what());
    } catch (...) {
        Log().Error("{}: applying the reply failed", HttpRequestKindUtil::ToString(Kind()));
    }
    // Half-applied state is not reported as success.
    SetResponseStatus(HttpStatusCode::FAILED_Unknown);
    return false;
}

void HttpAction::Close() {
    const bool success = !m_isError && m_response && m_response->statusCode == HttpStatusCode::SUCCESS;
    // A once call skips the owner check and shows no dialog: a failure just marks it completed,
    // and a success still reaches the stores.
    if (m_once) {
        if (!success || !RunApplyStep()) {
            m_isCompleted = true;
            return;
        }
    } else {
        // With the owner gone the reply is dropped: neither the stores nor the callbacks see it.
        if (!m_mono) {
            m_isCompleted = true;
            return;
        }
        if (m_isError) {
            if (m_onError) {
                // Moved out of the member and marked completed before the call, so the callback
                // cannot run twice and finds the action already finished.
                auto cb = std::exchange(m_onError, nullptr);
                m_isCompleted = true;
                cb(m_httpCode);
                return;
            }
            // A rejected token is passed on as not retryable; other transport errors offer a
            // retry.
            const bool retry = !HttpStatusUtil::IsTokenRejection(m_errorCode);
            if (auto* queue = HttpGet::Instance()) queue->ShowErrorDialog(shared_from_this(), retry, m_httpCode);
            return;
        }
        // The apply step runs only when the status is SUCCESS, so a refused request does not touch
        // the stores.
        if (!success || !RunApplyStep()) {
            if (m_onFailed) {
                auto cb = std::exchange(m_onFailed, nullptr);
                m_isCompleted = true;
                cb(m_errorCode);
                return;
            }
            if (auto* queue = HttpGet::Instance()) queue->ShowErrorDialog(shared_from_this(), true, m_httpCode);
            return;
        }
    }
    m_isCompleted = true;
    if (m_onSuccessed) {
        auto cb = std::exchange(m_onSuccessed, nullptr);
        cb(*m_response);
    }
}

ReplyObject HttpAction::GetResponseOrNullAfterVerifyCompleted(bool useVerifyCompleted) {
    if (!m_response || IsBlankText(m_response->txt)) return nullptr;
    ReplyObject reply = m_response->payload;
    // Uses the tree parsed on reception when there is one, and parses the text again only without
    // it.
    if (!reply) {
        auto parsed = engine::json::Parse(m_response->txt);
        if (!parsed) return nullptr;
        reply = std::make_shared<const engine::json::Value>(std::move(*parsed));
    }
    if (useVerifyCompleted) VerifyCompletedAll(*reply);
    if (const auto* obj = reply->if_object())
        if (const auto* tutorial = obj->if_contains("tutorial")) ApplyTutorialEnd(*tutorial);
    return reply;
}

bool HttpAction::TryValueInt(const engine::json::Value& token, std::string_view key, int32_t& value) {
    value = 0;
    const auto* obj = token.if_object();
    const auto* member = obj ? obj->if_contains(key) : nullptr;
    if (!member) return false;
    auto v = engine::json::AsInt64(*member);
    // Values outside 32 bits are refused rather than cut: 2147483648 gives false and leaves
    // `value` at 0.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
    value = static_cast<int32_t>(*v);
    return true;
}

} // namespace Norvik::Network
