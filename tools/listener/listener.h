#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace listener {

// One accepted connection as the listener sees it: something it can stop at shutdown.
class Session {
public:
    virtual ~Session() = default;
    virtual void Stop() = 0;
};

struct ListenerOptions {
    std::uint16_t port = 0;          // on 127.0.0.1; 0: any free port
    std::size_t maxConnections = 0;  // 0: no cap; at the cap, accepting waits for a close
    // The wait before accepting again after a failure (out of descriptors) or at the cap.
    std::chrono::milliseconds retryDelay{50};
    // Told of each failed accept, on the I/O thread.
    std::function<void(const std::string&)> onAcceptFailure;
};

// Accepts TCP connections on loopback and hands each socket, with TCP_NODELAY set, to
// `makeSession`, which starts it. A failed accept never ends the loop: it waits and accepts
// again. Start, Stop and LiveSessions run on the I/O thread (Start may also run before it).
class Listener {
public:
    using MakeSession =
        std::function<std::shared_ptr<Session>(boost::asio::ip::tcp::socket socket)>;

    // Binds and listens at once; throws boost::system::system_error when it cannot.
    Listener(boost::asio::io_context& io, ListenerOptions options, MakeSession makeSession);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::uint16_t Port() const { return port; }

    void Start();
    // Closes the listening socket and stops every session still alive.
    void Stop();
    std::size_t LiveSessions();

private:
    void Accept();
    void AcceptLater();

    ListenerOptions options;
    MakeSession makeSession;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer retry;
    std::uint16_t port = 0;
    bool stopped = false;
    std::vector<std::weak_ptr<Session>> sessions;
};

}  // namespace listener
