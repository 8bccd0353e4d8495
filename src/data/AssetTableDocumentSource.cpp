#include "data/AssetTableDocumentSource.h"

#include "engine/assets/AssetSystem.h"

namespace Norvik {

namespace {
// The document is loaded as text and parsed here, once, into the value the reader keeps: a JSON asset
// would be parsed by the asset system and then copied whole for the reader, as the asset stays shared.
class AssetDocumentLoad : public TableDocumentLoad {
public:
    AssetDocumentLoad(engine::AssetSystem& assets, engine::AssetHandle<engine::TextAsset> handle)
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
        const engine::TextAsset* doc = m_handle.Result();
        if (!doc) {
            Fail(m_handle.Error());
            return;
        }
        auto parsed = engine::json::Parse(doc->text);
        if (!parsed) {
            Fail("invalid JSON: " + parsed.error().message);
            return;
        }
        SucceedWithValue(std::move(*parsed));
    }

private:
    engine::AssetSystem* m_assets;
    engine::AssetHandle<engine::TextAsset> m_handle;
};
} // namespace

std::shared_ptr<TableDocumentLoad> AssetTableDocumentSource::Load(const std::string& address) {
    auto load = std::make_shared<AssetDocumentLoad>(*m_assets, m_assets->LoadAssetAsync<engine::TextAsset>(address));
    load->Poll();
    return load;
}

} // namespace Norvik
