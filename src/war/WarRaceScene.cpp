#include "war/WarRaceScene.h"
#include "war/WarRaceMapMover.h"

#include "war/CampaignUi.h"
#include "war/MedalExchangeWindow.h"
#include "war/WarRaceEnemyOne.h"
#include "war/WarRacePending.h"
#include "war/WarTargetEnemyWindow.h"
#include "war/WarTextFit.h"

#include "core/BackButtonStack.h"
#include "core/GameController.h"
#include "core/Helper.h"
#include "core/HelperColor.h"
#include "core/HelperDateTime.h"
#include "core/HelperImage.h"
#include "core/HelperNumber.h"
#include "core/ResourceAtlas.h"
#include "core/ScreenTransition.h"
#include "core/SceneLoader.h"
#include "core/SoundPlayers.h"
#include "network/HttpStatusCode.h"
#include "network/actions/HttpActionEmpire.h"
#include "network/actions/HttpActionWar.h"
#include "network/actions/HttpActionWarRace.h"
#include "player/PlayerEmpire.h"
#include "player/PlayerSelect.h"
#include "player/PlayerWarSituation.h"
#include "ui/ToastMessageBox.h"
#include "ui/UIMover.h"
#include "ui/UIScaler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/input/Screen.h"
#include "engine/routine/CallFlag.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/SpriteImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Norvik::War {

using namespace campaignui;
using Player::PlayerWarRace;
using Status = Network::HttpStatusCode;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kDimmed = HelperColor::Make("#AEAEAE", 1.0f);
const engine::Color kCeasefireGrey = HelperColor::Make("#808080", 1.0f);
const engine::Color kArvonColor = HelperColor::Make("#ff2900", 1.0f);
const engine::Color kTessalColor = HelperColor::Make("#1967be", 1.0f);

std::string Grouped(double value) { return HelperNumber::ToCurreny(value, false); }

void ShowGo(const engine::Ref<engine::GameObject>& go, bool value) { SetActive(go, value); }

void SetButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& label, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
    if (auto* t = label.Get()) t->SetColor(on ? kWhite : kDimmed);
}

int PlayerSide() {
    auto* empire = Player::PlayerEmpire::Instance();
    const auto& info = empire ? empire->GetInfo() : nullptr;
    return info ? info->side : 0;
}

std::shared_ptr<PlayerWarRace::InfoSchedule> Schedule() {
    auto& rx = PlayerWarRace::Instance().RxInfoSchedule();
    if (!rx.Value()) rx.SetValue(std::make_shared<PlayerWarRace::InfoSchedule>());
    return rx.Value();
}

// A panel slides in and out by its mover, linearly; without a mover it stays where it is.
void SlideIn(engine::GameObject& panel, std::function<void()> completed) {
    if (auto* mover = panel.GetComponent<UIMover>()) mover->Enter(std::move(completed), true, engine::Ease::Linear);
    else if (completed) completed();
}

void SlideOut(engine::GameObject& panel, std::function<void()> completed) {
    if (auto* mover = panel.GetComponent<UIMover>()) mover->Exit(std::move(completed), true, engine::Ease::Linear);
    else if (completed) completed();
}

// Runs `call` and counts `pending` down when it has completed either way.
void SendCounted(const std::shared_ptr<Network::HttpAction>& call, const std::shared_ptr<int>& pending) {
    auto done = [pending](auto&&...) { --*pending; };
    call->OnCompleted(done, done, done)->RequestAsync();
}

} // namespace

// ---- schedule panel ----

void WarRaceInfoView::Start() {
    SetText(m_recordLabel, Term("button_battlerecord"));
    SetText(m_rankingLabel, Term("popup_info_rank"));
    SetText(m_medalLabel, Term("title_medal_exchange"));
}

std::pair<float, float> WarRaceInfoView::GaugeFill(float arvonScore, float tessalScore) {
    if (arvonScore == 0 && tessalScore == 0) return {0.5f, 0.5f};
    const float a = tessalScore / (arvonScore + tessalScore);
    return {engine::Mathf::Lerp(0.025f, 0.975f, a), engine::Mathf::Lerp(0.025f, 0.975f, 1 - a)};
}

void WarRaceInfoView::SetScore(float round, float arvonScore, float tessalScore, float myScore) {
    if (round > 0) {
        SetText(m_roundLabel, engine::text::Format("{0}{1}", HelperNumber::Plain(round), Term("popup_info_round")));
        SetText(m_scoreLabel, engine::text::Format("{0} : {1}", Term("info_war_mypoint"), Grouped(myScore)));
    } else {
        SetText(m_roundLabel, Term("popup_info_skystone_prepare"));
        SetText(m_scoreLabel, "");
    }
    SetText(m_arvonScoreLabel, arvonScore > 0 ? Grouped(arvonScore) : "");
    SetText(m_tessalScoreLabel, tessalScore > 0 ? Grouped(tessalScore) : "");
    const auto [tessal, arvon] = GaugeFill(arvonScore, tessalScore);
    if (auto* g = m_tessalGauge.Get()) g->SetFillAmount(tessal);
    if (auto* g = m_arvonGauge.Get()) g->SetFillAmount(arvon);
    const float x = (1 - tessal) * m_gaugeWidth - m_gaugeWidth / 2;
    for (auto* marker : {m_lowerEffect.Get(), m_upperEffect.Get()})
        if (auto* rt = marker ? marker->rectTransform() : nullptr) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void WarRaceInfoView::RemainTimeDesc(const std::string& text) { SetTextFitted(m_timerLabel.Get(), text, 10); }

void WarRaceInfoView::FillAmountTimer(float fraction) {
    m_timerValue = std::clamp(fraction, 0.0f, 1.0f);
    if (auto* fill = m_timerFill.Get()) {
        fill->SetFillAmount(m_timerValue);
        fill->SetEnabled(m_timerValue > 0);
    }
}

std::string WarRaceInfoView::ToStrDrain(int value) { return value <= 0 ? Term("msg_notmined") : Grouped(value) + "%"; }

void WarRaceInfoView::Elemnets(int e1, int e2, int e3) {
    SetText(m_element_1, ToStrDrain(e1));
    SetText(m_element_2, ToStrDrain(e2));
    SetText(m_element_3, ToStrDrain(e3));
}

void WarRaceInfo::Start() {
    SetText(m_recordNote, Term("info_war_calculating"));
    SetText(m_rankingNote, Term("info_war_calculating"));
    if (auto* view = m_view.Get()) {
        Wire<WarRaceInfo>(view->m_btnRanking, *this, [](WarRaceInfo& me) { me.OnClick_Ranking(); });
        Wire<WarRaceInfo>(view->m_btnRecord, *this, [](WarRaceInfo& me) { me.OnClick_Record(); });
        Wire<WarRaceInfo>(view->m_btnMedal, *this, [](WarRaceInfo& me) { me.OnClick_Medal(); });
    }
    engine::Ref<WarRaceInfo> self(this);
    PlayerWarRace::Instance().RxInfoSchedule().Subscribe([self](const std::shared_ptr<PlayerWarRace::InfoSchedule>& schedule) {
        if (auto* me = self.Get()) me->UpdateInfoSchedule(schedule);
    }).AddTo(*this);
    PlayerWarRace::Instance().RxInfoElement().Subscribe([self](const std::shared_ptr<PlayerWarRace::InfoElement>& element) {
        if (auto* me = self.Get()) me->UpdateInfoElement(element);
    }).AddTo(*this);
}

void WarRaceInfo::OnEnable() {
    engine::Ref<WarRaceInfo> self(this);
    InvokeRepeating("UpdateSec", [self] {
        if (auto* me = self.Get()) me->UpdateSec();
    }, 1.0f, 1.0f);
}

void WarRaceInfo::OnDisable() { CancelInvoke("UpdateSec"); }

void WarRaceInfo::UpdateSec() { UpdateInfoSchedule(PlayerWarRace::Instance().RxInfoSchedule().Value()); }

void WarRaceInfo::Show(std::function<void()> completed) {
    engine::Ref<WarRaceInfo> self(this);
    SlideIn(gameObject(), [self, completed = std::move(completed)] {
        if (auto* me = self.Get()) me->SetGlow(PlayerSide());
        if (completed) completed();
    });
}

void WarRaceInfo::Close(std::function<void()> completed) { SlideOut(gameObject(), std::move(completed)); }

void WarRaceInfo::SetCeasefireState(bool isBattle) {
    if (auto* view = m_view.Get()) {
        if (auto* b = view->m_btnRanking.Get()) b->SetInteractable(isBattle);
        if (auto* b = view->m_btnRecord.Get()) b->SetInteractable(isBattle);
        ShowGo(view->m_lowerEffect, isBattle);
        ShowGo(view->m_upperEffect, isBattle);
    }
    ShowGo(m_recordInfo, !isBattle);
    ShowGo(m_rankingInfo, !isBattle);
}

void WarRaceInfo::SetGlow(int side) {
    ShowGo(m_arvonGlow, side == 1);
    ShowGo(m_tessalGlow, side == 2);
}

void WarRaceInfo::UpdateInfoSchedule(const std::shared_ptr<PlayerWarRace::InfoSchedule>& schedule) {
    auto* view = m_view.Get();
    if (!view || !schedule) return;
    Player::PlayerWarRaceScheduleDto dto(schedule);
    view->RemainTimeDesc(dto.GetLeftTimeDesc());
    view->FillAmountTimer(dto.GetLeftTimeFactor());
}

void WarRaceInfo::SetRoundAndScore(float round, float arvonScore, float tessalScore, float myScore) {
    if (auto* view = m_view.Get()) view->SetScore(round, arvonScore, tessalScore, myScore);
}

void WarRaceInfo::UpdateInfoElement(const std::shared_ptr<PlayerWarRace::InfoElement>& element) {
    if (auto* view = m_view.Get(); view && element) view->Elemnets(element->element1, element->element2, element->element3);
}

void WarRaceInfo::OnClick_Ranking() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* scene = m_scene.Get(); scene && scene->m_recordWindow) scene->m_recordWindow->Open();
}

void WarRaceInfo::OnClick_Record() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* scene = m_scene.Get(); scene && scene->m_battleRecordWindow) scene->m_battleRecordWindow->Open();
}

namespace {
void OpenMedalExchange(MedalExchangeWindow* window) {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (!window) return;
    window->Init();
    window->Show();
}
} // namespace

void WarRaceInfo::OnClick_Medal() { OpenMedalExchange(m_medalWindow.Get()); }

// ---- medal panel ----

void WarRaceMedal::Start() {
    SetText(m_medalTitle, Term("title_medal_exchange"));
    Wire<WarRaceMedal>(m_btnMedalExchange, *this, [](WarRaceMedal& me) { me.OnClick_MedalExchange(); });
    if (auto* empire = Player::PlayerEmpire::Instance()) {
        engine::Ref<WarRaceMedal> self(this);
        empire->RxInfo().Subscribe([self](const Player::PlayerEmpire::InfoPtr& info) {
            if (auto* me = self.Get(); me && info) me->UpdateMedal(info->medal);
        }).AddTo(*this);
    }
}

void WarRaceMedal::Show(std::function<void()> completed) { SlideIn(gameObject(), std::move(completed)); }

void WarRaceMedal::Close(std::function<void()> completed) { SlideOut(gameObject(), std::move(completed)); }

void WarRaceMedal::UpdateMedal(int medal) { SetText(m_medalNum, Grouped(medal)); }

void WarRaceMedal::OnClick_MedalExchange() { OpenMedalExchange(m_medalExchange.Get()); }

// ---- map ----

engine::Vector2 WarRaceMapTileUtil::GetPositionXY(int posX, int posY, WarRaceTileVec tileSize, WarRaceTileVec tileOffset, float startX,
                                                 float startY) {
    const int dx = tileSize.x * (posX - 1);
    const int dy = tileSize.y * (posY - 1);
    if (posX % 2 == 1) return {startX + dx, startY - dy};
    return {startX + dx + tileOffset.x, startY - (dy + tileOffset.y)};
}

int WarRaceMapTileUtil::GetBuffClock(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float length = d.Magnitude();
    const engine::Vector2 v = length > 0 ? d / length : engine::Vector2{0, 0};
    // Counter-clockwise from straight up.
    const float angle = std::atan2(-v.x, v.y) * 180.0f / std::numbers::pi_v<float>;
    const float a = std::fabs(angle);
    if (a < 20) return 12;
    if (a < 90) return angle < 0 ? 2 : 10;
    if (a < 150) return angle < 0 ? 4 : 8;
    return 6;
}

std::string WarRaceMapOne::GetElementSprite(int id) {
    switch (id) {
    case 0: return "icon_item_06";
    case 1: return "icon_item_07";
    case 2: return "icon_item_08";
    default: return {};
    }
}

std::string WarRaceMapOne::GetEmpriteSprite(int side) {
    return side == 1 ? "marker_war_arvon" : side == 2 ? "marker_war_tessal" : std::string();
}

std::string WarRaceMapOne::GetBufSprite(int boosterKind) {
    if (boosterKind >= 101 && boosterKind <= 105) return "icon_war_0" + std::to_string(boosterKind - 99);
    return {};
}

namespace {

// The sprite on a tile's icon renderer, which is enabled only when it received one.
void SetIcon(const engine::Ref<engine::Image>& renderer, const std::optional<engine::Sprite>& sprite) {
    auto* image = renderer.Get();
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
}

} // namespace

std::optional<engine::Sprite> WarRaceMapOne::ElementSpriteOf(int id) {
    auto* atlas = ResourceAtlas::Instance();
    const auto name = GetElementSprite(id);
    return atlas && !name.empty() ? atlas->GetCommonSmall(name) : std::nullopt;
}

std::optional<engine::Sprite> WarRaceMapOne::EmpireSpriteOf(int side) {
    auto* atlas = ResourceAtlas::Instance();
    const auto name = GetEmpriteSprite(side);
    return atlas && !name.empty() ? atlas->GetWar(name) : std::nullopt;
}

std::optional<engine::Sprite> WarRaceMapOne::BuffSpriteOf(int boosterKind) {
    auto* atlas = ResourceAtlas::Instance();
    const auto name = GetBufSprite(boosterKind);
    return atlas && !name.empty() ? atlas->GetCommonSmall(name) : std::nullopt;
}

engine::Vector2 WarRaceMapOne::PositionXY() const {
    auto* rt = gameObject().rectTransform();
    return rt ? rt->anchoredPosition() : engine::Vector2{0, 0};
}

void WarRaceMapOne::SetPositionXY(engine::Vector2 p) {
    if (auto* rt = gameObject().rectTransform()) rt->SetAnchoredPosition(p);
}

namespace {

struct CellLook {
    bool button, bg, next, war, winner, lighting, buff, element;
};

void ApplyLook(WarRaceMapOne& cell, const CellLook& look) {
    if (auto* b = cell.m_btnBattle.Get()) b->SetInteractable(look.button);
    ShowGo(cell.m_bgRoot, look.bg);
    ShowGo(cell.m_nextRoot, look.next);
    ShowGo(cell.m_warRoot, look.war);
    ShowGo(cell.m_winnerRoot, look.winner);
    ShowGo(cell.m_lightingRoot, look.lighting);
    ShowGo(cell.m_buffRoot, look.buff);
    ShowGo(cell.m_elementRoot, look.element);
}

void SetLighting(WarRaceMapOne& cell, float alpha) {
    cell.m_lightingAlpha = alpha;
    if (auto* image = cell.m_lightingRenderer.Get()) image->SetColor({0, 0, 0, alpha});
}

// The share background split in the two sides' colours by the side-1 part.
void SetShare(WarRaceMapOne& cell, const Player::PlayerWarRaceTile& tile) {
    cell.m_shareFactor = Player::PlayerWarRaceTileDto(tile).GetShareFactor().first;
    if (!cell.m_matProBlock) cell.m_matProBlock = engine::PropertyMaterial::Create(WarRaceMapOne::kShareShader);
    cell.m_matProBlock->SetFloat(WarRaceMapOne::kShareFactor, cell.m_shareFactor);
    if (auto* image = cell.m_bgRenderer.Get()) {
        image->SetMaterial(cell.m_matProBlock);
        const float f = cell.m_shareFactor;
        image->SetColor({kArvonColor.r * f + kTessalColor.r * (1 - f), kArvonColor.g * f + kTessalColor.g * (1 - f),
                         kArvonColor.b * f + kTessalColor.b * (1 - f), 1});
    }
}

void SetElement(WarRaceMapOne& cell, const Player::PlayerWarRaceTile& tile) {
    SetIcon(cell.m_elementRenderer, WarRaceMapOne::ElementSpriteOf(tile.resource_type));
    SetText(cell.m_elementValue, engine::text::Format("{0}%", Grouped(tile.resource_ratio)));
}

} // namespace

void WarRaceMapOne::ApplyNone() {
    ApplyLook(*this, {false, false, false, false, false, true, false, false});
    SetLighting(*this, 0.5f);
}

void WarRaceMapOne::ApplyNext() {
    ApplyLook(*this, {false, false, true, false, false, true, false, false});
    SetLighting(*this, 0.5f);
}

void WarRaceMapOne::ApplyOpen() {
    ApplyLook(*this, {true, true, false, true, false, false, false, true});
    SetLighting(*this, 0.5f);
}

void WarRaceMapOne::ApplyDone() { ApplyLook(*this, {false, true, false, false, true, false, true, true}); }

void WarRaceMapOne::SetStateOpen(const Player::PlayerWarRaceTile& tile) {
    SetShare(*this, tile);
    SetElement(*this, tile);
    ApplyOpen();
}

void WarRaceMapOne::SetStateDone(const Player::PlayerWarRaceTile& tile) {
    if (tile.status != Player::PlayerWarRaceTileStatus::Occupy) {
        ApplyNone();
        return;
    }
    SetIcon(m_winnerRenderer, EmpireSpriteOf(Player::PlayerWarRaceTileDto(tile).GetOccupySide()));
    SetShare(*this, tile);
    SetElement(*this, tile);
    SetIcon(m_buffRenderer, BuffSpriteOf(tile.buff_type));
    SetText(m_buffValue, "+" + Grouped(tile.buff_ratio) + "%");
    ApplyDone();
}

void WarRaceMapOne::SetTile(const std::optional<Player::PlayerWarRaceTile>& tile) {
    if (tile) m_tile = tile;
    if (!tile) {
        ApplyNone();
        return;
    }
    const std::string& status = tile->status;
    if (status == Player::PlayerWarRaceTileStatus::Truce) ApplyNone();
    else if (status == Player::PlayerWarRaceTileStatus::Battle) SetStateOpen(*tile);
    else if (status == Player::PlayerWarRaceTileStatus::Occupy) SetStateDone(*tile);
    else if (status == Player::PlayerWarRaceTileStatus::Will) ApplyNext();
}

void WarRaceMapOne::FrorceBgVisible(bool value) {
    const std::string status = Status();
    ShowGo(m_bgRoot, value || status == Player::PlayerWarRaceTileStatus::Battle || status == Player::PlayerWarRaceTileStatus::Occupy);
}

void WarRaceMapOne::DoShowArrowClock(int clock, const std::string& skinName) {
    if (clock <= 1 || clock / 2 > static_cast<int>(m_buffArrows.size())) return;
    auto* arrow = m_buffArrows[clock / 2 - 1].Get();
    if (!arrow) return;
    arrow->gameObject().SetActive(true);
    // An arrow whose skeleton is still loading takes the skin and the loop when it arrives.
    arrow->initialSkinName = skinName;
    if (arrow->IsValid()) arrow->Skeleton().SetSkin(skinName);
    arrow->SetEnabled(true);
    arrow->loop = true;
    arrow->SetAnimationName(std::to_string(clock));
}

std::vector<std::pair<int, std::string>> WarRaceMapOne::ShownArrows() const {
    std::vector<std::pair<int, std::string>> out;
    for (std::size_t k = 0; k < m_buffArrows.size(); ++k)
        if (auto* arrow = m_buffArrows[k].Get(); arrow && arrow->gameObject().activeSelf())
            out.emplace_back(static_cast<int>(k + 1) * 2, arrow->IsValid() ? arrow->Skeleton().Skin() : arrow->initialSkinName);
    return out;
}

engine::Routine WarRaceMapOne::DoShowBuffs(WarRaceMapWindow& map) {
    if (!m_tile) co_return;
    const auto tile = *m_tile;
    engine::Ref<WarRaceMapOne> self(this);
    engine::Ref<WarRaceMapWindow> window(&map);
    for (int side : {1, 2}) {
        const auto& entries = side == 1 ? tile.buff_info_side1 : tile.buff_info_side2;
        const std::string skin = side == 1 ? "arvon" : "tessal";
        for (const auto& entry : entries) {
            if (!self || !window) co_return;
            auto* source = window->FindOne(entry.from_tile_id);
            if (!source) continue;
            source->DoShowArrowClock(WarRaceMapTileUtil::GetBuffClock(source->PositionXY(), PositionXY()), skin);
            co_await engine::EndOfFrame();
        }
    }
}

int WarRaceMapWindow::SelectedMapTileId() const { return Player::PlayerSelect::Instance().WarRaceMapTileId; }
void WarRaceMapWindow::SetSelectedMapTileId(int id) { Player::PlayerSelect::Instance().WarRaceMapTileId = id; }

void WarRaceMapWindow::Start() {
    for (auto& ref : m_oneArray) {
        auto* cell = ref.Get();
        if (!cell) continue;
        engine::Ref<WarRaceMapWindow> self(this);
        engine::Ref<WarRaceMapOne> one(cell);
        if (auto* b = cell->m_btnBattle.Get())
            b->onClick.Subscribe([self, one] {
                // Ignored while a window stands over the scene.
                auto* controller = GameController::Instance();
                auto* stack = BackButtonStack::Instance();
                if (controller && !controller->UseBackButton()) return;
                if (stack && stack->Count() > 1) return;
                auto* me = self.Get();
                if (!me || !one) return;
                me->OnClick_OneOpen(*one.Get());
            }).AddTo(*this);
    }
    if (auto* window = m_enemyWindow.Get()) {
        Wire<WarRaceMapWindow>(window->m_reloadButton, *this, [](WarRaceMapWindow& me) { me.OnClick_ReloadEnemyList(); });
        Wire<WarRaceMapWindow>(window->m_okButton, *this, [](WarRaceMapWindow& me) { me.OnClick_OkButton(); });
        engine::Ref<WarRaceMapWindow> self(this);
        for (auto& card : window->m_enemyArray)
            if (auto* c = card.Get())
                c->OnSelected = [self](WarTargetEnemyOne& picked) {
                    if (auto* me = self.Get()) me->OnClick_BattleEnemy(picked);
                };
    }
}

void WarRaceMapWindow::Update() {
    // Nothing on the board reacts while a window stands over the scene.
    auto* stack = BackButtonStack::Instance();
    if (stack && stack->Count() > 1) return;
    auto* controller = GameController::Instance();
    if (!controller || controller->UseBackButton()) UpdateTap();
}

WarRaceMapOne* WarRaceMapWindow::HitOne(engine::Vector2 screen) const {
    // The board lies on the screen canvas, whose world space is screen pixels; our transforms only turn
    // about z, so the window's forward projects to nothing and the cast tests the pointer's point.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(screen, {0, 0}, m_mouseDistance);
    return hit ? hit.collider->gameObject().GetComponent<WarRaceMapOne>() : nullptr;
}

void WarRaceMapWindow::UpdateTap() {
    auto& input = engine::Input::Get();
    if (m_pressedMouse && input.GetMouseButtonUp(0)) {
        m_pressedMouse = false;
        auto* hit = HitOne(input.mousePosition());
        auto* captured = m_hittedOne.Get();
        m_hittedOne = {};
        if (hit && captured == hit && hit->IsOpen()) OnClick_OneOpen(*hit);
    }
    if (!m_pressedMouse && input.GetMouseButtonDown(0) && !Helper::IsDetectedUI()) {
        m_pressedMouse = true;
        m_mousePositionStart = input.mousePosition();
        m_hittedOne = engine::Ref<WarRaceMapOne>(HitOne(m_mousePositionStart));
    }
}

void WarRaceMapWindow::LateUpdate() {
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get())
            cell->SetPositionXY(cell->m_tile ? WarRaceMapTileUtil::GetPositionXY(cell->m_tile->pos_x, cell->m_tile->pos_y, m_tileSize, m_tileOffset,
                                                                              m_start.x, m_start.y)
                                             : engine::Vector2{0, 0});
}

void WarRaceMapWindow::Init() {
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get()) cell->ApplyNone();
}

void WarRaceMapWindow::Show() {
    m_shown = false;
    StartRoutine(DoShow());
}

engine::Routine WarRaceMapWindow::DoShow() {
    engine::Ref<WarRaceMapWindow> self(this);
    co_await DoSetTiles();
    if (!self) co_return;
    co_await DoShowTiles();
    if (!self) co_return;
    LateUpdate();
    co_await DoShowBuffs();
    if (self) m_shown = true;
}

engine::Routine WarRaceMapWindow::DoSetTiles() {
    engine::Ref<WarRaceMapWindow> self(this);
    const auto tiles = PlayerWarRace::Instance().TileList();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (!self) co_return;
        if (k < m_oneArray.size())
            if (auto* cell = m_oneArray[k].Get()) cell->SetTile(tiles[k]);
        co_await engine::NextFrame();
    }
}

engine::Routine WarRaceMapWindow::DoShowTiles() {
    // One cell a frame in random order, each bouncing up to its size.
    engine::Ref<WarRaceMapWindow> self(this);
    std::vector<engine::Ref<WarRaceMapOne>> left = m_oneArray;
    while (self && !left.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        if (auto* cell = left[pick].Get()) engine::DOScale(cell->gameObject().transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        co_await engine::NextFrame();
    }
}

engine::Routine WarRaceMapWindow::DoShowBuffs() {
    engine::Ref<WarRaceMapWindow> self(this);
    for (std::size_t k = 0; self && k < m_oneArray.size(); ++k)
        if (auto* cell = m_oneArray[k].Get()) co_await cell->DoShowBuffs(*this);
}

void WarRaceMapWindow::Close(std::function<void()> completed) { StartRoutine(DoClose(std::move(completed))); }

engine::Routine WarRaceMapWindow::DoClose(std::function<void()> completed) {
    engine::Ref<WarRaceMapWindow> self(this);
    if (auto* window = m_enemyWindow.Get(); window && window->gameObject().activeSelf())
        engine::DOScale(window->gameObject().transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBounce);
    co_await engine::Seconds(1.0f);
    if (self && completed) completed();
}

void WarRaceMapWindow::SetCeasefire(bool isBattle) {
    SetActive(m_tileRoot, isBattle);
    if (auto* bg = m_background.Get()) bg->SetColor(isBattle ? kWhite : kCeasefireGrey);
}

void WarRaceMapWindow::UpdateBattleTiles(const std::vector<Player::PlayerWarRaceTile>& tiles) {
    for (std::size_t k = 0; k < tiles.size() && k < m_oneArray.size(); ++k)
        if (auto* cell = m_oneArray[k].Get(); cell && cell->IsOpen()) cell->SetTile(tiles[k]);
}

WarRaceMapOne* WarRaceMapWindow::FindOne(int tileId) const {
    for (const auto& ref : m_oneArray)
        if (auto* cell = ref.Get(); cell && cell->TileId() == tileId) return cell;
    return nullptr;
}

WarRaceMapOne* WarRaceMapWindow::GetRandomOneOrNullOnBattleStatus() const {
    for (const auto& ref : m_oneArray)
        if (auto* cell = ref.Get(); cell && cell->IsOpen()) return cell;
    return nullptr;
}

void WarRaceMapWindow::SetBattleButtons(bool value) {
    for (auto& ref : m_oneArray)
        if (auto* cell = ref.Get(); cell && cell->IsOpen())
            if (auto* b = cell->m_btnBattle.Get()) b->SetInteractable(value);
}

void WarRaceMapWindow::OnClick_OneOpen(WarRaceMapOne& cell) {
    SfxManager::Play(SfxKind::ui_wartile);
    SetSelectedMapTileId(cell.TileId());
    if (!cell.IsOpen() || m_pending) return;
    m_pending = true;
    engine::Ref<WarRaceMapWindow> self(this);
    engine::Ref<WarRaceMapOne> one(&cell);
    std::make_shared<Network::HttpAction_WarRace_EnemyInfoList>(self, SelectedMapTileId())
        ->OnCompleted(
            [self, one](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                me->SetBattleButtons(false);
                if (auto* window = me->m_enemyWindow.Get())
                    window->OnClosed = [self, one] {
                        if (one) one->gameObject().SetActive(true);
                        if (auto* m = self.Get()) m->SetBattleButtons(true);
                    };
                me->StartRoutine(me->DoEnemyReady());
            },
            PendingFailed(self, &WarRaceMapWindow::m_pending),
            PendingCancelled(self, &WarRaceMapWindow::m_pending))
        ->RequestAsync();
}

engine::Routine WarRaceMapWindow::DoEnemyReady() {
    engine::Ref<WarRaceMapWindow> self(this);
    co_await engine::EndOfFrame();
    auto* window = self ? m_enemyWindow.Get() : nullptr;
    if (!window) co_return;
    engine::Ref<WarRaceEnemyWindow> win(window);
    engine::CallFlag ready;
    window->Init(ready.Raise());
    co_await engine::UntilCalled(ready, self, win);
    if (!self || !win) co_return;
    window->SetOkEnabled(false);
    SetActive(window->m_buttonRoot, false);
    m_selectedEnemyOne = nullptr;
    window->SetTileEnemyList(PlayerWarRace::Instance().TileEnemyList());
    window->Show([win] {
        if (auto* w = win.Get()) w->SetReloadEnabled(true);
    }, true);
    engine::Routine enter = window->DoShowEnemys(false);
    co_await std::move(enter);
    if (win) win->SetReloadEnabled(true);
}

void WarRaceMapWindow::OnClick_BattleEnemy(WarTargetEnemyOne& card) {
    if (auto* previous = m_selectedEnemyOne.Get()) previous->SetSelected(false);
    m_selectedEnemyOne = &card;
    card.SetSelected(true);
    if (auto* window = m_enemyWindow.Get()) window->SetOkEnabled(true);
}

void WarRaceMapWindow::OnClick_ReloadEnemyList() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* window = m_enemyWindow.Get();
    if (m_pending || !window) return;
    m_pending = true;
    window->SetReloadEnabled(false);
    engine::Ref<WarRaceMapWindow> self(this);
    std::make_shared<Network::HttpAction_WarRace_EnemyInfoList>(self, SelectedMapTileId(), false)
        ->OnCompleted(
            [self](const Network::HttpResponse&) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                if (auto* picked = me->m_selectedEnemyOne.Get()) picked->SetSelected(false);
                me->m_selectedEnemyOne = nullptr;
                if (auto* w = me->m_enemyWindow.Get()) w->SetOkEnabled(false);
                me->StartRoutine(me->DoEnemyReload());
            },
            [self](Status status) {
                if (auto* me = self.Get()) {
                    me->m_pending = false;
                    if (auto* w = me->m_enemyWindow.Get()) w->SetReloadEnabled(true);
                }
                ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
            },
            [self](int64_t) {
                if (auto* me = self.Get()) me->m_pending = false;
            })
        ->RequestAsync();
}

engine::Routine WarRaceMapWindow::DoEnemyReload() {
    engine::Ref<WarRaceMapWindow> self(this);
    co_await engine::EndOfFrame();
    auto* window = self ? m_enemyWindow.Get() : nullptr;
    if (!window) co_return;
    engine::Ref<WarRaceEnemyWindow> win(window);
    engine::Routine close = window->DoCloseEnemys();
    co_await std::move(close);
    if (!win) co_return;
    co_await engine::NextFrame();
    if (!win) co_return;
    win->SetTileEnemyList(PlayerWarRace::Instance().TileEnemyList());
    engine::Routine enter = win->DoShowEnemys(true);
    co_await std::move(enter);
    if (win) win->SetReloadEnabled(true);
}

void WarRaceMapWindow::OnClick_OkButton() {
    SfxManager::Play(SfxKind::ui_btn_common);
    auto* card = m_selectedEnemyOne.Get();
    if (!card || m_pending) return;
    m_rejoined = false;
    const std::int64_t enemy = card->EmpireId;
    const int tile = SelectedMapTileId();
    if (PlayerWarRace::Instance().Join) Request_WarBattle_SituationAsync(enemy, tile);
    else Request_WarBattle_JoinAsync(enemy, tile);
}

void WarRaceMapWindow::OnClick_CancelBattle() {
    if (auto* picked = m_selectedEnemyOne.Get()) picked->SetSelected(false);
    if (auto* window = m_enemyWindow.Get()) window->Close();
}

void WarRaceMapWindow::Request_WarBattle_JoinAsync(std::int64_t enemyEID, int tileID) {
    m_pending = true;
    engine::Ref<WarRaceMapWindow> self(this);
    auto next = [self, enemyEID, tileID] {
        if (auto* me = self.Get()) me->Request_WarBattle_SituationAsync(enemyEID, tileID);
    };
    std::make_shared<Network::HttpAction_WarRace_Join>(self)
        ->OnCompleted([next](const Network::HttpResponse&) { next(); },
                      [self, next](Status status) {
                          if (status == Status::_1002) return next();
                          if (auto* me = self.Get()) me->m_pending = false;
                          ToastMessageBox::PutFailed(Network::HttpStatusUtil::ToStr(status));
                      },
                      [self](int64_t) {
                          if (auto* me = self.Get()) me->m_pending = false;
                      })
        ->RequestAsync();
}

void WarRaceMapWindow::Request_WarBattle_SituationAsync(std::int64_t enemyEID, int tileID) {
    m_pending = true;
    engine::Ref<WarRaceMapWindow> self(this);
    std::make_shared<Network::HttpAction_WarBattle_Situation>(self, enemyEID, tileID)
        ->OnCompleted(
            [self, enemyEID, tileID](const Network::HttpResponse&) {
                if (auto* me = self.Get()) me->StartRoutine(me->DoStartBattle(enemyEID, tileID));
            },
            [self, enemyEID, tileID](Status status) {
                auto* me = self.Get();
                if (!me) return;
                me->m_pending = false;
                const std::string text = Network::HttpStatusUtil::ToStr(status);
                if (status == Status::_1013 || status == Status::_1014) {
                    auto* dialog = ConfirmDialog();
                    if (!dialog) return;
                    dialog->SetViewMode(ViewMode::ConfirmNote);
                    dialog->SetNote(Helper::ReplaceNewline(text));
                    dialog->onOkAfterClosed = [self] {
                        auto* m = self.Get();
                        auto* scene = m ? m->m_scene.Get() : nullptr;
                        if (scene && GameController::Instance()) GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::FleetPreset);
                    };
                    dialog->Show(BoxButton::OK);
                    return;
                }
                if (status == Status::_1004) {
                    if (PlayerWarRace::Instance().Join) {
                        auto* card = me->m_selectedEnemyOne.Get();
                        ToastMessageBox::PutFailed((card ? card->GetEnemyName() : std::string()) + ":" + text);
                        return;
                    }
                    ToastMessageBox::PutFailed(text);
                    // One entry per confirm: a server that keeps refusing does not loop.
                    if (me->m_rejoined) return;
                    me->m_rejoined = true;
                    me->Request_WarBattle_JoinAsync(enemyEID, tileID);
                    return;
                }
                ToastMessageBox::PutFailed(text);
            },
            [self](int64_t) {
                if (auto* me = self.Get()) me->m_pending = false;
            })
        ->RequestAsync();
}

engine::Routine WarRaceMapWindow::DoStartBattle(std::int64_t enemyEID, int tileID) {
    engine::Ref<WarRaceMapWindow> self(this);
    engine::CallFlag closed;
    if (auto* window = m_enemyWindow.Get()) window->Close(closed.Raise(), true);
    else closed.Set();
    co_await engine::UntilCalled(closed, self);
    if (!self) co_return;
    auto& situation = Player::PlayerWarSituation::Instance();
    situation.SetHeader(Player::PlayerWarSituationHeader::CreateForRace(Player::PlayerWarKind::RaceTile, enemyEID, tileID));
    situation.SetMy(std::make_shared<Player::PlayerWarSituationMy>());
    auto* scene = m_scene.Get();
    if (scene && GameController::Instance()) GameController::Instance()->ChangeSceneAsync(*scene, SceneKind::WarSituationRoom);
}

// ---- enemy window ----

void WarRaceEnemyWindow::Start() {
    SetText(m_title, Term("popup_msg_enemy_choice"));
    SetText(m_reloadLabel, Term("button_manual_refresh"));
    SetText(m_okLabel, Term("button_confirm"));
}

void WarRaceEnemyWindow::SetReloadEnabled(bool value) { SetButton(m_reloadButton, m_reloadLabel, value); }
void WarRaceEnemyWindow::SetOkEnabled(bool value) { SetButton(m_okButton, m_okLabel, value); }

void WarRaceEnemyWindow::SetTileEnemyList(const std::vector<Player::PlayerWarRaceTileEnemy>& list) {
    const int ships = WarTargetDifficulty::PlayerShips();
    for (std::size_t k = 0; k < m_enemyArray.size(); ++k) {
        auto* card = m_enemyArray[k].Get();
        if (!card) continue;
        if (k >= list.size()) {
            card->Close();
            continue;
        }
        const auto& enemy = list[k];
        if (enemy.hero_img_id > 0) card->SetInfo(WarTargetEnemyOneInfo::CreateByImageId(enemy.hero_img_id));
        card->SetEnemy(static_cast<float>(enemy.total_upkeep), static_cast<float>(ships));
        card->ContributionScore(enemy.min_score, enemy.max_score);
        card->EmpireId = enemy.empire_id;
        card->SetEnemyName(enemy.name);
        card->Show();
    }
}

void WarRaceEnemyWindow::Init(Action completed) {
    // Every card waits below its place, closed, for its entrance.
    for (auto& card : m_enemyArray)
        if (auto* c = card.Get()) {
            if (auto* mover = c->gameObject().GetComponent<UIMover>()) mover->Exit({}, false, engine::Ease::OutQuint);
            c->Close();
        }
    SetReloadEnabled(false);
    gameObject().SetActive(false);
    if (completed) completed();
}

std::vector<engine::Ref<WarTargetEnemyOne>> WarRaceEnemyWindow::ReverseEnemy() const { return {m_enemyArray.rbegin(), m_enemyArray.rend()}; }

void WarRaceEnemyWindow::ShowEnemys(bool isReload, Action completed) {
    StartRoutine([](engine::Ref<WarRaceEnemyWindow> self, bool reload, Action done) -> engine::Routine {
        engine::Routine enter = self->DoShowEnemys(reload);
        co_await std::move(enter);
        if (self && done) done();
    }(engine::Ref<WarRaceEnemyWindow>(this), isReload, std::move(completed)));
}

void WarRaceEnemyWindow::CloseEnemys(Action completed) {
    StartRoutine([](engine::Ref<WarRaceEnemyWindow> self, Action done) -> engine::Routine {
        engine::Routine close = self->DoCloseEnemys();
        co_await std::move(close);
        if (self && done) done();
    }(engine::Ref<WarRaceEnemyWindow>(this), std::move(completed)));
}

engine::Routine WarRaceEnemyWindow::DoShowEnemys(bool isReload) {
    engine::Ref<WarRaceEnemyWindow> self(this);
    for (std::size_t k = 0; k < m_enemyArray.size(); ++k) {
        co_await engine::Seconds(0.1f);
        if (!self) co_return;
        if (!isReload) SfxManager::Play(SfxKind::ui_into_card);
        // A closed card stays hidden; a shown one slides into its place.
        if (auto* card = m_enemyArray[k].Get(); card && card->gameObject().activeSelf())
            if (auto* mover = card->gameObject().GetComponent<UIMover>()) mover->Enter({}, true, engine::Ease::InQuint);
    }
    co_await engine::Seconds(0.5f);
    if (self) SetActive(m_buttonRoot, true);
}

engine::Routine WarRaceEnemyWindow::DoShrinkBody() {
    engine::Ref<WarRaceEnemyWindow> self(this);
    engine::Ref<UIScaler> scaler(m_bodyRoot ? m_bodyRoot->GetComponent<UIScaler>() : nullptr);
    if (auto* s = scaler.Get()) {
        auto shrunk = std::make_shared<bool>(false);
        s->PlayBackward([shrunk] { *shrunk = true; }, engine::Ease::OutQuint);
        // A body switched off meanwhile never finishes its tween.
        while (self && scaler && !*shrunk && scaler->gameObject().activeInHierarchy()) co_await engine::NextFrame();
        if (!self) co_return;
        if (auto* s2 = scaler.Get()) s2->SetScale(1.0f);
    }
    SetActive(m_buttonRoot, false);
}

engine::Routine WarRaceEnemyWindow::DoCloseEnemys() {
    engine::Ref<WarRaceEnemyWindow> self(this);
    engine::Routine shrink = DoShrinkBody();
    co_await std::move(shrink);
    if (self) SetReloadEnabled(false);
}

void WarRaceEnemyWindow::Close(Action completed, bool ani) {
    if (gameObject().activeSelf()) {
        StartRoutine(DoClose(std::move(completed), ani));
        return;
    }
    engine::Ref<WarRaceEnemyWindow> self(this);
    BaseWindow::Close([self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            for (auto& card : me->m_enemyArray)
                if (auto* c = card.Get()) c->SetSelected(false);
            me->SetOkEnabled(false);
            SetActive(me->m_buttonRoot, false);
            if (auto closed = std::exchange(me->OnClosed, nullptr)) closed();
        }
        if (completed) completed();
    }, ani);
}

engine::Routine WarRaceEnemyWindow::DoClose(Action completed, bool ani) {
    engine::Ref<WarRaceEnemyWindow> self(this);
    engine::Routine shrink = DoShrinkBody();
    co_await std::move(shrink);
    if (!self) co_return;
    for (auto it = m_enemyArray.rbegin(); it != m_enemyArray.rend(); ++it)
        if (auto* card = it->Get()) {
            if (auto* mover = card->gameObject().GetComponent<UIMover>()) mover->Exit({}, true, engine::Ease::OutQuint);
            card->SetSelected(false);
            card->Close();
        }
    BaseWindow::Close([self, completed = std::move(completed)] {
        if (auto* me = self.Get()) {
            me->SetReloadEnabled(false);
            me->SetOkEnabled(false);
            if (auto closed = std::exchange(me->OnClosed, nullptr)) closed();
        }
        if (completed) completed();
    }, ani);
}

void WarRaceEnemyWindow::Invisible() {
    for (auto& dec : m_decArray)
        if (auto* go = dec.Get()) {
            engine::DOKill(&go->transform());
            go->transform().SetLocalScale({0, 0, 0});
        }
}

void WarRaceEnemyWindow::Visible() {
    float delay = 0;
    for (auto& dec : m_decArray) {
        auto* go = dec.Get();
        if (!go) continue;
        auto& t = go->transform();
        engine::DOKill(&t);
        engine::DOScale(t, 1.0f, kDecorationDuration).SetEase(engine::Ease::OutQuad).SetDelay(delay);
        engine::DOLocalRotate(t, {0, 0, 360}, kDecorationDuration).SetRelative().SetEase(engine::Ease::OutQuad).SetDelay(delay);
        delay += kDecorationInterval;
    }
}

// ---- board decorations ----

void WarRaceMapCrumbsOne::Start() {
    const float up = engine::Random::Range(0.05f, 0.1f) * m_pixelsPerUnit;
    const float duration = engine::Random::Range(1.5f, 2.2f);
    engine::DOMoveY(transform(), up, duration)
        .SetRelative()
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void WarRaceMapCrumbsOne::OnDestroy() { engine::DOKill(&transform()); }

float WarRaceBackgroud::RandomSpeed() {
    ran = engine::Random::Range(m_cloudRanMin, m_cloudRanMax);
    return ran;
}

void WarRaceBackgroud::Update() {
    // The clouds keep to the board, so they drift in its own (local) units.
    const float dt = engine::Time::deltaTime();
    for (auto& cloud : m_cloudArray) {
        auto* go = cloud.root.Get();
        if (!go) continue;
        auto& t = go->transform();
        engine::Vector3 p = t.localPosition() + cloud.speed * dt;
        if (p.x < m_cloudMinX) {
            p.x += m_cloundMaxX - m_cloudMinX;
            p.y = engine::Random::Range(p.y - m_cloudOffsetY, p.y + m_cloudOffsetY);
        }
        t.SetLocalPosition(p);
    }
}

// ---- advice window ----

namespace {

struct DescFrame {
    engine::Vector2 anchor, pivot, position;
    engine::TextAnchorKind alignment;
};

void PlaceDesc(engine::GameObject* frame, engine::Text* text, const DescFrame& f) {
    if (auto* rt = frame ? frame->rectTransform() : nullptr) {
        rt->anchorMin = rt->anchorMax = f.anchor;
        rt->pivot = f.pivot;
        rt->SetAnchoredPosition(f.position);
    }
    if (text) text->SetAlignment(f.alignment);
}

} // namespace

void WarRaceDescWindow::SetAdvice(int n) {
    const engine::Sprite* sprite = n == 1 ? &m_advice01 : n == 2 ? &m_advice02 : n == 3 ? &m_advice03 : nullptr;
    if (auto* image = m_image.Get()) {
        image->SetSprite(sprite);
        if (sprite) image->SetNativeSize();
        image->SetEnabled(sprite != nullptr);
    }
    using A = engine::TextAnchorKind;
    if (n == 1) {
        SetText(m_leftDesc, Term("info_war_guide1"));
        SetText(m_rightDesc, Term("info_war_guide2"));
        PlaceDesc(m_leftRect.Get(), m_leftDesc.Get(), {{0, 1}, {1, 0}, {120, -100}, A::MiddleRight});
        PlaceDesc(m_rightRect.Get(), m_rightDesc.Get(), {{1, 0}, {0, 1}, {-110, 120}, A::MiddleLeft});
        isVisibleText(true);
    } else if (n == 3) {
        SetText(m_leftDesc, Term("info_war_guide3"));
        SetText(m_rightDesc, Term("info_war_guide4"));
        PlaceDesc(m_leftRect.Get(), m_leftDesc.Get(), {{0, 0}, {0.5f, 0.5f}, {70, 10}, A::MiddleCenter});
        PlaceDesc(m_rightRect.Get(), m_rightDesc.Get(), {{1, 0}, {0.5f, 0.5f}, {-70, 10}, A::MiddleCenter});
        isVisibleText(true);
    } else {
        SetText(m_leftDesc, "");
        SetText(m_rightDesc, "");
        isVisibleText(false);
    }
}

void WarRaceDescWindow::IsVisibleRoot(bool value) { SetActive(m_root, value); }

void WarRaceDescWindow::isVisibleText(bool value) {
    for (auto* text : {m_leftDesc.Get(), m_rightDesc.Get()})
        if (text) text->gameObject().SetActive(value);
}

// ---- scene ----

void WarRaceScene::Register() {
    SceneLoader::RegisterScene(SceneKind::WarRace, &WarRaceScene::Build);
    WarRaceEnemyOne::Register();
}

void WarRaceScene::Start() {
    SetTextFitted(m_ceasefireLabel.Get(), Term("popup_info_skystone_prepare"), 10);
    StartRoutine(DoStart());
}

void WarRaceScene::OnEnable() {
    engine::Ref<WarRaceScene> self(this);
    InvokeRepeating("UpdateMin", [self] {
        if (auto* me = self.Get()) me->UpdateMin();
    }, 60.0f, 60.0f);
}

void WarRaceScene::OnDisable() { CancelInvoke("UpdateMin"); }

void WarRaceScene::SetView(bool running, const Player::PlayerWarRaceInfoSchedule& schedule) {
    m_battleView = running;
    if (auto* info = m_warRaceInfo.Get()) {
        if (auto* view = info->m_view.Get()) {
            if (running) view->SetScore(schedule.round, schedule.side1_score, schedule.side2_score, schedule.my_score);
            else view->SetScore(0, 0, 0, 0);
        }
        info->SetCeasefireState(running);
    }
    if (auto* map = m_mapWindow.Get()) {
        map->SetCeasefire(running);
        if (auto* mover = map->m_mover.Get()) mover->SetEnabled(running);
    }
    SetActive(m_ceasefireInfoRoot, !running);
}

engine::Routine WarRaceScene::DoStart() {
    engine::Ref<WarRaceScene> self(this);
    if (auto* info = m_warRaceInfo.Get()) info->Close({});
    if (auto* medal = m_warRaceMedal.Get()) medal->Close({});
    auto pending = std::make_shared<int>(2);
    SendCounted(std::make_shared<Network::HttpAction_Empire_Info>(self), pending);
    SendCounted(std::make_shared<Network::HttpAction_WarRace_MapInfo>(self), pending);
    while (self && *pending > 0) co_await engine::NextFrame();
    if (!self) co_return;
    if (!PlayerWarRace::Instance().Join) {
        *pending = 1;
        SendCounted(std::make_shared<Network::HttpAction_WarRace_Join>(self), pending);
        while (self && *pending > 0) co_await engine::NextFrame();
        if (!self) co_return;
    }
    const auto schedule = *Schedule();
    if (schedule.status != Player::PlayerWarRaceTileStatus::Truce) {
        *pending = 1;
        SendCounted(std::make_shared<Network::HttpAction_WarRace_Progress>(self), pending);
        while (self && *pending > 0) co_await engine::NextFrame();
        if (!self) co_return;
        SetView(true, schedule);
        DefeatBuffVisible();
    } else {
        SetView(false, schedule);
        SetActive(m_warRaceDefeatBuff, false);
    }
    ScreenTransition::Hide({});
    Show([self] {
        auto* me = self.Get();
        const auto reward = Player::PlayerWarRaceResult::Instance().RxInfoElement().Value();
        if (!me || !reward || reward->round <= 0) return;
        if (auto* result = me->m_resultWindow.Get()) {
            result->SetData(reward);
            result->Show({}, true);
        }
    });
}

void WarRaceScene::Show(Callback completed) {
    BaseScene::Show({});
    StartRoutine(DoShow(std::move(completed)));
}

engine::Routine WarRaceScene::DoShow(Callback completed) {
    engine::Ref<WarRaceScene> self(this);
    if (auto* info = m_warRaceInfo.Get()) info->Show({});
    if (auto* medal = m_warRaceMedal.Get()) medal->Show({});
    if (auto* map = m_mapWindow.Get()) {
        map->Init();
        map->Show();
    }
    co_await engine::Seconds(0.5f);
    if (!self) co_return;
    if (completed) completed();
    RestoreSceneControls();
    m_shown = true;
    co_await DoTutorial();
}

void WarRaceScene::UpdateMin() {
    engine::Ref<WarRaceScene> self(this);
    std::make_shared<Network::HttpAction_WarRace_MapInfo>(self)
        ->OnCompleted([self](const Network::HttpResponse&) {
            auto* me = self.Get();
            if (!me) return;
            const auto schedule = *Schedule();
            me->SetView(schedule.status == Player::PlayerWarRaceTileStatus::Battle, schedule);
            if (auto* map = me->m_mapWindow.Get()) map->UpdateBattleTiles(PlayerWarRace::Instance().TileList());
        })
        ->RequestAsyncOnce();
}

std::string WarRaceScene::GetStringByBuffType(const Player::PlayerWarRaceInfoSideBuff& buff) {
    const std::string pattern = Term("war_point_bonus") + " : {0}" + " +" + std::to_string(buff.buff_ratio) + "%";
    std::string what;
    switch (buff.buff_type) {
    case 101: what = Term("island_sort_get") + " " + Term("info_ship_attack"); break;
    case 102: what = Term("island_sort_get") + " " + Term("info_ship_resist"); break;
    case 103: what = Term("island_sort_get") + " " + Term("info_ship_accuracy"); break;
    case 104: what = Term("island_sort_get") + " " + Term("info_ship_evade"); break;
    case 105: what = Term("popup_info_base_contribution"); break;
    case 111: what = Term("toast_get_gold"); break;
    default: what = Term("island_sort_get"); break;
    }
    return engine::text::Format(pattern, what);
}

void WarRaceScene::DefeatBuffVisible() {
    const auto& list = PlayerWarRace::Instance().SideBuffList();
    SetActive(m_warRaceDefeatBuff, !list.empty());
    SetText(m_defeatBuffLabel, list.empty() ? std::string() : GetStringByBuffType(list.front()));
}

engine::Routine WarRaceScene::DoClose(SceneKind nextScene, Callback completed) {
    engine::Ref<WarRaceScene> self(this);
    if (nextScene == SceneKind::WarBattle) {
        // A replay: the war music and the war transition over the screen first.
        BgmManager::Play(BgmKind::bgm_war, true);
        ScreenTransition::SetEffectMode(ScreenTransition::EffectMode::Cutoff);
        ScreenTransition::SetEffectImage(ScreenTransition::EffectTexture::TransitionText);
        ScreenTransition::SetTransitionImage(ScreenTransition::TransitioonImage::WarBattle);
        engine::CallFlag covered;
        ScreenTransition::Show(covered.Raise());
        co_await engine::UntilCalled(covered, self);
        if (!self) co_return;
    }
    // The two panels slide out and the map closes together; each counts itself done.
    auto pending = std::make_shared<int>(3);
    auto done = [pending] { --*pending; };
    if (auto* info = m_warRaceInfo.Get()) info->Close(done);
    else done();
    if (auto* medal = m_warRaceMedal.Get()) medal->Close(done);
    else done();
    if (auto* map = m_mapWindow.Get()) map->Close(done);
    else done();
    while (self && *pending > 0) co_await engine::NextFrame();
    if (self && completed) completed();
}

} // namespace Norvik::War
