/*
 * Emits the reading side of the session without TLS: read, completion and failure.
 */
#include "engine/net/web_socket_beast_reading.h"

namespace engine::web_socket_detail {

template void BeastSession<false>::Read();
template void BeastSession<false>::OnRead(const ErrorCode&, std::size_t);
template void BeastSession<false>::OnReadFailed(const ErrorCode&);

}  // namespace engine::web_socket_detail
