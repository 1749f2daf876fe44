/*
 * Takes one TLS connection from its handshake through a loop of reading a head, reading a body and
 * answering. OnRead sorts the finished request: WebSocket upgrades go to the multiplayer hub,
 * content files are served next, and the rest goes to the game endpoint. The handler of each
 * pending operation holds a shared_ptr to the connection, which keeps it alive between steps. The
 * deadline on the lowest layer is set anew as the connection moves from one phase to the next.
 */
#include "tools/localserver/server_connection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <string>
#include <utility>

#include "tools/localserver/envelope_reader.h"
#include "tools/localserver/multiplayer_target.h"
#include "tools/localserver/request_path.h"

namespace localserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::uint32_t kHeaderLimit = 64 * 1024;
// After refusing a request still being sent, what is read and dropped so that closing does
// not reset the connection before the client has read the refusal.
constexpr auto kLingerLimit = std::chrono::seconds(2);
constexpr std::size_t kLingerBytes = 16 * 1024 * 1024;

// Tells bad HTTP from a lost connection. Beast's HTTP errors share one category, so comparing with
// the category of any one of them finds them all; end_of_stream and partial_message belong to it
// too but only mean that the client closed. The size limits are also in it, so OnRead tests those
// first, or they would be answered with 400 instead of 413.
bool IsMalformed(const ErrorCode& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

}  // namespace

// The timer runs on the stream's executor, the connection's strand, so its handler never runs
// beside a read or write handler.
Connection::Connection(tcp::socket socket, Server::State& server)
    : stream(beast::tcp_stream(std::move(socket)), *server.tls),
      timer(stream.get_executor()),
      server(server) {}

// Separate from the constructor because shared_from_this needs a shared_ptr that already owns the
// object. After a failed handshake nothing further is started.
void Connection::Start() {
    beast::get_lowest_layer(stream).expires_after(server.limits.requestHead);
    stream.async_handshake(ssl::stream_base::server,
                           [self = shared_from_this()](const ErrorCode& error) {
                               if (!error) {
                                   self->Read();
                               }
                           });
}

void Connection::Stop() {
    // Runs Close at once when already on the strand and queues it otherwise, so a caller on
    // another thread does not touch the stream itself.
    asio::dispatch(stream.get_executor(), [self = shared_from_this()] { self->Close(); });
}

void Connection::Close() {
    // A delayed answer waiting on the timer is dropped, and closing the socket makes pending reads
    // and writes finish with an error. No TLS shutdown is exchanged.
    timer.cancel();
    beast::get_lowest_layer(stream).close();
}

void Connection::Read() {
    // A Beast parser serves one message, so each request gets a new one. `buffer` is kept, since
    // it may already hold the first bytes of the next request.
    parser.emplace();
    parser->header_limit(kHeaderLimit);
    parser->body_limit(kMaxPlainBytes);
    // The first head's limit runs on from the handshake's.
    if (answeredOne) {
        beast::get_lowest_layer(stream).expires_after(server.limits.keptIdle);
    }
    waitingForRequest = true;
    http::async_read_header(
        stream, buffer, *parser,
        [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->OnHead(error); });
}

void Connection::OnHead(const ErrorCode& error) {
    waitingForRequest = false;
    // A request without a body, such as a plain GET, is complete with its head, so the second read
    // is skipped. Errors go the same way, to be sorted in OnRead.
    if (error || parser->is_done()) {
        OnRead(error);
        return;
    }
    // The body gets a time limit of its own, however long the head took.
    beast::get_lowest_layer(stream).expires_after(server.limits.transfer);
    http::async_read(
        stream, buffer, *parser,
        [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->OnRead(error); });
}

void Connection::OnRead(const ErrorCode& error) {
    if (error == http::error::body_limit || error == http::error::header_limit) {
        Refuse(413);
        return;
    }
    if (IsMalformed(error)) {
        Refuse(400);
        return;
    }
    if (error) {
        Stop();
        return;
    }
    const auto& message = parser->get();
    // Comes before the content and game handling, since an upgrade is not answered like an
    // ordinary request.
    if (beast::websocket::is_upgrade(message)) {
        Upgrade();
        return;
    }
    IncomingRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    for (const auto& field : message) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = message.body();
    const bool keepAlive = message.keep_alive();
    if (std::optional<OutgoingAnswer> content = server.content.Serve(request)) {
        // A content file fails on demand: an HTTP status, a stall or a dropped connection.
        if (std::optional<Fault> fault = server.faults.Take(NormalizePath(request.target))) {
            if (fault->kind == Fault::Kind::Drop) {
                BreakOff();
                return;
            }
            if (fault->kind == Fault::Kind::Status) {
                content = OutgoingAnswer{fault->status, ""};
            }
            if (fault->kind == Fault::Kind::Delay) {
                content->delaySeconds = fault->delaySeconds;
            }
        }
        WriteWhenDue(std::move(*content), keepAlive);
        return;
    }
    // Handled on this connection's strand: the other connections go on on the other threads,
    // and no hand-over to another thread and back waits for a busy machine's scheduler.
    ServedRequest served = server.endpoint.Handle(request);
    // Recorded before anything is sent, also for an answer that will be broken off.
    server.endpoint.Record(std::move(served.entry));
    if (served.answer.drop) {
        BreakOff();
        return;
    }
    WriteWhenDue(std::move(served.answer), keepAlive);
}

// Writes at once for a delay of zero or less. Otherwise the timer holds the answer: 2.5 seconds
// become 2500 ms, converted because the timer counts in whole ticks of its clock.
void Connection::WriteWhenDue(OutgoingAnswer answer, bool keepAlive) {
    if (answer.delaySeconds <= 0) {
        Write(std::move(answer), keepAlive);
        return;
    }
    // Held past the client's time-out; the connection stays open meanwhile.
    beast::get_lowest_layer(stream).expires_never();
    timer.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(answer.delaySeconds)));
    timer.async_wait([self = shared_from_this(), answer = std::move(answer),
                      keepAlive](const ErrorCode& error) mutable {
        // An error means that Close cancelled the wait, so there is no stream left to write to.
        if (!error) {
            self->Write(std::move(answer), keepAlive);
        }
    });
}

// Checks the path (404), then the token (401), then whether the player's socket is admitted (503);
// each refusal also closes the connection. The token is looked for in the raw target, because
// NormalizePath cuts the query off.
void Connection::Upgrade() {
    const auto& message = parser->get();
    const std::string target(message.target());
    if (NormalizePath(target) != kMultiplayerPath) {
        Write({404, ""}, false);
        return;
    }
    const std::optional<std::string> token = MultiplayerToken(target);
    // The short-lived entry token of "multi/entry": the session token never rides in a URL.
    const std::optional<MultiplayerLedger::Entry> entry =
        token ? server.api.EntryPlayer(*token) : std::nullopt;
    if (!entry) {
        Write({401, ""}, false);
        return;
    }
    ErrorCode unknown;
    // Fails when the client is already gone; `admitted` then stays false.
    const tcp::endpoint peer = beast::get_lowest_layer(stream).socket().remote_endpoint(unknown);
    bool admitted = false;
    if (!unknown) {
        // Held only for the admission: RunMultiplayer is given the mutex itself, and the refusal
        // below is written without it.
        std::lock_guard lock(server.multiplayerMutex);
        admitted =
            server.sockets.Admit(entry->userNo, peer.address().to_string(), shared_from_this());
    }
    if (!admitted) {
        Write({503, ""}, false);
        return;
    }
    // Hands the stream over, so this connection does not go back to Read. `message` lies in the
    // parser, and the shared_ptr passed along keeps both alive.
    RunMultiplayer(stream, message, server.hub, server.multiplayerMutex,
                   {entry->userNo, entry->nickName, entry->charaCardId}, shared_from_this(),
                   server.limits);
}

// Closes only the sending side: the client sees the end of the answer while its own bytes are
// still accepted. The deadline is set once for the whole drain, so a client that keeps sending
// cannot extend it.
void Connection::Linger() {
    auto& tcpStream = beast::get_lowest_layer(stream);
    ErrorCode ignored;
    tcpStream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    tcpStream.expires_after(kLingerLimit);
    Drain();
}

void Connection::Drain() {
    // Reads below TLS, as the bytes are thrown away and need no deciphering.
    beast::get_lowest_layer(stream).async_read_some(
        asio::buffer(scratch),
        [self = shared_from_this()](const ErrorCode& error, std::size_t bytes) {
            self->drained += bytes;
            // Draining ends when the client closes, when the two seconds are over, or once more
            // than 16 MiB have been dropped.
            if (error || self->drained > kLingerBytes) {
                self->Stop();
            } else {
                self->Drain();
            }
        });
}
}  // namespace localserver
