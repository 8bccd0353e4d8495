/*
 * Keeps groups of spoken lines and finds them by a character's image id. A load hands its document
 * to ApplyDocument, which maps the rows to groups and enters each readable id of a group in
 * m_dicList. The line lookups go through GetInfo(id) to the group and then scan its lines in
 * document order: First stops at the first match, Collect gathers them all. Results are pointers
 * into m_groups, so they hold only until that vector changes. The prologue table stands apart and
 * keeps its document as JSON.
 */
#pragma once
// The lines of the animated figures (aides, heroes, NPCs), indexed by the characters' image ids at
// load time, and the world introduction of the prologue.
#include "data/SingletonTable.h"
#include "data/TableLoad.h"

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvik {

// The characters that share a group of lines: image ids as decimal texts.
struct WordsChs {
    std::string ch_id1, ch_id2, ch_id3, ch_id4, ch_id5;
};
BOOST_DESCRIBE_STRUCT(WordsChs, (), (ch_id1, ch_id2, ch_id3, ch_id4, ch_id5))

struct WordsMent {
    int sort_id = 0;
    std::string ani_id1;
    std::string ani_id2;
    std::string voice_file;
    std::string ment;
};
BOOST_DESCRIBE_STRUCT(WordsMent, (), (sort_id, ani_id1, ani_id2, voice_file, ment))

struct WordsHeroMent {
    // Both parts may be absent. A group without chs gets no index entry and can't be found by id;
    // one without ments is found by GetInfo(id) but yields no lines.
    std::optional<WordsChs> chs;
    std::optional<std::vector<WordsMent>> ments;
};
BOOST_DESCRIBE_STRUCT(WordsHeroMent, (), (chs, ments))

template <class T>
class WordsTableBase : public SingletonTable<T>, public ISingletonTableLoader {
public:
    using Chs = WordsChs;
    using Ment = WordsMent;
    using HeroMent = WordsHeroMent;
    using MentList = std::optional<std::vector<const Ment*>>;

    std::string GetLabel() const override { return T::kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override {
        auto doc = std::make_shared<JsonDocumentResult>();
        engine::Routine load = DoLoadTableDocument(T::kLabel, percentMin, percentMax, std::move(onPercent), doc);
        co_await std::move(load);
        ApplyDocument(*doc);
    }
    // False when the list isn't found or its rows can't be mapped. Both checks come before any
    // member is touched, so the table then stays as it was.
    bool ApplyDocument(const JsonDocumentResult& doc);

    const HeroMent* GetInfo(int id) const;
    // The first line whose ani_id1 matches; null when the id is unknown, the group has no lines or
    // none matches.
    const Ment* GetInfo(int id, std::string_view aniId) const;
    MentList GetInfoByAniId1(int id, std::string_view aniId) const;
    MentList GetInfoByAniId2(int id, std::string_view aniId) const;
    MentList GetInfosBySortId(int id, int sortId) const;
    const Ment* GetInfosByVoiceFile(int id, std::string_view voiceFile) const;
    int CountOfInfo() const { return static_cast<int>(m_dicList.size()); }

protected:
    WordsTableBase() = default;

private:
    template <class Pred> MentList Collect(int id, Pred pred) const;
    template <class Pred> const Ment* First(int id, Pred pred) const;

    std::vector<HeroMent> m_groups;      // the groups of the document, in order
    // An index is stored and not a pointer, because m_groups may move its elements when it grows.
    std::map<int, std::size_t> m_dicList; // image id -> index into m_groups
};

class AideWordsTable : public WordsTableBase<AideWordsTable> {
    NORVIK_LIST_TABLE(AideWordsTable, "aide_words", "aide_words", "heroment")
};

class HeroWordsTable : public WordsTableBase<HeroWordsTable> {
    NORVIK_LIST_TABLE(HeroWordsTable, "hero_words", "hero_words", "char_talk")
};

class NpcWordsTable : public WordsTableBase<NpcWordsTable> {
    NORVIK_LIST_TABLE(NpcWordsTable, "npc_words", "npc_words", "heroment")
};

// The world introduction shown by the intro screen.
class PrologueTable : public SingletonTable<PrologueTable>, public ISingletonTableLoader {
public:
    static constexpr const char* kLabel = "prologue_word";

    std::string GetLabel() const override { return kLabel; }
    engine::Routine DoLoad(float percentMin, float percentMax, ProgressCallback onPercent) override;
    void SetDocument(std::optional<engine::json::Value> doc) { m_jDoc = std::move(doc); }
    // The lines joined, each ending in a line break, without double quotes; "null" before a load.
    std::string GetPrologue() const;

    NORVIK_SINGLETON_TABLE(PrologueTable)

private:
    // GetPrologue builds its text from this at each call, so a new document shows at once.
    std::optional<engine::json::Value> m_jDoc;
};

// The image id of a `ch_id` text: decimal digits with optional blanks and sign, within 32 bits.
std::optional<int> ParseImageIdText(std::string_view text);

// ---- template members

template <class T>
bool WordsTableBase<T>::ApplyDocument(const JsonDocumentResult& doc) {
    const engine::json::Value* list = FindTableList(doc, T::kLabel, T::kRoot, T::kList);
    if (!list) return false;
    // Mapped into a local list first, so that rows which fail to map leave nothing behind in
    // m_groups.
    std::vector<HeroMent> groups;
    if (!MapTableRows(*list, groups, T::kLabel, T::kList)) return false;
    // Each table loads once, so the index is added to, not rebuilt; a later group naming an id wins.
    const std::size_t base = m_groups.size();
    // The index is written before the groups are appended, so it counts from base: with 10 groups
    // already held, new group 2 is entered as 12. The append below has to keep the same order, and
    // a group without chs still takes up its place.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& chs = groups[i].chs;
        if (!chs) continue;
        // A text that is no 32-bit number adds no entry, so a group can be reachable under fewer
        // than five ids.
        for (const std::string* text : {&chs->ch_id1, &chs->ch_id2, &chs->ch_id3, &chs->ch_id4, &chs->ch_id5})
            if (auto id = ParseImageIdText(*text)) m_dicList[*id] = base + i;
    }
    for (auto& g : groups) m_groups.push_back(std::move(g));
    return true;
}

template <class T>
const WordsHeroMent* WordsTableBase<T>::GetInfo(int id) const {
    auto it = m_dicList.find(id);
    return it == m_dicList.end() ? nullptr : &m_groups[it->second];
}

template <class T>
template <class Pred>
typename WordsTableBase<T>::MentList WordsTableBase<T>::Collect(int id, Pred pred) const {
    const HeroMent* group = GetInfo(id);
    // Callers can tell two cases apart: nullopt means no group or no lines at all, while an empty
    // vector means that the group has lines but none passed the test.
    if (!group || !group->ments) return std::nullopt;
    std::vector<const Ment*> out;
    for (const Ment& m : *group->ments)
        if (pred(m)) out.push_back(&m);
    return out;
}

template <class T>
template <class Pred>
const WordsMent* WordsTableBase<T>::First(int id, Pred pred) const {
    // Unlike Collect, this gives null both for a missing group and for a group without a match.
    const HeroMent* group = GetInfo(id);
    if (!group || !group->ments) return nullptr;
    for (const Ment& m : *group->ments)
        if (pred(m)) return &m;
    return nullptr;
}

template <class T>
const WordsMent* WordsTableBase<T>::GetInfo(int id, std::string_view aniId) const {
    return First(id, [&](const Ment& m) { return m.ani_id1 == aniId; });
}
template <class T>
typename WordsTableBase<T>::MentList WordsTableBase<T>::GetInfoByAniId1(int id, std::string_view aniId) const {
    return Collect(id, [&](const Ment& m) { return m.ani_id1 == aniId; });
}
template <class T>
typename WordsTableBase<T>::MentList WordsTableBase<T>::GetInfoByAniId2(int id, std::string_view aniId) const {
    return Collect(id, [&](const Ment& m) { return m.ani_id2 == aniId; });
}
template <class T>
typename WordsTableBase<T>::MentList WordsTableBase<T>::GetInfosBySortId(int id, int sortId) const {
    return Collect(id, [&](const Ment& m) { return m.sort_id == sortId; });
}
template <class T>
const WordsMent* WordsTableBase<T>::GetInfosByVoiceFile(int id, std::string_view voiceFile) const {
    return First(id, [&](const Ment& m) { return m.voice_file == voiceFile; });
}

} // namespace Norvik
