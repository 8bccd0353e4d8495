#include "StandinService.h"

#include "GraphQLText.h"
#include "StandinLobby.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/fs/Files.h"
#include "engine/fs/Paths.h"
#include "engine/ui/RichText.h"

#include <boost/json.hpp>

#include <algorithm>

#include <fmt/format.h>

namespace standin {

namespace {

const engine::Log s_log("standin");

namespace json = boost::json;

// The result is an object in every case, empty when the file is missing or malformed. The
// constructor relies on that when it calls as_object() without a check.
json::value ReadJsonFile(const std::filesystem::path& path) {
    auto text = engine::fs::ReadAll(path);
    if (!text) {
        s_log.Warn("{} is missing; answering without it", path.string());
        return json::object{};
    }
    auto parsed = engine::json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        s_log.Error("{} is not a JSON object; answering without it", path.string());
        return json::object{};
    }
    return *parsed;
}

// Gives -1 for anything that is not a hex digit, which is how FormDecode tells a real escape from
// a stray percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes form text in one pass: "a+b%41" becomes "a bA", since 4 * 16 + 1 is 65. A percent sign
// without two hex digits after it, as in "%4" or "%zz", is kept as it stands instead of failing
// the request.
std::string FormDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') out.push_back(' ');
        else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else out.push_back(c);
    }
    return out;
}

// Splits on the separators first and decodes afterwards, so an escaped ampersand or equals sign
// stays inside its value. "a=1&&b" gives a with "1" and b with an empty text; a repeated field
// keeps its last value.
std::map<std::string, std::string> ParseForm(std::string_view body) {
    std::map<std::string, std::string> fields;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        // With a trailing ampersand, amp + 1 equals the size, for which substr still gives an
        // empty view, and the loop ends.
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        const size_t eq = pair.find('=');
        if (pair.empty()) continue;
        fields[FormDecode(pair.substr(0, eq))] = eq == std::string_view::npos ? std::string() : FormDecode(pair.substr(eq + 1));
    }
    return fields;
}

// A missing field and an empty one look the same to the caller, so login calls need just one test
// for both.
std::string Field(const std::map<std::string, std::string>& form, const std::string& key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

// Takes the pointer that GraphQLMethod::Find returns, so an absent argument and one that is not a
// number both end up as no value.
std::optional<int64_t> ToInt(const std::string* text) {
    if (!text) return std::nullopt;
    return engine::json::ParseInt64Text(*text);
}

json::array EmpireList(const StandinAccount& account) {
    json::array list;
    for (const auto& e : account.empires) list.push_back(json::object{{"idx", e.idx}, {"channel", e.channel}});
    return list;
}

// The status here is the HTTP one. The outcome of a login or GraphQL call travels inside the body,
// so a refused call normally still goes out as HTTP 200.
StandinReply JsonReply(const json::value& body, int status = 200) {
    StandinReply reply;
    reply.status = status;
    reply.body = engine::json::Serialize(body);
    return reply;
}

// Wraps the outcome as data.login.status, with data.login.data beside it. A null data leaves that
// member out altogether, which is what the refusals rely on.
StandinReply LoginReply(int status, json::value data = nullptr) {
    json::object login{{"status", status}};
    if (!data.is_null()) login["data"] = std::move(data);
    return JsonReply(json::object{{"data", json::object{{"login", std::move(login)}}}});
}

StandinReply PlainReply(int status, std::string text) {
    StandinReply reply;
    reply.status = status;
    reply.contentType = "text/plain";
    reply.body = std::move(text);
    return reply;
}

// Length as the client's input fields count it: UTF-16 units.
int Utf16Length(std::string_view text) {
    int n = 0;
    // A code point of four UTF-8 bytes lies outside the basic plane and takes two UTF-16 units;
    // shorter ones take one. A letter followed by one emoji code point therefore counts as 3.
    for (auto c : engine::ui::Utf8CodePoints(text)) n += c.size() == 4 ? 2 : 1;
    return n;
}

bool WithinLength(std::string_view text, int min, int max) {
    // Text of more than four bytes per allowed unit cannot fit, because a UTF-16 unit takes at
    // most three bytes in UTF-8. It is given max + 1 without being walked: for a max of 10, 41
    // bytes count as 11 and are refused, so a huge field costs nothing to reject.
    const int n = text.size() > static_cast<size_t>(max) * 4 ? max + 1 : Utf16Length(text);
    return n >= min && n <= max;
}

// A form field outside its lengths: logged with the field's name (never its text) and refused.
bool FieldRefused(const std::string& call, const char* field, std::string_view text, int min, int max) {
    if (WithinLength(text, min, max)) return false;
    s_log.Warn("/v1/{} refused: {} of {} bytes is not {} to {} characters long", call, field, text.size(), min, max);
    return true;
}

// A failed save of a GraphQL document is an HTTP error, unlike a refusal, which is a status in the
// body. Login calls report theirs as kLoginStoreFailed instead.
StandinReply StoreFailedReply() { return PlainReply(500, "the stand-in server could not save the change\n"); }

// Adds to a reply that is already built, so it must come after JsonReply or LoginReply has made
// it. The cookie applies to every path and is hidden from page scripts.
void WithSession(StandinReply& reply, const StandinAccount& account) {
    reply.headers.Add("Set-Cookie", "session=" + account.session + "; Path=/; HttpOnly");
}

const char* ContentTypeOf(const std::filesystem::path& file) {
    const auto ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".html" || ext == ".htm") return "text/html; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

} // namespace

// m_store is built from m_config because the parameter has already been moved from. Members are
// initialised in the order the class declares them, so m_config has to stay declared before
// m_store.
StandinService::StandinService(StandinConfig config)
    : m_config(std::move(config)), m_store(m_config.dataFolder, m_config.passwordCost) {
    m_info = ReadJsonFile(m_config.worldFolder / "info.json");
    m_player = ReadJsonFile(m_config.worldFolder / "player.json");
    // Each screen's sample replies live in their own file under replies/, so one can be edited or
    // added without touching the others; a later file's member replaces an earlier one's.
    std::error_code ec;
    std::vector<std::filesystem::path> extra;
    // With the error code given, a missing replies folder yields an empty range instead of an
    // exception, and the samples of player.json stand alone.
    for (const auto& entry : std::filesystem::directory_iterator(m_config.worldFolder / "replies", ec))
        if (entry.path().extension() == ".json") extra.push_back(entry.path());
    // Directory order is unspecified, so sorting is what makes the winner predictable: if a.json
    // and b.json both hold the same member, the one from b.json is used.
    std::sort(extra.begin(), extra.end());
    for (const auto& file : extra) {
        const json::value replies = ReadJsonFile(file);
        // Whole top-level members are replaced, not merged: a reply file that names a method has
        // to carry its complete sample.
        for (const auto& [name, value] : replies.as_object()) m_player.as_object()[name] = value;
    }
}

// Makes these handlers drop what they hold in memory for one empire. It is called after a save
// failed; a handler that keeps unsaved changes between calls and is not listed here would go on
// answering with changes the database does not have.
void StandinService::ForgetEmpire(int64_t empireIdx) {
    m_islandExplore.Forget(empireIdx);
    m_fleet.Forget(empireIdx);
    m_mail.Forget(empireIdx);
    m_mission.Forget(empireIdx);
    m_campaign.Forget(empireIdx);
    m_tutorial.Forget(empireIdx);
    m_warRace.Forget(empireIdx);
    m_friends.Forget(empireIdx);
}

// Returns a copy made under the lock, oldest line first, so the caller can walk it while other
// requests add lines.
std::vector<std::string> StandinService::RequestLog() const {
    std::lock_guard lock(m_logMutex);
    return {m_requestLog.begin(), m_requestLog.end()};
}

// Gives the arguments of the latest kept call as "key=value" texts. An empty list means either
// that no call was kept or that the call had no arguments.
std::vector<std::string> StandinService::LastArguments(const std::string& method) const {
    std::lock_guard lock(m_logMutex);
    const auto it = m_lastArguments.find(method);
    return it == m_lastArguments.end() ? std::vector<std::string>{} : it->second;
}

// Builds the list before taking the lock, to hold it briefly, and replaces what an earlier call of
// the same name left.
void StandinService::KeepArguments(const GraphQLMethod& method) {
    std::vector<std::string> args;
    for (const auto& [key, value] : method.args) args.push_back(key + "=" + value);
    std::lock_guard lock(m_logMutex);
    m_lastArguments[method.name] = std::move(args);
}

// Has no trailing slash, so a path that begins with one can be appended directly, as HandleInfo
// does with the terms.
std::string StandinService::BaseUrl() const { return fmt::format("http://{}:{}", m_config.host, m_config.port); }

// The blocking form of Begin: slow work runs on the calling thread. The order is fixed, because
// finish reads what work has stored.
StandinReply StandinService::Handle(const StandinRequest& request) {
    auto answer = Begin(request);
    if (auto* deferred = std::get_if<StandinDeferredReply>(&answer)) {
        deferred->work();
        return deferred->finish();
    }
    return std::move(std::get<StandinReply>(answer));
}

// The query string is cut off before matching and is not logged. A known path asked with the wrong
// HTTP method falls through to the 404 like an unknown one. Login is the one branch that can hand
// back a deferred reply.
StandinAnswer StandinService::Begin(const StandinRequest& request) {
    std::string_view target(request.target);
    const std::string path(target.substr(0, target.find('?')));
    StandinReply reply;
    if (path == "/info" && (request.method == "POST" || request.method == "GET")) reply = HandleInfo();
    else if (path.starts_with("/v1/") && request.method == "POST") {
        // Drops the four characters of "/v1/", so "/v1/login" reaches HandleLogin as "login".
        auto answer = HandleLogin(path.substr(4), request.body);
        auto* deferred = std::get_if<StandinDeferredReply>(&answer);
        if (!deferred) return Logged(request.method, path, std::move(std::get<StandinReply>(answer)));
        // Wraps finish so that the request is logged with its final status, which is not known
        // until then. Method and path are copied into the closure because the request may be gone
        // when it runs; the service itself must outlive it.
        deferred->finish = [this, method = request.method, path, finish = std::move(deferred->finish)] { return Logged(method, path, finish()); };
        return answer;
    } else if (path == "/graphql" && request.method == "POST") reply = HandleGraphQL(request);
    else if (path.starts_with("/terms/") && (request.method == "GET" || request.method == "HEAD"))
        reply = HandleFile(request.method, m_config.worldFolder / "terms", std::string_view(path).substr(7));
    else if (path.starts_with("/content/") && !m_config.contentFolder.empty() && (request.method == "GET" || request.method == "HEAD"))
        reply = HandleFile(request.method, m_config.contentFolder, std::string_view(path).substr(9));
    else reply = PlainReply(404, "no such address on the stand-in server\n");
    return Logged(request.method, path, std::move(reply));
}

// The one place a finished HTTP request is recorded, both in the program's log and in the list
// that RequestLog returns. It passes the reply through so that callers can return its result.
StandinReply StandinService::Logged(const std::string& method, const std::string& path, StandinReply reply) {
    s_log.Info("{} {} -> {}", method, path, reply.status);
    AddLogLine(method + " " + path);
    return reply;
}

void StandinService::AddLogLine(std::string line) {
    std::lock_guard lock(m_logMutex);
    // A limit of 0 means nothing is kept. It has to be tested first: the loop below would
    // otherwise hold true forever and pop from an empty list. With a limit of 3 and three lines
    // stored, one is dropped before the new one goes in.
    if (m_config.requestLogLimit == 0) return;
    while (m_requestLog.size() >= m_config.requestLogLimit) m_requestLog.pop_front();
    m_requestLog.push_back(std::move(line));
}

StandinReply StandinService::HandleInfo() {
    // Works on a copy, so the addresses filled in below do not alter the loaded world file.
    json::value info = m_info;
    // Servers without an address of their own in the world file are this server.
    auto fill = [this](json::value& server) {
        // Host and port are filled in separately: an entry with an empty url and port 0 gets both
        // from the settings, while one that names just its url keeps it and gets this server's
        // port. An entry that is not an object is left alone.
        auto* o = server.if_object();
        if (!o) return;
        auto* url = o->if_contains("url");
        if (!url || !url->is_string() || url->as_string().empty()) (*o)["url"] = m_config.host;
        // Looked up after the url was written, because adding a member can move the others and
        // leave an earlier pointer dangling.
        auto* port = o->if_contains("port");
        if (!port || engine::json::AsInt64(*port).value_or(0) == 0) (*o)["port"] = m_config.port;
    };
    if (auto* regions = info.is_object() ? info.as_object().if_contains("region") : nullptr; regions && regions->is_array()) {
        for (auto& region : regions->as_array()) {
            auto* server = region.is_object() ? region.as_object().if_contains("server") : nullptr;
            if (!server || !server->is_object()) continue;
            auto& s = server->as_object();
            // Login and game are single entries of a region, whereas chat is a list of them. Parts
            // that are absent or of another type are skipped, so an incomplete world file still
            // gets an answer.
            if (auto* login = s.if_contains("login")) fill(*login);
            if (auto* game = s.if_contains("game")) fill(*game);
            if (auto* chat = s.if_contains("chat"); chat && chat->is_array())
                for (auto& c : chat->as_array()) fill(c);
        }
    }
    if (auto* terms = info.is_object() ? info.as_object().if_contains("terms") : nullptr; terms && terms->is_array()) {
        for (auto& term : terms->as_array()) {
            auto* url = term.is_object() ? term.as_object().if_contains("url") : nullptr;
            // A link that begins with a slash, such as "/terms/a.html", gets this server's scheme,
            // host and port in front. Full links stay as written.
            if (url && url->is_string() && url->as_string().starts_with("/")) *url = BaseUrl() + std::string(url->as_string());
        }
    }
    return JsonReply(info);
}

// Arms a single refusal for the next call of this method, whoever makes it. Arming again before it
// is used replaces the status instead of queueing a second refusal.
void StandinService::RefuseNext(const std::string& method, int status) {
    std::lock_guard lock(m_mutex);
    m_methodRefusals[method] = status;
}

// Finds and removes the refusal under one lock, so two requests at once cannot both use it. The
// status is written only when the result is true.
bool StandinService::TakeRefusal(const std::string& method, int& status) {
    std::lock_guard lock(m_mutex);
    auto it = m_methodRefusals.find(method);
    if (it == m_methodRefusals.end()) return false;
    status = it->second;
    m_methodRefusals.erase(it);
    return true;
}

void StandinService::RefuseNextLogin(const std::string& call, int status) {
    std::lock_guard lock(m_mutex);
    m_loginRefusals[call] = status;
}

StandinAnswer StandinService::HandleLogin(const std::string& call, const std::string& body) {
    {
        std::lock_guard lock(m_mutex);
        // Scripted refusals come before everything else, even the check that the call exists, and
        // each is used up by one request. The block ends the lock before the store is touched.
        if (auto it = m_loginRefusals.find(call); it != m_loginRefusals.end()) {
            const int status = it->second;
            m_loginRefusals.erase(it);
            return LoginReply(status);
        }
    }
    const auto form = ParseForm(body);
    const auto byToken = m_store.FindByAccessToken(Field(form, "access_token"));
    // Captures nothing, so it can be copied into the deferred replies below, which run after this
    // function has returned.
    auto signedIn = [](const StandinAccount& a) {
        return json::object{{"userIdx", a.userIdx}, {"accessToken", a.accessToken}, {"refreshToken", a.refreshToken},
                            {"empire_list", EmpireList(a)}};
    };
    auto withSession = [](StandinReply reply, const StandinAccount& a) {
        WithSession(reply, a);
        return reply;
    };
    // A change the store could not save is answered as the login server's database failure.
    if (call == "register") {
        const auto a = m_store.Register();
        if (!a) return LoginReply(kLoginStoreFailed);
        return withSession(LoginReply(kSuccess, json::object{{"uuid", a->uuid}, {"accessToken", a->accessToken}, {"refreshToken", a->refreshToken}}), *a);
    }
    if (call == "quicklogin") {
        auto a = m_store.FindByUuid(Field(form, "uuid"));
        if (!a) return LoginReply(kLoginUserNotFound);
        // The lookup result is replaced by the account that comes back from issuing tokens, so the
        // reply and its cookie are built from the account after the change.
        a = m_store.IssueTokens(a->userIdx);
        if (!a) return LoginReply(kLoginStoreFailed);
        return withSession(LoginReply(kSuccess, signedIn(*a)), *a);
    }
    if (call == "refresh") {
        auto a = m_store.FindByRefreshToken(Field(form, "refresh_token"));
        if (!a) return LoginReply(kLoginFailed);
        // As with quicklogin, the reply is built from the account the store hands back after the
        // change. Here just the refresh token is sent.
        a = m_store.RenewRefreshToken(a->userIdx);
        if (!a) return LoginReply(kLoginStoreFailed);
        return withSession(LoginReply(kSuccess, json::object{{"refreshToken", a->refreshToken}}), *a);
    }
    if (call == "snslist") {
        json::object linked{{"email", false}, {"google_play", false}, {"apple_gamecenter", false},
                            {"google", false}, {"facebook", false}, {"twitter", false}};
        if (byToken) {
            if (!byToken->email.empty()) linked["email"] = true;
            static const char* const names[] = {"google_play", "apple_gamecenter", "google", "facebook", "twitter"};
            // Linked kinds can go up to 99, but just 0 to 4 have a name here; the test keeps the
            // index inside the array. A kind of 2 sets "google", while a kind of 7 is left out.
            for (const auto& [kind, id] : byToken->sns)
                if (kind >= 0 && kind < 5) linked[names[kind]] = true;
        }
        // Without a signed-in account the list is still sent, all false, next to the failure
        // status.
        return LoginReply(byToken ? kSuccess : kLoginFailed, std::move(linked));
    }
    if (call == "guestjoin") {
        if (!byToken) return LoginReply(kLoginFailed);
        // Signs in with the tokens the account already has; no new ones are issued.
        return withSession(LoginReply(kSuccess, signedIn(*byToken)), *byToken);
    }
    if (call == "join" || call == "emailregister") {
        // Joining puts an address on the signed-in account: without one there is nothing to join.
        if (call == "join" && !byToken) return LoginReply(kLoginAccessTokenError);
        const std::string email = Field(form, "email");
        const std::string passwd = Field(form, "passwd");
        if (FieldRefused(call, "email", email, StandinFieldLimits::kEmailMin, StandinFieldLimits::kEmailMax) ||
            FieldRefused(call, "passwd", passwd, StandinFieldLimits::kPasswordMin, StandinFieldLimits::kPasswordMax) ||
            email.find('@') == std::string::npos)
            return LoginReply(kLoginFailed);
        // The password is hashed away from the request thread; the address and hash are then saved in
        // one change, and only that is answered.
        auto hash = std::make_shared<StandinPasswordHash>();
        // The hash is shared between the two closures: work fills it and finish reads it. The
        // password is captured by value because the request's form is gone by then.
        auto work = [this, hash, passwd] { *hash = m_store.HashPassword(passwd); };
        // Empty means that emailregister was called without a signed-in account. For join it
        // always holds a value, as join without an account was refused above, so its closure can
        // dereference it.
        const std::optional<int64_t> user = byToken ? std::optional(byToken->userIdx) : std::nullopt;
        if (call == "join")
            return StandinDeferredReply{std::move(work), [this, hash, user, email] {
                                            const StoreResult saved = m_store.SetEmail(*user, email, *hash);
                                            return LoginReply(saved == StoreResult::Saved     ? kSuccess
                                                              : saved == StoreResult::Refused ? kLoginUserExists
                                                                                              : kLoginStoreFailed);
                                        }};
        return StandinDeferredReply{std::move(work), [this, hash, user, email, signedIn, withSession] {
                                        // Filled in by RegisterEmail and read only after the
                                        // result is known to be Saved.
                                        StandinAccount a;
                                        const StoreResult saved = m_store.RegisterEmail(user, email, *hash, a);
                                        if (saved != StoreResult::Saved)
                                            return LoginReply(saved == StoreResult::Refused ? kLoginUserExists : kLoginStoreFailed);
                                        return withSession(LoginReply(kSuccess, signedIn(a)), a);
                                    }};
    }
    if (call == "login") {
        const std::string passwd = Field(form, "passwd");
        auto a = m_store.FindByEmail(Field(form, "email"));
        if (!a) return LoginReply(kLoginUserNotFound);
        // No password this long in bytes can have passed the length limit at registration, so it
        // is answered as wrong at once and the costly hash is not run on it.
        if (passwd.size() > static_cast<size_t>(StandinFieldLimits::kPasswordMax) * 4) return LoginReply(kLoginWrongPassword);
        // Carries the verdict from work to finish. It starts as Wrong, so nothing but a completed
        // check can sign anyone in.
        struct Checked {
            StandinStore::PasswordCheck check = StandinStore::PasswordCheck::Wrong;
            std::optional<StandinPasswordHash> rehash;
        };
        auto checked = std::make_shared<Checked>();
        // One check used by both closures: normally it runs in work, and again in finish if the
        // password has changed. It holds its own copy of the password.
        auto check = [this, passwd](const StandinAccount& account, Checked& out) {
            out.check = m_store.CheckPassword(account, passwd);
            // An older hash is replaced in the same change that signs in (kept when hashing failed).
            if (out.check == StandinStore::PasswordCheck::RightNeedsRehash)
                if (auto hash = m_store.HashPassword(passwd); !hash.text.empty()) out.rehash = std::move(hash);
        };
        return StandinDeferredReply{[checked, check, account = *a] { check(account, *checked); },
                                    [this, checked, check, before = *a, signedIn, withSession] {
                                        // The password changed while it was checked: it is checked again
                                        // against the one it has now.
                                        auto now = m_store.FindByUuid(before.uuid);
                                        // The account is read again by its uuid, since it can have
                                        // changed, or be gone, by the time the check is done.
                                        if (!now) return LoginReply(kLoginUserNotFound);
                                        // Both hash and salt are compared with the copy that was
                                        // checked. On a difference the first verdict and its
                                        // rehash are cleared together, so neither carries over to
                                        // the new password.
                                        if (now->passwordHash != before.passwordHash || now->passwordSalt != before.passwordSalt) {
                                            *checked = {};
                                            check(*now, *checked);
                                        }
                                        if (checked->check == StandinStore::PasswordCheck::Wrong) return LoginReply(kLoginWrongPassword);
                                        // The rehash is empty unless the check asked for one, in
                                        // which case it is saved along with the new tokens. The
                                        // user index comes from the fresh read, not from the
                                        // earlier copy.
                                        auto a = m_store.IssueTokens(now->userIdx, checked->rehash);
                                        if (!a) return LoginReply(kLoginStoreFailed);
                                        return withSession(LoginReply(kSuccess, signedIn(*a)), *a);
                                    }};
    }
    if (call == "snsregister" || call == "snslogin" || call == "snsunregister") {
        const auto kind = engine::json::ParseInt64Text(Field(form, "type"));
        // The range is tested on the 64-bit value, before the cast below, so narrowing cannot turn
        // a large number into a valid kind: 99 passes, while 100 and -1 are refused.
        if (!kind || *kind < 0 || *kind > 99) return LoginReply(kLoginFailed);
        const int32_t k = static_cast<int32_t>(*kind);
        if (call == "snsunregister") {
            if (!byToken) return LoginReply(kLoginFailed);
            // Needs neither an id nor a credential, just the signed-in account. Any result other
            // than Saved is reported as a store failure, since there is no separate refusal here.
            return LoginReply(m_store.UnlinkSns(byToken->userIdx, k) == StoreResult::Saved ? kSuccess : kLoginStoreFailed);
        }
        const std::string id = Field(form, "id");
        if (FieldRefused(call, "id", id, 1, StandinFieldLimits::kSnsIdMax)) return LoginReply(kLoginFailed);
        // A provider id alone proves nothing: without the provider's credential anyone could sign in as,
        // or link, another player's id.
        if (Field(form, m_config.snsTokenField).empty()) {
            s_log.Warn("/v1/{} without the provider's credential refused", call);
            return LoginReply(kLoginFailed);
        }
        if (call == "snsregister") {
            if (!byToken) return LoginReply(kLoginFailed);
            const StoreResult saved = m_store.LinkSns(byToken->userIdx, k, id);
            return LoginReply(saved == StoreResult::Saved ? kSuccess : saved == StoreResult::Refused ? kLoginSnsExists : kLoginStoreFailed);
        }
        // An id that is linked to no account is answered as user not found; signing in this way
        // does not create an account.
        auto a = m_store.FindBySns(k, id);
        if (!a) return LoginReply(kLoginUserNotFound);
        a = m_store.IssueTokens(a->userIdx);
        if (!a) return LoginReply(kLoginStoreFailed);
        return withSession(LoginReply(kSuccess, signedIn(*a)), *a);
    }
    // Reached by names that match no call above. The answer is an HTTP 404 in plain text, not a
    // login status.
    s_log.Warn("unknown login call /v1/{} refused", call);
    return PlainReply(404, "unknown login call\n");
}

// Answers the document's methods one after another, each with its own status and its own
// transaction, and gathers them in one reply. A refused method does not stop those after it, but a
// failed save ends the document with an HTTP 500.
StandinReply StandinService::HandleGraphQL(const StandinRequest& request) {
    std::string error;
    auto doc = ParseGraphQL(request.body, error);
    if (!doc) {
        s_log.Warn("GraphQL document refused: {}", error);
        return PlainReply(400, "GraphQL document not understood: " + error + "\n");
    }
    // One method with a field selection sends the whole document to AnswerSelection, before any
    // account is looked up.
    for (const auto& method : doc->methods)
        if (!method.fields.empty()) return AnswerSelection(*doc);
    const auto account = m_store.FindByAccessToken(request.headers.Get("access-token"));
    json::object data;
    // Names the stand-in does not know, and every call of a caller without a session, are refused one by
    // one but logged once for the document: a document of many made-up names must not flood the log.
    size_t unknown = 0, sessionless = 0;
    std::string firstUnknown, firstSessionless;
    for (const auto& method : doc->methods) {
        // Both are set anew for each method, so a refusal of one does not leak into the next.
        int status = kSuccess;
        bool storeFailed = false;
        // Every document the method changes (with the tutorial it completes) is written at its end in one
        // transaction: a claim keeps its items and its mailbox together, or neither.
        StandinStore::CallWrites writes(m_store);
        // TakeRefusal writes the status itself, and the handlers are then not run at all: after
        // RefuseNext with status 7 the entry is just that status, without data. It is asked before
        // the session is checked, so callers without one can meet it too.
        json::value payload = TakeRefusal(method.name, status) ? json::value(nullptr) : AnswerMethod(account, doc->type, method, status, storeFailed);
        if (status == kSuccess && !storeFailed && account)
            if (auto e = SelectedEmpire(*account)) m_tutorial.AfterCall(*e, method, payload, storeFailed);
        // Skipped when a handler has already reported a failure. A commit that does not succeed
        // joins the same path, so everything below needs to test just one flag.
        if (!storeFailed && writes.Commit() != StoreResult::Saved) storeFailed = true;
        if (storeFailed) {
            // The handlers took the changes the database refused: they read their state from it again.
            for (int64_t empireIdx : writes.Empires()) ForgetEmpire(empireIdx);
            // The changes before this one are saved; the client hears of none of them and asks again.
            s_log.Error("  {} {} -> not saved", doc->type, method.name);
            AddLogLine(fmt::format("  {} {} not saved", doc->type, method.name));
            return StoreFailedReply();
        }
        json::object entry{{"status", status}};
        if (!payload.is_null()) entry["data"] = std::move(payload);
        // Entries are keyed by method name, so a method that appears twice in a document runs
        // twice but leaves a single entry, the later one.
        data[method.name] = std::move(entry);
        AddLogLine(fmt::format("  {} {} {}", doc->type, method.name, status));
        // AnswerMethod tests for a session first, so a made-up name from a caller without one is
        // normally counted below as sessionless, not here.
        if (status == kUnknownMethodStatus) {
            if (unknown++ == 0) firstUnknown = method.name;
            continue;
        }
        if (!account && status == kInvalidAccessToken) {
            if (sessionless++ == 0) firstSessionless = method.name;
            continue;
        }
        s_log.Info("  {} {} -> {}", doc->type, method.name, status);
        // Only the calls of a signed-in caller that the stand-in knows are kept: the names any caller
        // makes up would otherwise each hold their arguments for the life of the server.
        if (account) KeepArguments(method);
    }
    if (unknown > 0)
        s_log.Warn("{} {} method(s) not known to the stand-in server, the first {}; refused with status {}", unknown, doc->type,
                   firstUnknown, kUnknownMethodStatus);
    if (sessionless > 0)
        s_log.Info("  {} {} method(s) without a session, the first {} -> {}", doc->type, sessionless, firstSessionless, kInvalidAccessToken);
    // The cookie is sent again with each reply to a signed-in caller, even when individual methods
    // were refused.
    StandinReply reply = JsonReply(json::object{{"data", std::move(data)}});
    if (account) WithSession(reply, *account);
    return reply;
}

// The developer probe's plain GraphQL: `Empire` with a field selection, answered from the sample empire
// without a session and in the usual GraphQL shape, holding only the selected fields.
StandinReply StandinService::AnswerSelection(const GraphQLDocument& doc) {
    // With no sample empire the pointer stays null, and the first method in the loop is then
    // refused.
    const json::value* sample = engine::json::Find(m_player, "EmpireInfo.empire");
    const json::object* empire = sample ? sample->if_object() : nullptr;
    json::object data;
    for (const auto& method : doc.methods) {
        // All or nothing: one method that is not an Empire selection refuses the whole document,
        // even if those before it were answered.
        if (method.name != "Empire" || method.fields.empty() || !empire) {
            s_log.Warn("GraphQL selection refused: {}", method.name);
            return PlainReply(400, "GraphQL document not understood: no selection of " + method.name + "\n");
        }
        json::object picked;
        for (const auto& field : method.fields) {
            const json::value* value = empire->if_contains(field);
            // A field the sample lacks is answered with null, so the caller gets each name it
            // asked for.
            picked[field] = value ? *value : json::value(nullptr);
        }
        data[method.name] = std::move(picked);
        AddLogLine(fmt::format("  {} {} selection", doc.type, method.name));
    }
    return JsonReply(json::object{{"data", std::move(data)}});
}

// Without a choice the account's first empire counts; with one, just the empire on that channel.
// For empires on channels 3 and 5, no choice gives 3, choosing 5 gives 5, and a choice that
// matches neither gives none. It takes m_mutex itself, and the callers here do not hold it.
std::optional<StandinEmpire> StandinService::SelectedEmpire(const StandinAccount& account) {
    std::lock_guard lock(m_mutex);
    auto it = m_selectedChannel.find(account.userIdx);
    for (const auto& e : account.empires)
        if (it == m_selectedChannel.end() || e.channel == it->second) return e;
    return std::nullopt;
}

// No value can mean an empty token, an unknown one, or an account without an empire on its
// selected channel; the caller cannot tell these apart.
std::optional<StandinEmpire> StandinService::EmpireByAccessToken(std::string_view accessToken) {
    if (accessToken.empty()) return std::nullopt;
    const auto account = m_store.FindByAccessToken(accessToken);
    return account ? SelectedEmpire(*account) : std::nullopt;
}

// Asks the handlers one by one; an empty answer means "not mine" and the next is tried, so the
// order decides who answers a method that two of them know. The status stays at success unless
// someone changes it, and storeFailed makes the caller drop the whole document.
json::value StandinService::AnswerMethod(const std::optional<StandinAccount>& account, const std::string& type,
                                         const GraphQLMethod& method, int& status, bool& storeFailed) {
    if (!account) {
        status = kInvalidAccessToken;
        return nullptr;
    }
    auto selectedEmpire = [&]() { return SelectedEmpire(*account); };
    if (method.name == "Empire_Create") {
        const std::string* name = method.Find("UserName");
        const auto side = ToInt(method.Find("SideID"));
        const auto channel = ToInt(method.Find("ServerNumber"));
        // The pointer and the optionals are tested before they are read. Side must be 1 or 2 and
        // the channel 1 to 1000, which also makes the narrowing casts below lossless.
        if (!name || !WithinLength(*name, StandinFieldLimits::kNameMin, StandinFieldLimits::kNameMax) || !side || (*side != 1 && *side != 2) ||
            !channel || *channel < 1 || *channel > 1000) {
            if (name && !WithinLength(*name, StandinFieldLimits::kNameMin, StandinFieldLimits::kNameMax))
                s_log.Warn("Empire_Create refused: a name of {} bytes is not {} to {} characters long", name->size(),
                           StandinFieldLimits::kNameMin, StandinFieldLimits::kNameMax);
            status = kNameRefused;
            return nullptr;
        }
        int64_t idx = 0;
        const StoreResult saved = m_store.CreateEmpire(account->userIdx, *name, static_cast<int32_t>(*side), static_cast<int32_t>(*channel), idx);
        if (saved != StoreResult::Saved) {
            // A refused name and a failed save share the status, but just the latter sets the
            // flag, and the caller then answers with an HTTP 500 instead of that status.
            storeFailed = saved == StoreResult::Failed;
            status = kNameRefused;
            return nullptr;
        }
        // The new empire's channel becomes the selected one, so the calls that follow are answered
        // for it without a separate Empire_SelectChannel.
        std::lock_guard lock(m_mutex);
        m_selectedChannel[account->userIdx] = static_cast<int32_t>(*channel);
        return json::object{{"uid", idx}};
    }
    if (method.name == "Empire_SelectChannel") {
        const auto channel = ToInt(method.Find("ChannelNum"));
        for (const auto& e : account->empires) {
            if (channel && e.channel == *channel) {
                std::lock_guard lock(m_mutex);
                m_selectedChannel[account->userIdx] = e.channel;
                return json::object{{"add_hour", engine::json::GetInt(m_player, "add_hour")}};
            }
        }
        // Reached when the channel argument is missing or not a number as well as when the account
        // has no empire there; the earlier choice stays in force.
        status = kNoEmpire;
        return nullptr;
    }
    // The developer calls change nothing here; each answers with the sample empire.
    if (method.name == "Empire_AddResources" || method.name == "GiftSendBySystem" || method.name == "Gremlin_AddTempGremlin" ||
        method.name == "InventoryItemAdd") {
        const json::value* sample = engine::json::Find(m_player, "EmpireInfo.empire");
        // A copy, so that putting in the caller's empire name does not change the sample others
        // are answered from.
        json::value empire = sample ? *sample : json::value(json::object{});
        if (auto e = selectedEmpire(); e && empire.is_object()) empire.as_object()["name"] = e->name;
        return json::object{{"empire", std::move(empire)}};
    }
    if (auto e = selectedEmpire(); auto tutorial = e ? m_tutorial.Answer(*e, m_player, method, status, storeFailed) : std::nullopt)
        return *tutorial;
    if (auto e = selectedEmpire(); auto island = e ? m_islandExplore.Answer(e->idx, m_player, method, status, storeFailed) : std::nullopt) return *island;
    if (auto e = selectedEmpire(); auto hero = e ? m_hero.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *hero;
    if (auto e = selectedEmpire(); auto maker = e ? m_gremlinMaker.Answer(*e, m_player, method, status, storeFailed) : std::nullopt)
        return *maker;
    if (auto e = selectedEmpire(); auto gremlin = e ? m_gremlin.Answer(*e, m_player, method, status, storeFailed) : std::nullopt)
        return *gremlin;
    if (auto e = selectedEmpire(); auto items = e ? m_gremlinItems.Answer(*e, m_player, method, status, storeFailed) : std::nullopt)
        return *items;
    // Has to stand before the mail handler is asked below: that one answers this method too, and
    // its part of the list would otherwise be returned alone.
    if (method.name == "RaidInfoList")
        if (auto e = selectedEmpire()) {
            // One list: the raids of the war modes, then those joined from a mail's invitation.
            auto raids = m_campaign.Answer(*e, m_player, method, status, storeFailed);
            if (!raids || status != kSuccess || !raids->is_object()) return raids ? *raids : json::value(nullptr);
            // The mail part has its own status, so a refusal there leaves the war-mode raids as a
            // valid answer. The storeFailed flag is shared, so a failed save on either side still
            // fails the call.
            int joinedStatus = kSuccess;
            auto joined = m_mail.Answer(*e, m_player, method, joinedStatus, storeFailed);
            // The index operator adds a null member if the answer has no such list; the is_array
            // test below then keeps anything from being appended to it.
            auto& list = raids->as_object()["raid_join"];
            if (joinedStatus == kSuccess && joined && joined->is_object() && list.is_array())
                if (const auto* more = joined->as_object().if_contains("raid_join"); more && more->is_array())
                    for (const auto& raid : more->as_array()) list.as_array().push_back(raid);
            return *raids;
        }
    if (auto e = selectedEmpire(); auto mail = e ? m_mail.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *mail;
    if (auto e = selectedEmpire(); auto fleet = e ? m_fleet.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *fleet;
    if (auto e = selectedEmpire(); auto science = e ? m_science.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *science;
    if (auto e = selectedEmpire(); auto war = e ? m_war.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *war;
    if (auto e = selectedEmpire(); auto race = e ? m_warRace.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *race;
    if (auto e = selectedEmpire(); auto battle = e ? m_battle.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) {
        // The campaign gets to follow up on the battle before the answer is returned, so a save
        // that fails there still reaches the caller through storeFailed.
        m_campaign.AfterBattle(*e, m_player, method, *battle, storeFailed);
        return *battle;
    }
    if (auto e = selectedEmpire(); auto campaign = e ? m_campaign.Answer(*e, m_player, method, status, storeFailed) : std::nullopt)
        return *campaign;
    if (auto e = selectedEmpire(); auto friends = e ? m_friends.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *friends;
    if (auto e = selectedEmpire(); auto mission = e ? m_mission.Answer(*e, m_player, method, status, storeFailed) : std::nullopt)
        return *mission;
    if (auto e = selectedEmpire(); auto ban = e ? m_ban.Answer(*e, m_player, method, status) : std::nullopt) return *ban;
    if (auto e = selectedEmpire(); auto medal = e ? m_medal.Answer(*e, m_player, method, status, storeFailed) : std::nullopt) return *medal;
    // From here on a method needs a sample under its own name. Even the methods handled in code
    // below are refused as unknown if the reply files do not hold one. A caller without an empire
    // passes all the handlers above and ends up here.
    const json::value* sample = m_player.is_object() ? m_player.as_object().if_contains(method.name) : nullptr;
    if (!sample) {
        status = kUnknownMethodStatus;
        return nullptr;
    }
    // A sample that is only a status other than success refuses the call with it (tests script refusals so).
    if (const auto* o = sample->if_object(); o && o->size() == 1 && o->contains("status") && o->at("status").is_int64() &&
                                              o->at("status").as_int64() != kSuccess) {
        // For example, a sample of just a status 5 refuses with 5 and sends no data. With a second
        // member beside it, the sample is ordinary data and goes out as it is.
        status = static_cast<int>(o->at("status").as_int64());
        return nullptr;
    }
    if (auto island = m_islandManage.Answer(selectedEmpire(), method, m_player, *sample, status, storeFailed)) {
        // Lets the hero handler react to an island call, but not after a failed save. A call the
        // island handler refused is passed on too, along with its status.
        if (auto e = selectedEmpire(); e && !storeFailed) m_hero.AfterIslandCall(*e, m_player, method, status, storeFailed);
        return *island;
    }
    if (method.name == "EmpireInfo") {
        const auto empire = selectedEmpire();
        if (!empire) {
            status = kNoEmpire;
            return nullptr;
        }
        json::value out = *sample;
        // The caller's own identity is written over the sample empire first, and the fleet handler
        // patches the record last, so its values win where both set the same member.
        if (auto* record = out.is_object() ? out.as_object().if_contains("empire") : nullptr; record && record->is_object()) {
            auto& r = record->as_object();
            r["uid"] = empire->idx;
            r["name"] = empire->name;
            r["side"] = empire->side;
            r["server_number"] = empire->channel;
            m_fleet.PatchEmpire(empire->idx, m_player, r);
        }
        return out;
    }
    if (method.name == "Empire_RawInfo") {
        json::value out = *sample;
        auto* record = out.is_object() ? out.as_object().if_contains("empire") : nullptr;
        // Just the fleet's values are put in; the identity stays that of the sample. Without an
        // empire the sample goes out unpatched, where EmpireInfo refuses.
        if (auto empire = selectedEmpire(); empire && record && record->is_object()) m_fleet.PatchEmpire(empire->idx, m_player, record->as_object());
        return out;
    }
    if (IsLobbyPictureList(method.name)) return WithAbsolutePictureUrls(*sample, BaseUrl());
    return *sample;
}

StandinReply StandinService::HandleFile(const std::string& method, const std::filesystem::path& folder, std::string_view relative) {
    // Every segment must be one plain name that stays inside the folder.
    auto segments = engine::AssetCatalog::SplitRelativePath(FormDecode(relative));
    if (!segments) return PlainReply(404, "no such file\n");
    std::filesystem::path path = folder;
    for (const auto& segment : *segments) {
        // The path grows by one checked segment at a time, and each refusal gives the same 404 as
        // a missing file, so the reply does not tell which it was.
        auto joined = engine::fs::SafeJoin(path, segment);
        if (!joined) return PlainReply(404, "no such file\n");
        path = *joined;
    }
    std::error_code ec;
    // Directories and other special entries are refused too. The overload with an error code turns
    // a failed lookup into a 404 instead of an exception.
    if (!std::filesystem::is_regular_file(path, ec)) return PlainReply(404, "no such file\n");
    StandinReply reply;
    reply.contentType = ContentTypeOf(path);
    if (method == "HEAD") {
        reply.headOnly = true;
        // The size comes from the file system, so answering HEAD does not read the file; headOnly
        // marks the reply as one without a body.
        reply.contentLength = std::filesystem::file_size(path, ec);
        return reply;
    }
    auto bytes = engine::fs::ReadAll(path);
    // The file existed a moment ago but could not be read, for instance because it was removed in
    // between or access is denied, so this is a server error and not a 404.
    if (!bytes) return PlainReply(500, "file unreadable\n");
    reply.body = std::move(*bytes);
    return reply;
}

} // namespace standin
