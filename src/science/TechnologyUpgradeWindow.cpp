/*
 * Builds the research window in code and drives it from one shared technology pointer,
 * TechInfoCur. Show stores that pointer, fills the stat rows, then the requirements and costs; a
 * change of the empire's info repeats only the last step. The research click marks a request as
 * pending, and its reply closes the window with a result that is handed to OnClosed. Comparing
 * narrows the left block and reveals a second set of rows in the freed strip. Most steps look up
 * the table row and the view afresh and tolerate either being absent.
 */
#include "science/TechnologyUpgradeWindow.h"

#include "science/TechnologyCompare.h"
#include "science/TechnologyWidgets.h"

#include "core/HelperColor.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/ScienceTables.h"
#include "network/actions/HttpActionScience.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerFleetPart.h"
#include "player/PlayerSelect.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIButtonOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Norvik::Science {

using namespace widgets;

namespace {

const engine::Log s_log("science");
// Dark enough that a requirement or cost in the short-of-it red still reads on it (4.5:1).
const engine::Color kPanelColor{0.06f, 0.07f, 0.11f, 0.98f};
const engine::Color kResearchOn = HelperColor::Make("#448DF2", 1.0f);
const engine::Color kResearchOff = HelperColor::Make("#AEAEAE", 1.0f);
// Stat rows in each block. Both loops in the window's Build make the last one the percentage row,
// so changing this count also moves the percentage to another tag position.
constexpr int kRows = 4;

// A child placed from the left middle of its parent, so it keeps its place while the parent narrows.
engine::GameObject& MakeLeft(engine::Scene& scene, const char* name, engine::GameObject* parent, engine::Rect r) {
    auto& go = MakeRect(scene, name, parent, r);
    // Both anchors sit on the parent's left edge, so r.x now counts from that edge and not from
    // the centre. The position is set again afterwards because it is read relative to the anchors.
    go.rectTransform()->anchorMin = {0, 0.5f};
    go.rectTransform()->anchorMax = {0, 0.5f};
    go.rectTransform()->SetAnchoredPosition({r.x, r.y});
    return go;
}

// The whole number at the start of `text`; 0 when there is none.
int WholeNumber(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ') ++begin;
    // On a failed parse or an overflow from_chars leaves value untouched, so the initial 0 is the
    // answer. Trailing text is ignored: "12abc" gives 12 and "3.7" gives 3.
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// Own amount and requirement: the requirement red while the amount is below it.
void SetNeed(const TechnologyUpgradeWindowView::Point& point, std::int64_t own, std::int64_t need, bool done) {
    // A finished technology needs nothing more, so both numbers become a white 0 whatever the
    // player owns.
    if (done) {
        SetAmount(point.cur, 0, engine::Color::White());
        SetAmount(point.need, 0, engine::Color::White());
        return;
    }
    const auto [color, cur, goal] = HelperColor::MakeCost2(own, need);
    SetAmount(point.cur, cur, engine::Color::White());
    SetAmount(point.need, goal, color);
}

// Like SetNeed but with a single label: only the cost is shown, and the owned amount affects just
// its colour.
void SetCost(const engine::Ref<engine::Text>& label, std::int64_t own, std::int64_t cost, bool done) {
    if (done) return SetAmount(label, 0, engine::Color::White());
    const auto [color, goal] = HelperColor::MakeCost1(own, cost);
    SetAmount(label, goal, color);
}

// Gives no sprite for a grade of 0 or less, or while the atlas does not exist; SetGrade then hides
// the image.
std::optional<engine::Sprite> FleetGrade(int grade) {
    auto* atlas = ResourceAtlas::Instance();
    return grade > 0 && atlas ? atlas->GetFleetGrade(grade) : std::nullopt;
}

void SetGrade(engine::Image* image, const std::optional<engine::Sprite>& sprite) {
    SetSprite(image, sprite);
    if (image) {
        // Hidden without a sprite, so that an empty image does not show as a blank box or keep the
        // grade of the previous technology.
        image->gameObject().SetActive(sprite.has_value());
        if (sprite) image->SetNativeSize();
    }
}

} // namespace

// ---- Stat row ----

engine::GameObject& TechnologyBaloonRow::Build(engine::Scene& scene, engine::GameObject* parent, engine::Rect r, bool percent) {
    auto& go = MakeLeft(scene, "Row", parent, r);
    auto& row = go.AddComponent<TechnologyBaloonRow>();
    row.m_root = &go;
    row.m_percent = percent;
    row.m_title = &Caption(scene, "Title", &go, {-r.width / 4, 0, r.width / 2, r.height});
    row.m_number = &Caption(scene, "Number", &go, {r.width / 4, 0, r.width / 2, r.height});
    // Five stars at a spacing of 24 fill a width of 120. Their centres lie at -48, -24, 0, 24 and
    // 48, which keeps the group centred in the row.
    auto& stars = MakeRect(scene, "Stars", &go, {0, 0, 5 * 24, 24});
    for (int i = 0; i < 5; ++i) {
        auto& star = MakeImage(scene, "Star", &stars, {-48.0f + 24.0f * static_cast<float>(i), 0, 22, 22});
        SetFrameSprite(&star, Common("icon_tech_star"));
        star.gameObject().SetActive(false);
    }
    row.m_displayStar = &stars;
    row.m_displayGraph = &MakeImage(scene, "Graph", &go, {0, -r.height / 2 + 4, r.width, 6});
    row.m_displayGraph->SetType(engine::ImageTypeKind::Filled);
    row.m_displayGraph->SetFillMethod(engine::FillMethodKind::Horizontal);
    // Graph, note and stars start hidden and are switched on by their own setters. SetData does
    // not touch them, so a plain row shows just its title and number.
    row.m_displayGraph->gameObject().SetActive(false);
    row.m_displayNote = &Caption(scene, "Note", &go, {0, 0, r.width, r.height}, 18);
    row.m_displayNote->gameObject().SetActive(false);
    stars.SetActive(false);
    return go;
}

std::string TechnologyBaloonRow::NumberText(float number, bool percent) {
    // Infinity and NaN are replaced before formatting. Rounding goes down, not towards zero: 12.9
    // becomes 12 and -0.5 becomes -1.
    const double whole = std::isfinite(number) ? std::floor(static_cast<double>(number)) : 0.0;
    if (!percent) return HelperNumber::ToCurreny(whole, false);
    return HelperNumber::ToCurreny(whole, true) + "%";
}

void TechnologyBaloonRow::SetData(int /*type*/, const std::string& title, const std::string& /*value*/, float number, float /*delta*/) {
    SetText(m_title.Get(), title);
    // The format follows the row's own percent flag, set when it was built; the type, value and
    // delta arguments have no effect on the text.
    SetText(m_number.Get(), NumberText(number, m_percent));
}

void TechnologyBaloonRow::IsVisible(bool visible) { SetActive(m_root, visible); }

int TechnologyBaloonRow::StarsOf(const std::string& value) {
    if (value.empty()) return 1;
    // Text without a leading number counts as 0 and so gets one star. For example, "8" gives two
    // stars, "9" gives three, and "17" or more gives five.
    const int n = WholeNumber(value);
    if (n <= 4) return 1;
    if (n <= 8) return 2;
    if (n <= 12) return 3;
    if (n <= 16) return 4;
    return 5;
}

void TechnologyBaloonRow::SetStar(const std::string& value) {
    // Stored before the display is checked, so GetStars answers even when the row has no star
    // images.
    m_stars = StarsOf(value);
    auto* stars = m_displayStar.Get();
    if (!stars) return;
    stars->SetActive(true);
    int i = 0;
    // The argument true includes inactive children. The stars are built inactive, so without it
    // they would not be found and could never be switched on.
    for (auto* star : stars->GetComponentsInChildren<engine::Image>(true)) star->gameObject().SetActive(i++ < m_stars);
}

void TechnologyBaloonRow::SetGraph(const std::string& value) {
    if (auto* graph = m_displayGraph.Get()) {
        graph->gameObject().SetActive(true);
        // The text is a percentage while the fill amount is a fraction: "75" fills 0.75 of the
        // bar, and empty text fills none of it.
        graph->SetFillAmount(static_cast<float>(value.empty() ? 0 : WholeNumber(value)) / 100.0f);
    }
}

void TechnologyBaloonRow::SetNote(const std::string& value) {
    if (auto* note = m_displayNote.Get()) {
        note->gameObject().SetActive(true);
        note->SetText(value);
    }
}

// ---- View ----

void TechnologyUpgradeWindowView::Start() {
    if (auto* ok = m_okButton.Get()) ok->SetLabel(Term("button_tech_research"));
    if (auto* compare = m_compareButton.Get()) compare->SetLabel(Term("popup_compare_research"));
}

// ---- Window ----

engine::GameObject& TechnologyUpgradeWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    auto& root = MakeWindowRoot(scene, "TechnologyUpgradeWindow", parent);
    auto& view = root.AddComponent<TechnologyUpgradeWindowView>();
    auto& panel = MakeRect(scene, "Panel", &root, {0, 0, 1100, 900});
    panel.AddComponent<engine::Image>().SetColor(kPanelColor);
    view.m_title = &Caption(scene, "Title", &panel, {0, 400, 900, 56}, 32);
    view.m_closeButton = MakeButton(scene, "BtnClose", &panel, {500, 400, 80, 80}, UIButtonOne::Kind::Close).Button();

    auto& body = MakeRect(scene, "Body", &panel, {0, 150, kWidthOpen, kBodyHeight});
    view.m_bodyRoot = &body;
    auto& current = MakeLeft(scene, "Current", &body, {0, 0, kWidthOpen, kBodyHeight});
    // With the pivot on the left edge, a smaller width pulls in only the right side.
    // OnClick_Compare relies on this to free space for the comparison.
    current.rectTransform()->pivot = {0, 0.5f};
    current.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.06f});
    view.m_currentRoot = &current;
    view.m_techIconCur = &MakeImage(scene, "Icon", &MakeLeft(scene, "IconRoot", &current, {100, 40, 120, 120}), {0, 0, 110, 110});
    view.m_techGradeCur = &MakeImage(scene, "Grade", &MakeLeft(scene, "GradeRoot", &current, {40, 110, 40, 32}), {0, 0, 40, 32});
    view.m_techLabelCur = &Caption(scene, "Label", &MakeLeft(scene, "LabelRoot", &current, {100, -70, 180, 60}), {0, 0, 180, 60});
    for (int i = 0; i < kRows; ++i) {
        // Row centres go down from 120 in steps of 75: 120, 45, -30 and -105. A row ends at 420 +
        // 220 = 640 from the left, which still fits when the block narrows to 661.
        auto& row = TechnologyBaloonRow::Build(scene, &current, {420, 120 - 75.0f * static_cast<float>(i), 440, 60}, i == kRows - 1);
        view.m_rowArrayCur.emplace_back(row.GetComponent<TechnologyBaloonRow>());
    }

    // Centred on the strip that narrowing frees: 945 - 661 = 284, and half of that is 142. At a
    // width of 280 it leaves a gap of 2 on each side, so these numbers must change together with
    // the two width constants.
    auto& compare = MakeRect(scene, "Compare", &body, {kWidthOpen / 2 - 142, 0, 280, kBodyHeight});
    view.m_compareRoot = &compare;
    view.m_techIconCf = &MakeImage(scene, "Icon", &compare, {-90, 140, 64, 64});
    view.m_techGradeCf = &MakeImage(scene, "Grade", &compare, {-130, 160, 40, 32});
    // Two lines of a long name at the readable size.
    view.m_techLabelCf = &Caption(scene, "Label", &compare, {40, 128, 190, 66});
    for (int i = 0; i < kRows; ++i) {
        // The centres run 60, -10, -80 and -150. The last row reaches down to -178, exactly the
        // lower edge of a body 356 high, so a fifth row or a larger step would stick out.
        auto& row = TechnologyBaloonRow::Build(scene, &compare, {140, 60 - 70.0f * static_cast<float>(i), 270, 56}, i == kRows - 1);
        view.m_rowArrayCf.emplace_back(row.GetComponent<TechnologyBaloonRow>());
    }
    compare.SetActive(false);

    // What the research needs (own / required) and what it costs.
    MakeNeedRow(scene, &panel, {-390, -180, 250, 90}, 260, 62, "Cur", &TechnologyUpgradeWindowView::Point::cur,
                {{"popup_info_rp", &view.m_researchPoint},
                 {"skystone1", &view.m_elemnet_1},
                 {"skystone2", &view.m_elemnet_2},
                 {"skystone3", &view.m_elemnet_3}});
    MakeCostRow(scene, &panel, {-260, -280, 250, 44}, 260, view.m_cost.ap, view.m_cost.gold, view.m_cost.mineral);
    auto& ok = MakeButton(scene, "BtnResearch", &panel, {0, -380, 320, 80});
    // The button's face is a picture that the research state tints blue or grey, so its white words stand
    // on the tinted picture rather than on the bare colour.
    if (auto* atlas = ResourceAtlas::Instance())
        SetFrameSprite(ok.Background().GetComponent<engine::Image>(), atlas->GetCommon("btn_tech_research"));
    ok.SetBackgroundColor(kResearchOn);
    view.m_okButton = &ok;
    auto& compareButton = MakeButton(scene, "BtnCompare", &panel, {330, -60, 240, 60});
    compareButton.SetBackgroundColor(HelperColor::Make("#5C6B82", 1.0f));
    view.m_compareButton = &compareButton;

    auto& window = root.AddComponent<TechnologyUpgradeWindow>();
    window.m_view = &view;
    // The drop-down and the window refer to each other: it gets the window in m_techUpgardeWindow,
    // and the window keeps it to initialise and show it on each Show.
    auto& select = TechnologyCompareSelect::Build(scene, &panel, {-300, -60, 360, 60});
    select.m_techUpgardeWindow = &window;
    window.m_compareSelect = &select;
    return root;
}

void TechnologyUpgradeWindow::Start() {
    m_started = true;
    auto* view = m_view.Get();
    if (!view) return;
    OnClick(view->m_okButton.Get(), *this, [this] { OnClick_Research(); });
    OnClick(view->m_compareButton.Get(), *this, [this] { OnClick_Compare(); });
    OnClick(view->m_closeButton.Get(), *this, [this] { OnClick_Close(); });
    // Keeps requirements, costs and the button current while the player's amounts change. The
    // callback holds a weak-style reference and checks TechInfoCur, as the empire may publish
    // before the first Show; AddTo ties the subscription to this window.
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        engine::Ref<TechnologyUpgradeWindow> self(this);
        empire->RxInfo()
            .Subscribe([self](const Player::PlayerEmpire::InfoPtr&) {
                if (auto* me = self.Get(); me && me->TechInfoCur) me->UpdateNeedAndCost();
            })
            .AddTo(*this);
    }
}

// Looks the row up at each call instead of caching it. The result is null when no technology is
// set or the table has no entry for its id, and callers must handle that.
const TechItemInfo* TechnologyUpgradeWindow::Row() const {
    return TechInfoCur ? TechResearchTable::Instance().GetInfoById(TechInfoCur->item_id) : nullptr;
}

void TechnologyUpgradeWindow::Show(TreeKind nodeKind, InfoPtr techInfo, Action completed) {
    m_nodeKind = nodeKind;
    TechInfoCur = std::move(techInfo);
    // The window is reused, so a flag left from an earlier showing would keep the research button
    // disabled. It has to be cleared before UpdateNeedAndCost reads it.
    m_pending = false;
    if (auto* view = m_view.Get()) SetText(view->m_title.Get(), ScienceUtil::GetTitle(nodeKind));
    // A missing row is logged but does not stop the window: it opens with its stat rows hidden and
    // research disabled.
    if (!Row()) s_log.Warn("technology {} has no research row", TechInfoCur ? TechInfoCur->item_id : 0);
    UpdateInfo();
    UpdateNeedAndCost();
    if (auto* select = m_compareSelect.Get()) {
        // Runs after UpdateInfo, which has by then reset the comparison to the current technology.
        select->Init();
        select->Show();
    }
    BaseWindow::Show({}, false);
    // Called directly and not passed to BaseWindow::Show, so it runs before this function returns.
    if (completed) completed();
}

void TechnologyUpgradeWindow::FillRows(const std::vector<engine::Ref<TechnologyBaloonRow>>& rows, const TechItemInfo* row) {
    // An empty list stands in when there is no row or no tag data, so the loop below hides all the
    // widgets without a special case.
    const std::vector<TechTagData> none;
    const auto& tags = row && row->tagdatas ? row->tagdatas->tagdata : none;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* widget = rows[i].Get();
        if (!widget) continue;
        // Tags are matched to widgets by position. With two tags the third and fourth rows are
        // hidden; tags beyond the number of widgets are not shown.
        if (i < tags.size()) {
            widget->SetData(tags[i].t_type, tags[i].t_name, tags[i].t_value, tags[i].t_num, 0);
            widget->IsVisible(true);
        } else {
            widget->IsVisible(false);
        }
    }
}

// Fills only the icon, name and grade of the comparison; the stat rows are filled separately by
// the callers. Null info leaves the previous head in place.
void TechnologyUpgradeWindow::UpdateCompareHead(const InfoPtr& info) {
    auto* view = m_view.Get();
    if (!view || !info) return;
    const Player::PlayerScienceTechInfoDto dto(info);
    m_techInfoDtoCampare.emplace(dto);
    SetSprite(view->m_techIconCf.Get(), dto.GetIconSprite());
    SetOptionalLabel(view->m_techLabelCf, dto.GetName());
    const auto [shown, tier] = dto.GetGrade();
    SetGrade(view->m_techGradeCf.Get(), shown ? FleetGrade(tier) : std::nullopt);
}

void TechnologyUpgradeWindow::UpdateInfo() {
    auto* view = m_view.Get();
    if (!view || !TechInfoCur) return;
    m_onCompare = false;
    // The comparison starts out as the technology itself, so the right side has valid content
    // before another one is picked.
    m_techInfoCampare = TechInfoCur;
    if (auto* compare = view->m_compareButton.Get()) compare->Show();
    UpdateCompareHead(m_techInfoCampare);
    if (auto* current = view->m_currentRoot.Get()) {
        current->SetActive(true);
        // The block may still be narrow from the last showing, because closing the window does not
        // widen it again.
        current->rectTransform()->sizeDelta = {kWidthOpen, kBodyHeight};
    }
    SetActive(view->m_compareRoot, false);
    const auto* row = Row();
    FillRows(view->m_rowArrayCf, row);

    const Player::PlayerScienceTechInfoDto dto(TechInfoCur);
    auto icon = dto.GetIconSprite();
    SetSprite(view->m_techIconCur.Get(), icon);
    // Hidden when there is no icon, so the picture of the previously shown technology does not
    // stay visible.
    if (auto* image = view->m_techIconCur.Get()) image->gameObject().SetActive(icon.has_value());
    SetOptionalLabel(view->m_techLabelCur, dto.GetName());
    const auto [partId, imageId, grade] = Player::PlayerFleetPartUtil::GetResIds(TechInfoCur->item_id, TechInfoCur->image_tier);
    (void)partId;
    (void)imageId;
    SetGrade(view->m_techGradeCur.Get(), FleetGrade(grade));
    FillRows(view->m_rowArrayCur, row);
}

// Runs on each Show, on changes of the empire's info and right after a request is marked as
// pending. It can be repeated freely, since it only reads state and redraws.
void TechnologyUpgradeWindow::UpdateNeedAndCost() {
    auto* view = m_view.Get();
    const auto* row = Row();
    auto* store = Player::PlayerEmpire::Instance();
    const auto empire = store ? store->GetInfo() : nullptr;
    if (!view || !TechInfoCur) return;
    const bool done = TechInfoCur->state == ScienceTechnologyStateKind::Done;
    const Player::PlayerEmpireInfo none;
    const auto& e = empire ? *empire : none;
    const TechItemInfo empty;
    const auto& r = row ? *row : empty;
    SetNeed(view->m_researchPoint, e.research_point, r.rprequired, done);
    SetNeed(view->m_elemnet_1, e.element1, r.element1, done);
    SetNeed(view->m_elemnet_2, e.element2, r.element2, done);
    SetNeed(view->m_elemnet_3, e.element3, r.element3, done);
    SetCost(view->m_cost.ap, e.a_point, r.ap, done);
    SetCost(view->m_cost.gold, e.gold, r.gold, done);
    SetCost(view->m_cost.mineral, e.mineral, r.mineral, done);

    // Research points alone decide this. Elements, gold, mineral and action costs change the
    // colour of their labels but do not disable the button here.
    const bool enough = e.research_point >= r.rprequired;
    const bool can = row && enough && TechInfoCur->state == ScienceTechnologyStateKind::Open && !m_pending;
    if (auto* ok = view->m_okButton.Get()) {
        ok->SetLabel(Term("button_tech_research"));
        // The words follow the points alone, while the face also needs a table row, the Open state
        // and no pending request. A finished technology with enough points therefore has white
        // words on a grey face.
        ok->SetLabelColor(enough ? engine::Color::White() : kResearchOff);
        ok->SetBackgroundColor(can ? kResearchOn : kResearchOff);
        if (auto* b = ok->Button()) b->SetInteractable(can);
    }
}

// Reads the answer back from the button itself, so it reflects the last UpdateNeedAndCost; a
// missing view or button counts as not interactable.
bool TechnologyUpgradeWindow::IsResearchInteractable() const {
    auto* view = m_view.Get();
    auto* ok = view && view->m_okButton.Get() ? view->m_okButton->Button() : nullptr;
    return ok && ok->interactable();
}

void TechnologyUpgradeWindow::OnClick_Research() {
    // One request per showing: a second tap while it is out sends nothing.
    if (m_pending || !TechInfoCur) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    const auto* row = Row();
    auto* store = Player::PlayerEmpire::Instance();
    const auto empire = store ? store->GetInfo() : nullptr;
    const int points = empire ? empire->research_point : 0;
    // The points are read again at the moment of the click. With too few, or no table row, the
    // player gets a message and the window closes with false, without sending a request.
    if (!row || points < row->rprequired) {
        ToastTerm("error049", true);
        Close(false);
        return;
    }
    // Set before the redraw, which reads it to grey out the button, and before the request goes
    // out, so that a further click returns early.
    m_pending = true;
    UpdateNeedAndCost();
    // Copied because the reply arrives later, when the table row should no longer be relied on for
    // the message.
    const std::string name = row->name;
    engine::Ref<TechnologyUpgradeWindow> self(this);
    std::make_shared<Network::HttpAction_Science_Technology_Upgrade>(engine::Ref<engine::Behaviour>(this), TechInfoCur->item_id)
        ->OnCompleted(
            [self, name](const Network::HttpResponse&) {
                // The open navigator leaf redraws its nodes on a forced notification.
                auto& leaf = Player::PlayerSelect::Instance().ScienceLeafTechnology;
                if (leaf.Value().Get()) leaf.SetValueAndForceNotify(leaf.Value());
                ToastMessageBox::Put(engine::text::Format("{0}{1}", name, Term("toast_research_complete")), 0);
                // The redraw and the message above happen even if the window is gone by then; only
                // closing needs it, hence the check.
                if (auto* me = self.Get()) me->Close(true);
            },
            [self](Network::HttpStatusCode status) {
                ToastStatus(status);
                // A failure also closes the window, with false, and closing clears the pending
                // flag.
                if (auto* me = self.Get()) me->Close(false);
            })
        ->RequestAsync();
}

// Toggles the comparison by animating the width of the current block between 945 and 661. The
// click does not choose what is compared; that content was filled earlier by UpdateInfo or
// UpdateViewCompare.
void TechnologyUpgradeWindow::OnClick_Compare() {
    auto* view = m_view.Get();
    auto* current = view ? view->m_currentRoot.Get() : nullptr;
    if (!current) return;
    SfxManager::Play(SfxKind::ui_btn_common);
    const bool opening = !m_onCompare;
    // Flipped at once and not at the end of the animation, so a click in between reverses the
    // direction.
    m_onCompare = opening;
    if (auto* compare = view->m_compareButton.Get()) compare->SetIsVisible(!opening);
    engine::Ref<engine::GameObject> block(current);
    engine::Ref<TechnologyUpgradeWindow> self(this);
    // The start value is the block's present width, so a reversed animation continues from where
    // it stands. The reference is checked on each call because the block may be destroyed
    // meanwhile.
    engine::DOFloat([block] { return block ? block->rectTransform()->sizeDelta.x : 0.0f; },
                    [block](float w) {
                        if (auto* b = block.Get()) b->rectTransform()->sizeDelta = {w, b->rectTransform()->sizeDelta.y};
                    },
                    opening ? kWidthCompare : kWidthOpen, kCompareSeconds)
        .OnComplete([self, opening] {
            // The right side is switched only when the width has arrived: on opening, it appears
            // once the strip is free.
            if (auto* me = self.Get(); me && me->m_view.Get()) SetActive(me->m_view->m_compareRoot, opening);
        })
        .SetLink(*this);
}

void TechnologyUpgradeWindow::UpdateViewCompare(std::int64_t id) {
    auto* view = m_view.Get();
    if (!view) return;
    m_onCompare = false;
    // Needs both a table row and at least one tag. Otherwise the head is redrawn from the
    // technology compared before, and a null row makes FillRows hide the stat rows.
    const auto* row = TechResearchTable::Instance().GetInfoById(id);
    const bool hasRows = row && row->tagdatas && !row->tagdatas->tagdata.empty();
    if (hasRows) {
        if (auto info = Player::PlayerScienceTechnology::Instance().GetInfoOrNull(id)) m_techInfoCampare = info;
        UpdateCompareHead(m_techInfoCampare);
    } else {
        UpdateCompareHead(m_techInfoCampare);
        if (auto* body = view->m_bodyRoot.Get()) body->transform().SetLocalPosition({0, 0, 0});
    }
    FillRows(view->m_rowArrayCf, hasRows ? row : nullptr);
}

// Also serves the back button through PlayBackButton, so both ways out play the same sound and
// report false.
void TechnologyUpgradeWindow::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close(false);
}

// The result is true only after a successful research reply. It is delivered in the base class's
// close callback, not at the time of this call, and is dropped if the window no longer exists.
void TechnologyUpgradeWindow::Close(bool result) {
    engine::Ref<TechnologyUpgradeWindow> self(this);
    BaseWindow::Close(
        [self, result] {
            auto* me = self.Get();
            if (!me) return;
            // Cleared before the handler runs, so an opener that shows the window again from
            // inside it finds no request pending.
            me->m_pending = false;
            // The handler is moved out before it is called. It therefore runs once, and a new
            // OnClosed set from inside it is kept and not wiped afterwards.
            if (auto done = std::exchange(me->OnClosed, {})) done(result);
        },
        true);
}

} // namespace Norvik::Science
