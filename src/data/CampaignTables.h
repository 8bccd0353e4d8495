/*
 * Declares the campaign's row types, the two tables that hold them and the dialogue look-up over
 * the chapter table. The structs nest one inside another down to a shared dialogue line type, and
 * each is described to Boost.Describe so that its members can be walked by name. Look-ups hand out
 * pointers to rows the tables own, so callers must not free them and must expect null.
 * `CampaignChapterTable` also derives totals from its rows after a load.
 */
#pragma once
// The story campaign: chapters with their opening and closing dialogues per side, and rounds with their
// opponent and the dialogue around their battle.
#include "core/EmpireSideKind.h"
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Norvik {

// One line of illustrated dialogue; figures 0 or less are empty places.
struct CampaignDialogueLine {
    int id = 0, img_1 = 0, img_2 = 0, img_3 = 0, img_active = 0;
    std::string name;
    std::string dialogue_text;
};
// Only members in this list are visible to reflection, so a field added to the struct must be
// added here too, and renaming a field changes the name reflection gives.
BOOST_DESCRIBE_STRUCT(CampaignDialogueLine, (), (id, img_1, img_2, img_3, img_active, name, dialogue_text))

struct CampaignChapterChapter {
    int id = 0;
    int inout = 0;
    std::vector<CampaignDialogueLine> dialogue;
};
BOOST_DESCRIBE_STRUCT(CampaignChapterChapter, (), (id, inout, dialogue))

struct CampaignChapterChapters {
    // A wrapper with a single member: the path to the lines is `chapters.chapter.dialogue`, which
    // `GetDialogueList` follows, so flattening a level changes both the described shape and that
    // code.
    CampaignChapterChapter chapter;
};
BOOST_DESCRIBE_STRUCT(CampaignChapterChapters, (), (chapter))

struct CampaignChaptersDialogue {
    CampaignChapterChapters chapters;
};
BOOST_DESCRIBE_STRUCT(CampaignChaptersDialogue, (), (chapters))

struct CampaignZoneScene {
    std::vector<CampaignChaptersDialogue> chapters_dialogue;     // side Arvon: opening, closing
    std::vector<CampaignChaptersDialogue> chapters_dialogue_2;   // every other side
};
BOOST_DESCRIBE_STRUCT(CampaignZoneScene, (), (chapters_dialogue, chapters_dialogue_2))

struct CampaignChapterInfo {
    int zone_id = 0;
    std::string title, name, name2;
    int level_limit = 0, area_start = 0, area_end = 0;
    std::string thumb_image;
    int boss_image = 0;
    std::string back_image;
    // Empty when the chapter has no scene; `GetDialogueList` tests this before it touches either
    // list.
    std::optional<CampaignZoneScene> zone_scene;
    std::string summary;
};
BOOST_DESCRIBE_STRUCT(CampaignChapterInfo, (),
                      (zone_id, title, name, name2, level_limit, area_start, area_end, thumb_image, boss_image, back_image, zone_scene,
                       summary))

class CampaignChapterTable : public ListTable<CampaignChapterTable, CampaignChapterInfo> {
public:
    using Info = CampaignChapterInfo;
    using ZoneScene = CampaignZoneScene;
    using ChaptersDialogue = CampaignChaptersDialogue;
    using Chapters = CampaignChapterChapters;
    using Chapter = CampaignChapterChapter;
    using Dialogue = CampaignDialogueLine;

    bool ExistsInfoById(int zone_id) const { return GetInfoById(zone_id) != nullptr; }
    // Chapters are keyed by `zone_id` and have no `id` member, so this table brings its own
    // look-up instead of deriving from `IdListTable` as `CampaignTable` does.
    const Info* GetInfoById(int zone_id) const {
        return FindFirst([&](const Info& r) { return r.zone_id == zone_id; });
    }
    // The largest id and the count differ when ids have gaps: zones 1, 2 and 5 give 5 here and 3
    // from `ZoneCount`.
    int ZoneIdMax() const { return m_zoneIdMax; }
    int ZoneCount() const { return m_zoneCount; }

protected:
    // Recomputes both totals from the current rows, so nothing of an earlier load remains in them.
    void OnRowsLoaded() override;

private:
    // Both totals stay 0 until rows have been loaded.
    int m_zoneIdMax = 0;
    int m_zoneCount = 0;

    NORVIK_LIST_TABLE(CampaignChapterTable, "campaign_chapter", "campaign_chapter", "chapter_info")
};

struct CampaignRoundNpc {
    int percent = 0;
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignRoundNpc, (), (percent, id))

struct CampaignRoundNpcs {
    // Holds one opponent object, not a list.
    CampaignRoundNpc npc;
};
BOOST_DESCRIBE_STRUCT(CampaignRoundNpcs, (), (npc))

struct CampaignRound {
    int id = 0;
    // The lines have the same type as chapter dialogue, so code that shows one can show the other.
    std::vector<CampaignDialogueLine> dialogue;
};
BOOST_DESCRIBE_STRUCT(CampaignRound, (), (id, dialogue))

struct CampaignRounds {
    CampaignRound round;
};
BOOST_DESCRIBE_STRUCT(CampaignRounds, (), (round))

struct CampaignRoundsDialogue {
    CampaignRounds rounds;
};
BOOST_DESCRIBE_STRUCT(CampaignRoundsDialogue, (), (rounds))

struct CampaignRoundInfo {
    int id = 0, chapter_id = 0, drop = 0;
    std::string round_name;
    int tag = 0, level = 0;
    CampaignRoundNpcs npcs;
    int item = 0;
    // Unlike a chapter's scene, these two are plain members and always present; a round without
    // dialogue is seen by an empty line list under `rounds.round`.
    CampaignRoundsDialogue rounds_dialogue;
    CampaignRoundsDialogue rounds_dialogue_2;
};
BOOST_DESCRIBE_STRUCT(CampaignRoundInfo, (),
                      (id, chapter_id, drop, round_name, tag, level, npcs, item, rounds_dialogue, rounds_dialogue_2))

class CampaignTable : public IdListTable<CampaignTable, CampaignRoundInfo> {
public:
    using Info = CampaignRoundInfo;
    using Npcs = CampaignRoundNpcs;
    using Npc = CampaignRoundNpc;
    using RoundsDialogue = CampaignRoundsDialogue;
    using Rounds = CampaignRounds;
    using Round = CampaignRound;
    using Dialogue = CampaignDialogueLine;

    // The number of rounds, not the largest id.
    int MaxPointID() const { return CountOfInfo(); }

    NORVIK_LIST_TABLE(CampaignTable, "campaign", "campaign_data", "round_info")
};

class CampaignChapterTableUtil {
public:
    // The chapter's opening (`openning`) or closing dialogue for the side: Arvon's list for side 1, the
    // second list for every other side. The table's own lines; null for an unknown chapter or a
    // chapter without that entry.
    static const std::vector<CampaignDialogueLine>* GetDialogueList(int id, int empireSide, bool openning);
    // For callers that already hold the row; a null `tbData` gives null, so a `GetInfoById` result
    // can be passed on unchecked.
    static const std::vector<CampaignDialogueLine>* GetDialogueList(const CampaignChapterInfo* tbData, int empireSide, bool openning);
    // The enum overloads cast to int, and the side is then compared with 1, so the numeric values
    // of `EmpireSideKind` matter here.
    static const std::vector<CampaignDialogueLine>* GetDialogueList(int id, EmpireSideKind empireSide, bool openning) {
        return GetDialogueList(id, static_cast<int>(empireSide), openning);
    }
    static const std::vector<CampaignDialogueLine>* GetDialogueList(const CampaignChapterInfo* tbData, EmpireSideKind empireSide,
                                                                    bool openning) {
        return GetDialogueList(tbData, static_cast<int>(empireSide), openning);
    }
};

} // namespace Norvik
