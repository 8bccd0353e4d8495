#include "network/HttpRequest.h"

#include "network/HttpResponse.h"
#include "network/HttpServerInfo.h"
#include "player/PlayerAccount.h"

#include <memory>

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

engine::net::HttpRequest HttpRequest::Factory(HttpRequestKind kind, const HttpRequestDataParams& dataParams) {
    std::unique_ptr<HttpRequest> builder;
    switch (kind) {
        case HttpRequestKind::Login_Register: builder = std::make_unique<HttpRequestLogin_Register>(dataParams); break;
        case HttpRequestKind::Login_GuestLogin: builder = std::make_unique<HttpRequestLogin_GuestJoin>(dataParams); break;
        case HttpRequestKind::Login_EmailJoin: builder = std::make_unique<HttpRequestLogin_EmailJoin>(dataParams); break;
        case HttpRequestKind::Login_EmailLogin: builder = std::make_unique<HttpRequestLogin_EmailLogin>(dataParams); break;
        case HttpRequestKind::Login_EmailRegister: builder = std::make_unique<HttpRequestLogin_EmailRegister>(dataParams); break;
        case HttpRequestKind::Login_SnsRegister: builder = std::make_unique<HttpRequestLogin_SnsRegister>(dataParams); break;
        case HttpRequestKind::Login_SnsLogin: builder = std::make_unique<HttpRequestLogin_SnsLogin>(dataParams); break;
        case HttpRequestKind::Login_QuickLogin: builder = std::make_unique<HttpRequestLogin_QuickLogin>(dataParams); break;
        case HttpRequestKind::Login_RefreshToken: builder = std::make_unique<HttpRequestLogin_RefreshToken>(dataParams); break;
        case HttpRequestKind::Login_RegisterStatus: builder = std::make_unique<HttpRequestLogin_RegisterStatus>(dataParams); break;
        case HttpRequestKind::Login_SnsUnregister: builder = std::make_unique<HttpRequestLogin_SnsUnregister>(dataParams); break;
        default: builder = std::make_unique<HttpRequestContent>(dataParams); break;
    }
    return builder->Create();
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

// Device registration sends no tokens: it starts a new sign-in.
std::string HttpRequestLogin_Register::GetURL() const { return HttpUrlLogin::Register(); }
void HttpRequestLogin_Register::MakeForm(engine::net::HttpFormFields& form) {
    AddField(form, "os");
    AddField(form, "language_code");
    AddPushToken(form);
}

std::string HttpRequestLogin_GuestJoin::GetURL() const { return HttpUrlLogin::GuestLogin(); }
void HttpRequestLogin_GuestJoin::MakeForm(engine::net::HttpFormFields& form) { HttpRequest::MakeForm(form); }

std::string HttpRequestLogin_EmailJoin::GetURL() const { return HttpUrlLogin::EmailJoin(); }
void HttpRequestLogin_EmailJoin::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "email");
    AddField(form, "passwd");
}

std::string HttpRequestLogin_EmailLogin::GetURL() const { return HttpUrlLogin::EmailLogin(); }
void HttpRequestLogin_EmailLogin::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "email");
    AddField(form, "passwd");
}

std::string HttpRequestLogin_EmailRegister::GetURL() const { return HttpUrlLogin::EmailRegister(); }
void HttpRequestLogin_EmailRegister::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "email");
    AddField(form, "passwd");
}

std::string HttpRequestLogin_SnsRegister::GetURL() const { return HttpUrlLogin::SnsRegister(); }
void HttpRequestLogin_SnsRegister::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "type");
    AddField(form, "id");
    AddSnsToken(form);
}

std::string HttpRequestLogin_SnsLogin::GetURL() const { return HttpUrlLogin::SnsLogin(); }
void HttpRequestLogin_SnsLogin::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "type");
    AddField(form, "id");
    AddSnsToken(form);
}

std::string HttpRequestLogin_QuickLogin::GetURL() const { return HttpUrlLogin::QuickLogin(); }
void HttpRequestLogin_QuickLogin::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "uuid");
    AddField(form, "language_code");
    AddPushToken(form);
}

std::string HttpRequestLogin_RefreshToken::GetURL() const { return HttpUrlLogin::RefreshToken(); }
void HttpRequestLogin_RefreshToken::MakeForm(engine::net::HttpFormFields& form) { HttpRequest::MakeForm(form); }

std::string HttpRequestLogin_RegisterStatus::GetURL() const { return HttpUrlLogin::RegisterStatus(); }
void HttpRequestLogin_RegisterStatus::MakeForm(engine::net::HttpFormFields& form) { HttpRequest::MakeForm(form); }

std::string HttpRequestLogin_SnsUnregister::GetURL() const { return HttpUrlLogin::SnsUnregister(); }
void HttpRequestLogin_SnsUnregister::MakeForm(engine::net::HttpFormFields& form) {
    HttpRequest::MakeForm(form);
    AddField(form, "type");
}

} // namespace Norvik::Network
