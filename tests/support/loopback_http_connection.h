/*
 * Carries an accepted connection through a loop of asynchronous steps on the thread that runs
 * State::io: a handshake when the stream is TLS, then Read, OnRead and Answer, and Read again
 * while the connection is kept alive. OnRead asks the test's handler for the answer and either
 * sends it at once or parks the connection in State::held until the server releases it. The
 * handlers of pending operations own the connection through shared_from_this, so it must be made
 * by make_shared before Start is called.
 */
#pragma once

// The loopback HTTP server's connection, for the units that instantiate it, one stream type
// each and its reading apart from its writing (loopback_http_{tls,plain}{,_writing}.cpp):
// Beast's operations for both in one unit are slow to compile.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/loopback_http_server.h"
#include "tools/listener/listener.h"

namespace engine::loopback {
namespace http_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// Hides the stream type, so that the held list can mix and answer connections without knowing
// whether they use TLS.
class Connection : public listener::Session {
public:
    virtual void Answer(const CannedAnswer& answer) = 0;
};

}  // namespace http_detail

struct LoopbackHttpServer::State {
    using Connection = http_detail::Connection;

    // Declared first and so destroyed last: the listener and the sockets of held connections
    // depend on it.
    boost::asio::io_context io;
    // Set only for a TLS server; its presence also decides which connection Open makes and which
    // scheme the URLs get.
    std::optional<boost::asio::ssl::context> tls;
    std::optional<listener::Listener> listener;
    HttpHandler handler;
    std::thread thread;

    // Guards the three members below, which the io thread writes and the test's thread reads.
    mutable std::mutex mutex;
    std::vector<RecordedRequest> requests;
    // A held connection has no read or write pending whose handler would own it, so this reference
    // keeps it alive until its answer.
    std::vector<std::shared_ptr<Connection>> held;
    // Only grows: a release empties `held` but leaves this count.
    std::size_t mostHeld = 0;

    std::shared_ptr<listener::Session> Open(boost::asio::ip::tcp::socket socket);
};

namespace http_detail {

template <class Stream>
class HttpConnection final : public Connection,
                             public std::enable_shared_from_this<HttpConnection<Stream>> {
public:
    HttpConnection(Stream stream, LoopbackHttpServer::State& server)
        : stream(std::move(stream)), server(server) {}

    void Start() {
        // Must be `if constexpr`: a plain tcp_stream has no async_handshake, so the other branch
        // would not compile for it.
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Read();
        } else {
            stream.async_handshake(ssl::stream_base::server,
                                   [self = this->shared_from_this()](const ErrorCode& error) {
                                       if (error) {
                                           self->Stop();
                                       } else {
                                           self->Read();
                                       }
                                   });
        }
    }

    // Writing the answer: its own unit for each stream type (loopback_http_*_writing.cpp).
    void Answer(const CannedAnswer& answer) override;

    // Closes the TCP socket under either stream, without a TLS shutdown. An operation still
    // pending then completes with an error.
    void Stop() override { beast::get_lowest_layer(stream).close(); }

private:
    void Read();

    void OnRead(const ErrorCode& error) {
        // A client that closes its idle connection also ends up here, as the end of the stream is
        // reported as an error.
        if (error) {
            Stop();
            return;
        }
        const auto& request = parser->get();
        RecordedRequest record;
        record.method = std::string(request.method_string());
        record.target = std::string(request.target());
        for (const auto& field : request) {
            record.headers.emplace_back(std::string(field.name_string()),
                                        std::string(field.value()));
        }
        record.body = request.body();
        // Called before the lock is taken, so a handler may ask the server for Requests or
        // HeldCount without a deadlock. The request being handled is not yet in that list.
        const CannedAnswer answer = server.handler(record);
        {
            std::lock_guard lock(server.mutex);
            // Recorded before the answer is sent, so a client that has its answer can count on
            // finding its request in the list.
            server.requests.push_back(std::move(record));
            if (answer.hold) {
                server.held.push_back(this->shared_from_this());
                server.mostHeld = std::max(server.mostHeld, server.held.size());
            }
        }
        // For a held request the handler's status and body go unused; ReleaseHeld brings its own
        // answer.
        if (!answer.hold) {
            Answer(answer);
        }
    }

    Stream stream;
    LoopbackHttpServer::State& server;
    // Kept across requests, as a read may already have taken in bytes of the next one.
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
};

template <class Stream>
void HttpConnection<Stream>::Read() {
    // A parser serves one message, so each request gets a new one. The old one lasts until here
    // because Answer, perhaps much later, still reads the request's version and keep-alive from
    // it.
    parser.emplace();
    // 64 << 20 is 67108864 bytes, or 64 MiB; a larger body ends the read with an error.
    parser->body_limit(std::uint64_t{64} << 20);
    http::async_read(stream, buffer, *parser,
                     [self = this->shared_from_this()](const ErrorCode& error, std::size_t) {
                         self->OnRead(error);
                     });
}

template <class Stream>
void HttpConnection<Stream>::Answer(const CannedAnswer& answer) {
    // Shared with the completion handler, because the message must outlive the asynchronous write.
    auto response = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(answer.status), parser->get().version());
    response->body() = answer.body;
    response->keep_alive(parser->get().keep_alive());
    // Derives Content-Length from the body, so it has to follow the body's assignment.
    response->prepare_payload();
    http::async_write(
        stream, *response,
        [self = this->shared_from_this(), response](const ErrorCode& error, std::size_t) {
            // A request with "Connection: close" makes keep_alive false, and the socket closes
            // once the answer is out.
            if (error || !response->keep_alive()) {
                self->Stop();
            } else {
                self->Read();
            }
        });
}

// Each instantiated in one unit only (reading in loopback_http_{tls,plain}.cpp), so that
// the unit reading a request does not compile the answer's write as well, nor the other way.
extern template void HttpConnection<beast::tcp_stream>::Read();
extern template void HttpConnection<beast::tcp_stream>::Answer(const CannedAnswer&);
extern template void HttpConnection<beast::ssl_stream<beast::tcp_stream>>::Read();
extern template void HttpConnection<beast::ssl_stream<beast::tcp_stream>>::Answer(
    const CannedAnswer&);

// These let the server start a connection of either kind without instantiating the template
// itself.
std::shared_ptr<listener::Session> OpenTls(LoopbackHttpServer::State& server, tcp::socket socket);
std::shared_ptr<listener::Session> OpenPlain(LoopbackHttpServer::State& server, tcp::socket socket);

}  // namespace http_detail
}  // namespace engine::loopback
