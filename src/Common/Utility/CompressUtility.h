#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Utility {

// gzip (RFC 1952) of byte arrays in memory. Safe on any thread.
class CompressUtility {
public:
    // At the default compression level.
    static engine::Bytes CompressGZip(engine::ByteView plainData);
    // The same appended to `out`, whose room is used again.
    static void AppendGZip(engine::ByteView plainData, engine::Bytes& out);
    // Throws engine::CompressionError for a stream that is not valid gzip and
    // for one that would inflate beyond maxOutputBytes, which each caller sets
    // from what it expects, so that a small hostile stream cannot fill memory.
    static engine::Bytes DecompressGZip(engine::ByteView compressData, std::size_t maxOutputBytes);
    // The same into `out`, whose room is used again.
    static void DecompressGZip(engine::ByteView compressData, std::size_t maxOutputBytes,
                               engine::Bytes& out);
};

}  // namespace Zavel::Common::Utility
