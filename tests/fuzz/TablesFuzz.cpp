// The table loaders: the first line of the input names a table (any other first line picks one by its
// first byte), the rest is the document every address of that load reads.
#include "FuzzSupport.h"

#include "core/SingletonRegistry.h"
#include "data/ResourceText.h"
#include "data/SingletonTable.h"
#include "data/TableCatalog.h"
#include "data/TableDocumentSource.h"

#include "engine/testing/TestWorld.h"

#include <memory>
#include <string>

namespace {

// Runs one table loader on fuzz bytes, with a document source that ignores the address and answers
// with the same text. The input is split into a label and a document, the singletons are reset,
// and the source is installed before the load starts in a test world. The run fails if the load
// does not finish.
class EveryAddress : public Norvik::TableDocumentSource {
public:
    explicit EveryAddress(std::string text) : m_text(std::move(text)) {}
    std::shared_ptr<Norvik::TableDocumentLoad> Load(const std::string&) override {
        auto load = std::make_shared<Norvik::TableDocumentLoad>();
        load->Succeed(m_text);
        return load;
    }

private:
    std::string m_text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Norvik;
    // Both data[0] and substr(1) below need at least one byte.
    if (size < 1) return 0;
    const std::string_view input = fuzzsupport::Text(data, size);
    const std::size_t eol = input.find('\n');
    const std::string_view label = eol == std::string_view::npos ? std::string_view() : input.substr(0, eol);
    // "ab\nxyz" gives label "ab" and document "xyz"; "abc" has no line end, so the label is empty
    // and the document is "bc".
    const std::string_view document = eol == std::string_view::npos ? input.substr(1) : input.substr(eol + 1);

    SingletonRegistry::ResetAllForTests();
    engine::testing::TestWorld world;
    auto loaders = AllTableLoaders();
    ISingletonTableLoader* table = loaders[data[0] % loaders.size()];
    for (auto* candidate : loaders)
        if (candidate->GetLabel() == label) table = candidate;
    auto source = std::make_shared<EveryAddress>(std::string(document));
    auto& rt = ResourceText::Instance();
    rt.SetLanguage(ResourceText::kLanguageEnglish);
    rt.SetDocumentSource(source);
    rt.SetResourceSource(source);
    bool done = false;
    // The lambda takes references as parameters instead of capturing, because a coroutine's
    // captures would die with this temporary closure.
    world.StartRoutine([](ISingletonTableLoader& t, bool& finished) -> engine::Routine {
        engine::Routine load = t.DoLoad(0, 100, [](float) {});
        co_await std::move(load);
        finished = true;
    }(*table, done));
    fuzzsupport::Require(world.RunUntil([&] { return done; }, 100), "every table load ends");
    SingletonRegistry::ResetAllForTests();
    return 0;
}
