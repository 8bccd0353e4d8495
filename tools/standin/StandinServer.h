#pragma once
// The stand-in server's sockets: HTTP/1.1 with keep-alive and the chat WebSocket, on one address, run by
// one thread of its own. A chat socket of a signed-in empire (its "access_token" cookie) is handed to the
// chat relay (StandinChat.h); one without is refused. Connections, chat sockets, idle time and message sizes are
// capped by the settings. Ends when destroyed or stopped.
#include "StandinService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace standin {

class StandinServer {
public:
    // Binds `config.host`:`config.port` (port 0: one the system picks). Throws nothing: check `IsListening`.
    explicit StandinServer(StandinConfig config);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    bool IsListening() const;
    // Why binding failed, for the log.
    const std::string& Error() const;
    uint16_t Port() const;
    StandinService& Service();
    size_t ChatSessionCount() const;
    // Open connections, chat sockets included.
    size_t ConnectionCount() const;
    // Connections closed at the cap because they had waited longest for their request.
    size_t ConnectionsShed() const;
    // What the chat sockets' read buffers hold on to, and the chat messages read so far.
    size_t ChatBufferBytes() const;
    size_t ChatMessageCount() const;
    // The bytes all chat sockets have waiting to be sent, and the sockets closed so far because their
    // client fell behind.
    size_t ChatQueuedBytes() const;
    size_t ChatSessionsFallenBehind() const;
    void Stop();

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace standin
