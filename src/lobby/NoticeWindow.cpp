/*
 * Fills and runs the notice board popup, a list of titles beside the chosen notice's picture and
 * link button. Showing it starts a chain: the notice list is requested, the pictures are
 * downloaded, the rows are filled from Player::PlayerNotice and the first row is selected. A click
 * goes from the row up to its parent window, which moves the selection and hands the notice to the
 * view. Read marks live in Player::PlayerAlertNotice, so selecting a row changes and saves shared
 * state. Pictures read from disk stay cached by file name until the window closes, which also
 * drops the selection and the rows' notices.
 */
#include "lobby/NoticeWindow.h"

#include "lobby/ChildrenWith.h"
#include "lobby/LobbyWidgets.h"

#include "core/BackgroundController.h"
#include "core/HelperColor.h"
#include "core/ResourceAtlas.h"
#include "core/SoundPlayers.h"
#include "data/InfoTermTable.h"
#include "network/actions/HttpActionNotice.h"
#include "player/PlayerAlertStores.h"
#include "popups/PopupWidgets.h"
#include "start/FileDownManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLook.h"
#include "ui/SpriteImage.h"

#include <algorithm>
#include <cmath>

namespace Norvik::Lobby {

using namespace Popups::widgets;

namespace {

// A row's title reads dark on a light ground and light on a dark one: the grounds run from the light grey of a
// plain row to the dark and the bright colours of the categories.
engine::Color TitleColourOn(engine::Color ground) {
    // Undoes the sRGB curve so that the weighted sum below is the relative luminance of the WCAG
    // contrast formula.
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float luminance = 0.2126f * channel(ground.r) + 0.7152f * channel(ground.g) + 0.0722f * channel(ground.b);
    // Near 0.18 black and white text contrast equally with the ground. The weights add up to 1, so
    // a grey's luminance is its linearised channel: 0.5 gives about 0.21 and takes kControlText,
    // while 0.4 gives about 0.13 and takes kText.
    return luminance > 0.18f ? engine::look::kControlText : engine::look::kText;
}

engine::Log& Log() {
    static engine::Log log("NoticeWindow");
    return log;
}

bool IsBlank(const std::string& text) {
    // An empty string counts as blank, since all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values, which UTF-8 bytes above 127
    // would be where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

// Stretches the row background to its row, reaching `right` past the row's right edge.
void SetRightOffset(engine::Image& background, float right) {
    if (auto* rt = background.gameObject().rectTransform()) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        // With the anchors on the row's corners, sizeDelta is added to the row's own size. The
        // shift by half of it holds the left edge in place for a centred pivot: 19 widens the
        // background by 19 and moves it 9.5, so the right edge alone travels.
        rt->sizeDelta = {right, 0};
        rt->SetAnchoredPosition({right * 0.5f, 0});
    }
}

} // namespace

// ---- NoticeOne ----

void NoticeOne::Start() {
    if (auto* button = m_button.Get()) {
        // The handler reaches the row through a Ref and tests it on each click, so a click that
        // arrives after the row is gone does nothing.
        engine::Ref<NoticeOne> self(this);
        button->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick();
        }).AddTo(*this);
    }
}

void NoticeOne::SetInfo(Player::PlayerNotice::InfoPtr notice) {
    m_info = std::move(notice);
    UpdateInfo(m_info);
}

void NoticeOne::UpdateInfo(const Player::PlayerNotice::InfoPtr& notice) {
    // A null notice takes the background's sprite away and stops there; the title and the badge
    // keep what they showed.
    if (!notice) {
        if (auto* bg = m_background.Get()) bg->SetSprite(nullptr);
        return;
    }
    // Titles come from the operators' server: shown as text, never as markup.
    if (auto* label = m_titleLabel.Get()) label->SetText(engine::ui::EscapeRichText(notice->title));
    // The badge follows the alert store by uid, not a flag in the notice, so a notice read on an
    // earlier opening comes up without it once that was saved.
    SetShown(m_newIcon, Player::PlayerAlertNotice::Instance().IsOn(notice->uid));
}

void NoticeOne::SetSelected(bool selected) {
    if (auto* bg = m_background.Get()) {
        // A row without a notice has no category to take a colour from, so it keeps the plain
        // ground even when selected.
        const auto ground = selected && m_info ? HelperColor::GetNoticeSelected(m_info->content_type) : HelperColor::GetNoticeNormal();
        bg->SetColor(ground);
        std::optional<engine::Sprite> sprite;
        // The sprite stays empty when the atlas is not there or has no such picture. The title
        // colour below depends on that result, so the lookup has to come first.
        if (selected)
            if (auto* atlas = ResourceAtlas::Instance()) sprite = atlas->GetCommon("deco_notice_select");
        bg->SetSprite(sprite ? &*sprite : nullptr);
        // The selection's picture, tinted, is dark; without it the row shows its plain colour.
        if (auto* label = m_titleLabel.Get()) label->SetColor(sprite ? engine::look::kText : TitleColourOn(ground));
        SetRightOffset(*bg, selected ? kSelectedRightOffset : 0.0f);
    }
    // Deselecting ends here, before the alert store is touched. SetInfoList relies on this: it
    // deselects each row it fills without marking the notice as read.
    if (!selected || !m_info) return;
    auto& alerts = Player::PlayerAlertNotice::Instance();
    // The test spares a save when an already read notice is selected again. SetOff has to precede
    // Save, or the stored mark would stay on.
    if (alerts.IsOn(m_info->uid)) {
        alerts.SetOff(m_info->uid);
        alerts.Save();
        SetShown(m_newIcon, false);
    }
}

void NoticeOne::Show() { gameObject().SetActive(true); }
void NoticeOne::Close() { gameObject().SetActive(false); }

void NoticeOne::OnClick() {
    SfxManager::Play(SfxKind::ui_btn_tab);
    // The row holds no pointer to its window and looks it up among its parents; outside a
    // NoticeWindow a click plays the sound and nothing more.
    if (auto* window = GetComponentInParent<NoticeWindow>()) window->OnSelected_One(*this);
}

// ---- NoticeWindowView ----

void NoticeWindowView::Start() {
    if (auto* t = m_title.Get()) t->SetText(InfoTermTable::GetValue("popup_title_notice"));
}

void NoticeWindowView::OnDestroy() {
    if (auto* image = m_detailImage.Get()) image->SetSprite(nullptr);
}

void NoticeWindowView::BodyHeaderVisible(bool value) { SetShown(m_bodyHeader, value); }
void NoticeWindowView::DetailVisible(bool value) { SetShown(m_detail, value); }
void NoticeWindowView::BodyVisible(bool value) { SetShown(m_body, value); }
void NoticeWindowView::EmptyVisible(bool value) { SetShown(m_empty, value); }

void NoticeWindowView::CategoryKind(int contentType) {
    if (contentType != static_cast<int>(NoticeCategoryKind::Event)) {
        const auto color = HelperColor::GetNoticeSelected(contentType);
        for (auto* image : {m_headerBackground.Get(), m_headerDecoLeft.Get(), m_headerDecoRight.Get()})
            if (image) image->SetColor(color);
    }
    BodyHeaderVisible(false);
}

void NoticeWindowView::Title(const std::string& text) {
    if (auto* t = m_headerTitle.Get()) t->SetText(engine::ui::EscapeRichText(text));
}

void NoticeWindowView::Detail(const std::optional<engine::Sprite>& sprite) {
    auto* image = m_detailImage.Get();
    if (!image) return;
    ui::SetSpriteOrHide(image, sprite);
    // The layout is sized by the picture's own height: a sprite 600 high asks for 600, and no
    // sprite asks for kNoPictureHeight, which is 0, so the area collapses.
    if (auto* layout = m_detailLayout.Get()) layout->preferredHeight = sprite ? sprite->size.y : NoticeWindow::kNoPictureHeight;
}

void NoticeWindowView::Note(const std::string& text) {
    if (auto* t = m_note.Get()) {
        t->SetText(text);
        // An empty note hides the label's object as well, and a later non-empty one brings it
        // back.
        t->gameObject().SetActive(!text.empty());
    }
}

// ---- NoticeWindow ----

void NoticeWindow::Awake() {
    if (auto* view = m_view.Get()) {
        view->BodyHeaderVisible(false);
        view->DetailVisible(false);
    }
}

void NoticeWindow::Start() {
    engine::Ref<NoticeWindow> self(this);
    if (auto* close = m_closeButton.Get()) {
        close->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnClick_Close();
        }).AddTo(*this);
    }
    // DetailButton() may return null, so both the view and its button are tested before the link
    // handler is attached.
    if (auto* view = m_view.Get(); view && view->DetailButton()) {
        view->DetailButton()->onClick.Subscribe([self] {
            if (auto* me = self.Get()) me->OnLinkClick();
        }).AddTo(*this);
    }
}

void NoticeWindow::Show(Action completed, bool ani) {
    BaseWindow::Show(std::move(completed), ani);
    // Stays false until the rows and the first detail are in place. If the list request fails, the
    // callbacks below do not run and IsFilled() goes on reporting false.
    m_isFilled = false;
    engine::Ref<NoticeWindow> self(this);
    // The steps are nested because the download list is taken from PlayerNotice, which has to hold
    // the new notices first. Both steps can outlast the window, so each callback tests the Ref
    // again before using it.
    RequesetNoticeInfoList([self] {
        if (auto* me = self.Get()) {
            me->RequesetNoticeFiles([self] {
                auto* window = self.Get();
                if (!window) return;
                // The rows come first because the next call picks the first active one. With no
                // notices on a new window there is no row to select, yet the opening still counts
                // as filled.
                window->ApplyResponseInfosToOnes();
                window->ApplyDetailFromFirstOne();
                window->m_isFilled = true;
            });
        }
    });
}

void NoticeWindow::RequesetNoticeInfoList(std::function<void()> completed) {
    auto call = std::make_shared<Network::HttpAction_Notice_InfoList>(engine::Ref<engine::Behaviour>(this), false);
    // Only a success goes on: failures take the request queue's own dialog and leave the list unfilled.
    call->OnCompleted([completed = std::move(completed)](const Network::HttpResponse&) {
        if (completed) completed();
    });
    call->RequestAsync();
}

void NoticeWindow::RequesetNoticeFiles(std::function<void()> completed) {
    // Pictures whose local name would leave the download folder are dropped (and logged) here.
    auto list = Network::SafeDownloadList(Player::PlayerNotice::Instance().GetDownloadList());
    auto* downloader = FileDownManager::Instance();
    // With nothing to fetch, or no downloader, the callback runs at once within this call. The
    // chain in Show therefore still reaches the filling of the rows, and notices without pictures
    // are listed all the same.
    if (list.empty() || !downloader) {
        if (completed) completed();
        return;
    }
    downloader->AddFilesInActions(this, std::move(list), std::move(completed));
}

void NoticeWindow::ApplyResponseInfosToOnes() {
    auto* view = m_view.Get();
    const auto& notices = Player::PlayerNotice::Instance().GetInfoList();
    // The empty case returns before the rows are touched; hiding the body is enough to take the
    // list off the screen.
    if (notices.empty()) {
        if (view) {
            view->BodyVisible(false);
            view->EmptyVisible(true);
        }
        return;
    }
    if (view) {
        view->BodyVisible(true);
        view->EmptyVisible(false);
    }
    SetInfoList(notices);
}

void NoticeWindow::SetInfoList(const std::vector<Player::PlayerNotice::InfoPtr>& notices) {
    // Only active rows are collected for reuse. With 3 rows and 5 notices, rows 0 to 2 are
    // refilled and two are created; with 5 rows and 3 notices, rows 3 and 4 are closed by the last
    // loop. Created rows are not added to this vector, so that loop cannot close them.
    auto rows = GetOneArray(false);
    for (size_t i = 0; i < notices.size(); ++i) {
        NoticeOne* row = i < rows.size() ? rows[i] : &CreateOne();
        row->SetInfo(notices[i]);
        // Resets the ground, the offset and the title colour, which a reused row may still carry
        // from an earlier selection.
        row->SetSelected(false);
        row->Show();
    }
    for (size_t i = notices.size(); i < rows.size(); ++i) rows[i]->Close();
}

void NoticeWindow::ApplyDetailFromFirstOne() {
    auto rows = GetOneArray(false);
    if (rows.empty()) return;
    // Selecting counts as reading here too: opening the board switches off the first notice's
    // badge and saves that without a click.
    rows.front()->SetSelected(true);
    m_selectedOne = rows.front();
    SetDetail(rows.front()->Info());
}

void NoticeWindow::OnSelected_One(NoticeOne& row) {
    // The old row must be released before the new one is selected. When the selected row is
    // clicked again both are the same object, and the reverse order would leave it looking
    // unselected.
    if (auto* previous = m_selectedOne.Get()) previous->SetSelected(false);
    m_selectedOne = &row;
    row.SetSelected(true);
    // A row whose notice was cleared has nothing to show, so the detail area is hidden instead of
    // keeping the previous notice.
    if (row.Info()) SetDetail(row.Info());
    else if (auto* view = m_view.Get()) view->DetailVisible(false);
}

void NoticeWindow::SetDetail(const Player::PlayerNotice::InfoPtr& notice) {
    if (!notice) return;
    const std::string fileName = notice->GetContentFileName();
    // The cache is keyed by file name and searched linearly. A picture already read in this
    // opening is taken from memory and the disk is left alone.
    auto cached = std::find_if(m_cachedDetails.begin(), m_cachedDetails.end(), [&](const CachedDetail& c) { return c.name == fileName; });
    // A failed read is not cached, so selecting the notice again tries the file once more. An
    // empty name is neither read nor stored, and such a notice is shown without a picture.
    if (cached == m_cachedDetails.end() && !fileName.empty()) {
        if (auto sprite = FileDownManager::ReadTextureFileOrNullFromLocal(notice->GetPath(), fileName)) {
            m_cachedDetails.push_back({fileName, *sprite});
            // push_back may move the vector's elements and invalidate the old iterator, so it is
            // taken anew and points at the entry just added.
            cached = m_cachedDetails.end() - 1;
        }
    }
    auto* view = m_view.Get();
    if (!view) return;
    view->CategoryKind(notice->content_type);
    view->Title(notice->title);
    view->Detail(cached != m_cachedDetails.end() ? std::optional<engine::Sprite>(cached->spr) : std::nullopt);
    view->DetailVisible(true);
    // This is the notice OnLinkClick will open, so it has to change together with what the view
    // shows. The button is enabled only for a link that is not blank.
    m_info = notice;
    if (auto* link = view->DetailButton()) link->SetInteractable(!IsBlank(notice->link_url));
}

void NoticeWindow::OnLinkClick() {
    if (!m_info || IsBlank(m_info->link_url)) return;
    // OpenLink returns false for a refused address as well as for a service that did not open it.
    // A refusal is thus logged twice, first with its reason and then here with the notice's uid.
    if (!OpenLink(m_info->link_url)) Log().Warn("notice {} link not opened", m_info->uid);
}

bool NoticeWindow::OpenLink(const std::string& url) {
    // Web pages go to the URL service, mail addresses to the mail composer; nothing else is opened.
    const std::string scheme = engine::net::UrlScheme(url);
    if (scheme == "http" || scheme == "https") return engine::platform::Platform::Urls().Open(url);
    if (scheme == "mailto") {
        const auto mail = engine::net::ParseMailto(url);
        // An address that does not parse stops here, because Compose needs the parsed recipient,
        // subject and body.
        if (!mail) {
            Log().Warn("notice link refused: a mail address without recipient");
            return false;
        }
        return engine::platform::Platform::MailComposer().Compose(mail->to, mail->subject, mail->body);
    }
    Log().Warn("notice link refused: scheme \"{}\" is not opened", scheme.empty() ? "none" : scheme);
    return false;
}

void NoticeWindow::OnClick_Close() {
    SfxManager::Play(SfxKind::ui_btn_back);
    Close({}, true);
}

void NoticeWindow::Close(Action completed, bool ani) {
    // GetOneArray returns a separate vector, so deactivating rows inside the loop does not disturb
    // the iteration over the active ones.
    for (auto* row : GetOneArray(false)) {
        row->Clear();
        row->Close();
    }
    if (auto* view = m_view.Get()) {
        view->BodyHeaderVisible(false);
        view->DetailVisible(false);
    }
    // Rows were cleared above, but deselecting needs no notice: it restores the plain look and
    // leaves the badge store alone.
    if (auto* selected = m_selectedOne.Get()) selected->SetSelected(false);
    m_selectedOne = nullptr;
    m_info.reset();
    m_cachedDetails.clear();
    Player::PlayerNotice::Instance().SaveNotSeeingForDay();
    if (auto* background = BackgroundController::Instance()) background->SetIsBlur(false);
    // The base close comes last, so the selection, the cache and the blur are already reset when
    // it receives the completion callback.
    BaseWindow::Close(std::move(completed), ani);
}

engine::GameObject* NoticeWindow::Content() const {
    return widgets::ScrollContent(m_scrollView.Get());
}

std::vector<NoticeOne*> NoticeWindow::GetOneArray(bool includeInactive) const {
    return widgets::ChildrenWith<NoticeOne>(Content(), includeInactive);
}

NoticeOne& NoticeWindow::CreateOne() {
    // The scene pointer is dereferenced without a test, so rows can be created only while the
    // window belongs to a scene.
    engine::Scene& scene = *gameObject().scene();
    auto& go = MakeRect(scene, "NoticeOne", Content(), {0, 0, 460, 90});
    auto& row = go.AddComponent<NoticeOne>();
    auto& background = MakeRect(scene, "Background", &go, {0, 0, 460, 90});
    row.m_background = &background.AddComponent<engine::Image>();
    // The background lets pointer hits through; the fully transparent image on the row itself,
    // added below, is there to receive them for the button.
    row.m_background->SetRaycastTarget(false);
    row.m_button = &go.AddComponent<engine::Button>();
    go.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    row.m_titleLabel = &MakeLabel(scene, "Title", &go, {0, 0, 400, 80});
    auto& badge = MakeNewMark(scene, "New", &go, {200, 30, 30, 30}).gameObject();
    // Hidden until UpdateInfo finds the notice's uid in the alert store.
    badge.SetActive(false);
    row.m_newIcon = &badge;
    return row;
}

engine::GameObject& NoticeWindow::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Landscape, inside the 1920 x 1080 screen: the list on the left, the chosen notice beside it.
    const auto [root, panel] = widgets::MakeShownPopupFrame(scene, kPrefabAddress, parent, 1600, 900);
    auto& view = root.AddComponent<NoticeWindowView>();
    view.m_title = &MakeLabel(scene, "Title", &panel, {0, 400, 900, 70});

    // Positions are centres. On the 1600 wide panel the list spans x from -790 to -310 and the
    // detail below from -250 to 750, which leaves a gap of 60. Widening either one has to respect
    // that gap.
    auto& body = MakeRect(scene, "Body", &panel, {-550, -40, 480, 760});
    auto& content = MakeRect(scene, "Content", &body, {0, 0, 480, 760});
    auto& scroll = body.AddComponent<engine::ScrollRect>();
    // The body serves as its own viewport, and Content is the child whose rows GetOneArray
    // collects.
    scroll.SetViewport(body.rectTransform());
    scroll.SetContent(content.rectTransform());
    content.AddComponent<engine::VerticalLayoutGroup>();
    view.m_body = &body;
    auto& empty = MakeRect(scene, "Empty", &panel, {0, 0, 800, 200});
    MakeLabel(scene, "Message", &empty, {0, 0, 800, 200}).SetText(BaseWindow::GetEmptyMsg());
    empty.SetActive(false);
    view.m_empty = &empty;

    auto& header = MakeRect(scene, "DetailHeader", &panel, {250, 340, 1000, 80});
    view.m_headerBackground = &header.AddComponent<engine::Image>();
    view.m_headerDecoLeft = &MakeRect(scene, "DecoLeft", &header, {-480, 0, 30, 70}).AddComponent<engine::Image>();
    view.m_headerDecoRight = &MakeRect(scene, "DecoRight", &header, {480, 0, 30, 70}).AddComponent<engine::Image>();
    view.m_headerTitle = &MakeLabel(scene, "HeaderTitle", &header, {0, 0, 900, 70});
    view.m_bodyHeader = &header;

    auto& detail = MakeRect(scene, "Detail", &panel, {250, -60, 1000, 700});
    view.m_banner = &MakeRect(scene, "Banner", &detail, {0, 300, 1000, 80}).AddComponent<engine::Image>();
    if (auto* atlas = ResourceAtlas::Instance())
        if (auto banner = atlas->GetCommon("img_notice_banner")) view.m_banner->SetSprite(&*banner);
    view.m_note = &MakeLabel(scene, "Note", &detail, {0, 230, 1000, 50});
    view.Note({});
    auto& picture = MakeRect(scene, "Picture", &detail, {0, -20, 1000, 460});
    view.m_detailImage = &picture.AddComponent<engine::Image>();
    // NoticeWindowView::Detail writes the picture's height into this element.
    view.m_detailLayout = &picture.AddComponent<engine::LayoutElement>();
    auto& link = MakeButton(scene, "BtnLink", &detail, {0, -300, 360, 90});
    link.SetLabel(InfoTermTable::GetValue("button_notice_link"));
    view.m_detailButton = link.Button();
    view.m_detail = &detail;

    // The window starts with the detail and its header hidden.
    header.SetActive(false);
    detail.SetActive(false);
    // The window component is added after the view is complete. Its three references are set
    // before Build returns, as Start attaches the click handlers through them.
    auto& window = root.AddComponent<NoticeWindow>();
    window.m_view = &view;
    window.m_scrollView = &scroll;
    window.m_closeButton = MakeButton(scene, "BtnClose", &panel, {740, 400, 90, 90}, UIButtonOne::Kind::Close).Button();
    return root;
}

} // namespace Norvik::Lobby
