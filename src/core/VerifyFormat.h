#pragma once
// Checks of the texts the player types (e-mail, password, names, chat). The caller colours the typed
// text with the result: green when acceptable, "#FF2200" when long enough to judge but breaking a rule,
// white while still too short; and enables its confirm button only for valid input.
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Norvik {

class VerifyFormat {
public:
    struct Result {
        bool valid = false;
        engine::Color color = engine::Color::White();
    };
    struct ChatResult {
        bool valid = false;
        engine::Color color = engine::Color::White();
        std::string text;   // the message with a banned word masked; empty when refused
    };

    static constexpr engine::Color kGreen{0, 1, 0, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kRefused{1.0f, 0x22 / 255.0f, 0.0f, 1.0f};   // "#FF2200"

    static Result CheckEmail(std::string_view email);
    static Result CheckPw(std::string_view password);
    static Result CheckNickName(std::string_view nickName);
    static Result CheckPresetName(std::string_view str);
    static ChatResult CheckChat(std::string_view msg);
    static Result CheckStr(std::string_view str);

    // Length in UTF-16 units, as the input fields count characters.
    static int Utf16Length(std::string_view text);
    // The whole text is an e-mail address (letters compared without regard to case).
    static bool VerifyEmail(std::string_view target);
    // Any character outside a-z, A-Z, 0-9 and the Hangul syllables.
    static bool IsContainSpecialChar(std::string_view s);
    // Any character of a caseless script (Hangul, CJK, kana and the like).
    static bool IsContainHangul(std::string_view s);
};

} // namespace Norvik
