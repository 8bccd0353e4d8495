#include "network/actions/HttpActionLogin.h"

#include "network/HttpRequest.h"
#include "network/NetworkLog.h"
#include "player/PlayerAccount.h"

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"

#include <algorithm>
#include <limits>

namespace Norvik::Network {

using Player::PlayerAccount;

namespace {

// False only when there is no reply object; a member that does not map keeps its default (logged), so
// one mistyped member never loses the rest of the reply.
template <class T>
bool MapReply(HttpRequestKind kind, const ReplyObject& reply, T& out) {
    if (!reply || !reply->is_object()) {
        Log().Warn("{}: data.login.data is no object", HttpRequestKindUtil::ToString(kind));
        return false;
    }
    auto result = engine::json::MapTo(*reply, out);
    if (!result)
        Log().Warn("{}: {} member(s) of data.login.data kept their defaults: {}", HttpRequestKindUtil::ToString(kind), result.ErrorCount(),
                   result.Summary());
    return true;
}

// The first empire of a login reply becomes the account's empire and channel. A channel number below
// 1 names no channel and is ignored.
void ApplyFirstEmpire(const std::vector<ResponseLogin::EmpireInfo>& empires) {
    if (empires.empty()) return;
    auto& account = PlayerAccount::Instance();
    const auto& first = empires.front();
    account.EmpireId = first.idx;
    if (first.channel >= 1 && first.channel <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        account.SetChannelNum(static_cast<int32_t>(first.channel));
    else Log().Warn("login reply names no channel ({}); the channel is kept", first.channel);
}

// The form keeps its own copy of the password until the call is done with it; the account's typed copy
// is wiped as soon as the call is built, so the password lives in one place only. `passwd` may be that
// very copy, so the form takes it first.
void AddEmailForm(HttpRequestDataParams& params, const std::string& email, const std::string& passwd) {
    params.AddParam("email", email).AddParam("passwd", passwd);
    auto& typed = PlayerAccount::Instance().Passwd;
    std::fill(typed.begin(), typed.end(), '\0');
    typed.clear();
}

// The provider's kind and id, and the credential that proves the id; the request builder puts the
// credential under the configured field.
void AddSnsForm(HttpRequestDataParams& params, LoginKind kind, const std::string& id, const std::string& token) {
    params.AddParam("type", LoginKindUtil::ToNum(kind)).AddParam("id", id).AddParam(HttpRequestLogin::kSnsTokenParam, token);
}

} // namespace

bool HttpAction_Login::Response_Login(const ReplyObject& reply) {
    ResponseLogin::Login login;
    if (!MapReply(Kind(), reply, login)) return false;
    ApplyFirstEmpire(login.empire_list);
    return true;
}

HttpAction_Login_Register::HttpAction_Login_Register(engine::Ref<engine::Behaviour> owner, const std::string& os,
                                                     const std::string& language_code)
    : HttpAction(std::move(owner)) {
    auto& account = PlayerAccount::Instance();
    account.DeleteUUIDwithInfoActive();
    account.Clear();
    DataParams.AddParam("os", os).AddParam("language_code", language_code);
}

void HttpAction_Login_Register::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    ResponseLogin::Register reg;
    if (!MapReply(Kind(), GetResponseOrNullAfterVerifyCompleted(false), reg)) {
        SetResponseStatus(HttpStatusCode::LOGIN_FAILED);
        return;
    }
    // Without its id the new account can never be signed in to again; without tokens not even now.
    for (const auto& [member, value] : {std::pair{"uuid", &reg.uuid}, {"accessToken", &reg.accessToken}, {"refreshToken", &reg.refreshToken}}) {
        if (IsBlankText(*value)) {
            Log().Warn("{}: data.login.data.{} is missing or blank; the registration is refused", HttpRequestKindUtil::ToString(Kind()), member);
            SetResponseStatus(HttpStatusCode::LOGIN_FAILED);
            return;
        }
    }
    auto& account = PlayerAccount::Instance();
    account.SetUUID(reg.uuid);
    account.AccessToken = reg.accessToken;
    account.RefreshToken = reg.refreshToken;
    // Kept at once: a client stopped before its first sign-in still knows the account it made, so the
    // next attempt signs in to it rather than registering another.
    account.Save();
}

HttpAction_Login_GuestLogin::HttpAction_Login_GuestLogin(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}

void HttpAction_Login_GuestLogin::ApplyResponseToPlayerBeforeCallbackSuccessed() { PlayerAccount::Instance().Save(); }

HttpAction_Login_EmailJoin::HttpAction_Login_EmailJoin(engine::Ref<engine::Behaviour> owner, const std::string& email,
                                                       const std::string& passwd)
    : HttpAction(std::move(owner)) {
    AddEmailForm(DataParams, email, passwd);
}

void HttpAction_Login_EmailJoin::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_Login_EmailLogin::HttpAction_Login_EmailLogin(engine::Ref<engine::Behaviour> owner, const std::string& email,
                                                         const std::string& passwd)
    : HttpAction_Login(std::move(owner)) {
    AddEmailForm(DataParams, email, passwd);
}

// The account is saved after the reply's channel is applied, so the stored record holds it.
void HttpAction_Login_EmailLogin::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_Login(GetResponseOrNullAfterVerifyCompleted(false));
    PlayerAccount::Instance().Save();
}

HttpAction_Login_EmailRegister::HttpAction_Login_EmailRegister(engine::Ref<engine::Behaviour> owner, const std::string& email,
                                                               const std::string& passwd)
    : HttpAction_Login(std::move(owner)) {
    AddEmailForm(DataParams, email, passwd);
}

void HttpAction_Login_EmailRegister::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_Login(GetResponseOrNullAfterVerifyCompleted(false));
}

HttpAction_Login_SnsRegister::HttpAction_Login_SnsRegister(engine::Ref<engine::Behaviour> owner, LoginKind sns_type,
                                                           const std::string& sns_id, const std::string& sns_token)
    : HttpAction(std::move(owner)) {
    AddSnsForm(DataParams, sns_type, sns_id, sns_token);
}

void HttpAction_Login_SnsRegister::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

HttpAction_Login_SnsLogin::HttpAction_Login_SnsLogin(engine::Ref<engine::Behaviour> owner, LoginKind sns_type,
                                                     const std::string& sns_id, const std::string& sns_token)
    : HttpAction_Login(std::move(owner)) {
    AddSnsForm(DataParams, sns_type, sns_id, sns_token);
}

void HttpAction_Login_SnsLogin::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    Response_Login(GetResponseOrNullAfterVerifyCompleted(false));
    PlayerAccount::Instance().Save();
}

HttpAction_Login_QuickLogin::HttpAction_Login_QuickLogin(engine::Ref<engine::Behaviour> owner, const std::string& uuid,
                                                         const std::string& language_code)
    : HttpAction(std::move(owner)) {
    auto& account = PlayerAccount::Instance();
    account.Cookie.clear();
    account.AccessToken.clear();
    account.RefreshToken.clear();
    DataParams.AddParam("uuid", uuid).AddParam("language_code", language_code);
}

void HttpAction_Login_QuickLogin::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    ResponseLogin::QuickLogin quick;
    if (!MapReply(Kind(), GetResponseOrNullAfterVerifyCompleted(false), quick)) {
        Log().Warn("quick login reply does not map");
        return;
    }
    auto& account = PlayerAccount::Instance();
    account.AccessToken = quick.accessToken;
    account.RefreshToken = quick.refreshToken;
    ApplyFirstEmpire(quick.empire_list);
}

HttpAction_Login_RefreshToken::HttpAction_Login_RefreshToken(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}

void HttpAction_Login_RefreshToken::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    auto reply = GetResponseOrNullAfterVerifyCompleted(false);
    if (!reply) return;
    const std::string token = engine::json::GetString(*reply, "refreshToken");
    if (!IsBlankText(token)) PlayerAccount::Instance().RefreshToken = token;
}

HttpAction_Login_RegisterStatus::HttpAction_Login_RegisterStatus(engine::Ref<engine::Behaviour> owner) : HttpAction(std::move(owner)) {}

void HttpAction_Login_RegisterStatus::ApplyResponseToPlayerBeforeCallbackSuccessed() {
    PlayerAccount::RegisterStatus status;
    if (!MapReply(Kind(), GetResponseOrNullAfterVerifyCompleted(false), status)) {
        Log().Warn("linked-accounts reply does not map");
        return;
    }
    PlayerAccount::Instance().registerStatus = status;
}

HttpAction_Login_SnsUnregister::HttpAction_Login_SnsUnregister(engine::Ref<engine::Behaviour> owner, LoginKind sns_type)
    : HttpAction(std::move(owner)) {
    DataParams.AddParam("type", LoginKindUtil::ToNum(sns_type));
}

void HttpAction_Login_SnsUnregister::ApplyResponseToPlayerBeforeCallbackSuccessed() {}

} // namespace Norvik::Network
