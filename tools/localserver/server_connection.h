#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

#include "tools/listener/listener.h"
#include "tools/localserver/http_exchange.h"
#include "tools/localserver/multiplayer_session.h"
#include "tools/localserver/server_state.h"

namespace localserver {

// One client's TLS connection: its requests and content downloads, or, after an upgrade, the
// multiplayer endpoint. What it reads (server_connection.cpp) and how it answers
// (server_answers.cpp) are units of their own: Beast's operations over TLS compile for minutes.
class Connection : public listener::Session, public std::enable_shared_from_this<Connection> {
public:
    Connection(boost::asio::ip::tcp::socket socket, Server::State& server);

    void Start();
    // From any thread: the connection ends on its own strand.
    void Stop() override;
    bool Idle() const override { return waitingForRequest; }

private:
    using Answer = boost::beast::http::response<boost::beast::http::string_body>;

    // A request's head within its limit, then its body; a silent connection is closed (the
    // client opens a new one when it needs it).
    void Read();
    void OnHead(const boost::system::error_code& error);
    void OnRead(const boost::system::error_code& error);
    void Close();
    void WriteWhenDue(OutgoingAnswer answer, bool keepAlive);
    // The multiplayer endpoint: only for the token of a signed-in player's session; any other
    // upgrade gets an HTTP refusal and the connection ends.
    void Upgrade();
    // An answer that breaks off: its head promises more body than comes before the connection
    // closes. (A connection closed before any answer would be tried again by the client's
    // HTTP layer on its own.)
    void BreakOff();
    // Answers a request that cannot be read on, then closes without losing the answer.
    void Refuse(int status);
    // Ends the sending side and drops what the client still sends until it stops, so that
    // the close does not reset the connection and discard the answer on the client's side.
    void Linger();
    void Drain();
    static std::shared_ptr<Answer> Response(OutgoingAnswer answer, bool keepAlive);
    void Write(OutgoingAnswer answer, bool keepAlive);
    // Sends an answer; then lingers, or reads the next request while the connection is kept.
    void Send(std::shared_ptr<Answer> response, bool thenLinger);

    TlsStream stream;
    boost::asio::steady_timer timer;
    Server::State& server;
    boost::beast::flat_buffer buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    std::array<char, 16 * 1024> scratch;
    std::size_t drained = 0;
    bool answeredOne = false;
    // Nothing asked yet, or a kept connection between calls: it may be a client that never
    // sends, and is the first to go when a slot is wanted. Read on the listener's strand.
    std::atomic<bool> waitingForRequest = true;
};

}  // namespace localserver
