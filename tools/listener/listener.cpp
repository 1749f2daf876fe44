#include "tools/listener/listener.h"

namespace listener {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

Listener::Listener(asio::io_context& io, ListenerOptions options, MakeSession makeSession)
    : Listener(io.get_executor(), std::move(options), std::move(makeSession)) {}

Listener::Listener(const asio::any_io_executor& executor, ListenerOptions options,
                   MakeSession makeSession)
    : options(std::move(options)),
      makeSession(std::move(makeSession)),
      acceptor(executor),
      retry(executor) {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), this->options.port);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    port = acceptor.local_endpoint().port();
}

void Listener::Start() {
    Accept();
}

void Listener::Stop() {
    stopped = true;
    retry.cancel();
    ErrorCode ignored;
    acceptor.close(ignored);
    for (const auto& weak : sessions) {
        if (const auto session = weak.lock()) {
            session->Stop();
        }
    }
    sessions.clear();
}

std::size_t Listener::LiveSessions() {
    std::erase_if(sessions, [](const auto& weak) { return weak.expired(); });
    return sessions.size();
}

void Listener::Accept() {
    if (stopped) {
        return;
    }
    if (options.maxConnections > 0 && LiveSessions() >= options.maxConnections) {
        // Further connections wait in the kernel's backlog until one here closes.
        AcceptLater();
        return;
    }
    acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
        if (stopped || error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            ReportFailure(error.message());
            AcceptLater();
            return;
        }
        // Answers are small and often pipelined behind one another: without this, Nagle's
        // algorithm and delayed acknowledgements hold each one back.
        ErrorCode ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (auto session = makeSession(std::move(socket))) {
            sessions.push_back(std::move(session));
        }
        if (options.maxConnections > 0 && LiveSessions() >= options.maxConnections) {
            StopOldestIdle();
        }
        Accept();
    });
}

void Listener::ReportFailure(const std::string& reason) {
    if (!options.onAcceptFailure) {
        return;
    }
    // Out of descriptors, every retry fails again: one line per interval is enough to see it.
    ++unreportedFailures;
    const auto now = std::chrono::steady_clock::now();
    if (lastReport && now - *lastReport < options.failureReportInterval) {
        return;
    }
    const std::string times =
        unreportedFailures > 1 ? " (" + std::to_string(unreportedFailures) + " times)" : "";
    lastReport = now;
    unreportedFailures = 0;
    options.onAcceptFailure(reason + times);
}

void Listener::StopOldestIdle() {
    // Sessions are in accept order. A stopped one has closed its socket: its slot is free at
    // once, though its handlers have yet to run.
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        if (const auto session = it->lock(); session && session->Idle()) {
            session->Stop();
            sessions.erase(it);
            return;
        }
    }
}

void Listener::AcceptLater() {
    retry.expires_after(options.retryDelay);
    retry.async_wait([this](const ErrorCode& error) {
        if (!error) {
            Accept();
        }
    });
}

}  // namespace listener
