#pragma once

#include <cstddef>
#include <stdexcept>

#include "engine/crypto/bytes.h"

namespace engine {

// A gzip stream that is corrupt, truncated or inflates past the caller's cap.
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One gzip member (RFC 1952) at zlib's default level.
Bytes Gzip(ByteView plain);

// Inflates every member of the stream, one after the other. Throws
// CompressionError for an empty, corrupt or truncated stream, for bytes after a
// member that do not start another one, and as soon as the output would exceed
// maxOutputBytes: the cap keeps a small hostile stream from filling memory.
Bytes Gunzip(ByteView stream, std::size_t maxOutputBytes);

}  // namespace engine
