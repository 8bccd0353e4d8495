#pragma once
// Table documents through the asset system: "Table/<lang>/<label>.json" loaded by address, parsed once
// and released once read. Made by the start-up sequence for its world; it ends with that world.
#include "data/TableDocumentSource.h"

namespace engine {
class AssetSystem;
}

namespace Norvik {

class AssetTableDocumentSource : public TableDocumentSource {
public:
    explicit AssetTableDocumentSource(engine::AssetSystem& assets) : m_assets(&assets) {}
    std::shared_ptr<TableDocumentLoad> Load(const std::string& address) override;

private:
    engine::AssetSystem* m_assets;
};

} // namespace Norvik
