#pragma once
// The empire level table: one row per level with the cumulative experience at its start and the
// experience to the next level. Holds only the rows it was given; reading them from the downloaded
// table document belongs to the table loader.
#include <vector>

namespace Norvik {

class UserLevelTable {
public:
    struct Info {
        int level = 0;
        int exp = 0;      // cumulative experience at the start of the level
        int up_exp = 0;   // experience from this level to the next
    };

    static UserLevelTable& Instance();

    void SetInfoArray(std::vector<Info> rows) { m_rows = std::move(rows); }
    // The first row of that level, or null.
    const Info* GetInfoByLevel(int level) const;

private:
    std::vector<Info> m_rows;
};

} // namespace Norvik
