/*
 * Keeps the list of open multiplayer sockets within the per-address and per-player limits. Entries
 * hold their sessions weakly, so the list doesn't keep a session alive, and admission first drops
 * those already gone.
 */
#include "tools/localserver/multiplayer_sockets.h"

#include <algorithm>

namespace localserver {

MultiplayerSockets::MultiplayerSockets(const ConnectionLimits& limits) : limits(limits) {}

bool MultiplayerSockets::Admit(std::int32_t userNo, const std::string& address,
                               const std::shared_ptr<listener::Session>& socket) {
    std::erase_if(open, [](const Open& entry) { return entry.socket.expired(); });
    const auto fromAddress = std::count_if(
        open.begin(), open.end(), [&](const Open& entry) { return entry.address == address; });
    // Checked before the player's own sockets are touched, so a refused attempt leaves the sockets
    // in use running.
    if (static_cast<std::size_t>(fromAddress) >= limits.socketsPerAddress) {
        return false;
    }
    auto players = std::count_if(open.begin(), open.end(),
                                 [&](const Open& entry) { return entry.userNo == userNo; });
    // A client that lost its link opens a new socket before the old one times out: the newest
    // are the ones in use.
    for (auto it = open.begin();
         it != open.end() && static_cast<std::size_t>(players) >= limits.socketsPerPlayer;) {
        if (it->userNo != userNo) {
            ++it;
            continue;
        }
        if (const auto old = it->socket.lock()) {
            old->Stop();
        }
        // Erasing keeps the others in order, so the scan goes on from older to newer. With a limit
        // of 2 and 2 open, one is stopped and the new one makes 2 again.
        it = open.erase(it);
        --players;
    }
    open.push_back({userNo, address, socket});
    return true;
}

void MultiplayerSockets::CloseFor(std::int32_t userNo) {
    std::erase_if(open, [&](const Open& entry) {
        if (entry.userNo != userNo) {
            return false;
        }
        if (const auto socket = entry.socket.lock()) {
            socket->Stop();
        }
        return true;
    });
}

}  // namespace localserver
