#pragma once
// The certificate bundle that https and wss use when a client is given none of its own: one setting of
// the whole process (the client's CA file), so the game's requests, the asset downloads and the chat
// socket trust the same authorities. Empty: the system's store.
#include <string>

namespace engine::net {

void SetDefaultCaFile(std::string path);
std::string DefaultCaFile();

} // namespace engine::net
