/*
 * Loads the text documents and answers lookups in them: interface terms, built-in start-up texts,
 * refused words and the lines of legal texts. Each DoLoad awaits its document and then replaces
 * the table's members, so lookups read what the last load left. The term table also installs
 * itself as the source behind TermLookup. Failed term lookups give UNKNOWN rather than an error,
 * and the tables that remember missing keys warn once per key.
 */
#include "data/TextTables.h"

#include "core/TermLookup.h"
#include "data/TableLoad.h"
#include "data/TableText.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Norvik {

namespace {
const engine::Log kLog("table");

// Number of characters of a UTF-8 text as the player sees them (one per code point).
std::size_t CharCount(std::string_view s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 and they
    // are not counted. "é" is 0xC3 0xA9: the first byte gives 0xC0 and counts, the second gives
    // 0x80 and does not, which makes one character.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

// A string is returned bare; any other kind comes back as its JSON text, so the number 12 becomes
// "12".
std::string ElementText(const engine::json::Value& v) {
    if (const auto* s = v.if_string()) return std::string(*s);
    return engine::json::Serialize(v);
}

// Each array entry gives one line, in document order, with its double quotes removed. A null
// `doc`, a missing member or a member that is not an array gives an empty list, without a log
// entry.
std::vector<std::string> MakeTermLines(const engine::json::Value* doc, std::string_view root) {
    std::vector<std::string> lines;
    if (!doc) return lines;
    const engine::json::Value* v = engine::json::Find(*doc, std::string(root) + ".user_termdata");
    const engine::json::Array* arr = v ? v->if_array() : nullptr;
    if (!arr) return lines;
    lines.reserve(arr->size());
    for (const auto& e : *arr) lines.push_back(TableText::RemoveQuotes(ElementText(e)));
    return lines;
}

// ---- InfoTermTable

engine::Routine InfoTermTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument(kLabel, percentMin, percentMax, std::move(onPercent), doc);
    co_await std::move(load);
    // The document is kept whole and searched on each lookup. A load without a value empties
    // m_doc, after which lookups give UNKNOWN.
    m_doc = std::move(doc->value);
    // Keys warned about earlier may exist in the new document, and those still absent should be
    // reported again.
    m_missing.clear();
    if (m_doc && !Terms()) kLog.Warn("{}: the document has no object \"term\"", kLabel);
    // The core helpers read terms through `TermLookup`; from now on they read this table.
    TermLookup::SetSource([](std::string_view key) { return GetValue(key); });
}

// Wraps the given terms in the same {"term": {...}} shape that a loaded document has, so Terms()
// and the lookups work on them unchanged. It replaces the current document completely and needs no
// load beforehand.
void InfoTermTable::SetTerms(const std::map<std::string, std::string, std::less<>>& terms) {
    engine::json::Object term;
    for (const auto& [key, text] : terms) term[key] = text;
    engine::json::Object doc;
    doc["term"] = std::move(term);
    Instance().m_doc = engine::json::Value(std::move(doc));
    Instance().m_missing.clear();
    TermLookup::SetSource([](std::string_view key) { return GetValue(key); });
}

// Gives null when nothing is loaded or "term" is not an object. The pointer leads into m_doc and
// must not be kept across a load or SetTerms.
const engine::json::Object* InfoTermTable::Terms() const {
    if (!m_doc) return nullptr;
    const engine::json::Object* top = m_doc->if_object();
    const engine::json::Value* term = top ? top->if_contains("term") : nullptr;
    return term ? term->if_object() : nullptr;
}

// Numbers become their JSON text and booleans "True" or "False". A null pointer, a JSON null, an
// array or an object gives UNKNOWN, so a caller always gets some text to show.
std::string InfoTermTable::GetValueFromToken(const engine::json::Value* jtoken) {
    if (!jtoken) return std::string(UNKNOWN);
    std::string text;
    switch (jtoken->kind()) {
    case boost::json::kind::string: text = std::string(jtoken->get_string()); break;
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_: text = engine::json::Serialize(*jtoken); break;
    case boost::json::kind::bool_: text = jtoken->get_bool() ? "True" : "False"; break;
    default:
        kLog.Debug("{}: a term value is not a text", kLabel);
        return std::string(UNKNOWN);
    }
    return TableText::ReplaceNewline(std::move(text));
}

std::string InfoTermTable::GetValue(std::string_view key) {
    InfoTermTable& table = Instance();
    const engine::json::Object* terms = table.Terms();
    const engine::json::Value* v = terms ? terms->if_contains(key) : nullptr;
    // A key is noted only when the terms are there; otherwise every lookup before the load would
    // be logged as a missing term.
    if (!v && terms) table.NoteMissing(key);
    // Markers are removed in this lookup only; the two lookups by category return the text with
    // its markers still in it.
    return TableText::RemoveMarkers(GetValueFromToken(v));
}

void InfoTermTable::NoteMissing(std::string_view key) {
    // insert reports true only for a key that was not in the set, which limits the warning to the
    // first miss of each key even if a screen asks for it every frame.
    if (m_missing.insert(std::string(key)).second) kLog.Warn("{}: no text for the term \"{}\"", kLabel, key);
}

// Reads a term that is itself an object, by member name. An unknown category, a category of
// another kind or an unknown member gives UNKNOWN, and none of these is added to the missing keys.
std::string InfoTermTable::GetValue(std::string_view category, std::string_view key) {
    const engine::json::Object* terms = Instance().Terms();
    const engine::json::Value* cat = terms ? terms->if_contains(category) : nullptr;
    const engine::json::Object* obj = cat ? cat->if_object() : nullptr;
    return GetValueFromToken(obj ? obj->if_contains(key) : nullptr);
}

std::string InfoTermTable::GetValue(std::string_view category, int step) {
    const engine::json::Object* terms = Instance().Terms();
    const engine::json::Value* cat = terms ? terms->if_contains(category) : nullptr;
    const engine::json::Array* arr = cat ? cat->if_array() : nullptr;
    // `step` is a zero-based index: with three entries, 0 to 2 are valid, while -1 and 3 give
    // UNKNOWN. The sign is tested before the cast, since a negative value would turn into a huge
    // unsigned one.
    if (!arr || step < 0 || static_cast<std::size_t>(step) >= arr->size()) return GetValueFromToken(nullptr);
    return GetValueFromToken(&(*arr)[static_cast<std::size_t>(step)]);
}

// ---- InfoBasicTable

engine::Routine InfoBasicTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    ProgressCallback forward = MakeProgressForwarder(percentMin, percentMax, std::move(onPercent));
    engine::Routine load = ResourceText::Instance().DoLoadJsonFromResources(kLabel, "Table", false, std::move(forward), doc);
    co_await std::move(load);
    // Leaving here, or at the check for "term" below, keeps the texts from an earlier load.
    if (!doc->value) co_return;
    const engine::json::Object* terms = engine::json::FindObject(*doc->value, "term");
    if (!terms) {
        kLog.Warn("{}: the start-up texts have no object \"term\"", kLabel);
        co_return;
    }
    // Filled on the side and moved into m_infos at the end, so the table switches from the old
    // texts to the new ones in one step. Null members are passed over silently; other non-texts
    // are counted for the warning.
    std::map<std::string, std::string, std::less<>> infos;
    std::size_t skipped = 0;
    for (const auto& kv : *terms) {
        if (const auto* s = kv.value().if_string()) infos.insert_or_assign(std::string(kv.key()), std::string(*s));
        else if (!kv.value().is_null()) ++skipped;
    }
    if (skipped) kLog.Warn("{}: {} start-up text(s) were not texts and were skipped", kLabel, skipped);
    m_infos = std::move(infos);
    m_missing.clear();
}

std::string InfoBasicTable::GetInfoByKey(std::string_view key) const {
    auto it = m_infos.find(key);
    if (it == m_infos.end()) {
        if (m_missing.insert(std::string(key)).second) kLog.Warn("{}: no start-up text \"{}\"", kLabel, key);
        return std::string(UNKNOWN);
    }
    // Texts are stored raw and converted on each request, line breaks first and markers after.
    return TableText::RemoveMarkers(TableText::ReplaceNewline(it->second));
}

// ---- InfoAbuseTable

engine::Routine InfoAbuseTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument(kLabel, percentMin, percentMax, std::move(onPercent), doc);
    co_await std::move(load);
    // The list is replaced in every case: without a document or without the array, the table ends
    // up with no words and filters nothing.
    std::vector<std::string> words;
    const engine::json::Array* arr = doc->value ? engine::json::FindArray(*doc->value, "abuse_words.word") : nullptr;
    if (doc->value && !arr) kLog.Warn("{}: the document has no array \"abuse_words.word\"", kLabel);
    if (arr) {
        for (const auto& e : *arr)
            if (const auto* s = e.if_string()) words.emplace_back(*s);
        if (words.size() != arr->size()) kLog.Warn("{}: {} entr(ies) were not words and were skipped", kLabel, arr->size() - words.size());
    }
    // The order matters to FilterInNicks, which acts on the first word in this list that occurs in
    // the text.
    std::sort(words.begin(), words.end());
    m_nicks = std::move(words);
}

bool InfoAbuseTable::ExitsInNicks(std::string_view msg) const {
    if (TableText::IsNullOrWhiteSpace(msg)) return false;
    // A plain byte search, so case counts and a word is also found inside a longer one. Empty
    // words are passed over because find would match them in any text.
    return std::any_of(m_nicks.begin(), m_nicks.end(), [&](const std::string& w) { return !w.empty() && msg.find(w) != std::string_view::npos; });
}

std::string InfoAbuseTable::FilterInNicks(std::string_view msg) const {
    if (TableText::IsNullOrWhiteSpace(msg)) return std::string(msg);
    for (const std::string& w : m_nicks) {
        if (w.empty() || msg.find(w) == std::string_view::npos) continue;
        // Masks each occurrence of the word and ends the search there. The number of stars follows
        // the characters, not the bytes, so a two-character word of six bytes becomes "**".
        return TableText::ReplaceAll(std::string(msg), w, std::string(CharCount(w), '*'));
    }
    return std::string(msg);
}

std::string InfoAbuseTable::GetMsg(std::string_view msg) {
    // Words are looked for in the text as received; backslash-n pairs become line feeds only
    // afterwards.
    return TableText::ReplaceNewline(Instance().FilterInNicks(msg));
}

// ---- TermOfUseTable

engine::Routine TermOfUseTable::DoLoad(float /*percentMin*/, float percentMax, ProgressCallback onPercent) {
    // Both loads get percentMax as lower and upper bound, so the forwarder reports percentMax for
    // every fraction. onPercent is copied here because the second load still needs it.
    engine::Routine userDatas = DoLoadUserDatas(percentMax, percentMax, onPercent);
    co_await std::move(userDatas);
    engine::Routine personalTerms = DoLoadPersonalTerms(percentMax, percentMax, std::move(onPercent));
    co_await std::move(personalTerms);
}

engine::Routine TermOfUseTable::DoLoadUserDatas(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument("user_datas", percentMin, percentMax, std::move(onPercent), doc);
    co_await std::move(load);
    // Without a document the earlier lines stay. A document that lacks the list replaces them with
    // none.
    if (doc->value) m_userTerms = MakeTermLines(&*doc->value, "userdatas");
}

engine::Routine TermOfUseTable::DoLoadPersonalTerms(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument("personal_terms", percentMin, percentMax, std::move(onPercent), doc);
    co_await std::move(load);
    if (doc->value) m_personalTerms = MakeTermLines(&*doc->value, "personalterms");
}

// ---- MaketRefuseTable

engine::Routine MaketRefuseTable::DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) {
    auto doc = std::make_shared<JsonDocumentResult>();
    engine::Routine load = DoLoadTableDocument(kLabel, percentMin, percentMax, std::move(onPercent), doc);
    co_await std::move(load);
    // Only the document is stored, and a failed load clears it; GetUserTerm builds its lines anew
    // on each call.
    m_docUser = std::move(doc->value);
}

std::vector<std::string> MaketRefuseTable::GetUserTerm() const {
    return MakeTermLines(m_docUser ? &*m_docUser : nullptr, "marketrefuse");
}

} // namespace Norvik
