#pragma once
// The sign-in state: one device account record per region (saved, in protected storage), and the tokens,
// session cookie and typed credentials of the current sign-in (memory only). Lives for the whole run.
#include "core/Singleton.h"
#include "core/LoginKind.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {
class HttpHeaders;
}

namespace Norvik::Player {

class PlayerAccount : public SingletonPlayer<PlayerAccount> {
public:
    // One region's device account record; the JSON keys are the field names.
    struct Info {
        int32_t regionUID = 0;
        int32_t channelIdx = 0;
        std::string uuid;
        std::string lang;
        std::optional<std::string> token;   // the push token; written as null while there is none

        static Info Create(std::string lang, std::string uuid, int32_t regionUID, int32_t channelIdx);
    };
    // Which sign-in services are linked to the account.
    struct RegisterStatus {
        bool email = false;
        bool google_play = false;
        bool apple_gamecenter = false;
        bool google = false;
        bool facebook = false;
        bool twitter = false;
    };
    // The oldest saved form, read only.
    struct SavedData {
        std::string uuid;
        std::string lang_code;
    };
    struct SavedDataVersion {
        int32_t version = 1;
        std::vector<Info> data;
    };

    static constexpr std::string_view KeySavedData = "player_account";

    // The record of `info`'s region when there is one (it takes `info`'s uuid), else `info` appended.
    std::shared_ptr<Info> AddInfo(const Info& info);
    void SetInfoActiveByRegionUID(int32_t regionUID);
    const Info& GetInfoActive() const { return *m_infoActive; }
    const std::vector<std::shared_ptr<Info>>& GetInfoList() const { return m_infoList; }

    const std::string& UUID() const { return m_infoActive->uuid; }
    void SetUUID(std::string uuid) { m_infoActive->uuid = std::move(uuid); }
    std::string Token() const { return m_infoActive->token.value_or(std::string()); }
    void SetToken(std::string token) { m_infoActive->token = std::move(token); }
    int32_t RegionIndex() const { return m_infoActive->regionUID; }
    // The active record's channel index + 1; setting stores the value - 1.
    int32_t ChannelNum() const { return m_infoActive->channelIdx + 1; }
    void SetChannelNum(int32_t channelNum) { m_infoActive->channelIdx = channelNum - 1; }

    bool HaveUUID() const;
    bool HaveToken() const;
    bool HaveEmpire() const { return EmpireId > 0; }
    // The "language_code" sent by the login calls and the chat.
    static std::string StrSystemLang();

    // Keeps the session cookie of a successful reply: the cookie named exactly "session" in any
    // "Set-Cookie" field, its value up to ";". Replies without one leave the cookie as it was.
    void SetSookie(const engine::net::HttpHeaders& headers);

    void DeleteUUIDwithInfoActive() { m_infoActive->uuid.clear(); }
    // Log-out and the start of a device registration: uuid, cookie, tokens, a typed password and the
    // empire emptied.
    void Clear();
    void ClearEmpire();

    // Writes the record list to protected storage; false when it could not be stored.
    bool Save();
    // Boot, after the settings: reads the list (moving an old plain copy into protected storage once).
    void Load();

    std::string Cookie;
    std::string AccessToken;
    std::string RefreshToken;
    std::string Email;
    std::string Passwd;
    int64_t EmpireId = 0;
    std::string EmpireName;
    Norvik::LoginKind LoginKind = Norvik::LoginKind::Guest;
    RegisterStatus registerStatus;

private:
    friend class SingletonPlayer<PlayerAccount>;
    PlayerAccount();
    bool LoadText(const std::string& text);
    void UseFreshRecord();

    std::vector<std::shared_ptr<Info>> m_infoList;
    std::shared_ptr<Info> m_infoActive;
};

BOOST_DESCRIBE_STRUCT(PlayerAccount::Info, (), (regionUID, channelIdx, uuid, lang, token))
BOOST_DESCRIBE_STRUCT(PlayerAccount::RegisterStatus, (), (email, google_play, apple_gamecenter, google, facebook, twitter))
BOOST_DESCRIBE_STRUCT(PlayerAccount::SavedData, (), (uuid, lang_code))
BOOST_DESCRIBE_STRUCT(PlayerAccount::SavedDataVersion, (), (version, data))

// A view over the linked-services record for the account window and the login panel.
class PlayerAccountRegisterDto {
public:
    struct StatusText {
        std::string text;
        std::string color;   // opaque "#RRGGBB"
    };

    explicit PlayerAccountRegisterDto(PlayerAccount::RegisterStatus status) : m_status(status) {}

    bool IsGuest() const;
    StatusText GetRegisterStatus(bool connected) const;
    StatusText GetStatus(Norvik::LoginKind loginKind) const;

private:
    PlayerAccount::RegisterStatus m_status;
};

} // namespace Norvik::Player
