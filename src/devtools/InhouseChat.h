#pragma once
// The whisper-file test: opens the history file under the base name "dev" (apart from every empire's
// file), appends and reads back sample records, and runs cipher round trips on the text field's content
// and on a sample record, logging each step. A component of the chat test scene; ends with it.
#include "player/PlayerChatInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class InputField;
}

namespace Norvik::Chat {
class FileChatManager;
}

namespace Norvik::InHosue {

class InhouseChat : public engine::Behaviour {
public:
    using InfoPtr = std::shared_ptr<Player::PlayerChatInfo>;
    static constexpr const char* kBaseName = "dev";

    engine::Ref<engine::InputField> m_inputField;
    engine::Ref<Chat::FileChatManager> m_fileChat;

    void OnClik_Open();
    void OnClik_Close();
    void OnClik_Text();
    void OnClik_Chat();
    void OnClick_File();
    void OnClick_Read();

    const Player::PlayerChatInfo& ChatInfo() const { return m_chatInfo; }
    const std::vector<InfoPtr>& ChatInfoList() const { return m_chatInfoList; }
    // Every line this test logged, oldest first (the scene shows the last one).
    const std::vector<std::string>& Lines() const { return m_lines; }

    // The sample record with `msg`, as the tests use it.
    static Player::PlayerChatInfo MakeSample(std::string msg, std::string createDate);
    // Base64 of the TripleDES cipher text of `plain` under `phrase` (its MD5 as key, the first 8 bytes as
    // IV, the whisper file's own scheme); empty when it cannot be made.
    static std::string Encrypt(std::string_view plain, std::string_view phrase);
    // The plain text back; empty when `cipher` does not decrypt under `phrase`.
    static std::string Decrypt(std::string_view cipher, std::string_view phrase);

protected:
    void Start() override;

private:
    void Write(std::string line);
    void ReadBack();

    Player::PlayerChatInfo m_chatInfo;
    std::vector<InfoPtr> m_chatInfoList;
    std::vector<std::string> m_lines;
};

} // namespace Norvik::InHosue
