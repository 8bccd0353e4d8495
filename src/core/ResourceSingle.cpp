/*
 * Loads single sprites on request and settles who gives each asset handle back. ResourceSingle
 * releases a handle as soon as its callback has run, ResourceSingleImage keeps one until the
 * picture is replaced, released or destroyed, and ResourceLocalizationSingle keeps a list of
 * handles per owner. Completions arrive later, so each handler checks whether its requester or
 * owner still lives before it leaves a handle in anyone's care. Built-in pictures go another way:
 * they are read from the content folder at once and returned by value, with no handle to release.
 */
#include "core/ResourceSingle.h"

#include "core/LanguageUtil.h"
#include "player/PlayerSetting.h"

#include "engine/assets/AssetReaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "ui/SpriteImage.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace Norvik {

namespace {
const engine::Log s_log("resource");

// A requester whose object is being destroyed this frame counts as gone.
bool IsLive(const engine::Component* c) { return c && !c->gameObject().IsMarkedForDestroy(); }

// Takes a copy of the handle, so the caller's own variable still refers to the released asset and
// must be reset or flagged by the caller.
void ReleaseHandle(engine::AssetHandleBase handle) {
    if (handle.IsValid()) engine::AssetSystem::Get().Release(handle);
}

// A built-in picture: the catalogue's file of that address, read now.
std::optional<engine::Sprite> ReadBuiltIn(const std::string& address) {
    auto& assets = engine::AssetSystem::Get();
    const engine::AssetLocation* location = assets.Catalog().Find(address);
    // Only local sprite entries qualify, since the file is opened directly. An unknown address or
    // a file that will not open gives none silently; only bytes that cannot be decoded are logged.
    if (!location || location->remote || location->kind != engine::AssetKind::Sprite) return std::nullopt;
    std::ifstream in(assets.Settings().contentFolder / location->file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string why;
    auto sprite = engine::assetreaders::ReadSprite(bytes.str(), engine::assetreaders::StemOf(location->file), why);
    if (!sprite) s_log.Warn("built-in picture {} unreadable: {}", address, why);
    return sprite;
}
} // namespace

// ---- ResourceSingle ----

engine::AssetHandle<engine::Sprite> ResourceSingle::Start(const engine::Component* targetMono, const std::string& resId,
                                                          OnLoaded onLoaded) {
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::Sprite>(GetKey(resId));
    // A Ref is captured instead of the raw pointer, because the component may be destroyed before
    // the load completes. With a null target the callback is never called.
    engine::Ref<const engine::Component> target(targetMono);
    handle.OnCompleted([target, onLoaded = std::move(onLoaded)](const engine::AssetHandle<engine::Sprite>& done) {
        if (IsLive(target.Get()) && onLoaded) onLoaded(done.Result());
        // Runs whether or not the callback did, and only after it: this load's reference backs the
        // sprite pointer during the call and no longer.
        ReleaseHandle(done);
    });
    return handle;
}

void ResourceSingle::LoadAsync(const engine::Component* targetMono, const std::string& resId, OnLoaded onLoaded) {
    Start(targetMono, resId, std::move(onLoaded));
}

void ResourceSingle::LoadAsync(const engine::Component* targetMono, SpriteCategory sprCategory, int value, OnLoaded onLoaded) {
    Start(targetMono, ResourceSprite::GetSingleFullPath(sprCategory, value), std::move(onLoaded));
}

void ResourceSingle::LoadAsync(const engine::Component* targetMono, SpriteCategory sprCategory, int value, int side,
                               OnLoaded onLoaded) {
    Start(targetMono, ResourceSprite::GetSingleFullPath(sprCategory, value, side), std::move(onLoaded));
}

// Waits on the handle whose completion Start has already hooked. A requester that has gone loses
// its callback, but the load itself still runs to its end.
engine::Routine ResourceSingle::DoLoadAsync(const engine::Component* targetMono, SpriteCategory sprCategory, int value,
                                            OnLoaded onLoaded) {
    auto handle = Start(targetMono, ResourceSprite::GetSingleFullPath(sprCategory, value), std::move(onLoaded));
    co_await handle;
}

// ---- ResourceSingleImage ----

void ResourceSingleImage::SetTarget(engine::Image* target) { m_target = target; }

void ResourceSingleImage::LoadAsync(const std::string& resId, bool isNativeSize) {
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::Sprite>(ResourceSingle::GetKey(resId));
    engine::Ref<ResourceSingleImage> self(this);
    handle.OnCompleted([self, isNativeSize](const engine::AssetHandle<engine::Sprite>& done) {
        ResourceSingleImage* me = self.Get();
        // When the load fails or the owner is gone, only the new handle is released; a picture
        // already shown stays with its own handle.
        if (!IsLive(me) || !done.Succeeded()) {
            ReleaseHandle(done);
            return;
        }
        // Must come before m_opLoad is overwritten. Afterwards it would release the sprite that
        // has just arrived, and the previous handle would be lost.
        me->ReleaseAsset();
        me->m_opLoad = done;
        me->m_loaded = true;
        if (engine::Image* image = me->m_target.Get()) {
            const engine::Sprite* sprite = done.Result();
            ui::SetSpriteOrHide(image, sprite);
            if (isNativeSize) image->SetNativeSize();
        }
    });
}

void ResourceSingleImage::LoadAsync(SpriteCategory sprCategory, int imgId, bool isNativeSize) {
    LoadAsync(ResourceSprite::GetSingleFullPath(sprCategory, imgId), isNativeSize);
}

void ResourceSingleImage::LoadAsync(SpriteCategory sprCategory, int imgId, int empireSide, bool isNativeSize) {
    LoadAsync(ResourceSprite::GetSingleFullPath(sprCategory, imgId, empireSide), isNativeSize);
}

// m_loaded is the sole record that m_opLoad is owed a release, so a second call releases nothing.
void ResourceSingleImage::ReleaseAsset() {
    engine::Image* image = m_target.Get();
    if (m_loaded) {
        ReleaseHandle(m_opLoad);
        m_opLoad.Reset();
        if (image) image->SetSprite(nullptr);
        m_loaded = false;
    }
    // Done even when nothing was loaded, so a call on a fresh object also hides the image.
    if (image) image->SetEnabled(false);
}

// Leaves the target image alone, unlike ReleaseAsset. A load still running is not covered by
// m_loaded; its handler finds the owner gone and releases the handle itself.
void ResourceSingleImage::OnDestroy() {
    // The sprite's reference goes back with its owner.
    if (m_loaded) ReleaseHandle(m_opLoad);
    m_loaded = false;
}

// ---- ResourceLocalizationSingle ----

std::string ResourceLocalizationSingle::Prefix() { return LanguageUtil::ToLocalized(static_cast<engine::SystemLanguage>(Player::PlayerSetting::Lang())); }

void ResourceLocalizationSingle::LoadAsync(const std::string& resId, OnLoaded onLoaded, const engine::Object* owner) {
    auto handle = engine::AssetSystem::Get().LoadAssetAsync<engine::Sprite>(GetResId(resId));
    const std::uint64_t ownerId = owner ? owner->GetInstanceID() : 0;
    // The shared token can be read after the owner is destroyed, when the owner pointer itself no
    // longer can. Loads without an owner carry id 0 and no token.
    std::shared_ptr<engine::LifeToken> ownerLife = owner ? owner->LifeHandle() : nullptr;
    handle.OnCompleted([ownerId, ownerLife, onLoaded = std::move(onLoaded)](const engine::AssetHandle<engine::Sprite>& done) {
        if (!done.Succeeded()) {
            if (onLoaded) onLoaded(nullptr);
            ReleaseHandle(done);
            return;
        }
        // Called without regard to the owner's life, so the callback must not assume that its
        // owner still exists.
        if (onLoaded) onLoaded(done.Result());
        // Checked after the callback, so an owner that the callback destroyed is noticed too.
        if (ownerLife && !ownerLife->alive) {
            ReleaseHandle(done);  // nobody is left to let it go
            return;
        }
        Instance().m_handles.push_back({ownerId, done});
    });
}

// Passing null releases the ownerless entries only. With entries owned by 7, 0 and 7, releasing
// owner 7 leaves the single entry of 0. Loads still running are not in the list yet and join it
// when they complete.
void ResourceLocalizationSingle::ReleaseAssets(const engine::Object* owner) {
    const std::uint64_t ownerId = owner ? owner->GetInstanceID() : 0;
    std::vector<Kept> kept;
    for (auto& entry : m_handles) {
        if (entry.ownerId == ownerId) ReleaseHandle(entry.handle);
        else kept.push_back(std::move(entry));
    }
    m_handles = std::move(kept);
}

// Empties the list for all owners, including the entries kept without one.
void ResourceLocalizationSingle::ReleaseAssets() {
    for (auto& entry : m_handles) ReleaseHandle(entry.handle);
    m_handles.clear();
}

size_t ResourceLocalizationSingle::HandleCount(const engine::Object* owner) const {
    const std::uint64_t ownerId = owner ? owner->GetInstanceID() : 0;
    size_t n = 0;
    for (const auto& entry : m_handles) n += entry.ownerId == ownerId ? 1 : 0;
    return n;
}

// ---- Built-in pictures ----

std::optional<engine::Sprite> ResourceImage::Load(const std::string& fullPath) const { return ReadBuiltIn("image/" + fullPath); }

// Expects the full catalogue address, whereas ResourceImage::Load puts "image/" in front of its
// path.
std::optional<engine::Sprite> ResourceNotice::LoadSprite(const std::string& sPath) const { return ReadBuiltIn(sPath); }

} // namespace Norvik
