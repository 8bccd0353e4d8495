/*
 * Queues messages put from anywhere and shows them one at a time through a pool of reusable cells.
 * One routine fills the pool over several frames; another takes messages from the queue, hands
 * each to an idle cell and waits for its pop-in before going on. A cell then joins the stack
 * through AddContent and comes back through Recycle. The used list runs from oldest to newest, and
 * both the stack layout and the reuse of cells depend on the two lists being kept in step with the
 * cells' parents.
 */
#include "ui/ToastMessageBox.h"

#include "ui/ToastMessageOne.h"
#include "ui/UISound.h"
#include "ui/UiSfxKind.h"

#include "core/Helper.h"
#include "popups/PopupWidgets.h"

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace Norvik {

namespace {
// An empty string counts as blank too, since all_of is true over nothing. Taking the bytes as
// unsigned char keeps isspace defined for those above 127, as in UTF-8 text.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Compose(const std::string& format, const std::vector<std::string>& msgs) {
    std::vector<engine::text::FormatArg> args(msgs.begin(), msgs.end());
    return engine::text::FormatArgs(format, args);
}

// Where the stack of toasts starts, below the centre of the 1920 x 1080 reference screen: under the
// lower edge of the dialogs' panels.
constexpr float kStackBaseY = -460;

engine::RectTransform& Stretch(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    auto* rt = Popups::widgets::MakeFull(scene, name, parent).rectTransform();
    rt->SetAnchoredPosition({0, 0});
    return *rt;
}
} // namespace

void ToastMessageBoxView::SetMessage(const std::string& message) {
    if (auto* text = m_message.Get()) text->SetText(message);
}

// The box made last is the one that Instance returns.
ToastMessageBox::ToastMessageBox() { s_instance = this; }

ToastMessageBox& ToastMessageBox::Create(engine::GameObject& parent) {
    engine::Scene& scene = *parent.scene();
    auto& rootRt = Stretch(scene, "ToastMessageBox", &parent);
    auto& go = rootRt.gameObject();
    auto& box = go.AddComponent<ToastMessageBox>();

    auto& panel = Stretch(scene, "Panel", &go);
    auto& viewText = scene.CreateUIObject("Message", &panel.gameObject());
    auto& view = panel.gameObject().AddComponent<ToastMessageBoxView>();
    view.m_message = &viewText.AddComponent<engine::Text>();

    // A toast pops in at the screen centre, then joins the stack low on the screen, below the dialogs
    // (whose texts stand around the centre), so the message of an answer never covers the next dialog's
    // text; cells hang on the stack's left edge.
    auto& content = scene.CreateUIObject("Content", &go);
    auto* contentRt = content.rectTransform();
    contentRt->sizeDelta = {800, 80};
    contentRt->SetAnchoredPosition({-400, kStackBaseY});
    auto& recycle = Stretch(scene, "Recycle", &go);

    // Start and the two routines work from these references; the content and recycle containers
    // are also the parents a cell moves between.
    box.m_view = &view;
    box.m_panelRoot = &panel.gameObject();
    box.m_panelRectTrans = &panel;
    box.m_content = contentRt;
    box.m_recycle = &recycle;
    return box;
}

// Only queues the message; the router shows it on a later pass. Blank text is dropped here, so the
// overloads that format their text need no check of their own.
void ToastMessageBox::Put(const std::string& msg, bool result, float delay, bool newArrival) {
    if (IsBlank(msg)) return;
    auto* box = Instance();
    if (!box) return;
    box->m_msgQueue.push_back(ToastMessageBoxData{msg, result, delay, newArrival});
}

void ToastMessageBox::Put(const std::string& format, const std::vector<std::string>& msgs) {
    Put(Compose(format, msgs), true, 0, false);
}

void ToastMessageBox::PutFailed(const std::string& format, const std::vector<std::string>& msgs) {
    Put(Compose(format, msgs), false, 0, false);
}

// The generator is started first because it makes its first cell without waiting for a frame,
// while the router needs an idle cell to show a message.
void ToastMessageBox::Start() {
    if (auto* panel = m_panelRoot.Get()) panel->SetActive(false);
    StartRoutine(DoGenerateRecycleOnes());
    StartRoutine(DoRoute());
}

void ToastMessageBox::OnDestroy() {
    m_msgQueue.clear();
    m_delayMsgList.clear();
}

engine::Routine ToastMessageBox::DoGenerateRecycleOnes() {
    // One cell is made per frame to spread the cost of loading, so the default 50 take 49 frame
    // waits. A prefab that yields no cell is skipped, which leaves the pool smaller than its
    // capacity.
    for (int i = 0; i < m_oneCapacity; ++i) {
        if (i > 0) co_await engine::NextFrame();
        auto* recycle = m_recycle.Get();
        engine::GameObject* go = engine::AssetSystem::Get().Instantiate(m_onePrefab, recycle ? &recycle->gameObject() : &gameObject());
        auto* one = go ? go->GetComponent<ToastMessageOne>() : nullptr;
        if (!one) continue;
        one->Close();
        m_unusedOnes.push_back(one);
    }
}

// Read anew for each toast, so a changed screen size is followed; 1920 x 1080 gives (960, 540).
engine::Vector3 ToastMessageBox::GetSpawnPosition() const {
    auto& screen = engine::Screen::Get();
    return {screen.width() * 0.5f, screen.height() * 0.5f, 0};
}

// Takes the cell that has been idle longest and appends it to the used list, which keeps that list
// in order of showing. The layout of the stack relies on this order.
ToastMessageOne* ToastMessageBox::GetOneOrNull() {
    if (m_unusedOnes.empty()) return nullptr;
    ToastMessageOne* one = m_unusedOnes.front();
    m_unusedOnes.erase(m_unusedOnes.begin());
    m_usedOnes.push_back(one);
    return one;
}

engine::Routine ToastMessageBox::DoRoute() {
    while (true) {
        std::optional<ToastMessageBoxData> next;
        while (!m_msgQueue.empty()) {
            ToastMessageBoxData data = std::move(m_msgQueue.front());
            m_msgQueue.pop_front();
            // A delayed message is set aside and the search goes on, so it does not hold up the
            // ones queued behind it.
            if (data.delay > 0) {
                m_delayMsgList.push_back(std::move(data));
                continue;
            }
            next = std::move(data);
            break;
        }
        if (!next) {
            co_await engine::NextFrame();
            continue;
        }

        UISound::PlaySfx(next->result ? UiSfxKind::msg_toast_common : UiSfxKind::msg_toast_error);
        if (ToastMessageOne* one = GetOneOrNull()) {
            one->SetNewArrival(next->newArrival);
            one->SetMessage(Helper::RemoveNewline(next->msg));
            // During its pop-in the cell hangs on the box itself and not on the content, so the
            // stack's child count leaves it out although it is already in the used list.
            one->SetParent(transform());
            // The callback and the wait below share ownership of the flag, so it stays valid
            // whichever of them is released first.
            auto shown = std::make_shared<bool>(false);
            engine::Ref<ToastMessageOne> cell(one);
            one->Show(GetSpawnPosition(), [shown] { *shown = true; });
            // A cell destroyed or hidden during its pop-in never reports; the router goes on regardless.
            auto poppedIn = engine::Until([shown, cell] { return *shown || !cell || !cell->gameObject().activeSelf(); });
            co_await poppedIn;
        } else {
            co_await engine::NextFrame();
        }

        // Walking backwards lets an entry be erased without shifting those still to be visited.
        // With a step of 1, a delay of 2.5 becomes 1.5, then 0.5, then -0.5, and the message is
        // queued again on the third run; its delay is then no longer above zero, so it is not set
        // aside a second time.
        for (size_t i = m_delayMsgList.size(); i-- > 0;) {
            ToastMessageBoxData data = m_delayMsgList[i];
            data.delay -= m_delaySec;
            if (data.delay > 0) {
                m_delayMsgList[i] = std::move(data);
            } else {
                m_msgQueue.push_back(std::move(data));
                m_delayMsgList.erase(m_delayMsgList.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

// The cell changes parent first, so that the child count used by the layout already includes it.
void ToastMessageBox::AddContent(ToastMessageOne& one) {
    if (auto* content = m_content.Get()) one.SetParent(*content);
    UpdateOnesWithDestLocalPosition();
}

void ToastMessageBox::UpdateOnesWithDestLocalPosition() {
    auto* content = m_content.Get();
    if (!content) return;
    // The used list can be longer than the stack by a cell still popping in. That cell is the
    // newest and stands last, so the smaller count leaves it out.
    int n = std::min(static_cast<int>(content->childCount()), static_cast<int>(m_usedOnes.size()));
    if (n <= 0) return;
    float sum = m_usedOnes[static_cast<size_t>(n - 1)]->GetSize().y;
    // Goes from newest to oldest, so the newest cell sits lowest and older ones are pushed up.
    // Three cells 80 high get 80 for the newest, then 160, then 240 for the oldest.
    for (int i = n - 1; i >= 0; --i) {
        ToastMessageOne* one = m_usedOnes[static_cast<size_t>(i)];
        one->SetDestLocalPosition({0, sum});
        sum += one->GetSize().y;
    }
}

// Both lists and the parent are updated before the event fires, so a listener already finds the
// cell idle.
void ToastMessageBox::Recycle(ToastMessageOne& one) {
    std::erase(m_usedOnes, &one);
    m_unusedOnes.push_back(&one);
    if (auto* recycle = m_recycle.Get()) one.SetParent(*recycle);
    if (OnRecycledOne.Count() > 0) OnRecycledOne.Invoke();
}

} // namespace Norvik
