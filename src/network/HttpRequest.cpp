#include "network/HttpRequest.h"

#include "network/HttpResponse.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerAccount.h"

namespace Norvik::Network {

using Player::PlayerAccount;

void HttpRequest::MakeForm(engine::net::HttpFormFields& form) {
    const auto& account = PlayerAccount::Instance();
    if (!account.AccessToken.empty()) form.emplace_back("access_token", account.AccessToken);
    if (!account.RefreshToken.empty()) form.emplace_back("refresh_token", account.RefreshToken);
}

void HttpRequest::MakeCookie(engine::net::HttpRequest& request) {
    const auto& cookie = PlayerAccount::Instance().Cookie;
    request.headers.Add("Cookie", IsBlankText(cookie) ? std::string() : "session=" + cookie);
}

namespace {

using Extra = HttpRequestLogin::Form::Extra;

const HttpRequestLogin::Form kLoginForms[] = {
    // Device registration sends no tokens: it starts a new sign-in.
    {HttpRequestKind::Login_Register, &HttpUrlLogin::Register, false, {"os", "language_code"}, Extra::PushToken},
    {HttpRequestKind::Login_GuestLogin, &HttpUrlLogin::GuestLogin, true, {}, Extra::None},
    {HttpRequestKind::Login_EmailJoin, &HttpUrlLogin::EmailJoin, true, {"email", "passwd"}, Extra::None},
    {HttpRequestKind::Login_EmailLogin, &HttpUrlLogin::EmailLogin, true, {"email", "passwd"}, Extra::None},
    {HttpRequestKind::Login_EmailRegister, &HttpUrlLogin::EmailRegister, true, {"email", "passwd"}, Extra::None},
    {HttpRequestKind::Login_SnsRegister, &HttpUrlLogin::SnsRegister, true, {"type", "id"}, Extra::SnsToken},
    {HttpRequestKind::Login_SnsLogin, &HttpUrlLogin::SnsLogin, true, {"type", "id"}, Extra::SnsToken},
    {HttpRequestKind::Login_QuickLogin, &HttpUrlLogin::QuickLogin, true, {"uuid", "language_code"}, Extra::PushToken},
    {HttpRequestKind::Login_RefreshToken, &HttpUrlLogin::RefreshToken, true, {}, Extra::None},
    {HttpRequestKind::Login_RegisterStatus, &HttpUrlLogin::RegisterStatus, true, {}, Extra::None},
    {HttpRequestKind::Login_SnsUnregister, &HttpUrlLogin::SnsUnregister, true, {"type"}, Extra::None},
};

} // namespace

const HttpRequestLogin::Form* HttpRequestLogin::FormOf(HttpRequestKind kind) {
    for (const auto& form : kLoginForms)
        if (form.kind == kind) return &form;
    return nullptr;
}

engine::net::HttpRequest HttpRequest::Factory(HttpRequestKind kind, const HttpRequestDataParams& dataParams) {
    if (const auto* form = HttpRequestLogin::FormOf(kind)) return HttpRequestLogin(dataParams, *form).Create();
    return HttpRequestContent(dataParams).Create();
}

engine::net::HttpRequest HttpRequestContent::Create() {
    const auto& account = PlayerAccount::Instance();
    auto request = engine::net::HttpRequest::Post(HttpUrlContent::BaseUrl(), m_dataParams.MakeToGraph(), "application/graphql");
    request.headers.Add("access-token", account.AccessToken);
    request.headers.Add("refresh-token", account.RefreshToken);
    request.headers.Add("platform", "app");
    MakeCookie(request);
    return request;
}

engine::net::HttpRequest HttpRequestLogin::Create() {
    engine::net::HttpFormFields form;
    MakeForm(form);
    auto request = engine::net::HttpRequest::PostForm(GetURL(), form);
    MakeCookie(request);
    return request;
}

void HttpRequestLogin::AddField(engine::net::HttpFormFields& form, const char* key) const {
    form.emplace_back(key, m_dataParams.GetParam(key));
}

void HttpRequestLogin::AddSnsToken(engine::net::HttpFormFields& form) const {
    form.emplace_back(SnsTokenField, m_dataParams.GetParam(kSnsTokenParam));
}

void HttpRequestLogin::AddPushToken(engine::net::HttpFormFields& form) {
    const std::string token = PlayerAccount::Instance().Token();
    if (!token.empty()) form.emplace_back("token", token);
}

void HttpRequestLogin::MakeForm(engine::net::HttpFormFields& form) {
    if (m_form.accountTokens) HttpRequest::MakeForm(form);
    for (const char* key : m_form.fields) AddField(form, key);
    switch (m_form.extra) {
        case Extra::SnsToken: AddSnsToken(form); break;
        case Extra::PushToken: AddPushToken(form); break;
        case Extra::None: break;
    }
}

} // namespace Norvik::Network
