/*
 * Drives the campaign screen: a strip of chapter cards, the rounds of the centred chapter, story
 * replays, and the way into battle. `Start` asks the server for the campaign's state and shows the
 * windows once the answer is in. Taps and drags on the strip only set a goal; `LateUpdate` glides
 * the cards there and, at rest, hands the centred chapter to the round window. A chosen round goes
 * through the scene to the target window, then its story if due, then the ready room. Cards and
 * cells share their info objects with the player stores, so a changed flag counts in both.
 */
#include "war/WarCampaignScene.h"

#include "war/CampaignUi.h"
#include "war/WarCampaignTarget.h"

#include "core/GameController.h"
#include "core/GameStatus.h"
#include "core/ScreenTransition.h"
#include "core/ResourceAtlas.h"
#include "core/ResourceSingle.h"
#include "core/SoundPlayers.h"
#include "data/TableText.h"
#include "network/actions/HttpActionWarCampaign.h"
#include "player/PlayerCampaignDto.h"
#include "player/PlayerWarSituation.h"
#include "tutorial/ITutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/routine/CallFlag.h"
#include "engine/tween/Shortcuts.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Norvik::War {

using namespace campaignui;
using Player::PlayerCampaign;
using Player::PlayerCampaignRound;

namespace {

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
const engine::Color kTitleOpen = Rgb(255, 198, 130);
const engine::Color kTitleLocked = Rgb(174, 174, 174);

// Returns null while there is no common object, so callers check before use.
GameStatus* Hud() {
    auto* common = GameCommon::Instance();
    return common ? common->GetGameStatus() : nullptr;
}

// The highest chapter with a card among the unlocked rounds: the prologue chapter 100 has none, and its
// round, numbered below the first chapter's, would otherwise centre the strip on nothing.
int LastShownChapterId() {
    // Stays 0 when no such chapter is unlocked. The strip's `Show` then skips the centring.
    int chapter = 0;
    for (const auto& info : PlayerCampaignRound::Instance().GetInfoList())
        if (info->unlocked && info->chapter_id != 100) chapter = std::max(chapter, info->chapter_id);
    return chapter;
}

// A sprite of the common atlas; none when the atlas lacks it.
void SetSprite(engine::Image& image, const std::string& name) {
    const auto sprite = ResourceAtlas::FindCommon(name);
    image.SetSprite(sprite ? &*sprite : nullptr);
}

bool TutorialActive() {
    const auto* manager = TutorialManagerLink::Get();
    return manager && manager->IsActive();
}

} // namespace

// ---- chapter card ----

void WarCampaignChapterOneView::ReadStartColors() {
    // The labels' own colours are read just once. `LateUpdate` writes darkened colours back into
    // the same labels each frame, so reading them again would darken them further and further
    // until they were black.
    if (m_colorsRead) return;
    m_colorsRead = true;
    if (auto* label = m_mainTitleLabel.Get()) m_mainTitleColor = label->color();
    if (auto* label = m_subTitleLabel.Get()) m_subTitleColor = label->color();
}

void WarCampaignChapterOneView::SetTitleColor(engine::Color color) {
    // Marking the colours as read keeps `ReadStartColors` from replacing the given colour with
    // whatever the label holds. From here on `LateUpdate` darkens from this colour.
    m_colorsRead = true;
    m_mainTitleColor = m_subTitleColor = color;
    if (auto* label = m_mainTitleLabel.Get()) label->SetColor(color);
    if (auto* label = m_subTitleLabel.Get()) label->SetColor(color);
}

// `v` runs from 1, fully locked, to 0, invisible. The background is translucent even at full
// strength, so its alpha is scaled: at v 0.5 it is about 0.26 while the icon and deco stand at
// 0.5.
void WarCampaignChapterOneView::SetLockFade(float v) {
    const engine::Color grey = kTitleLocked;
    if (auto* image = m_lockBackground.Get()) image->SetColor({grey.r, grey.g, grey.b, 0.5254902f * v});
    for (auto* image : {m_lockDeco.Get(), m_lockIcon.Get()})
        if (image) image->SetColor({grey.r, grey.g, grey.b, v});
}

// Cards darken and sink the further they stand from the strip's centre.
void WarCampaignChapterOneView::LateUpdate() {
    auto* rect = gameObject().rectTransform();
    if (!rect) return;
    ReadStartColors();
    const float w = 1920.0f * 0.9f;
    // `t` is 1 at the centre and falls evenly to 0 at 1728 to either side. A card at x 864 has t
    // 0.5, and the clamp holds cards further out at 0.
    const float t = std::clamp((w - std::fabs(rect->anchoredPosition().x)) / w, 0.0f, 1.0f);
    // `amount` softens the effect: the larger it is, the less a card darkens. Zero or less turns
    // the darkening off and also avoids dividing by zero.
    const float dark = amount > 0 ? (1 - t) / amount : 0.0f;
    const auto toBlack = [](engine::Color from, float k) { return engine::Color::Lerp(from, engine::Color::Black(), std::clamp(k, 0.0f, 1.0f)); };
    if (auto* label = m_mainTitleLabel.Get()) label->SetColor(toBlack(m_mainTitleColor, dark));
    if (auto* label = m_subTitleLabel.Get()) label->SetColor(toBlack(m_subTitleColor, dark));
    if (auto* deco = m_subTitleDeco.Get()) deco->SetColor(toBlack(kTitleLocked, dark));
    // The black layer builds up twice as fast as the titles darken. With `dark` at 0.5 the titles
    // are half way to black and the layer is already opaque.
    if (auto* layer = m_blackImage.Get()) layer->SetColor(engine::Color::Lerp(engine::Color::Clear(), engine::Color::Black(), std::clamp(2 * dark, 0.0f, 1.0f)));
    const auto p = rect->localPosition();
    rect->SetLocalPosition({p.x, p.y, (1 - t) * 10});
}

void WarCampaignChapterOne::Start() {
    Wire<WarCampaignChapterOne>(m_button, *this, [](WarCampaignChapterOne& me) { me.OnClick(); });
}

void WarCampaignChapterOne::OnDestroy() {
    // `DraggedInstance` is a plain static pointer that the strip reads each frame. A card
    // destroyed in mid-drag must clear it, or the strip would follow freed memory.
    if (DraggedInstance == this) DraggedInstance = nullptr;
}

float WarCampaignChapterOne::X() const {
    auto* rect = gameObject().rectTransform();
    return rect ? rect->anchoredPosition().x : 0.0f;
}

void WarCampaignChapterOne::SetX(float x) {
    if (auto* rect = gameObject().rectTransform()) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

bool WarCampaignChapterOne::IsLockByLevel(int level) const { return level < 41; }

// Binds the card to a position in the campaign store and redraws it. Calling it again with the
// card's own `Index` is how the strip refreshes a card after the store has changed.
void WarCampaignChapterOne::SetIndex(int i) {
    Index = i;
    Info = PlayerCampaign::Instance().GetInfoOrNullByIndex(i);
    // Pictures count from 01, so index 0 loads `img/img_chapter_01`.
    LoadPicture(engine::text::Format("img/img_chapter_{0:D2}", i + 1), true);
    UpdateView();
    UpdateInteract();
    UpdateLockAnim();
}

void WarCampaignChapterOne::LoadPicture(const std::string& resId, bool fallBack) {
    engine::Ref<WarCampaignChapterOne> self(this);
    // Loading ends later, when the card may be gone, so the callback holds a `Ref` and not `this`.
    ResourceSingle::Instance().LoadAsync(this, resId, [self, fallBack](const engine::Sprite* sprite) {
        auto* me = self.Get();
        if (!me) return;
        if (!sprite) {
            // A chapter without a picture of its own shows the first chapter's.
            if (fallBack) me->LoadPicture(kFallbackPicture, false);
            return;
        }
        auto* view = me->m_view.Get();
        if (auto* picture = view ? view->m_chapterSprite.Get() : nullptr) picture->SetSprite(sprite);
    });
}

void WarCampaignChapterOne::UpdateView() {
    auto* view = m_view.Get();
    if (!view || !Info) return;
    const Player::PlayerCampaignDto dto(Info);
    SetText(view->m_mainTitleLabel, dto.GetName());
    SetText(view->m_subTitleLabel, dto.GetNameSub());
    // An empty subtitle hides its whole object, not just the text.
    if (auto* sub = view->m_subTitleLabel.Get()) sub->gameObject().SetActive(!dto.GetNameSub().empty());
}

void WarCampaignChapterOne::UpdateInteract() {
    if (!Info) return;
    const Player::PlayerCampaignDto dto(Info);
    const bool locked = !Info->unlocked;
    // `kNoLockChapter` never shows the outer lock, though `m_lockInRoot` below still appears on it
    // while it is locked.
    SetActive(m_lockRoot, locked && Info->id != kNoLockChapter);
    SetActive(m_levelLimitRoot, locked && dto.GetLevelLimit() > 0);
    SetActive(m_lockInRoot, locked);
    auto* view = m_view.Get();
    if (!view) return;
    SetText(view->m_levelLimitLabel, engine::text::Format("Lv.{0} {1}", dto.GetLevelLimit(), Term("info_levelup_limit")));
    if (auto* picture = view->m_chapterSprite.Get()) {
        picture->SetColor(locked ? kTitleLocked : engine::Color{1, 1, 1, 1});
        // A null material puts the picture back to its normal drawing once the chapter is
        // unlocked.
        picture->SetMaterial(locked ? view->m_grayScale : nullptr);
    }
    view->SetTitleColor(locked ? kTitleLocked : kTitleOpen);
}

void WarCampaignChapterOne::UpdateLockAnim() {
    // A new chapter keeps its effect until the player taps the centred card: `SetSelectedOne` then
    // clears `newChapter` and calls this method again.
    if (Info && Info->newChapter) {
        SetActive(m_newEffect, true);
        return;
    }
    SetActive(m_newEffect, false);
    if (auto* view = m_view.Get()) view->SetTitleColor(kTitleOpen);
}

void WarCampaignChapterOne::OnBeginDrag(const engine::PointerEventData& eventData) {
    DraggedInstance = this;
    m_dragStartPositionX = X();
    auto* owner = m_owner.Get();
    // Remembers how far the card's centre is from the finger, so the card does not jump under it.
    // Grabbed at 350 while standing at 400, the offset is 50; when the finger reaches 300 the card
    // is put at 350.
    m_dragOffsetToInputX = X() - (owner ? owner->TouchToStripX(eventData.position) : eventData.position.x);
}

void WarCampaignChapterOne::OnDrag(const engine::PointerEventData& eventData) {
    auto* owner = m_owner.Get();
    // `LateUpdate` raises `m_stopDrag` when the strip is pulled past either end. Further moves are
    // then ignored until the finger lifts or the strip comes to rest.
    if (!owner || owner->m_stopDrag) return;
    SetX(owner->TouchToStripX(eventData.position) + m_dragOffsetToInputX);
    // Keeps the current cell up to date during the drag, so the cards rescale as they pass the
    // centre and not just on release.
    owner->GetDestCellIndex();
}

void WarCampaignChapterOne::OnEndDrag(const engine::PointerEventData&) {
    auto* owner = m_owner.Get();
    if (owner) owner->m_stopDrag = false;
    // Clearing the dragged card returns `LateUpdate` to its gliding branch, which then carries the
    // strip to the cell picked by `SnapToAnyOne`.
    DraggedInstance = nullptr;
    m_dragOffsetToInputX = 0;
    if (owner) owner->SnapToAnyOne();
}

void WarCampaignChapterOne::OnClick() {
    SfxManager::Play(SfxKind::ui_card);
    if (auto* owner = m_owner.Get()) owner->SetSelectedOne(this);
}

// ---- chapter strip ----

float WarCampaignChapterWindow::TouchToStripX(engine::Vector2 screen) const {
    engine::Vector3 world{screen.x, screen.y, 0};
    // Without a camera the screen position is taken as a world position as it stands.
    if (auto* camera = m_camera.Get()) world = camera->ScreenToWorldPoint(world);
    auto* contents = m_contents.Get();
    // Cards are placed in the contents' local space, so the touch has to be brought into that
    // space before it can be compared with a card's x.
    return contents ? contents->transform().InverseTransformPoint(world).x : world.x;
}

float WarCampaignChapterWindow::CardScale(int chapterId, int index, int cell) {
    // The cell arrives with either sign: `Show` stores `last - 1`, while snapping stores zero or a
    // negative number. The absolute value makes both mean the same card.
    const int c = std::abs(cell);
    // The centred chapter is full size and others lose a tenth per step. With cell -2, chapter 3
    // gets 1.0, and the card at index 4, two steps away, gets 0.8.
    return chapterId == c + 1 ? 1.0f : 1.0f - 0.1f * static_cast<float>(std::abs(index - c));
}

// Cells are negative because the strip moves left to centre a later card: index 3 of 5 gives -3,
// within -4 to 0. For an empty list the lower bound is held at 0, which keeps the clamp's range
// valid.
int WarCampaignChapterWindow::SnapCellIndex(int index, int n) { return std::clamp(-index, std::min(0, 1 - n), 0); }

int WarCampaignChapterWindow::DestCellIndex(float x, int n) {
    // Rounds the first card's x to the nearest cell of 200, relying on integer division cutting
    // towards zero. From -99 the result is 0, from -100 it is -1, and from -300 it is -2. Positive
    // positions end at 0 through the clamp.
    const int c = (static_cast<int>(std::trunc(x)) - 100) / 200;
    return std::clamp(c, std::min(0, 1 - n), 0);
}

void WarCampaignChapterWindow::CreateCards(engine::Scene& scene,
                                           const std::function<engine::GameObject&(engine::Scene&, engine::GameObject&)>& makeCard) {
    auto* contents = m_contents.Get();
    if (!contents) return;
    if (auto* fade = m_fade.Get()) fade->SetColor({0, 0, 0, 0});
    m_oneList.clear();
    const auto chapters = PlayerCampaign::Instance().GetInfoList();
    for (int i = 0; i < static_cast<int>(chapters.size()); ++i) {
        // The card keeps its index in the store's list, not its place in `m_oneList`, because
        // `SetIndex` looks its info up by that number.
        if (!chapters[i] || chapters[i]->id == 100) continue;
        auto& go = makeCard(scene, *contents);
        auto* card = go.GetComponent<WarCampaignChapterOne>();
        if (!card) continue;
        card->m_owner = this;
        card->SetX(i * CELL_SIZE);
        card->SetIndex(i);
        m_oneList.emplace_back(card);
    }
}

std::vector<WarCampaignChapterOne*> WarCampaignChapterWindow::ActiveCards() const {
    std::vector<WarCampaignChapterOne*> out;
    for (const auto& ref : m_oneList)
        if (auto* card = ref.Get(); card && card->gameObject().activeSelf()) out.push_back(card);
    return out;
}

void WarCampaignChapterWindow::Start() {
    Wire<WarCampaignChapterWindow>(m_btnLeftArrow, *this, [](WarCampaignChapterWindow& me) { me.OnClick_Left(); });
    Wire<WarCampaignChapterWindow>(m_btnRightArrow, *this, [](WarCampaignChapterWindow& me) { me.OnClick_Right(); });
    Wire<WarCampaignChapterWindow>(m_btnReplayBtn, *this, [](WarCampaignChapterWindow& me) { me.OnClick_ReplayWindow(); });
    SetText(m_btnReplayLabel, Term("button_story_replay"));
}

void WarCampaignChapterWindow::Show() {
    const int last = LastShownChapterId();
    if (last > 0) {
        // This is where the first card must stand for chapter `last` to be at 0: for chapter 3,
        // two cells to the left.
        m_destXofFirstOne = CELL_SIZE - last * CELL_SIZE;
        m_curCellIndex = last - 1;
    }
    WarCampaignChapterOne* fresh = nullptr;
    for (int i = 0; i < static_cast<int>(m_oneList.size()); ++i) {
        auto* card = m_oneList[i].Get();
        if (!card) continue;
        // The cards are put straight at their final places, so the strip opens on the right
        // chapter without gliding there.
        if (last > 0 && card->Info) card->SetX((card->Info->id - last) * CELL_SIZE);
        card->SetIndex(card->Index);
        // With several new chapters the last one in the list is kept.
        if (card->Info && card->Info->newChapter) fresh = card;
    }
    // The window is activated before the routine is started on it.
    gameObject().SetActive(true);
    if (fresh) StartRoutine(DoSnapToNew(fresh));
}

engine::Routine WarCampaignChapterWindow::DoSnapToNew(WarCampaignChapterOne* card) {
    engine::Ref<WarCampaignChapterWindow> self(this);
    engine::Ref<WarCampaignChapterOne> target(card);
    co_await engine::Seconds(0.3f);
    // Gives the opened strip a moment at its first position before it glides to the new chapter.
    co_await engine::EndOfFrame();
    if (self && target) SnapToDestOne(target.Get());
}

void WarCampaignChapterWindow::Close() { gameObject().SetActive(false); }

// Counts among the active cards, so `i` is not the card's `Index` when some cards are hidden. Out
// of range gives null.
WarCampaignChapterOne* WarCampaignChapterWindow::GetIndex(int i) const {
    const auto cards = ActiveCards();
    return i >= 0 && i < static_cast<int>(cards.size()) ? cards[i] : nullptr;
}

WarCampaignChapterOne* WarCampaignChapterWindow::GetCenterOne() const {
    WarCampaignChapterOne* best = nullptr;
    // Picks the card nearest to x 0. On a tie the earlier card stays, and null comes back when
    // there is no card.
    for (const auto& ref : m_oneList)
        if (auto* card = ref.Get(); card && (!best || std::fabs(card->X()) < std::fabs(best->X()))) best = card;
    return best;
}

WarCampaignChapterOne* WarCampaignChapterWindow::FindByChapterId(int chapterId) const {
    for (const auto& ref : m_oneList)
        if (auto* card = ref.Get(); card && card->Info && card->Info->id == chapterId) return card;
    return nullptr;
}

void WarCampaignChapterWindow::SetTouchable(bool value) {
    for (const auto& ref : m_oneList)
        if (auto* card = ref.Get())
            if (auto* button = card->m_button.Get()) button->SetInteractable(value);
}

// Moves nothing by itself: it sets the goal, and `LateUpdate` brings the strip there over the next
// frames.
void WarCampaignChapterWindow::SnapToDestOne(WarCampaignChapterOne* card) {
    if (!card) return;
    const int c = SnapCellIndex(card->Index, static_cast<int>(m_oneList.size()));
    m_destXofFirstOne = c * CELL_SIZE;
    m_curCellIndex = c;
}

void WarCampaignChapterWindow::GetDestCellIndex() {
    // The strip's position is read from its first card, so without one the current cell stays as
    // it was.
    if (m_oneList.empty() || !m_oneList.front()) return;
    m_curCellIndex = DestCellIndex(m_oneList.front()->X(), static_cast<int>(m_oneList.size()));
}

void WarCampaignChapterWindow::SnapToAnyOne() {
    GetDestCellIndex();
    m_destXofFirstOne = m_curCellIndex * CELL_SIZE;
}

void WarCampaignChapterWindow::UpdateReplayButton() {
    auto* center = GetCenterOne();
    const bool open = center && center->Info && center->Info->unlocked;
    if (auto* button = m_btnReplayBtn.Get()) button->SetInteractable(open);
    // The greyed material goes on the button's background while the centred chapter is locked;
    // null restores the normal look.
    if (auto* background = m_btnReplayBackground.Get()) background->SetMaterial(open ? nullptr : m_grayScale);
}

void WarCampaignChapterWindow::LateUpdate() {
    if (m_oneList.empty()) return;
    auto* first = m_oneList.front().Get();
    auto* last = m_oneList.back().Get();
    if (!first || !last) return;
    // Allows 100 of overshoot at either end before the drag is cut off.
    if (first->X() > 100 || last->X() < -100) m_stopDrag = true;
    if (auto* dragged = WarCampaignChapterOne::DraggedInstance; dragged && dragged->m_owner.Get() == this) {
        m_moving = true;
        // The dragged card leads and the others line up on it. Its x less its own index share is
        // the strip's offset, and each card then adds its own share.
        for (const auto& ref : m_oneList)
            if (auto* card = ref.Get(); card && card != dragged) card->SetX(dragged->X() - dragged->Index * CELL_SIZE + card->Index * CELL_SIZE);
    } else {
        // The strip's offset, where a card of index 0 would stand. The other cards' places follow
        // from this one value, which keeps the spacing exact.
        float a = first->X() - first->Index * CELL_SIZE;
        // Within 10 of the goal the strip counts as at rest and stops there, so it does not creep
        // for ever towards an exact value.
        if (std::fabs(m_destXofFirstOne - a) > 10) {
            m_moving = true;
            // Far away the strip moves at 10 and slows to no less than 3: 200 from the goal gives
            // 10, 50 gives 5, and 20 gives 3. The rate is multiplied by the frame's time, and the
            // clamp to 1 keeps a long frame from carrying the strip past its goal.
            const float speed = std::clamp(std::fabs(a - m_destXofFirstOne) / 10, 3.0f, 10.0f);
            a += (m_destXofFirstOne - a) * std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
            for (const auto& ref : m_oneList)
                if (auto* card = ref.Get()) card->SetX(a + card->Index * CELL_SIZE);
        } else {
            m_moving = false;
            m_stopDrag = false;
            auto* center = GetCenterOne();
            auto* rounds = m_roundWindow.Get();
            // The id is compared first because `SetChapterId` starts the cells' slide, which would
            // otherwise begin anew in each frame at rest.
            if (center && center->Info && rounds && rounds->ChapterId != center->Info->id) rounds->SetChapterId(center->Info->id);
        }
    }
    UpdateReplayButton();
    // Scaling starts when the current cell changes, not in each frame, as every start replaces the
    // tween before it.
    if (m_prevCellIndex != m_curCellIndex) {
        m_prevCellIndex = m_curCellIndex;
        for (auto* card : ActiveCards())
            StartRoutine(DoScaleCard(engine::Ref<WarCampaignChapterOne>(card), CardScale(card->Info ? card->Info->id : 0, card->Index, m_curCellIndex)));
    }
}

engine::Routine WarCampaignChapterWindow::DoScaleCard(engine::Ref<WarCampaignChapterOne> card, float scale) {
    co_await engine::NextFrame();
    if (auto* c = card.Get()) {
        auto& t = c->gameObject().transform();
        // An earlier scale tween is stopped first, or two of them would pull the same card to
        // different sizes.
        engine::DOTween::Kill(&t);
        engine::DOScale(t, engine::Vector3{scale, scale, 0}, kScaleSec).SetEase(engine::Ease::OutExpo).SetLink(*c);
    }
}

void WarCampaignChapterWindow::OnClick_Left() {
    SfxManager::Play(SfxKind::ui_btn_common);
    // The absolute cell is the centred card's zero-based place, while chapter ids start at 1. At
    // cell -2 chapter 3 is centred, so left looks for id 2 and right, with + 2, for id 4. At an
    // end nothing is found and the strip stays.
    if (auto* card = FindByChapterId(std::abs(m_prevCellIndex))) SnapToDestOne(card);
}

void WarCampaignChapterWindow::OnClick_Right() {
    SfxManager::Play(SfxKind::ui_btn_common);
    if (auto* card = FindByChapterId(std::abs(m_prevCellIndex) + 2)) SnapToDestOne(card);
}

void WarCampaignChapterWindow::OnClick_ReplayWindow() {
    auto* center = GetCenterOne();
    auto* replay = m_replayWindow.Get();
    if (!center || !center->Info || !replay) return;
    if (!center->Info->unlocked && replay->ChapterId == center->Info->id) return;
    // The chapter is set before the window opens, so it appears already filled.
    replay->SetChapterId(center->Info->id);
    SfxManager::Play(SfxKind::ui_btn_common);
    replay->Show();
}

void WarCampaignChapterWindow::SetSelectedOne(WarCampaignChapterOne* card) {
    if (!card) return;
    UpdateReplayButton();
    // The centred card is looked up before the snap. A tap on a side card just brings it in; a new
    // chapter opens when its card is tapped while already at the centre.
    auto* center = GetCenterOne();
    SnapToDestOne(card);
    if (center != card || !card->Info || !card->Info->newChapter) return;
    IsOpenning = true;
    SfxManager::Play(SfxKind::ui_card);
    // The flag is cleared before the routines start, so another tap on this card cannot start the
    // opening twice. `Info` is shared with the store, so the chapter is no longer new there
    // either.
    card->Info->newChapter = false;
    card->UpdateLockAnim();
    // The lock fades while `DoOpening` darkens the screen; the two routines run side by side and
    // neither waits for the other.
    StartRoutine(DoLockFade(card));
    StartRoutine(DoOpening(card));
}

engine::Routine WarCampaignChapterWindow::DoLockFade(WarCampaignChapterOne* cardPtr) {
    engine::Ref<WarCampaignChapterOne> card(cardPtr);
    for (float t = 0; t < kLockFadeSec; t += engine::Time::deltaTime()) {
        // A frame has passed since the last step, so the card is checked again before its view is
        // used.
        if (!card) co_return;
        if (auto* view = card->m_view.Get()) view->SetLockFade(1 - t / kLockFadeSec);
        co_await engine::NextFrame();
    }
    if (!card) co_return;
    // The loop ends before it writes a full 0, so the last value is set here and the lock's root
    // is then switched off.
    if (auto* view = card->m_view.Get()) view->SetLockFade(0);
    SetActive(card->m_lockRoot, false);
}

engine::Routine WarCampaignChapterWindow::DoFade(float from, float to) {
    engine::Ref<WarCampaignChapterWindow> self(this);
    constexpr float kFadeSec = 0.25f;
    for (float t = 0; t < kFadeSec; t += engine::Time::deltaTime()) {
        // Moves the black cover's alpha evenly: from 0 to 1 it is at 0.5 after 0.125 s. The exact
        // end value is set after the loop.
        if (auto* fade = m_fade.Get()) fade->SetColor({0, 0, 0, from + (to - from) * (t / kFadeSec)});
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    if (auto* fade = m_fade.Get()) fade->SetColor({0, 0, 0, to});
}

// Plays a new chapter's opening: fade to black, the story, the unlocking behind the cover, then
// fade back. The raw pointer becomes a `Ref` before the first wait, since window and card can both
// go away during any of the waits.
engine::Routine WarCampaignChapterWindow::DoOpening(WarCampaignChapterOne* cardPtr) {
    engine::Ref<WarCampaignChapterWindow> self(this);
    engine::Ref<WarCampaignChapterOne> card(cardPtr);
    engine::Routine fadeIn = DoFade(0, 1);
    co_await std::move(fadeIn);
    if (!self || !card) co_return;
    engine::CallFlag done;
    auto* scene = m_scene.Get();
    if (auto* talk = scene ? scene->GetDlgTalk() : nullptr) talk->Opening(card->Info->id, false, done.Raise());
    else done.Set();
    co_await engine::UntilCalled(done, self);
    if (!self || !card) co_return;
    // The record is saved before `RefreshChaptper`, which loads it again and passes it to both
    // stores.
    PlayerCampaignRound::Instance().Save(100);
    RefreshChaptper(*card);
    engine::Routine fadeOut = DoFade(1, 0);
    co_await std::move(fadeOut);
    co_await engine::EndOfFrame();
    if (self) IsOpenning = false;
}

void WarCampaignChapterWindow::RefreshChaptper(WarCampaignChapterOne& card) {
    if (!card.Info) return;
    const int record = PlayerCampaignRound::Instance().Load();
    const int chapterId = card.Info->id;
    // Both stores are brought up to date before any view is touched: the chapters up to this one,
    // and the rounds up to its first. The windows and cards below then read the new state.
    PlayerCampaign::Instance().UnlockedUntilId(chapterId, record);
    PlayerCampaignRound::Instance().UnlockedUntilId(Player::PlayerCampaignDto(card.Info).GetRoundStart(), record);
    if (auto* scene = m_scene.Get()) scene->SelectedChapter(chapterId);
    for (const auto& ref : m_oneList)
        if (auto* one = ref.Get()) one->SetIndex(one->Index);
}

// ---- rounds ----

void WarCampaignRoundOne::Start() {
    Wire<WarCampaignRoundOne>(m_button, *this, [](WarCampaignRoundOne& me) {
        SfxManager::Play(SfxKind::ui_slot_common);
        if (auto* window = me.m_window.Get()) window->SetSelectedOne(&me);
    });
}

void WarCampaignRoundOne::SetInfo(Player::PlayerCampaignRound::InfoPtr info) {
    Info = std::move(info);
    // With no info the cell keeps its look, and `SetSelectedOne` ignores a tap on it.
    if (!Info) return;
    // A cell stays hidden until a round first fills it; later it keeps what it showed.
    gameObject().SetActive(true);
    const Player::PlayerCampaignRoundDto dto(Info);
    const std::string name = dto.GetName();
    const auto dash = name.find('-');
    // Shows the part after the dash, so a round named "3-12" is labelled with 12. A name without a
    // dash is shown whole.
    SetText(m_label, engine::text::Format("{0} {1}", Term("popup_info_round"), dash == std::string::npos ? name : name.substr(dash + 1)));
    const bool locked = !Info->unlocked;
    SetActive(m_locked, locked);
    if (auto* label = m_label.Get()) label->SetColor(locked ? Rgb(70, 70, 70) : engine::Color{1, 1, 1, 1});
    if (auto* button = m_button.Get()) button->SetInteractable(!locked);
    const bool fresh = Info->newRound;
    SetActive(m_shine, fresh);
    const auto icon = RewardIconOf(Info->drop);
    if (auto* item = m_item.Get()) {
        item->SetSprite(icon ? &*icon : nullptr);
        if (icon) item->SetNativeSize();
        // The icon first takes its picture's native size and is then drawn at 0.4 of it, so
        // pictures of different sizes keep their proportions to each other.
        item->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        // The shine of a new round takes the icon's place; otherwise the icon shows whenever it has a
        // picture, over the lock too, so a locked round tells what it will give.
        item->gameObject().SetActive(icon && !fresh);
    }
}

std::optional<engine::Sprite> WarCampaignRoundOne::RewardIconOf(int drop) {
    auto* atlas = ResourceAtlas::Instance();
    if (!atlas) return std::nullopt;
    // Tries the round's own picture first: drop 7 looks for `reward_7_round`. Zero, a negative
    // drop or a missing picture falls through to the common fallback.
    if (drop > 0)
        if (auto icon = atlas->GetNpcWar(engine::text::Format("reward_{0}_round", drop))) return icon;
    return atlas->GetNpcWar(engine::text::Format("reward_{0}_round", kFallbackDrop));
}

void WarCampaignRoundWindow::Start() {
    Wire<WarCampaignRoundWindow>(m_roundDescButton, *this, [](WarCampaignRoundWindow& me) { me.OnClick_RoundDesc(); });
    if (auto* arrow = m_roundDescArrow.Get()) SetSprite(*arrow, "frm_07_05");
    SetText(m_replayLabel, Term("button_story_replay"));
}

// Toggles from `m_isOpen`, which changes when the tween ends. A tap during the movement therefore
// starts the same direction again.
void WarCampaignRoundWindow::OnClick_RoundDesc() { SetFrame(!m_isOpen); }

void WarCampaignRoundWindow::OnClick_RoundDescClose() {
    if (m_isOpen) SetFrame(false);
}

void WarCampaignRoundWindow::SetFrame(bool open) {
    if (auto* arrow = m_roundDescArrow.Get()) SetSprite(*arrow, open ? "frm_07_04" : "frm_07_05");
    auto* frame = m_roundFrame.Get();
    auto* rect = frame ? frame->rectTransform() : nullptr;
    // With no frame to animate, the state changes at once.
    if (!rect) {
        m_isOpen = open;
        return;
    }
    // The running tween is dropped without being completed, so its end callback does not set
    // `m_isOpen` after the new one has begun.
    m_frameTween.Kill(false);
    engine::Ref<WarCampaignRoundWindow> self(this);
    engine::Ref<engine::GameObject> target(frame);
    auto& tween = engine::DOFloat([target] { return target ? target->rectTransform()->size().y : 0.0f; },
                                  [target](float h) {
                                      if (target) target->rectTransform()->SetSizeWithCurrentAnchors(false, h);
                                  },
                                  open ? kFrameOpen : kFrameClosed, kFrameSec);
    tween.SetEase(engine::Ease::OutExpo).SetLink(*frame).OnComplete([self, open] {
        if (auto* me = self.Get()) me->m_isOpen = open;
    });
    m_frameTween = engine::TweenHandle(tween);
}

void WarCampaignRoundWindow::SetChapterId(int chapterId) {
    // The id is stored even when no such chapter exists. The strip compares against it, so an
    // unknown chapter is handled once and not in each frame.
    ChapterId = chapterId;
    const auto chapter = PlayerCampaign::Instance().GetInfoOrNullById(chapterId);
    if (!chapter) {
        SetText(m_titleLabel, {});
        SetText(m_summaryLabel, {});
    } else {
        const Player::PlayerCampaignDto dto(chapter);
        SetText(m_titleLabel, dto.GetName());
        SetText(m_summaryLabel, TableText::ReplaceNewline(dto.GetSummary()));
    }
    // An empty summary hides its object.
    if (auto* label = m_summaryLabel.Get()) label->gameObject().SetActive(!label->text().empty());
    SetupOnes(chapterId);
}

void WarCampaignRoundWindow::FillOnes(int chapterId) {
    const auto rounds = PlayerCampaignRound::Instance().GetInfosByChapterId(chapterId);
    // Stops at the shorter of the two lists, so neither more rounds than cells nor fewer runs past
    // an end. Cells beyond the last round are not touched.
    for (size_t i = 0; i < rounds.size() && i < m_oneArray.size(); ++i)
        if (auto* cell = m_oneArray[i].Get()) cell->SetInfo(rounds[i]);
}

// The cells drop out of sight, take the chapter's rounds and come back, and are filled once more at rest.
void WarCampaignRoundWindow::SetupOnes(int chapterId) {
    auto* contents = m_contents.Get();
    if (!contents) {
        FillOnes(chapterId);
        return;
    }
    // A slide still running for an earlier chapter is dropped, or its callbacks would fill the
    // cells with that chapter's rounds after this one's.
    m_slide.Kill(false);
    engine::Ref<WarCampaignRoundWindow> self(this);
    auto& out = engine::DOLocalMove(contents->transform(), {0, kSlideY, 0}, kSlideSec).SetEase(engine::Ease::Linear);
    out.SetLink(*contents).OnComplete([self, chapterId] {
        auto* me = self.Get();
        auto* c = me ? me->m_contents.Get() : nullptr;
        if (!c) return;
        // The cells change while they are down at `kSlideY`, between the two tweens.
        me->FillOnes(chapterId);
        auto& back = engine::DOLocalMove(c->transform(), {0, 0, 0}, kSlideSec).SetEase(engine::Ease::InQuad);
        back.SetLink(*c).OnComplete([self, chapterId] {
            if (auto* w = self.Get()) w->FillOnes(chapterId);
        });
        // The handle now points to the return tween, so a new chapter arriving in this half can
        // stop it as well.
        me->m_slide = engine::TweenHandle(back);
    });
    m_slide = engine::TweenHandle(out);
}

void WarCampaignRoundWindow::Show() {
    // No chapter has the id -1, so the strip's next comparison at rest sees a difference and fills
    // the window unless a chapter is set first.
    ChapterId = -1;
    gameObject().SetActive(true);
}

void WarCampaignRoundWindow::Close() {
    ChapterId = -1;
    gameObject().SetActive(false);
}

WarCampaignRoundOne* WarCampaignRoundWindow::GetIndex(int i) const {
    return i >= 0 && i < static_cast<int>(m_oneArray.size()) ? m_oneArray[i].Get() : nullptr;
}

void WarCampaignRoundWindow::SetSelectedOne(WarCampaignRoundOne* cell) {
    if (auto* scene = m_scene.Get(); scene && cell && cell->Info) scene->SelectedRound(cell->Info);
}

// ---- story replays ----

void WarCampaignReplayOne::Start() {
    if (m_isPrologue) SetText(m_label, Term("info_prologue"));
    if (m_isEpilogue) SetText(m_label, Term("info_epilogue"));
    Wire<WarCampaignReplayOne>(m_button, *this, [](WarCampaignReplayOne& me) {
        SfxManager::Play(SfxKind::ui_btn_common);
        auto* window = me.m_window.Get();
        if (!window) return;
        if (me.m_isPrologue) window->SetSelectedPrologue();
        else if (me.m_isEpilogue) window->SetSelectedEpilogue(&me);
        else window->SetSelectedOne(&me);
    });
}

void WarCampaignReplayOne::SetInfo(Player::PlayerCampaignRound::InfoPtr info) {
    Info = std::move(info);
    // The epilogue's label is set even without info, so that cell has its name before any round is
    // known.
    if (m_isEpilogue) SetText(m_label, Term("info_epilogue"));
    if (!Info) return;
    gameObject().SetActive(true);
    if (!m_isEpilogue) {
        const std::string name = Player::PlayerCampaignRoundDto(Info).GetName();
        SetText(m_label, engine::text::Format("{0} {1}", Term("popup_info_round"), name.size() > 2 ? name.substr(2) : std::string()));
    }
    // A story can be replayed once it has been seen; whether the round itself is unlocked does not
    // matter here.
    const bool locked = !Info->viewDialog;
    SetActive(m_locked, locked);
    if (auto* label = m_label.Get()) label->SetColor(locked ? Rgb(31, 31, 31) : engine::Color{1, 1, 1, 1});
    if (auto* button = m_button.Get()) button->SetInteractable(!locked);
}

void WarCampaignReplayWindow::Start() {
    Wire<WarCampaignReplayWindow>(m_btnClose, *this, [](WarCampaignReplayWindow& me) { me.Close(); });
}

void WarCampaignReplayWindow::SetChapterId(int chapterId) {
    ChapterId = chapterId;
    const auto chapter = PlayerCampaign::Instance().GetInfoOrNullById(chapterId);
    SetText(m_titleLabel, chapter ? Player::PlayerCampaignDto(chapter).GetName() : std::string());
    const auto rounds = PlayerCampaignRound::Instance().GetInfosByChapterId(chapterId);
    // The last cell is kept for the epilogue, hence `i + 1`: with eleven cells, rounds fill at
    // most the first ten.
    for (size_t i = 0; i < rounds.size() && i + 1 < m_oneArray.size(); ++i)
        if (auto* cell = m_oneArray[i].Get()) cell->SetInfo(rounds[i]);
    if (!rounds.empty() && !m_oneArray.empty())
        if (auto* epilogue = m_oneArray.back().Get()) epilogue->SetInfo(rounds.back());
}

void WarCampaignReplayWindow::Show() {
    gameObject().SetActive(true);
    // The navigation is hidden while the replay window is open, and `Close` brings it back.
    if (auto* hud = Hud()) hud->HideNavi();
}

void WarCampaignReplayWindow::Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    gameObject().SetActive(false);
    if (auto* hud = Hud()) hud->ShowNavi();
}

bool WarCampaignReplayWindow::IsShown() const { return gameObject().activeSelf(); }

void WarCampaignReplayWindow::SetSelectedPrologue() {
    if (auto* scene = m_scene.Get()) scene->SelectedPrologueReplay(ChapterId);
}
void WarCampaignReplayWindow::SetSelectedEpilogue(WarCampaignReplayOne*) {
    if (auto* scene = m_scene.Get()) scene->SelectedEpilogueReplay(ChapterId, 0);
}
void WarCampaignReplayWindow::SetSelectedOne(WarCampaignReplayOne* cell) {
    if (auto* scene = m_scene.Get(); scene && cell && cell->Info) scene->SelectedRoundReplay(cell->Info);
}

// ---- scene ----

void WarCampaignScene::Start() {
    // The windows stay hidden until the campaign's state has arrived, so the player does not see
    // old data.
    SetActive(m_prologueWindow, false);
    if (auto* chapters = m_chapterWindow.Get()) chapters->gameObject().SetActive(false);
    if (auto* rounds = m_roundWindow.Get()) rounds->gameObject().SetActive(false);
    engine::Ref<WarCampaignScene> self(this);
    std::make_shared<Network::HttpAction_WarCampaign_Info>(self)
        ->OnCompleted([self](const Network::HttpResponse&) {
            // The scene is shown from the callback given to the transition, not straight from the
            // response. The `Ref` covers the scene being left in the meantime.
            ScreenTransition::Hide([self] {
                if (auto* me = self.Get()) me->Show({});
            });
        })
        ->RequestAsync();
}

void WarCampaignScene::Show(Callback completed) {
    // `completed` goes to the base class; the screen's own windows are brought up by `DoShow`.
    BaseScene::Show(std::move(completed));
    StartRoutine(DoShow());
}

engine::Routine WarCampaignScene::DoShow() {
    engine::Ref<WarCampaignScene> self(this);
    const int chapter = LastShownChapterId();
    // The round window must be shown before the chapter is selected, because its `Show` resets
    // `ChapterId` to -1 and would wipe the selection.
    if (auto* rounds = m_roundWindow.Get()) rounds->Show();
    SelectedChapter(chapter);
    SetActive(m_prologueWindow, true);
    if (auto* chapters = m_chapterWindow.Get()) chapters->Show();
    if (auto* talk = GetDlgTalk()) {
        // The cards cannot be tapped while a story is playing, and closing it frees them again.
        talk->onShow = [self] {
            if (auto* me = self.Get(); me && me->m_chapterWindow) me->m_chapterWindow->SetTouchable(false);
        };
        talk->onClose = [self] {
            if (auto* me = self.Get(); me && me->m_chapterWindow) me->m_chapterWindow->SetTouchable(true);
        };
    }
    co_await engine::Seconds(0.4f);
    // The scene may have been left during the pause.
    if (!self) co_return;
    co_await DoFinishShow();
}

engine::Routine WarCampaignScene::DoClose(SceneKind nextScene, Callback completed) {
    (void)nextScene;
    engine::Ref<WarCampaignScene> self(this);
    co_await engine::NextFrame();
    if (self) {
        SetActive(m_prologueWindow, false);
        if (auto* chapters = m_chapterWindow.Get()) chapters->Close();
        if (auto* rounds = m_roundWindow.Get()) rounds->Close();
        SetActive(m_btns, false);
    }
    // Runs even when the scene is already gone, so whoever waits for the close is not left
    // hanging.
    if (completed) completed();
}

void WarCampaignScene::SelectedChapter(int chapterId) {
    // The round and replay windows are kept on the same chapter.
    if (auto* rounds = m_roundWindow.Get()) rounds->SetChapterId(chapterId);
    if (auto* replay = m_replayWindow.Get()) replay->SetChapterId(chapterId);
}

void WarCampaignScene::SelectedRoundReplay(const Player::PlayerCampaignRound::InfoPtr& roundInfo) {
    if (auto* talk = GetDlgTalk(); talk && roundInfo) talk->RoundOpening(roundInfo->id, {});
}
void WarCampaignScene::SelectedPrologueReplay(int chapterId) {
    if (auto* talk = GetDlgTalk()) talk->Opening(chapterId, true, {});
}
void WarCampaignScene::SelectedEpilogueReplay(int chapterId, int roundId) {
    if (auto* talk = GetDlgTalk()) talk->Ending(chapterId, roundId, true, {});
}

void WarCampaignScene::SetWarVisible(bool value) {
    SetActive(m_gameCanvas, value);
    if (auto* chapters = m_chapterWindow.Get()) chapters->gameObject().SetActive(value);
}

void WarCampaignScene::SelectedRound(const Player::PlayerCampaignRound::InfoPtr& roundInfo) {
    auto* target = GetTarget();
    if (!target || !roundInfo) return;
    const auto npc = Player::PlayerCampaignNpc::Instance().GetInfoOrNullById(Player::PlayerCampaignRoundDto(roundInfo).GetNpc().second);
    engine::Ref<WarCampaignScene> self(this);
    // Pairs with the callback given to `ShowWindow` below: the cards are locked when the target
    // window opens and freed when it closes.
    target->OnClose = [self] {
        if (auto* me = self.Get(); me && me->m_chapterWindow) me->m_chapterWindow->SetTouchable(true);
    };
    target->SetCampaignScene([self] {
        if (auto* me = self.Get()) me->SetWarVisible(false);
    });
    // The enemy is set before the window is shown, so it opens on the chosen round's opponent.
    target->SetCampaignNpc(npc);
    target->ShowWindow([self] {
        if (auto* me = self.Get(); me && me->m_chapterWindow) me->m_chapterWindow->SetTouchable(false);
    });
    // Set anew for each selected round, so the battle button acts on the round chosen last.
    target->OnBattle = [self, roundInfo] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* hud = Hud()) hud->Close({}, true);
        auto ready = [self, roundInfo] {
            if (auto* scene = self.Get()) scene->ReadyToWarSituationRoom(roundInfo);
        };
        auto* talk = me->GetDlgTalk();
        // Goes straight to the ready room when there is no dialog, or when the story was seen and
        // no tutorial runs. Otherwise the story plays first and `ready` is its completion
        // callback; during a tutorial a story already seen plays again.
        if (!talk || (!TutorialActive() && roundInfo->viewDialog)) ready();
        else talk->RoundOpening(roundInfo->id, ready);
    };
}

void WarCampaignScene::ReadyToWarSituationRoom(const Player::PlayerCampaignRound::InfoPtr& roundInfo) {
    // The second value of `GetNpc` is the enemy's id, the same lookup that filled the target
    // window, so the player meets the opponent shown there.
    const auto npc = Player::PlayerCampaignNpc::Instance().GetInfoOrNullById(Player::PlayerCampaignRoundDto(roundInfo).GetNpc().second);
    EnterReadyRoom(*this, Player::PlayerWarSituationHeader::CreateForCampaign(roundInfo->id),
                   std::make_shared<Player::PlayerWarSituationEnemyCampaign>(npc));
}

engine::Routine WarCampaignScene::DoPlayUnlockChapter(int chapterId) {
    (void)chapterId;
    co_await engine::NextFrame();
}

} // namespace Norvik::War
