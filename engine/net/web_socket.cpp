/*
 * Pairs a session with the thread that runs it and forwards the operations to the session. The
 * thread holds its own reference, so the session outlives a WebSocket destroyed by its own
 * callback.
 */
#include "engine/net/web_socket.h"

#include <utility>

#include "engine/net/thread_reaper.h"
#include "engine/net/web_socket_session.h"

namespace engine {

// The thread is the last member, so it starts once the others are built. The session is made from
// this->url and its fellows because the parameters of the same names have been moved from.
WebSocket::WebSocket(std::string url, WebSocketSettings settings, WebSocketCallbacks callbacks)
    : url(std::move(url)),
      settings(std::move(settings)),
      callbacks(std::move(callbacks)),
      session(MakeWebSocketSession(this->url, this->settings, this->callbacks)),
      thread([running = session] { running->Run(); }) {}

WebSocket::~WebSocket() {
    // Has to come before the join, which returns only once Run has ended.
    session->Shutdown();
    if (thread.get_id() == std::this_thread::get_id()) {
        // Destroyed by its own callback, on the thread that cannot join itself.
        // It ends once the callback returns and it lets go of the session.
        ThreadReaper::Adopt(std::move(thread), session);
    } else {
        thread.join();
    }
}

void WebSocket::Connect() {
    session->Connect();
}

std::unique_ptr<WebSocket> WebSocket::Reconnect() {
    // The old session is shut down before its successor exists. The destructor will call Shutdown
    // on it again, so that call must bear repeating.
    session->Shutdown();
    auto next = std::make_unique<WebSocket>(url, settings, callbacks);
    next->Connect();
    return next;
}

void WebSocket::Send(std::vector<std::uint8_t> data) {
    session->Send(std::move(data));
}
std::vector<std::uint8_t> WebSocket::TakeSpentBuffer() {
    return session->TakeSpent();
}
void WebSocket::Ping() {
    session->Ping();
}
void WebSocket::Close() {
    session->Close();
}
void WebSocket::CloseGracefully() {
    session->CloseGracefully();
}
bool WebSocket::IsConnected() const {
    return session->IsConnected();
}

}  // namespace engine
