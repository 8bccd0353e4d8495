// Game and login reply parsers: the reply envelope of each call family, then the login records.
#include "FuzzSupport.h"

#include "network/HttpRequestDataParams.h"
#include "network/HttpResponse.h"
#include "network/actions/HttpActionLogin.h"
#include "player/PlayerAccount.h"

#include "engine/json/JsonMapping.h"

// Feeds one input, viewed as text, to the reply factory three times and then to four record
// mappings. The factory calls differ in request kind and parameters: one named mutation, a login
// with default parameters, and a query that names two methods. Results are thrown away, so a run
// can fail only by crashing, hanging or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Norvik::Network;
    using Norvik::HttpRequestKind;
    const std::string_view text = fuzzsupport::Text(data, size);

    HttpRequestDataParams single;
    single.SetMethodType("mutation").SetMethod("Island_Sell");
    (void)HttpDownloadFactory::Create(HttpRequestKind::Island_Sell, single, text, 200);
    HttpRequestDataParams login;
    (void)HttpDownloadFactory::Create(HttpRequestKind::Login_QuickLogin, login, text, 200);
    HttpRequestDataParams multi;
    multi.SetMethodType("query").SetMethodParams({HttpRequestMethodParams("EmpireInfo"), HttpRequestMethodParams("HeroInfoList")});
    (void)HttpDownloadFactory::Create(HttpRequestKind::Multi_Query_Custom, multi, text, 200);

    auto parsed = engine::json::Parse(text);
    // Text that is not JSON has still passed through the three factory calls above; the mappings
    // need a parsed value.
    if (!parsed) return 0;
    ResponseLogin::Login loginReply;
    engine::json::MapTo(*parsed, loginReply);
    ResponseLogin::Register registerReply;
    engine::json::MapTo(*parsed, registerReply);
    ResponseLogin::QuickLogin quickReply;
    engine::json::MapTo(*parsed, quickReply);
    Norvik::Player::PlayerAccount::RegisterStatus linked;
    engine::json::MapTo(*parsed, linked);
    return 0;
}
