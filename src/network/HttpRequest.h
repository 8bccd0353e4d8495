#pragma once
// Request builders: one per kind of request over a call's parameters. Game calls become one GraphQL POST
// (`HttpRequestContent`); the login calls become URL-encoded forms (`HttpRequestLogin`, with a form per
// login kind). `HttpRequest::Factory` picks the builder by the call's kind.
#include "network/HttpRequestDataParams.h"
#include "network/HttpRequestKind.h"

#include "engine/net/HttpClient.h"

#include <string>
#include <vector>

namespace Norvik::Network {

class HttpRequest {
public:
    explicit HttpRequest(const HttpRequestDataParams& dataParams) : m_dataParams(dataParams) {}
    virtual ~HttpRequest() = default;

    virtual engine::net::HttpRequest Create() = 0;
    // Adds "access_token" and "refresh_token" of the account, each only when not empty.
    virtual void MakeForm(engine::net::HttpFormFields& form);
    // "Cookie" = "session={0}" with the account's cookie, or an empty field when there is none.
    virtual void MakeCookie(engine::net::HttpRequest& request);

    // Kinds 1 to 11 the login form of that kind, every other kind the GraphQL request.
    static engine::net::HttpRequest Factory(HttpRequestKind kind, const HttpRequestDataParams& dataParams);

protected:
    const HttpRequestDataParams& m_dataParams;
};

// A game call: POST of the GraphQL text to the game server with the account's tokens.
class HttpRequestContent : public HttpRequest {
public:
    using HttpRequest::HttpRequest;
    engine::net::HttpRequest Create() override;
};

// A login call: POST of a URL-encoded form to a path under the login server's "/v1"; each login kind has
// its own path and fields.
class HttpRequestLogin : public HttpRequest {
public:
    // What one login kind sends, in this order: the account's tokens (see `HttpRequest::MakeForm`) unless
    // the call starts a new sign-in, the call parameters named in `fields` under the same names, then the
    // extra field.
    struct Form {
        enum class Extra { None, SnsToken, PushToken };
        HttpRequestKind kind;
        std::string (*url)();
        bool accountTokens;
        std::vector<const char*> fields;
        Extra extra;
    };
    // The form of `kind`; none when `kind` is not a login call.
    static const Form* FormOf(HttpRequestKind kind);

    HttpRequestLogin(const HttpRequestDataParams& dataParams, const Form& form) : HttpRequest(dataParams), m_form(form) {}
    engine::net::HttpRequest Create() override;
    std::string GetURL() const { return m_form.url(); }
    void MakeForm(engine::net::HttpFormFields& form) override;

    // The form field that carries the sign-in provider's credential (id or access token) on the social
    // login and link calls, for the login server to check the claimed id against: a setting.
    static inline std::string SnsTokenField = "sns_token";
    // The call parameter that holds that credential until the form is made.
    static constexpr const char* kSnsTokenParam = "sns_token";

private:
    // Adds the parameter `key` of the call under the same field name.
    void AddField(engine::net::HttpFormFields& form, const char* key) const;
    // Adds "token" (the device's push token) when the active device record has one.
    static void AddPushToken(engine::net::HttpFormFields& form);
    // Adds the provider's credential under `SnsTokenField`, also when it is empty (the server refuses it).
    void AddSnsToken(engine::net::HttpFormFields& form) const;

    const Form& m_form;
};

} // namespace Norvik::Network
