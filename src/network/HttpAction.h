#pragma once
// Base of every server call: one object per request, holding its parameters, the reply once it has come,
// the three optional callbacks of the screen that made it, and the step that writes a successful reply
// into the player-state stores. Made by a screen, handed to the queue (`HttpGet`) by `RequestAsync`, and
// alive until the queue has completed it and dropped it.
#include "network/HttpRequestDataParams.h"
#include "network/HttpRequestKind.h"
#include "network/HttpResponse.h"
#include "network/HttpStatusCode.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Norvik::Network {

// A reply object as the apply steps read it; null for none.
using ReplyObject = std::shared_ptr<const engine::json::Value>;

class HttpAction : public std::enable_shared_from_this<HttpAction> {
public:
    using SuccessCallback = std::function<void(const HttpResponse&)>;
    using FailedCallback = std::function<void(HttpStatusCode)>;
    using ErrorCallback = std::function<void(int64_t)>;

    explicit HttpAction(engine::Ref<engine::Behaviour> owner);
    // A call of the GraphQL `method` ("query" or "mutation" as `methodType` says), without arguments yet.
    HttpAction(engine::Ref<engine::Behaviour> owner, const char* methodType, const char* method);
    virtual ~HttpAction();
    HttpAction(const HttpAction&) = delete;
    HttpAction& operator=(const HttpAction&) = delete;

    // Calls alive in the process: a count that keeps growing over sign-ins shows calls kept after their
    // session ended.
    static std::size_t LiveCount() { return s_live; }

    virtual HttpRequestKind Kind() const = 0;
    virtual void SetDataParams(HttpRequestDataParams dataParams) { DataParams = std::move(dataParams); }
    virtual const HttpRequestDataParams& GetDataParams() const { return DataParams; }

    // Hands the call to the request queue, which starts the transfer at once.
    std::shared_ptr<HttpAction> RequestAsync();
    // The same for background refreshes: the call completes silently unless it succeeds.
    std::shared_ptr<HttpAction> RequestAsyncOnce();
    // Stores the callbacks (each may be empty). Completion always comes in a later frame.
    std::shared_ptr<HttpAction> OnCompleted(SuccessCallback onSuccessed, FailedCallback onFailed = {}, ErrorCallback onError = {});

    // Stamps the send time and builds the HTTP request of the call's kind. Called for every send.
    engine::net::HttpRequest Open();
    // Records a transfer's outcome: `transfer` is the HTTP client's result, `response` the parsed reply.
    void Receive(const engine::net::HttpResponse& transfer, HttpResponse response);
    // Completes the call: applies a success and runs the callback that fits, or hands it to the queue's
    // error dialog when that callback is absent.
    void Close();
    void ClearForRetry();

    bool IsSuccessed() const;
    // Blanks the typed password of a login form once the call is done with it.
    void ForgetSecrets();

    const engine::Ref<engine::Behaviour>& Mono() const { return m_mono; }
    bool Once() const { return m_once; }
    const std::shared_ptr<HttpResponse>& Response() const { return m_response; }
    // Monotonic seconds at which the request was last opened.
    double TimeSinceRequest() const { return m_timeSinceRequest; }
    bool IsReceived() const { return m_isReceived; }
    bool IsCompleted() const { return m_isCompleted; }
    bool IsError() const { return m_isError; }
    HttpStatusCode ErrorCode() const { return m_errorCode; }
    int64_t HttpCode() const { return m_httpCode; }
    // The server answered, but with nothing the client can use (an error status, an empty, unreadable or
    // oversized body): the player's connection is not what failed.
    bool IsAnsweredWrongly() const { return m_answeredWrongly; }
    // What went wrong with the last reply, for the log: the transfer's failure or the parser's; never the body.
    const std::string& FailureText() const { return m_failureText; }

    // Set by calls that change the player's main lists; the next scene change refreshes them.
    static inline bool s_IsDirtyMultiQuery = false;
    // When true each reception is logged.
    bool IsDebug = false;

protected:
    // The apply step; runs only for status 100, before the success callback. An exception it throws is
    // logged and turns the outcome into failure 11.
    virtual void ApplyResponseToPlayerBeforeCallbackSuccessed() = 0;

    // The reply's payload as a JSON value, none when it is absent, blank or not JSON. Progress members
    // ("tutorial" and, with `useVerifyCompleted`, the mission and title lists) are applied on the way.
    // The tree the parser kept is shared, not copied.
    ReplyObject GetResponseOrNullAfterVerifyCompleted(bool useVerifyCompleted);
    // True and the member's 32-bit value when `token` has `key` as an integer; else false and 0.
    static bool TryValueInt(const engine::json::Value& token, std::string_view key, int32_t& value);

    // Progress carried by replies: mission and title progress merged into their stores (records the
    // stores do not hold are ignored), and the tutorials that the call completed.
    void VerifyCompletedAll(const engine::json::Value& reply);
    void VerifyCompletedMissions_Daily(const engine::json::Value& list);
    void VerifyCompletedMissions_Weekly(const engine::json::Value& list);
    void VerifyCompletedMissions_Main(const engine::json::Value& list);
    void VerifyCompletedMissions_Commander(const engine::json::Value& list);
    void VerifyCompletedTitles(const engine::json::Value& list);
    void ApplyTutorialEnd(const engine::json::Value& tutorial);

    // Shared appliers of list replies. Each takes the reply object (a method's "data") or null; a member
    // that is absent, null, of the wrong kind or an empty list leaves the store and its badges as they were
    // (the raid list is cleared whatever it holds). The store is written first, then its badges.
    void Response_Empire_Info(const engine::json::Value* reply);
    void Response_Title_InfoList(const engine::json::Value* reply);
    void Response_Island_InfoList(const engine::json::Value* reply);
    void Response_Hero_InfoList(const engine::json::Value* reply);
    void Response_Fleet_InfoList(const engine::json::Value* reply);
    void Response_Collection_InfoList(const engine::json::Value* reply);
    void Response_Gremlin_InfoList(const engine::json::Value* reply);
    void Response_Pendant_InfoList(const engine::json::Value* reply);
    void Response_Inventory_ItemList(const engine::json::Value* reply);
    void Response_Preset_InfoList(const engine::json::Value* reply);
    void Response_MissionDaily_InfoList(const engine::json::Value* reply);
    void Response_MissionWeekly_InfoList(const engine::json::Value* reply);
    void Response_MissionMain_InfoList(const engine::json::Value* reply);
    void Response_MissionCommander_InfoList(const engine::json::Value* reply);
    void Response_Technology_InfoList(const engine::json::Value* reply);
    void Response_Reinforce_InfoList(const engine::json::Value* reply);
    void Response_GiftBox_InfoList(const engine::json::Value* reply);
    void Response_WarRaid_InfoList(const engine::json::Value* reply);
    void Response_Tutorial_List(const engine::json::Value* reply);
    // A finished technology: its node is done, and the ship part or formation it names is unlocked.
    static void Apply_Science_Technology_Info(std::int64_t techId);

    // Whether the reply has come with status 100; every apply step returns at once otherwise.
    bool IsResponseSuccess() const { return m_response && m_response->statusCode == HttpStatusCode::SUCCESS; }
    // Lets an apply step change the status its callback sees.
    void SetResponseStatus(HttpStatusCode status);

    HttpRequestDataParams DataParams;

private:
    static inline std::atomic<std::size_t> s_live = 0;
    bool RunApplyStep();

    engine::Ref<engine::Behaviour> m_mono;
    bool m_once = false;
    std::shared_ptr<HttpResponse> m_response;
    double m_timeSinceRequest = 0;
    bool m_isReceived = false;
    bool m_isCompleted = false;
    bool m_isError = false;
    HttpStatusCode m_errorCode = HttpStatusCode::SUCCESS;
    int64_t m_httpCode = 0;
    bool m_answeredWrongly = false;
    std::string m_failureText;
    SuccessCallback m_onSuccessed;
    FailedCallback m_onFailed;
    ErrorCallback m_onError;
};

// A call made from its owner alone whose reply its own override applies: most calls are of this shape.
#define NORVIK_HTTP_ACTION(Name, Base, KindName)                                          \
    class Name : public Base {                                                            \
    public:                                                                               \
        explicit Name(engine::Ref<engine::Behaviour> owner);                              \
        HttpRequestKind Kind() const override { return HttpRequestKind::KindName; }       \
                                                                                          \
    protected:                                                                            \
        void ApplyResponseToPlayerBeforeCallbackSuccessed() override;                     \
    };

// The same shape for a call made from its owner and the parameters in `Params`, a parenthesised list
// (`(std::int64_t islandId)`); what follows are the members its apply step reads (`std::int64_t m_islandId;`).
#define NORVIK_HTTP_ACTION_WITH(Name, Base, KindName, Params, ...) \
    NORVIK_HTTP_ACTION_CLASS_(Name, Base, KindName, , Params, __VA_ARGS__)

// The same for a call that hands its screen an extra result of type `ExtraType` (`Name::Extra`).
#define NORVIK_HTTP_ACTION_EXTRA(Name, Base, KindName, ExtraType, Params, ...) \
    NORVIK_HTTP_ACTION_CLASS_(Name, Base, KindName, using Extra = ExtraType;, Params, __VA_ARGS__)

// A form of `Base` that sends its own kind (its constructor names its own method) and keeps the base's
// apply step.
#define NORVIK_HTTP_ACTION_FORM(Name, Base, KindName, Params)                            \
    class Name : public Base {                                                            \
    public:                                                                               \
        Name(NORVIK_HTTP_ACTION_PARAMS_ Params);                                          \
        HttpRequestKind Kind() const override { return HttpRequestKind::KindName; }       \
    };

// Defines, in a call's source file, a list query declared by `NORVIK_HTTP_ACTION`: it sends `Method`
// with no arguments and hands the reply to the shared applier `Applier` (e.g. `Response_Fleet_InfoList`).
#define NORVIK_HTTP_LIST_QUERY_DEFINE(Name, Method, Applier)                                               \
    Name::Name(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner), "query", Method) {}  \
    void Name::ApplyResponseToPlayerBeforeCallbackSuccessed() {                                          \
        const auto reply = GetResponseOrNullAfterVerifyCompleted(false);                                 \
        if (reply) Applier(&*reply);                                                                     \
    }

#define NORVIK_HTTP_ACTION_PARAMS_(...) engine::Ref<engine::Behaviour> owner, __VA_ARGS__
#define NORVIK_HTTP_ACTION_CLASS_(Name, Base, KindName, PublicDecl, Params, ...)          \
    class Name : public Base {                                                            \
    public:                                                                               \
        PublicDecl                                                                        \
        Name(NORVIK_HTTP_ACTION_PARAMS_ Params);                                          \
        HttpRequestKind Kind() const override { return HttpRequestKind::KindName; }       \
                                                                                          \
    protected:                                                                            \
        void ApplyResponseToPlayerBeforeCallbackSuccessed() override;                     \
        __VA_ARGS__                                                                       \
    };

} // namespace Norvik::Network
