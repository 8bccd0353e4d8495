#pragma once
// Stand-alone sprites loaded on demand from the content: `ResourceSingle` hands one sprite to a
// requester that still lives, `ResourceSingleImage` keeps the one sprite its image shows, and
// `ResourceLocalizationSingle` keeps the language's worded pictures until their screen lets them go.
// `ResourceImage` and `ResourceNotice` read pictures built into the application.
#include "core/ResourceSprite.h"
#include "core/Singleton.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace Norvik {

class ResourceSingle final : public Singleton<ResourceSingle> {
public:
    // The sprite, or null when the load failed; valid during the call only.
    using OnLoaded = std::function<void(const engine::Sprite*)>;

    static std::string GetKey(const std::string& resId) { return "single/" + resId + ".png"; }

    // Loads "single/<resId>.png". `onLoaded` runs only while `targetMono` still exists; the handle is
    // released right after, the caller keeps the sprite it was given.
    void LoadAsync(const engine::Component* targetMono, const std::string& resId, OnLoaded onLoaded);
    void LoadAsync(const engine::Component* targetMono, SpriteCategory sprCategory, int value, OnLoaded onLoaded);
    void LoadAsync(const engine::Component* targetMono, SpriteCategory sprCategory, int value, int side, OnLoaded onLoaded);
    // Waits for the load of the second form; it ends when the load ends, also when the requester is gone
    // (then without calling `onLoaded`).
    engine::Routine DoLoadAsync(const engine::Component* targetMono, SpriteCategory sprCategory, int value, OnLoaded onLoaded);

private:
    friend class Singleton<ResourceSingle>;
    ResourceSingle() = default;
    engine::AssetHandle<engine::Sprite> Start(const engine::Component* targetMono, const std::string& resId, OnLoaded onLoaded);
};

// Owns the single sprite shown by one UI image.
class ResourceSingleImage : public engine::Behaviour {
public:
    void SetTarget(engine::Image* target);
    engine::Image* Target() const { return m_target.Get(); }
    bool IsLoaded() const { return m_loaded; }

    // On success (and while this lives) the previous sprite is released and the new one shown; the
    // image is enabled exactly when it has a sprite. A failed load changes nothing.
    void LoadAsync(const std::string& resId, bool isNativeSize);
    void LoadAsync(SpriteCategory sprCategory, int imgId, bool isNativeSize);
    void LoadAsync(SpriteCategory sprCategory, int imgId, int empireSide, bool isNativeSize);
    // Releases the held sprite (if any) and disables the image.
    void ReleaseAsset();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_target;
    bool m_loaded = false;
    engine::AssetHandle<engine::Sprite> m_opLoad;
};

class ResourceLocalizationSingle final : public Singleton<ResourceLocalizationSingle> {
public:
    using OnLoaded = ResourceSingle::OnLoaded;

    // "ko" for Korean, "en" for every other language.
    static std::string Prefix();
    static std::string GetResId(const std::string& resId) { return Prefix() + "/single/" + resId + ".png"; }

    // Loads the language's sprite; a success is kept under `owner` until that owner releases it (a
    // success for an owner already destroyed is released at once), a failure is released at once.
    void LoadAsync(const std::string& resId, OnLoaded onLoaded, const engine::Object* owner = nullptr);
    // Releases the handles kept for `owner` only.
    void ReleaseAssets(const engine::Object* owner);
    // Releases every kept handle.
    void ReleaseAssets();
    size_t HandleCount() const { return m_handles.size(); }
    size_t HandleCount(const engine::Object* owner) const;

private:
    friend class Singleton<ResourceLocalizationSingle>;
    ResourceLocalizationSingle() = default;
    struct Kept {
        std::uint64_t ownerId = 0;  // 0: no owner
        engine::AssetHandle<engine::Sprite> handle;
    };
    std::vector<Kept> m_handles;
};

// Pictures built into the application, read from the content folder at once.
class ResourceImage final : public Singleton<ResourceImage> {
public:
    // The sprite at "image/" + fullPath, or none.
    std::optional<engine::Sprite> Load(const std::string& fullPath) const;

private:
    friend class Singleton<ResourceImage>;
    ResourceImage() = default;
};

class ResourceNotice final : public Singleton<ResourceNotice> {
public:
    std::optional<engine::Sprite> Load(const std::string& fullPath) const { return LoadSprite("Notice/" + fullPath); }
    // The built-in sprite at that path, or none.
    std::optional<engine::Sprite> LoadSprite(const std::string& sPath) const;

private:
    friend class Singleton<ResourceNotice>;
    ResourceNotice() = default;
};

} // namespace Norvik
