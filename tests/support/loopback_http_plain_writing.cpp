/*
 * Compiles the answering half of the plain HTTP connection, apart from its reading.
 */
#include "tests/support/loopback_http_connection.h"

namespace engine::loopback::http_detail {

template void HttpConnection<beast::tcp_stream>::Answer(const CannedAnswer&);

}  // namespace engine::loopback::http_detail
