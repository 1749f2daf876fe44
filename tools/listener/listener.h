#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace listener {

// One accepted connection as the listener sees it: something it can stop at shutdown.
class Session {
public:
    virtual ~Session() = default;
    virtual void Stop() = 0;
    // Holds its slot while waiting for a client that may never send (nothing asked yet, or a
    // kept connection between calls): the first to go when a slot is wanted.
    virtual bool Idle() const { return false; }
};

struct ListenerOptions {
    std::uint16_t port = 0;  // on 127.0.0.1; 0: any free port
    // 0: no cap. The last slot is kept for a new connection: taking it stops the oldest idle
    // session. At the cap, accepting waits for a close.
    std::size_t maxConnections = 0;
    // The wait before accepting again after a failure (out of descriptors) or at the cap.
    std::chrono::milliseconds retryDelay{50};
    // Told of failed accepts on the I/O thread: the first of a run, then at most one line per
    // `failureReportInterval`, each saying how many failed since the last.
    std::function<void(const std::string&)> onAcceptFailure;
    std::chrono::milliseconds failureReportInterval{std::chrono::seconds(10)};
};

// Accepts TCP connections on loopback and hands each socket, with TCP_NODELAY set, to
// `makeSession`, which starts it. A failed accept never ends the loop: it waits and accepts
// again. Start, Stop and LiveSessions run on its executor (Start may also run before it runs).
class Listener {
public:
    using MakeSession =
        std::function<std::shared_ptr<Session>(boost::asio::ip::tcp::socket socket)>;

    // Binds and listens at once; throws boost::system::system_error when it cannot. Its own
    // work runs on `executor`, which must run one handler at a time (a strand, or an I/O
    // context run by one thread).
    Listener(const boost::asio::any_io_executor& executor, ListenerOptions options,
             MakeSession makeSession);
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
    void ReportFailure(const std::string& reason);
    void StopOldestIdle();

    ListenerOptions options;
    MakeSession makeSession;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer retry;
    std::uint16_t port = 0;
    bool stopped = false;
    std::size_t unreportedFailures = 0;
    std::optional<std::chrono::steady_clock::time_point> lastReport;
    std::vector<std::weak_ptr<Session>> sessions;
};

}  // namespace listener
