#pragma once
// The eleven login calls: URL-encoded forms POSTed under the login server's "/v1". Their apply steps
// keep the device id, the tokens, the empire id and the channel in `PlayerAccount`.
#include "network/HttpAction.h"
#include "core/LoginKind.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Norvik::Network {

// Records of the login replies' "data".
struct ResponseLogin {
    struct EmpireInfo {
        uint32_t idx = 0;       // the empire id
        uint32_t channel = 0;   // the 1-based channel number
    };
    struct Register {
        std::string uuid;
        std::string accessToken;
        std::string refreshToken;
    };
    struct Login {
        uint32_t userIdx = 0;
        std::vector<EmpireInfo> empire_list;
    };
    struct QuickLogin {
        uint32_t userIdx = 0;
        std::string accessToken;
        std::string refreshToken;
        std::vector<EmpireInfo> empire_list;
    };
};

BOOST_DESCRIBE_STRUCT(ResponseLogin::EmpireInfo, (), (idx, channel))
BOOST_DESCRIBE_STRUCT(ResponseLogin::Register, (), (uuid, accessToken, refreshToken))
BOOST_DESCRIBE_STRUCT(ResponseLogin::Login, (), (userIdx, empire_list))
BOOST_DESCRIBE_STRUCT(ResponseLogin::QuickLogin, (), (userIdx, accessToken, refreshToken, empire_list))

// Base of the e-mail login, e-mail register and social login calls.
class HttpAction_Login : public HttpAction {
public:
    using HttpAction::HttpAction;

protected:
    // Takes the empire id and channel of the reply's first empire; false when the reply is absent or
    // does not map.
    bool Response_Login(const ReplyObject& reply);
};

// Device registration: starts from a cleared account and stores the new device id and tokens.
class HttpAction_Login_Register : public HttpAction {
public:
    HttpAction_Login_Register(engine::Ref<engine::Behaviour> owner, const std::string& os, const std::string& language_code);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_Register; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Login_GuestLogin : public HttpAction {
public:
    explicit HttpAction_Login_GuestLogin(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_GuestLogin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Login_EmailJoin : public HttpAction {
public:
    HttpAction_Login_EmailJoin(engine::Ref<engine::Behaviour> owner, const std::string& email, const std::string& passwd);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_EmailJoin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

class HttpAction_Login_EmailLogin : public HttpAction_Login {
public:
    HttpAction_Login_EmailLogin(engine::Ref<engine::Behaviour> owner, const std::string& email, const std::string& passwd);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_EmailLogin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Login_EmailRegister : public HttpAction_Login {
public:
    HttpAction_Login_EmailRegister(engine::Ref<engine::Behaviour> owner, const std::string& email, const std::string& passwd);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_EmailRegister; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Links a sign-in provider's id to the signed-in account. `sns_token` is the credential the provider
// returned for that id (never logged); the server checks it before it links the id.
class HttpAction_Login_SnsRegister : public HttpAction {
public:
    HttpAction_Login_SnsRegister(engine::Ref<engine::Behaviour> owner, LoginKind sns_type, const std::string& sns_id,
                                 const std::string& sns_token);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_SnsRegister; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

// Logs in with a sign-in provider's id and the credential the provider returned for it.
class HttpAction_Login_SnsLogin : public HttpAction_Login {
public:
    HttpAction_Login_SnsLogin(engine::Ref<engine::Behaviour> owner, LoginKind sns_type, const std::string& sns_id,
                              const std::string& sns_token);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_SnsLogin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Log-in with the stored device id; starts without cookie or tokens.
class HttpAction_Login_QuickLogin : public HttpAction {
public:
    HttpAction_Login_QuickLogin(engine::Ref<engine::Behaviour> owner, const std::string& uuid, const std::string& language_code);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_QuickLogin; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// The periodic refresh: renews the refresh token only.
class HttpAction_Login_RefreshToken : public HttpAction {
public:
    explicit HttpAction_Login_RefreshToken(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_RefreshToken; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

// Which sign-in services are linked to the account.
class HttpAction_Login_RegisterStatus : public HttpAction {
public:
    explicit HttpAction_Login_RegisterStatus(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_RegisterStatus; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override;
};

class HttpAction_Login_SnsUnregister : public HttpAction {
public:
    HttpAction_Login_SnsUnregister(engine::Ref<engine::Behaviour> owner, LoginKind sns_type);
    HttpRequestKind Kind() const override { return HttpRequestKind::Login_SnsUnregister; }

protected:
    void ApplyResponseToPlayerBeforeCallbackSuccessed() override {}
};

} // namespace Norvik::Network
