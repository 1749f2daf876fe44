#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>

#include <memory>
#include <string>

#include "tools/localserver/server_connection.h"

// The broken-off answer of the fault switch, in a unit of its own: its write instantiates the
// whole of Asio's write over TLS, as the answers' write instantiates Beast's.
namespace localserver {
namespace {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;

}  // namespace

void Connection::BreakOff() {
    auto text =
        std::make_shared<std::string>("HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\nbroken off");
    asio::async_write(
        stream, asio::buffer(*text),
        [self = shared_from_this(), text](const ErrorCode&, std::size_t) { self->Stop(); });
}

}  // namespace localserver
