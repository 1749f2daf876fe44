/*
 * Emits the reading side of the session with TLS: read, completion and failure.
 */
#include "engine/net/web_socket_beast_reading.h"

namespace engine::web_socket_detail {

template void BeastSession<true>::Read();
template void BeastSession<true>::OnRead(const ErrorCode&, std::size_t);
template void BeastSession<true>::OnReadFailed(const ErrorCode&);

}  // namespace engine::web_socket_detail
