#include "data/AssetTableDocumentSource.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/JsonAsset.h"

namespace Norvik {

namespace {
class AssetDocumentLoad : public TableDocumentLoad {
public:
    AssetDocumentLoad(engine::AssetSystem& assets, engine::AssetHandle<engine::JsonAsset> handle)
        : m_assets(&assets), m_handle(std::move(handle)) {}

    void Poll() override {
        if (m_handle.IsDone()) Finish();
        else SetProgress(m_handle.GetDownloadStatus().Percent());
    }
    void Release() override {
        if (m_handle.IsValid()) m_assets->Release(m_handle);
    }
    void Finish() {
        if (IsDone()) return;
        if (m_handle.Result()) SucceedHeld();
        else Fail(m_handle.Error());
    }
    // The parsed document stays the asset system's (others may hold the same asset): the reader gets its
    // one copy here, while the handle still holds the asset.
    std::optional<engine::json::Value> TakeValue() override {
        const engine::JsonAsset* doc = Succeeded() && m_handle.IsValid() ? m_handle.Result() : nullptr;
        if (!doc) return std::nullopt;
        return doc->value();
    }

private:
    engine::AssetSystem* m_assets;
    engine::AssetHandle<engine::JsonAsset> m_handle;
};
} // namespace

std::shared_ptr<TableDocumentLoad> AssetTableDocumentSource::Load(const std::string& address) {
    auto load = std::make_shared<AssetDocumentLoad>(*m_assets, m_assets->LoadAssetAsync<engine::JsonAsset>(address));
    load->Poll();
    return load;
}

} // namespace Norvik
