#include "devtools/InhouseChat.h"

#include "devtools/DevSettings.h"

#include "chat/FileChatManager.h"
#include "core/HelperDateTime.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Norvik::InHosue {

namespace {

const engine::Log s_log("devtools");

struct PhraseCipher {
    engine::crypto::Bytes key;
    engine::crypto::Bytes iv;
};

PhraseCipher CipherOf(std::string_view phrase) {
    PhraseCipher c;
    c.key = engine::crypto::Md5(phrase);
    c.iv.assign(c.key.begin(), c.key.begin() + 8);
    return c;
}

} // namespace

Player::PlayerChatInfo InhouseChat::MakeSample(std::string msg, std::string createDate) {
    Player::PlayerChatInfo info;
    info.flag = 9;
    info.kind = Player::PlayerChatKind::GLOBAL;
    info.status = Player::PlayerChatStatus::GLOBAL_WHISPER;
    info.channelName = "잘$살아보세";
    info.id = 123;
    info.create_date = std::move(createDate);
    info.senderName = "보낸 사람";
    info.targetName = "받은 사람";
    info.heroImageId = 701;
    info.level = 1;
    info.groupName = "그룹명";
    info.msg = std::move(msg);
    info.msg_translate = "have nice day";
    info.language_code = "ko";
    return info;
}

std::string InhouseChat::Encrypt(std::string_view plain, std::string_view phrase) {
    const auto c = CipherOf(phrase);
    const auto sealed = engine::crypto::TripleDesEncrypt(c.key, c.iv, plain);
    return sealed ? engine::crypto::Base64Encode(*sealed) : std::string();
}

std::string InhouseChat::Decrypt(std::string_view cipher, std::string_view phrase) {
    const auto bytes = engine::crypto::Base64Decode(cipher);
    if (!bytes) return {};
    const auto c = CipherOf(phrase);
    const auto plain = engine::crypto::TripleDesDecrypt(c.key, c.iv, *bytes);
    return plain ? engine::crypto::ToString(*plain) : std::string();
}

void InhouseChat::Start() {
    m_chatInfo = MakeSample("잘살아보세", "20200704");
    // The file keeps only records of the last 30 days with a readable date, so the records written to it
    // carry today's date: records of 2020 would never read back.
    const auto today = std::chrono::floor<std::chrono::days>(HelperDateTime::StdNow());
    const std::string date = fmt::format("{:%Y-%m-%d}", today);
    m_chatInfoList.clear();
    m_chatInfoList.push_back(std::make_shared<Player::PlayerChatInfo>(MakeSample("잘살아보세abcde12345자유롭다.", date)));
    for (int id = 1; id <= 9; ++id) {
        auto empty = std::make_shared<Player::PlayerChatInfo>();
        empty->id = id;
        empty->create_date = date;
        m_chatInfoList.push_back(std::move(empty));
    }
}

void InhouseChat::Write(std::string line) {
    s_log.Info("{}", line);
    m_lines.push_back(std::move(line));
}

void InhouseChat::OnClik_Open() {
    if (auto* file = m_fileChat.Get()) file->Open(kBaseName);
}

void InhouseChat::OnClik_Close() {
    if (auto* file = m_fileChat.Get()) file->Close(m_chatInfoList);
}

void InhouseChat::OnClik_Text() {
    const std::string text = m_inputField ? m_inputField->text() : std::string();
    const std::string cipher = Encrypt(text, DevSettings::s_textPhrase);
    const std::string plain = Decrypt(cipher, DevSettings::s_textPhrase);
    Write("Encrypt: " + text + "\nResult: " + cipher);
    Write("Decrypt: " + cipher + "\nResult: " + plain);
}

void InhouseChat::OnClik_Chat() {
    const std::string json = Player::PlayerChatInfo::ToJsonText(m_chatInfo);
    const std::string cipher = Encrypt(json, DevSettings::s_chatPhrase);
    const std::string plain = Decrypt(cipher, DevSettings::s_chatPhrase);
    Write("Encrypt: " + json + "\nResult: " + cipher);
    Write("Decrypt: " + cipher + "\nResult: " + plain);
    const auto back = Player::PlayerChatInfo::FromJsonText(plain);
    Write("decChatInfo: " + (back ? Player::PlayerChatInfo::ToJsonText(*back) : std::string()));
}

void InhouseChat::ReadBack() {
    auto* file = m_fileChat.Get();
    if (!file) return;
    for (const auto& info : file->Read())
        if (info) Write(fmt::format("decChatInfo: Do =>  [id:{}]", info->id));
}

void InhouseChat::OnClick_File() {
    Write("OnClick_File: Start");
    if (auto* file = m_fileChat.Get()) file->Append(m_chatInfoList);
    ReadBack();
    Write("OnClick_File: End");
}

void InhouseChat::OnClick_Read() {
    Write("OnClick_Read: Start");
    ReadBack();
    Write("OnClick_Read: End");
}

} // namespace Norvik::InHosue
