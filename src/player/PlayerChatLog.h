#pragma once
// The common part of the race chat and whisper logs: messages in arrival order, without a size limit,
// until the log is cleared, and the event the top bar and the chat window listen to while shown.
#include "player/PlayerChatInfo.h"

#include "core/GameFlow.h"
#include "core/Singleton.h"

#include "engine/rx/Event.h"

#include <memory>
#include <vector>

namespace Norvik::Player {

template <class TPlayer>
class PlayerChatLog : public SingletonPlayer<TPlayer> {
public:
    using InfoPtr = std::shared_ptr<PlayerChatInfo>;

    // A message was added as newly received.
    engine::Event<InfoPtr> Evt_AddChat;

    void Clear() { m_infoList.clear(); }
    // The log itself.
    const std::vector<InfoPtr>& GetInfoList() const { return m_infoList; }

protected:
    PlayerChatLog() = default;

    // Appends, and tells the listeners (and the game flow's chat mark) of a newly received message.
    void Append(const InfoPtr& info, bool useReadCount) {
        m_infoList.push_back(info);
        if (!useReadCount) return;
        Evt_AddChat.Invoke(info);
        GameFlow::Instance().evtChatAdded.Invoke();
    }

    std::vector<InfoPtr> m_infoList;
};

} // namespace Norvik::Player
