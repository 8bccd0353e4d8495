/*
 * Two row types and the list tables that hold them. BOOST_DESCRIBE_STRUCT lists the members of
 * each row so that generic code can reach them by name, and each table class is little more than
 * its row type and a NORVIK_LIST_TABLE line with its names.
 */
#pragma once
// The scripted tutorials (title, reward, links) and the guide tips shown in tip dialogs.
#include "data/ListTable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Norvik {

struct TutorialInfo {
    int id = 0;
    std::string title;
    int categ = 0, type = 0, data = 0, num = 0, gold = 0, mineral = 0, cash = 0;
    int item1_id = 0, item1_num = 0, item2_id = 0, item2_num = 0;
    int prev_tutorial = 0, next_tutorial = 0, mission_open = 0, mission_open2 = 0;
};
// Boost.Describe knows only the members listed here, so a new field has to be added both to the
// struct and to this list.
BOOST_DESCRIBE_STRUCT(TutorialInfo, (),
                      (id, title, categ, type, data, num, gold, mineral, cash, item1_id, item1_num, item2_id, item2_num, prev_tutorial,
                       next_tutorial, mission_open, mission_open2))

struct TutorialGuideInfo {
    int id = 0;
    int tutorial_id = 0;
    int step = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(TutorialGuideInfo, (), (id, tutorial_id, step, text))

class TutorialTable : public IdListTable<TutorialTable, TutorialInfo> {
public:
    using Info = TutorialInfo;

    NORVIK_LIST_TABLE(TutorialTable, "tutorial", "tutorialdata", "tutorialinfo")
};

class TutorialGuideTable : public IdListTable<TutorialGuideTable, TutorialGuideInfo> {
public:
    using Info = TutorialGuideInfo;

    NORVIK_LIST_TABLE(TutorialGuideTable, "tutorial_guide", "tutorialguides", "tutorialguide")
};

} // namespace Norvik
