/*
 * Builds document addresses from name, folder and language, and loads JSON from either of two
 * sources. The asynchronous entry points all end in DoLoadFrom, which waits frame by frame and
 * leaves either a value or a failure text in the shared result. LoadJsonFromResources is the
 * immediate path and needs a load that is finished as soon as it is requested. Both paths release
 * the load once its text or value has been read.
 */
#include "data/ResourceText.h"

#include "data/TableText.h"
#include "player/PlayerSetting.h"

#include "engine/core/Log.h"

namespace Norvik {

namespace {
const engine::Log kLog("table");
}

// An override in m_language wins; otherwise the player's setting is read anew on each call, so a
// change affects the next address built.
int ResourceText::Language() const { return m_language ? *m_language : Player::PlayerSetting::Lang(); }

// File "title", extension "json", path "tables" and language "en" give "tables/en/title.json", or
// "tables/title.json" with skipLang.
std::string ResourceText::MakeFullPathAtAddressables(const std::string& filename, const std::string& extend, const std::string& path,
                                                     const std::string& lang, bool skipLang) {
    if (skipLang) return path + "/" + filename + "." + extend;
    return path + "/" + lang + "/" + filename + "." + extend;
}

// Resource addresses carry no extension, unlike those built above.
std::string ResourceText::MakeFullPathAtResources(const std::string& filename, const std::string& path, const std::string& lang,
                                                  bool skipLang) {
    if (skipLang) return path + "/" + filename;
    return path + "/" + lang + "/" + filename;
}

boost::system::result<engine::json::Value, engine::json::ParseError> ResourceText::LoadJson(std::string_view text) {
    return engine::json::Parse(text);
}

engine::Routine ResourceText::DoLoadJsonFromAddressables(std::string fileName, std::string path, bool /*skipLang*/,
                                                         ProgressCallback onProgress, std::shared_ptr<JsonDocumentResult> out) {
    // The address is built during this call, so a language change after it does not redirect the
    // load. The language folder is included whatever the caller passes for skipLang.
    return DoLoadFrom(m_documents, MakeFullPathAtAddressables(fileName, "json", path, LanguageFolder(), false), std::move(onProgress),
                      std::move(out));
}

engine::Routine ResourceText::DoLoadEnglishJsonFromAddressables(std::string fileName, std::string path, bool /*skipLang*/,
                                                                ProgressCallback onProgress, std::shared_ptr<JsonDocumentResult> out) {
    return DoLoadFrom(m_documents, MakeFullPathAtAddressables(fileName, "json", path, LanguageFolderOf(kLanguageEnglish), false),
                      std::move(onProgress), std::move(out));
}

engine::Routine ResourceText::DoLoadJsonFromResources(std::string fileNameWithoutExtension, std::string path, bool skipLang,
                                                      ProgressCallback onProgress, std::shared_ptr<JsonDocumentResult> out) {
    return DoLoadFrom(m_resources, MakeFullPathAtResources(fileNameWithoutExtension, path, LanguageFolder(), skipLang),
                      std::move(onProgress), std::move(out));
}

// Every failure gives the JSON value false, so callers must check the kind of value. Unlike
// DoLoadFrom, this neither converts newlines nor counts failures.
engine::json::Value ResourceText::LoadJsonFromResources(const std::string& fileNameWithoutExtension, const std::string& path,
                                                        bool skipLang) {
    const std::string address = MakeFullPathAtResources(fileNameWithoutExtension, path, LanguageFolder(), skipLang);
    if (!m_resources) return engine::json::Value(false);
    auto load = m_resources->Load(address);
    // There is no waiting here: a load still in progress counts as failed.
    if (!load->IsDone() || !load->Succeeded()) {
        load->Release();
        return engine::json::Value(false);
    }
    // The text is parsed before Release, while the load still holds it.
    auto parsed = engine::json::Parse(load->Text());
    load->Release();
    if (!parsed) {
        kLog.Warn("{}: not valid JSON ({} at {})", address, parsed.error().message, parsed.error().offset);
        return engine::json::Value(false);
    }
    return std::move(*parsed);
}

// Parameters are taken by value because the coroutine uses them after suspensions, when the
// caller's arguments may be gone.
engine::Routine ResourceText::DoLoadFrom(std::shared_ptr<TableDocumentSource> source, std::string address, ProgressCallback onProgress,
                                         std::shared_ptr<JsonDocumentResult> out) {
    // A caller may pass null when it does not need the result; the code below can then write
    // without checks.
    if (!out) out = std::make_shared<JsonDocumentResult>();
    out->address = address;
    // Clearing both fields keeps a reused result from showing an earlier outcome.
    out->value.reset();
    out->failure.clear();
    if (!source) {
        out->failure = "no document source";
        kLog.Warn("{}: no document source", address);
        ++m_failedLoads;
        co_return;
    }
    std::shared_ptr<TableDocumentLoad> load = source->Load(address);
    // A load that is already done skips the loop, so onProgress may never be called.
    while (!load->IsDone()) {
        co_await engine::NextFrame();
        load->Poll();
        if (onProgress) onProgress(load->progress());
    }
    // A source may hand over a ready value; when it has none, a successful load is parsed from its
    // text instead.
    std::optional<engine::json::Value> value = load->Succeeded() ? load->TakeValue() : std::nullopt;
    if (value) {
        out->value = std::move(*value);
    } else if (load->Succeeded()) {
        auto parsed = engine::json::Parse(load->Text());
        if (parsed) {
            out->value = std::move(*parsed);
        } else {
            out->failure = "not valid JSON: " + parsed.error().message;
            kLog.Warn("{}: not valid JSON ({} at {})", address, parsed.error().message, parsed.error().offset);
        }
    } else {
        out->failure = load->FailReason();
        kLog.Warn("{}: load failed ({})", address, load->FailReason());
    }
    // Tests whether a value exists, not what it holds, so a document consisting of JSON false
    // still counts as loaded.
    if (out->value) TableText::ReplaceNewlinesIn(*out->value);
    else ++m_failedLoads;
    // Released last, since the branches above still read the text and the fail reason.
    load->Release();
}

} // namespace Norvik
