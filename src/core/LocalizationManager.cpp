/*
 * Picks label fonts by language and swaps worded pictures in once their sprites have loaded. The
 * manager reads the device language when enabled and settles its language kind in Start; labels
 * ask it for a font each time they are enabled. Pictures load asynchronously, so each callback
 * first checks that its target still exists. What was loaded is given back through the owner in
 * one case and through a kept asset handle in the other.
 */
#include "core/LocalizationManager.h"

#include "core/ResourceSingle.h"
#include "ui/AssetPool.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Norvik {

engine::SystemLanguage LocalizationManager::DeviceLanguage() {
    const std::string code = engine::platform::Platform::DeviceInfo().Language();
    // A prefix test, so a code with a region such as "en-US" also counts as English.
    if (code.rfind("en", 0) == 0) return engine::SystemLanguage::English;
    if (code.rfind("ko", 0) == 0) return engine::SystemLanguage::Korean;
    if (code.rfind("ja", 0) == 0) return engine::SystemLanguage::Japanese;
    if (code.rfind("zh", 0) == 0) return engine::SystemLanguage::Chinese;
    return engine::SystemLanguage::Unknown;
}

void LocalizationManager::OnEnable() {
    m_lcoalLanguage = DeviceLanguage();
    // On the first enable the kind is still its default Kor, so the number font is Korean until
    // Start picks by device; a later enable uses the kind set by then.
    SetDataFont();
}

// Replaces a kind set earlier through SetLanguage with the one for the device language, which
// OnEnable must have read before.
void LocalizationManager::Start() {
    // Only English devices get the English fonts; every other language reads Korean.
    if (m_lcoalLanguage == engine::SystemLanguage::English) {
        m_languageKind = LanguageKind::Eng;
        m_dataFont = m_font_Eng;
    } else {
        m_languageKind = LanguageKind::Kor;
        m_dataFont = m_font_Kor_Medium;
    }
}

void LocalizationManager::SetDataFont() { m_dataFont = m_languageKind == LanguageKind::Eng ? m_font_Eng : m_font_Kor_Medium; }

const std::string& LocalizationManager::GetFont(const engine::Text& text) {
    (void)text;
    switch (m_languageKind) {
    case LanguageKind::Kor: return m_font_Kor_Medium;
    case LanguageKind::Eng: m_dataFont = m_font_Eng; return m_font_Eng;
    // None, Jpn and both Chn kinds end here and share the Korean medium font.
    default: m_dataFont = m_font_Kor_Medium; return m_font_Kor_Medium;
    }
}

void LocalizedText::OnEnable() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    auto* manager = LocalizationManager::Instance();
    // Instance gives null once the manager has been shut down; the label then keeps the font it
    // has.
    if (!manager) return;
    label->SetFont(m_textType == TextType::Number ? manager->GetNumFont() : manager->GetFont(*label));
}

void LocalizationImage::LoadAsync(engine::Image* target, const std::string& resId, std::function<void()> completed) {
    engine::Ref<engine::Image> targetRef(target);
    engine::Ref<LocalizationImage> self(this);
    // The last argument, this, names the screen as owner of the sprite; ReleaseAssets passes the
    // same pointer to give back just this screen's pictures.
    ResourceLocalizationSingle::Instance().LoadAsync(
        resId,
        [targetRef, self, completed = std::move(completed)](const engine::Sprite* sprite) {
            engine::Image* image = targetRef.Get();
            // An object marked for destruction can still be reached through the reference, so it
            // is ruled out as well; completed is not called in either case.
            if (!image || image->gameObject().IsMarkedForDestroy()) return;
            if (sprite) {
                image->SetSprite(sprite);
                image->SetEnabled(true);
                image->SetNativeSize();
                // Loading into the same image again must not add a second component.
                if (!image->GetComponent<AutoImageSpriteToNull>()) image->gameObject().AddComponent<AutoImageSpriteToNull>();
            } else {
                image->SetEnabled(false);
            }
            // Runs without a sprite too, so a caller waiting for its pictures is not held up by a
            // missing one.
            if (completed) completed();
        },
        this);
    // An answer arriving after this screen let its pictures go is released by the store at once (dead
    // owner) or on the screen's next release below.
    (void)self;
}

void LocalizationImage::ReleaseAssets() {
    // The flag is never set back, which is why OnDestroy also calls the store directly.
    if (m_releaseAssets) return;
    m_releaseAssets = true;
    ResourceLocalizationSingle::Instance().ReleaseAssets(this);
}

void LocalizationImage::OnDestroy() {
    ReleaseAssets();
    // Loads that answered after the first release are this screen's too.
    ResourceLocalizationSingle::Instance().ReleaseAssets(this);
}

std::string LocalizationAtlasImage::GetKey() const {
    // An empty key tells Start that there is nothing to load.
    if (m_placeholder.empty()) return {};
    return "localization/" + ResourceLocalizationSingle::Prefix() + "[" + m_placeholder + "]";
}

void LocalizationAtlasImage::Awake() {
    m_image = GetComponent<engine::Image>();
    if (engine::Image* image = m_image.Get()) {
        // The placeholder's name is the only link to the worded sprite, so it is read here, before
        // Start's load replaces the sprite. The image stays hidden until that load succeeds.
        if (const engine::Sprite* placeholder = image->sprite()) m_placeholder = placeholder->name;
        image->SetEnabled(false);
    }
}

void LocalizationAtlasImage::Start() {
    const std::string key = GetKey();
    if (!m_image.Get() || key.empty()) return;
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::Sprite>(key);
    engine::Ref<LocalizationAtlasImage> self(this);
    handle.OnCompleted([self](const engine::AssetHandle<engine::Sprite>& done) {
        engine::AssetHandle<engine::Sprite> held = done;
        LocalizationAtlasImage* me = self.Get();
        engine::Image* image = me ? me->m_image.Get() : nullptr;
        // If the component was destroyed during the load, OnDestroy saw m_loaded as false and
        // released nothing, so the handle has to be released here. After a failed load the image
        // stays hidden.
        if (!image || !done.Succeeded()) {
            engine::AssetSystem::Get().Release(held);
            if (me) me->m_loaded = false;
            return;
        }
        image->SetSprite(done.Result());
        image->SetNativeSize();
        image->SetEnabled(true);
        // Kept for OnDestroy, which releases the handle only when m_loaded is set.
        me->m_handle = held;
        me->m_loaded = true;
    });
}

void LocalizationAtlasImage::OnDestroy() {
    if (m_loaded) engine::AssetSystem::Get().Release(m_handle);
    m_loaded = false;
    // The image may outlive this component and must not go on pointing at a released sprite.
    if (engine::Image* image = m_image.Get()) image->SetSprite(nullptr);
}

} // namespace Norvik
