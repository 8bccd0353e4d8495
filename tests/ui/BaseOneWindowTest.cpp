/*
 * Exercises windows that show a list of records as cells under a scroll view's content. Small
 * record, cell and window types plug into the window templates, and MakeWindow wires a window to a
 * fresh scroll view. The tests fill a window from a plain list, from reactive properties, or frame
 * by frame through the asset pool, then read the cells back in child order to see which were
 * reused, hidden, added or redrawn. One test compares how many sibling moves two list lengths
 * cost.
 */
#include "UiBaseFixture.h"

#include "ui/AssetPool.h"
#include "ui/BaseOneWindow.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/ScrollRect.h"

using namespace Norvik;

namespace {

struct Record : Player::Model::BaseInfo {
    explicit Record(std::int64_t id_) : id(id_) {}
    std::int64_t id;
    std::int64_t GetId() const override { return id; }
};
using RecordPtr = std::shared_ptr<Record>;

// Cells that count their redraws.
class RecordOne : public BaseOneInfo<Record> {
public:
    int draws = 0;
    void SetInfo(InfoPtr info) override {
        BaseOneInfo::SetInfo(std::move(info));
        // info has been moved from by now, so the redraw has to read m_info.
        UpdateInfo(m_info);
    }

protected:
    void UpdateInfo(const InfoPtr&) override { ++draws; }
};
class RecordRxOne : public BaseOneRxInfo<Record> {
public:
    std::vector<std::int64_t> drawn;  // -1 for none

protected:
    void UpdateInfo(const InfoPtr& info) override { drawn.push_back(info ? info->id : -1); }
};

class RecordWindow : public BaseOneInfoWindow<Record, RecordOne> {
public:
    using BaseOneInfoWindow::DoSetupOnesAysnc;
};
class RecordRxWindow : public BaseOneRxInfoWindow<Record, RecordRxOne> {};

struct BaseOneWindowTest : uibasetest::UiBaseFixture {
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;

    BaseOneWindowTest() {
        // The argument serves only to carry the cell type; the null pointers passed below are
        // never dereferenced. The inner lambda captures nothing, so it can outlive this
        // constructor.
        auto cell = [](auto* tag) {
            using One = std::remove_pointer_t<decltype(tag)>;
            return [](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
                auto& go = s.CreateUIObject("One", parent);
                go.AddComponent<One>();
                return go;
            };
        };
        engine::AssetSystem::Get().RegisterPrefab("RecordOne", cell(static_cast<RecordOne*>(nullptr)));
        engine::AssetSystem::Get().RegisterPrefab("RecordRxOne", cell(static_cast<RecordRxOne*>(nullptr)));
    }

    // Builds the object tree first, then adds the window and gives it its scroll view and cell
    // prefab, so it is ready for a fill. Each call overwrites content and scroll, so a test that
    // makes several windows sees the latest one through them.
    template <class W>
    W& MakeWindow(const std::string& prefab) {
        auto& go = Screen("Window");
        auto& view = scene->CreateUIObject("Scroll", &go);
        scroll = &view.AddComponent<engine::ScrollRect>();
        content = scene->CreateUIObject("Content", &view).rectTransform();
        scroll->SetContent(content);
        auto& window = go.AddComponent<W>();
        window.SetScrollView(scroll);
        window.SetOnePrefab(prefab);
        return window;
    }
    // Ids run upwards from firstId: Records(3, 10) gives 10, 11 and 12.
    static std::vector<RecordPtr> Records(int n, int firstId = 1) {
        std::vector<RecordPtr> out;
        for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Record>(firstId + i));
        return out;
    }
    template <class One>
    int Shown(const std::vector<One*>& ones) const {
        return static_cast<int>(std::count_if(ones.begin(), ones.end(), [](One* o) { return o->IsShow(); }));
    }
};

TEST_F(BaseOneWindowTest, FillsReuseCellsHideTheSurplusAndMakeOnlyWhatIsMissing) {
    auto& window = MakeWindow<RecordWindow>("RecordOne");
    window.SetInfos(Records(5));
    auto five = window.GetAllOnes(true);
    ASSERT_EQ(five.size(), 5u);

    // Three records for five cells: three are shown and two stay as hidden children, which
    // GetAllOnes(true) still lists and GetAllOnes(false) leaves out.
    window.SetInfos(Records(3, 10));
    auto ones = window.GetAllOnes(true);
    EXPECT_EQ(ones.size(), 5u);
    EXPECT_EQ(Shown(ones), 3);
    EXPECT_EQ(window.GetAllOnes(false).size(), 3u);

    window.SetInfos(Records(7, 20));
    ones = window.GetAllOnes(true);
    ASSERT_EQ(ones.size(), 7u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ones[i], five[i]) << "the five are reused in child order";
    EXPECT_EQ(Shown(ones), 7);
    EXPECT_EQ(ones[6]->GetId(), 26);

    EXPECT_EQ(window.FindOne(23, false), ones[3]);
    EXPECT_EQ(window.FindOne(0, true), nullptr);
    window.Clear();
    EXPECT_EQ(Shown(window.GetAllOnes(true)), 0);
}

TEST_F(BaseOneWindowTest, FindOneByZeroIsNoneEvenForARecordWithIdZero) {
    auto& window = MakeWindow<RecordWindow>("RecordOne");
    window.SetInfos({std::make_shared<Record>(0)});
    EXPECT_EQ(window.FindOne(0, true), nullptr);
    // The lookup by id treats 0 as no id; the predicate overload still reaches such a record.
    EXPECT_NE(window.FindOne([](RecordOne& one) { return one.IsEqualId(0); }, true), nullptr);
}

TEST_F(BaseOneWindowTest, ReactiveCellsRedrawOnChangeAndRebindWithoutASecondSubscription) {
    auto& window = MakeWindow<RecordRxWindow>("RecordRxOne");
    auto rx = std::make_shared<engine::ReactiveProperty<RecordPtr>>(std::make_shared<Record>(1));
    window.SetRxInfos({rx});
    auto* one = window.GetAllOnes(true).at(0);
    EXPECT_EQ(one->drawn, std::vector<std::int64_t>{1});
    rx->SetValue(std::make_shared<Record>(2));
    EXPECT_EQ(one->drawn, (std::vector<std::int64_t>{1, 2}));

    one->SetRxInfo(rx);
    rx->SetValue(std::make_shared<Record>(3));
    // Rebinding draws the current 2 once more, then the change draws 3. Had the first subscription
    // survived, 3 would appear twice.
    EXPECT_EQ(one->drawn, (std::vector<std::int64_t>{1, 2, 2, 3})) << "one redraw per change after rebinding";

    one->SetRxInfo(nullptr);
    EXPECT_EQ(one->drawn.back(), -1) << "unbinding redraws with none";
    size_t draws = one->drawn.size();
    // A second unbind must add no further -1, and the change to 4 must not reach the cell, so the
    // count stays at 5.
    one->SetRxInfo(nullptr);
    rx->SetValue(std::make_shared<Record>(4));
    EXPECT_EQ(one->drawn.size(), draws) << "an unbound cell neither redraws nor follows the record";
}

TEST_F(BaseOneWindowTest, AsynchronousPlainFillHandlesOneRecordPerFrameLastFirst) {
    AssetPool::Instance()->PreLoadAsync({"Rec", "RecordOne", 3, 0});
    world.Step(5);
    auto& window = MakeWindow<RecordWindow>("RecordOne");
    window.SetInfosAsync("Rec", Records(3, 1));
    // The fill starts with record 3 and later puts the earlier records in front of it, which is
    // why the final order is still 1, 2, 3.
    EXPECT_EQ(window.GetAllOnes(true).size(), 1u) << "the first step runs at once, with the last record";
    EXPECT_EQ(window.GetAllOnes(true)[0]->GetId(), 3);
    world.Step();
    EXPECT_EQ(window.GetAllOnes(true).size(), 2u);
    world.Step(3);
    auto ones = window.GetAllOnes(true);
    ASSERT_EQ(ones.size(), 3u);
    EXPECT_EQ(ones[0]->GetId(), 1);
    EXPECT_EQ(ones[1]->GetId(), 2);
    EXPECT_EQ(ones[2]->GetId(), 3);
    EXPECT_EQ(Shown(ones), 3);

    // A longer list keeps the three cells for its first entries; the new cells follow them.
    window.SetInfosAsync("Rec", Records(5, 11));
    ASSERT_TRUE(world.RunUntil([&] { return window.GetAllOnes(true).size() == 5u; }, 60));
    world.Step(3);
    std::vector<std::int64_t> ids;
    for (auto* one : window.GetAllOnes(true)) ids.push_back(one->GetId());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{11, 12, 13, 14, 15}));
}

TEST_F(BaseOneWindowTest, AsynchronousFillCostGrowsInProportionToTheList) {
    // The pool as the screens set theirs up: nothing made ahead, four in reserve.
    AssetPool::Instance()->PreLoadAsync({"Rec", "RecordOne", 0, 4});
    world.Step();
    struct Case {
        const char* what;
        int kept;  // cells already on the list before the fill, as a quarter of it
    };
    for (const Case& c : {Case{"into an empty list", 0}, Case{"behind cells kept from a shorter list", 4}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint64_t> moves;
        for (const int n : {1000, 4000}) {
            SCOPED_TRACE(n);
            auto& window = MakeWindow<RecordWindow>("RecordOne");
            // c.kept is a divisor: 4 keeps 250 cells for a list of 1000 and 1000 for one of 4000.
            // Zero means no cells and must not reach the division.
            const int kept = c.kept ? n / c.kept : 0;
            // Ids from 100000 up cannot match the 1 to n of the fill, so done() notices a kept
            // cell that has not been rebound yet.
            window.SetInfos(Records(kept, 100000));
            // The cells the fill added so far, after the kept ones, stay in list order on every frame,
            // though the pool hands some out before others asked for earlier.
            auto inOrder = [&] {
                // The fill's ids begin at 1, so 0 lets the first cell pass. Gaps are allowed, as
                // records still to come leave them; a step down or a repeat fails.
                std::int64_t last = 0;
                for (size_t i = static_cast<size_t>(kept); i < content->childCount(); ++i) {
                    const auto id = content->GetChild(i)->gameObject().GetComponent<RecordOne>()->GetId();
                    if (id <= last) return false;
                    last = id;
                }
                return true;
            };
            auto done = [&] {
                // The count comes first: it keeps the index below in range and spares a full scan
                // on frames where cells are still missing.
                if (content->childCount() != static_cast<size_t>(n)) return false;
                for (int i = 0; i < n; ++i) {
                    auto* one = content->GetChild(static_cast<size_t>(i))->gameObject().GetComponent<RecordOne>();
                    if (one->GetId() != i + 1 || !one->IsShow()) return false;
                }
                return true;
            };
            // SiblingMoves is a running total, so it is read after the kept cells are in place and
            // their moves stay out of the difference.
            const auto before = engine::GameObject::SiblingMoves();
            window.SetInfosAsync("Rec", Records(n));
            bool ordered = true;
            // The limit, 20000 frames for 1000 records, ends a stuck fill, and the ASSERT after
            // the loop then reports it.
            for (int frame = 0; frame < 20 * n && !done(); ++frame) {
                world.Step();
                ordered = ordered && inOrder();
            }
            ASSERT_TRUE(done());
            EXPECT_TRUE(ordered);
            // moves[0] belongs to 1000 records and moves[1] to 4000. If the first took 1000 moves,
            // the second may take up to 4500, a little above a strict fourfold.
            moves.push_back(engine::GameObject::SiblingMoves() - before);
        }
        // Four times the list, about four times the moves; a fill that shifted the cells before its
        // place on every cell would make sixteen.
        EXPECT_LE(static_cast<double>(moves[1]), 4.5 * static_cast<double>(moves[0]))
            << moves[0] << " then " << moves[1];
    }
}

TEST_F(BaseOneWindowTest, PrepareUsesThePoolOnlyForAnExistingKey) {
    auto& window = MakeWindow<RecordWindow>("RecordOne");
    window.PrepareOnes(0, "  ");
    EXPECT_TRUE(window.PrepareAssetPool());
    window.PrepareOnes(0, "Missing");
    EXPECT_TRUE(window.PrepareAssetPool());
    AssetPool::Instance()->PreLoadAsync({"Rec", "RecordOne", 0, 0});
    // A start size of 0 still makes the key known, and no frame is stepped in between, so the key
    // has to exist as soon as PreLoadAsync returns.
    window.PrepareOnes(0, "Rec");
    EXPECT_FALSE(window.PrepareAssetPool());
    EXPECT_EQ(BaseWindow::GetEmptyMsg(), "Nothing here");
}

} // namespace
