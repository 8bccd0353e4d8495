#pragma once
// Short one-line messages put from anywhere: each pops in at the screen centre, joins a stack of recent
// messages, stays about two seconds and fades out. A component of the persistent UI; it publishes itself
// when made, and messages put while no box lives are lost.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/rx/Event.h"
#include "ui/UiForward.h"

#include <deque>
#include <string>
#include <vector>

namespace Norvik {

class ToastMessageOne;

struct ToastMessageBoxData {
    std::string msg;
    bool result = true;       // false: a failure
    float delay = 0;          // routing passes to wait before showing
    bool newArrival = false;  // the new-arrival icon instead of the notice icon
};

// A view with one text; the box does not use it.
class ToastMessageBoxView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_message;
    void SetMessage(const std::string& message);
};

class ToastMessageBox : public engine::Behaviour {
public:
    static constexpr const char* TAG = "ToastMessageBox";

    ToastMessageBox();
    // The live box, or null.
    static ToastMessageBox* Instance() { return s_instance.Get(); }
    // Builds the box with its containers under `parent` (a full-screen UI rectangle).
    static ToastMessageBox& Create(engine::GameObject& parent);

    static void Put(const std::string& msg, bool result, float delay, bool newArrival);
    static void Put(const std::string& msg, float delay) { Put(msg, true, delay, false); }
    static void Put(const std::string& format, const std::vector<std::string>& msgs);
    static void PutFailed(const std::string& msg) { Put(msg, false, 0, false); }
    static void PutFailed(const std::string& format, const std::vector<std::string>& msgs);
    static void PutNewArrival(const std::string& msg, float delay) { Put(msg, true, delay, true); }

    // Called by the cells: join the stack, and go back to the idle cells.
    void AddContent(ToastMessageOne& one);
    void Recycle(ToastMessageOne& one);

    engine::Event<> OnRecycledOne;

    // ---- Layout data ----
    void SetOneCapacity(int capacity) { m_oneCapacity = capacity; }
    void SetDelaySec(float seconds) { m_delaySec = seconds; }
    void SetOnePrefab(std::string address) { m_onePrefab = std::move(address); }

    // ---- Inspection ----
    engine::RectTransform* Content() const { return m_content.Get(); }
    const std::vector<ToastMessageOne*>& UsedOnes() const { return m_usedOnes; }
    size_t UnusedCount() const { return m_unusedOnes.size(); }
    size_t QueuedCount() const { return m_msgQueue.size(); }
    size_t DelayedCount() const { return m_delayMsgList.size(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 GetSpawnPosition() const;
    ToastMessageOne* GetOneOrNull();
    void UpdateOnesWithDestLocalPosition();
    engine::Routine DoGenerateRecycleOnes();
    engine::Routine DoRoute();

    static inline engine::Ref<ToastMessageBox> s_instance;

    engine::Ref<ToastMessageBoxView> m_view;
    engine::Ref<engine::GameObject> m_panelRoot;
    engine::Ref<engine::RectTransform> m_panelRectTrans;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::RectTransform> m_recycle;
    std::string m_onePrefab = "ToastMessageOne";
    int m_oneCapacity = 50;
    float m_delaySec = 1.0f;
    std::deque<ToastMessageBoxData> m_msgQueue;
    std::vector<ToastMessageBoxData> m_delayMsgList;
    std::vector<ToastMessageOne*> m_unusedOnes;
    std::vector<ToastMessageOne*> m_usedOnes;
};

} // namespace Norvik
