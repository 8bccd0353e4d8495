#pragma once
// The text tables: the term table every screen reads its texts from, the built-in start-up texts, the
// banned-word filter and the legal text lines. Each is a table singleton loaded once at start-up.
#include "data/SingletonTable.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Norvik {

// Term key to localised text. A missing key, a missing document or a value that is no text gives "unknown".
class InfoTermTable : public SingletonTable<InfoTermTable>, public ISingletonTableLoader {
public:
    static constexpr const char* kLabel = "info_term";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;
    void SetDocument(std::optional<engine::json::Value> doc) {
        m_doc = std::move(doc);
        m_missing.clear();
    }
    // Replaces the terms with the given key-to-text entries (tools and tests that bring their own texts).
    static void SetTerms(const std::map<std::string, std::string, std::less<>>& terms);

    // "\n" pairs become line breaks and the "[!]" / "[?]" markers are removed.
    static std::string GetValue(std::string_view key);
    // The entry `key` of the category object `category` (markers kept).
    static std::string GetValue(std::string_view category, std::string_view key);
    // Element `step` of the array `category` (markers kept).
    static std::string GetValue(std::string_view category, int step);
    // The keys asked for that the loaded terms lack, each logged once when first asked for.
    const std::set<std::string, std::less<>>& MissingKeys() const { return m_missing; }

    NORVIK_SINGLETON_TABLE(InfoTermTable)

private:
    static std::string GetValueFromToken(const engine::json::Value* jtoken);
    const engine::json::Object* Terms() const;
    void NoteMissing(std::string_view key);

    std::optional<engine::json::Value> m_doc;
    std::set<std::string, std::less<>> m_missing;
};

// The start-up texts built into the application, readable before any download.
class InfoBasicTable : public SingletonTable<InfoBasicTable>, public ISingletonTableLoader {
public:
    static constexpr const char* kLabel = "info_basic";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;

    static std::string GetValue(std::string_view key) { return Instance().GetInfoByKey(key); }
    // Replaces the texts with the given entries (tools and tests that bring their own texts).
    static void SetInfos(std::map<std::string, std::string, std::less<>> infos) {
        Instance().m_infos = std::move(infos);
        Instance().m_missing.clear();
    }
    std::string GetInfoByKey(std::string_view key) const;
    std::size_t Count() const { return m_infos.size(); }
    // The keys asked for that the start-up texts lack, each logged once when first asked for.
    const std::set<std::string, std::less<>>& MissingKeys() const { return m_missing; }

    NORVIK_SINGLETON_TABLE(InfoBasicTable)

private:
    std::map<std::string, std::string, std::less<>> m_infos;
    mutable std::set<std::string, std::less<>> m_missing;
};

// Banned words: checks and masks what players type.
class InfoAbuseTable : public SingletonTable<InfoAbuseTable>, public ISingletonTableLoader {
public:
    static constexpr const char* kLabel = "info_abuse";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;

    static bool Exist(std::string_view msg) { return Instance().ExitsInNicks(msg); }
    static std::string GetMsg(std::string_view msg);
    const std::vector<std::string>& Words() const { return m_nicks; }

    NORVIK_SINGLETON_TABLE(InfoAbuseTable)

private:
    bool ExitsInNicks(std::string_view msg) const;
    std::string FilterInNicks(std::string_view msg) const;

    std::vector<std::string> m_nicks;
};

// The terms of use and the personal-information terms, read from "user_datas" and "personal_terms".
class TermOfUseTable : public SingletonTable<TermOfUseTable>, public ISingletonTableLoader {
public:
    static constexpr const char* kLabel = "term_of_use";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;

    const std::vector<std::string>& GetUserTerm() const { return m_userTerms; }
    const std::vector<std::string>& GetPersonalTerm() const { return m_personalTerms; }

    NORVIK_SINGLETON_TABLE(TermOfUseTable)

private:
    engine::Routine DoLoadUserDatas(float percentMin, float percentMax, ProgressCallback onPercent);
    engine::Routine DoLoadPersonalTerms(float percentMin, float percentMax, ProgressCallback onPercent);

    std::vector<std::string> m_userTerms;
    std::vector<std::string> m_personalTerms;
};

// The market refusal terms lines.
class MaketRefuseTable : public SingletonTable<MaketRefuseTable>, public ISingletonTableLoader {
public:
    static constexpr const char* kLabel = "maket_refuse";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;

    std::vector<std::string> GetUserTerm() const;

    NORVIK_SINGLETON_TABLE(MaketRefuseTable)

private:
    std::optional<engine::json::Value> m_docUser;
};

// The lines of [root]["user_termdata"], each without double quotes; empty when absent.
std::vector<std::string> MakeTermLines(const engine::json::Value* doc, std::string_view root);
// The text of one JSON element: a string itself, anything else its JSON text.
std::string ElementText(const engine::json::Value& v);

} // namespace Norvik
