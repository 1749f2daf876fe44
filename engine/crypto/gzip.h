#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/crypto/bytes.h"

namespace engine {

// A gzip stream that is corrupt, truncated or inflates past the caller's cap.
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How hard the compressor works: zlib's default level, its fastest (about three times as
// fast on text, for a fifth more bytes), or not at all (the bytes kept as they are in stored
// blocks, a tenth of the fastest's time on a kilobyte).
enum class GzipEffort { Default, Fastest, Stored };

// One gzip member (RFC 1952).
Bytes Gzip(ByteView plain, GzipEffort effort = GzipEffort::Default);
// The same member appended to `out`, whose room is used again: a stream of small messages
// compresses without allocating once the buffer has grown to the largest.
void AppendGzip(Bytes& out, ByteView plain, GzipEffort effort = GzipEffort::Default);

// Inflates every member of the stream, one after the other. Throws
// CompressionError for an empty, corrupt or truncated stream, for bytes after a
// member that do not start another one, and as soon as the output would exceed
// maxOutputBytes: the cap keeps a small hostile stream from filling memory.
Bytes Gunzip(ByteView stream, std::size_t maxOutputBytes);
// The same into `out`, whose room is used again: a stream of small messages inflates without
// allocating once the buffer has grown to the largest.
void GunzipInto(ByteView stream, std::size_t maxOutputBytes, Bytes& out);
// The same, for text carried gzipped: its UTF-8 bytes unchanged.
std::string GunzipText(ByteView stream, std::size_t maxOutputBytes);

}  // namespace engine
