/*
 * Maps asset kinds to and from their catalogue names, holds the sprites of an atlas by name, and
 * carries an asynchronous operation to its end. An operation finishes through Succeed or Fail, and
 * handles then read its status and result; a finished operation ignores further outcomes.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Read in both directions by the two functions below; a new kind needs a row here and a larger
// array size.
constexpr std::array<std::pair<AssetKind, const char*>, 8> kKindNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Json, "json"},
    {AssetKind::SpriteAtlas, "atlas"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Skeleton, "skeleton"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Data, "data"},
    {AssetKind::Prefab, "prefab"},
}};
} // namespace

const char* ToString(AssetKind kind) {
    for (auto& [k, name] : kKindNames) {
        if (k == kind) return name;
    }
    return "unknown";
}

// Exact, case-sensitive match; "unknown", which ToString gives for a kind without a row, parses to
// none.
std::optional<AssetKind> ParseAssetKind(std::string_view text) {
    for (auto& [k, name] : kKindNames) {
        if (text == name) return k;
    }
    return std::nullopt;
}

bool AssetLocation::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

SpriteAtlas::SpriteAtlas(std::string name, std::string page, std::vector<Sprite> sprites)
    : m_name(std::move(name)), m_page(std::move(page)) {
    for (auto& s : sprites) {
        // The key is copied out first because the sprite itself, name included, is moved in the
        // same call.
        std::string key = s.name;
        m_sprites.emplace(std::move(key), std::move(s));   // the first of two same-named sprites wins
    }
}

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = m_sprites.find(spriteName);
    if (it == m_sprites.end()) return std::nullopt;
    return it->second;
}

bool SpriteAtlas::HasSprite(std::string_view spriteName) const { return m_sprites.find(spriteName) != m_sprites.end(); }

// Names come in the map's sorted order, not the order the sprites were given in.
std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> out;
    out.reserve(m_sprites.size());
    for (auto& [name, sprite] : m_sprites) out.push_back(name);
    return out;
}

void AssetOperation::Succeed(std::shared_ptr<const void> result) {
    if (isDone()) return;
    m_status = AsyncOperationStatus::Succeeded;
    m_result = std::move(result);
    m_download.isDone = true;
    // A known total is reported as fully received, even if the last SetDownload stood at 90 of 100
    // bytes.
    if (m_download.totalBytes > 0) m_download.downloadedBytes = m_download.totalBytes;
    // Comes last, so that whatever completion sets off already finds the status and result in
    // place.
    Complete();
}

void AssetOperation::Fail(std::string error) {
    if (isDone()) return;
    m_status = AsyncOperationStatus::Failed;
    m_error = std::move(error);
    m_download.isDone = true;
    Complete();
}

void AssetOperation::SetDownload(std::int64_t downloaded, std::int64_t total) {
    m_download.totalBytes = total;
    // With no known total the count stays 0; with a total of 100, 120 becomes 100 and -5 becomes
    // 0.
    m_download.downloadedBytes = std::clamp<std::int64_t>(downloaded, 0, total > 0 ? total : 0);
    if (!isDone()) SetProgress(m_download.Percent());
}

GameObject* InstantiateHandle::Result() const {
    if (!m_op || m_op->Status() != AsyncOperationStatus::Succeeded || !m_op->RawResult()) return nullptr;
    // The result is type-erased, so an instantiation must succeed with a Ref<GameObject>, the type
    // this cast assumes.
    return static_cast<const Ref<GameObject>*>(m_op->RawResult().get())->Get();
}

} // namespace engine
