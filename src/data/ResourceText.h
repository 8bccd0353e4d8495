#pragma once
// The one loader of JSON documents for the tables: downloaded documents by address and texts built into
// the application. Every load fills the result object its caller passes, so two loads never share a
// slot; callers still run loads one after another. Lives for the run.
#include "core/Singleton.h"
#include "data/TableDocumentSource.h"

#include "engine/json/Json.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvik {

// The outcome of one document load: the parsed value, or nothing with the reason.
struct JsonDocumentResult {
    std::string address;
    std::optional<engine::json::Value> value;
    std::string failure;

    bool HasValue() const { return value.has_value(); }
};

using ProgressCallback = std::function<void(float)>;

class ResourceText : public Singleton<ResourceText> {
public:
    // Korean (the engine's system-language code 23) reads the "ko" folder, every other language "en".
    static constexpr int kLanguageKorean = 23;
    static constexpr int kLanguageEnglish = 10;
    static std::string LanguageFolderOf(int systemLanguage) { return systemLanguage == kLanguageKorean ? "ko" : "en"; }

    // The language whose folder the documents come from: the settings record's language unless one was
    // set here (tools and tests).
    void SetLanguage(int systemLanguage) { m_language = systemLanguage; }
    int Language() const;
    std::string LanguageFolder() const { return LanguageFolderOf(Language()); }

    void SetDocumentSource(std::shared_ptr<TableDocumentSource> source) { m_documents = std::move(source); }
    void SetResourceSource(std::shared_ptr<TableDocumentSource> source) { m_resources = std::move(source); }
    TableDocumentSource* DocumentSource() const { return m_documents.get(); }
    // Document loads so far that gave no value (missing, unreadable or not JSON); the boot compares it
    // before and after its table loads.
    size_t FailedLoadCount() const { return m_failedLoads; }

    // Loads "<path>/<lang>/<fileName>.json"; `skipLang` has no effect, the language folder is always used.
    engine::Routine DoLoadJsonFromAddressables(std::string fileName, std::string path, bool skipLang,
                                               ProgressCallback onProgress, std::shared_ptr<JsonDocumentResult> out);
    // The same from the "en" folder, whatever the language.
    engine::Routine DoLoadEnglishJsonFromAddressables(std::string fileName, std::string path, bool skipLang,
                                                      ProgressCallback onProgress, std::shared_ptr<JsonDocumentResult> out);
    // Loads the built-in text "<path>/<lang>/<name>" ("<path>/<name>" with `skipLang`).
    engine::Routine DoLoadJsonFromResources(std::string fileNameWithoutExtension, std::string path, bool skipLang,
                                            ProgressCallback onProgress, std::shared_ptr<JsonDocumentResult> out);
    // The immediate form: the parsed built-in text, or the JSON value false when it is missing or broken.
    engine::json::Value LoadJsonFromResources(const std::string& fileNameWithoutExtension, const std::string& path, bool skipLang);
    // Parses one text asset; a parse failure comes back as an error, never thrown.
    static boost::system::result<engine::json::Value, engine::json::ParseError> LoadJson(std::string_view text);

    static std::string MakeFullPathAtAddressables(const std::string& filename, const std::string& extend, const std::string& path,
                                                  const std::string& lang, bool skipLang);
    static std::string MakeFullPathAtResources(const std::string& filename, const std::string& path, const std::string& lang, bool skipLang);

protected:
    ResourceText() = default;
    friend class Singleton<ResourceText>;

private:
    engine::Routine DoLoadFrom(std::shared_ptr<TableDocumentSource> source, std::string address, ProgressCallback onProgress,
                               std::shared_ptr<JsonDocumentResult> out);

    std::optional<int> m_language;
    std::shared_ptr<TableDocumentSource> m_documents;
    std::shared_ptr<TableDocumentSource> m_resources;
    size_t m_failedLoads = 0;
};

} // namespace Norvik
