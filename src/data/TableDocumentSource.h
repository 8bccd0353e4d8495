#pragma once
// Where table documents come from. The start-up sequence hands `ResourceText` one source for downloaded
// documents ("Table/<lang>/<label>.json") and one for the texts built into the application; each load is
// its own operation with its own result, so loads never share a slot.
#include "engine/core/AsyncOperation.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Norvik {

// One document load: completes in a later frame (an asset load) or at once (a file read).
class TableDocumentLoad : public engine::AsyncOperation {
public:
    bool Succeeded() const { return m_succeeded; }
    const std::string& Text() const { return m_text; }
    const std::string& FailReason() const { return m_failReason; }

    // A source that already parsed the document hands over the value instead of the text: the value,
    // once, for the reader to keep (empty when the source gave text). Called before `Release`.
    virtual std::optional<engine::json::Value> TakeValue() { return std::exchange(m_value, std::nullopt); }

    void Succeed(std::string text);
    void SucceedWithValue(engine::json::Value value);
    void Fail(std::string reason);
    // Called once a frame while the load is not done, so a source can refresh its progress.
    virtual void Poll() {}
    // Gives the asset back to its system; called once the text was read, whatever the outcome.
    virtual void Release() {}

protected:
    // Success whose value the source still holds and gives out through its own `TakeValue`.
    void SucceedHeld();

private:
    bool m_succeeded = false;
    std::string m_text;
    std::string m_failReason;
    std::optional<engine::json::Value> m_value;
};

class TableDocumentSource {
public:
    virtual ~TableDocumentSource() = default;
    virtual std::shared_ptr<TableDocumentLoad> Load(const std::string& address) = 0;
};

// True when every "/"-separated segment of `address` is a plain, safe name (no "..", no backslash).
bool IsSafeDocumentAddress(std::string_view address);

// Reads "<root>/<address><extension>" from a folder: the content pack, or the built-in resources
// (addressed without extension, so `extension` is ".json" there).
class FolderTableDocumentSource : public TableDocumentSource {
public:
    explicit FolderTableDocumentSource(std::filesystem::path root, std::string extension = {});
    std::shared_ptr<TableDocumentLoad> Load(const std::string& address) override;
    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::string m_extension;
};

// Documents held in memory by address; tools and tests fill it.
class MemoryTableDocumentSource : public TableDocumentSource {
public:
    void Set(const std::string& address, std::string text) { m_docs[address] = std::move(text); }
    void Remove(const std::string& address) { m_docs.erase(address); }
    std::shared_ptr<TableDocumentLoad> Load(const std::string& address) override;
    int LoadCount() const { return m_loadCount; }

private:
    std::map<std::string, std::string> m_docs;
    int m_loadCount = 0;
};

} // namespace Norvik
