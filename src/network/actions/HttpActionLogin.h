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
NORVIK_HTTP_ACTION_WITH(HttpAction_Login_Register, HttpAction, Login_Register, (const std::string& os, const std::string& language_code))

NORVIK_HTTP_ACTION(HttpAction_Login_GuestLogin, HttpAction, Login_GuestLogin)

NORVIK_HTTP_ACTION_WITH(HttpAction_Login_EmailJoin, HttpAction, Login_EmailJoin, (const std::string& email, const std::string& passwd))

NORVIK_HTTP_ACTION_WITH(HttpAction_Login_EmailLogin, HttpAction_Login, Login_EmailLogin,
                        (const std::string& email, const std::string& passwd))

NORVIK_HTTP_ACTION_WITH(HttpAction_Login_EmailRegister, HttpAction_Login, Login_EmailRegister,
                        (const std::string& email, const std::string& passwd))

// Links a sign-in provider's id to the signed-in account. `sns_token` is the credential the provider
// returned for that id (never logged); the server checks it before it links the id.
NORVIK_HTTP_ACTION_WITH(HttpAction_Login_SnsRegister, HttpAction, Login_SnsRegister,
                        (LoginKind sns_type, const std::string& sns_id, const std::string& sns_token))

// Logs in with a sign-in provider's id and the credential the provider returned for it.
NORVIK_HTTP_ACTION_WITH(HttpAction_Login_SnsLogin, HttpAction_Login, Login_SnsLogin,
                        (LoginKind sns_type, const std::string& sns_id, const std::string& sns_token))

// Log-in with the stored device id; starts without cookie or tokens.
NORVIK_HTTP_ACTION_WITH(HttpAction_Login_QuickLogin, HttpAction, Login_QuickLogin,
                        (const std::string& uuid, const std::string& language_code))

// The periodic refresh: renews the refresh token only.
NORVIK_HTTP_ACTION(HttpAction_Login_RefreshToken, HttpAction, Login_RefreshToken)

// Which sign-in services are linked to the account.
NORVIK_HTTP_ACTION(HttpAction_Login_RegisterStatus, HttpAction, Login_RegisterStatus)

NORVIK_HTTP_ACTION_WITH(HttpAction_Login_SnsUnregister, HttpAction, Login_SnsUnregister, (LoginKind sns_type))

} // namespace Norvik::Network
