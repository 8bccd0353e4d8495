#pragma once
// What changes with the language besides the term texts: the label fonts (`LocalizationManager`,
// `LocalizedText`) and worded pictures (`LocalizationImage` for single sprites a screen loads,
// `LocalizationAtlasImage` for one sprite of the language's picture atlas). The manager is persistent;
// the other components end with their objects and release what they loaded.
#include "core/MonoSingleton.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SystemLanguage.h"
#include "engine/ui/Sprite.h"
#include "ui/UiForward.h"

#include <functional>
#include <string>

namespace Norvik {

class LocalizationManager : public MonoSingleton<LocalizationManager> {
public:
    enum class LanguageKind : int { None = 0, Kor = 1, Eng = 2, Jpn = 3, Chn_G = 4, Chn_B = 5 };

    // The device language from its two-letter code ("en", "ko", "ja", "zh"); others are `Unknown`.
    static engine::SystemLanguage DeviceLanguage();

    // Fonts by name; set in the scene data.
    std::string m_font_Eng = "font_eng";
    std::string m_font_Kor_Medium = "font_kor_medium";
    std::string m_font_Kor_Bold = "font_kor_bold";

    LanguageKind Language() const { return m_languageKind; }
    void SetLanguage(LanguageKind kind) { m_languageKind = kind; }
    engine::SystemLanguage LocalLanguage() const { return m_lcoalLanguage; }

    void SetDataFont();
    // The letter font for the language; for languages other than Korean it also becomes the number font.
    const std::string& GetFont(const engine::Text& text);
    const std::string& GetNumFont() const { return m_dataFont; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    std::string m_dataFont;
    LanguageKind m_languageKind = LanguageKind::Kor;
    engine::SystemLanguage m_lcoalLanguage = engine::SystemLanguage::Unknown;
};

// On a label: takes the language's font whenever its object is enabled.
class LocalizedText : public engine::Behaviour {
public:
    enum class TextType : int { Letter = 0, Number = 1 };
    TextType m_textType = TextType::Letter;

protected:
    void OnEnable() override;
};

// Base of screens that show worded single sprites. They load on first enable and call `ReleaseAssets`
// when disabled or destroyed; only this screen's own pictures are released.
class LocalizationImage : public engine::Behaviour {
public:
    // Shows the language's sprite of `resId` on `target` while it lives (disabled without a sprite),
    // then calls `completed`; nothing happens once `target` is gone.
    void LoadAsync(engine::Image* target, const std::string& resId, std::function<void()> completed = {});
    // The first call releases this screen's pictures; later calls do nothing.
    void ReleaseAssets();
    bool IsReleased() const { return m_releaseAssets; }

protected:
    void OnDestroy() override;

private:
    bool m_releaseAssets = false;
};

// On a UI image: swaps its placeholder for the same-named sprite of the language's picture atlas.
class LocalizationAtlasImage : public engine::Behaviour {
public:
    bool IsLoaded() const { return m_loaded; }
    // "localization/<language>[<name of the placeholder sprite>]"; empty without a placeholder.
    std::string GetKey() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_image;
    std::string m_placeholder;
    bool m_loaded = false;
    engine::AssetHandle<engine::Sprite> m_handle;
};

} // namespace Norvik
