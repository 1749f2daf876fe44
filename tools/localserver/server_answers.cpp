/*
 * Turns an answer into an HTTP/1.1 message, writes it over TLS and chooses what the connection
 * does next. Refuse and Write both end in Send, whose completion stops, lingers or reads the next
 * request.
 */
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <memory>
#include <string>
#include <utility>

#include "tools/localserver/server_connection.h"

namespace localserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = boost::system::error_code;

}  // namespace

// Used when the request could not be read to its end: its remaining bytes may still be arriving,
// so the connection is not reused.
void Connection::Refuse(int status) {
    Send(Response({status, ""}, false), true);
}

std::shared_ptr<Connection::Answer> Connection::Response(OutgoingAnswer answer, bool keepAlive) {
    auto response = std::make_shared<Answer>(static_cast<http::status>(answer.status), 11);
    response->set(http::field::content_type, "text/plain; charset=utf-8");
    response->set(http::field::cache_control, "no-store");
    response->body() = std::move(answer.body);
    response->keep_alive(keepAlive);
    // Sets Content-Length from the body, so it has to follow the body's assignment; an empty body
    // gives 0.
    response->prepare_payload();
    return response;
}

void Connection::Write(OutgoingAnswer answer, bool keepAlive) {
    beast::get_lowest_layer(stream).expires_after(server.limits.transfer);
    // From now on Read applies the idle limit for kept connections.
    answeredOne = true;
    Send(Response(std::move(answer), keepAlive), false);
}

// One write for both kinds of answer: each call site of the write instantiates the whole of
// Beast's operation over TLS.
void Connection::Send(std::shared_ptr<Answer> response, bool thenLinger) {
    // The write only refers to the message, so the handler's copy of `response` keeps it alive
    // until the write is done.
    http::async_write(
        stream, *response,
        [self = shared_from_this(), response, thenLinger](const ErrorCode& error, std::size_t) {
            if (error) {
                self->Stop();
            } else if (thenLinger) {
                self->Linger();
            } else if (!response->keep_alive()) {
                self->Stop();
            } else {
                self->Read();
            }
        });
}

}  // namespace localserver
