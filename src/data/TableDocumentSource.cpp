/*
 * Turns a document address into a load operation that holds either a text or a fail reason. Both
 * sources here do their work inside Load and finish the operation before returning it, so the
 * caller receives a load that is already done and only has to ask whether it succeeded.
 */
#include "data/TableDocumentSource.h"

#include "engine/fs/Paths.h"

#include <fstream>

namespace Norvik {

// The result is stored before Complete, because whoever waits on the operation may read it as soon
// as it counts as done. The other outcomes keep the same order.
void TableDocumentLoad::Succeed(std::string text) {
    m_succeeded = true;
    m_text = std::move(text);
    SetProgress(1.0f);
    Complete();
}

void TableDocumentLoad::SucceedWithValue(engine::json::Value value) {
    m_succeeded = true;
    m_value = std::move(value);
    SetProgress(1.0f);
    Complete();
}

void TableDocumentLoad::SucceedHeld() {
    m_succeeded = true;
    SetProgress(1.0f);
    Complete();
}

void TableDocumentLoad::Fail(std::string reason) {
    m_succeeded = false;
    m_failReason = std::move(reason);
    SetProgress(1.0f);
    Complete();
}

bool IsSafeDocumentAddress(std::string_view address) {
    if (address.empty()) return false;
    std::size_t start = 0;
    // The bound is inclusive so that the empty segment after a trailing slash is checked too: "a/"
    // gives "a", then "" at start 2, which equals the size.
    while (start <= address.size()) {
        std::size_t slash = address.find('/', start);
        std::string_view segment = address.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!engine::fs::IsSafeName(segment)) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

FolderTableDocumentSource::FolderTableDocumentSource(std::filesystem::path root, std::string extension)
    : m_root(std::move(root)), m_extension(std::move(extension)) {}

std::shared_ptr<TableDocumentLoad> FolderTableDocumentSource::Load(const std::string& address) {
    auto load = std::make_shared<TableDocumentLoad>();
    if (!IsSafeDocumentAddress(address)) {
        load->Fail("refused address");
        return load;
    }
    std::ifstream in(m_root / (address + m_extension), std::ios::binary);
    if (!in) {
        load->Fail("no such document");
        return load;
    }
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, so the buffer is sized only for a positive size and the next
    // check turns a negative one into a read error. An empty file reads zero bytes and succeeds
    // with an empty text.
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size < 0 || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        load->Fail("read error");
        return load;
    }
    load->Succeed(std::move(text));
    return load;
}

std::shared_ptr<TableDocumentLoad> MemoryTableDocumentSource::Load(const std::string& address) {
    // Counts requests, including those for unknown addresses.
    ++m_loadCount;
    auto load = std::make_shared<TableDocumentLoad>();
    if (auto it = m_docs.find(address); it != m_docs.end()) load->Succeed(it->second);
    else load->Fail("no such document");
    return load;
}

} // namespace Norvik
