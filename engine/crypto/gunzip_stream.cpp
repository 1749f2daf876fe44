#include "engine/crypto/gunzip_stream.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/crypto/gzip.h"

namespace engine {
namespace {

// 16 added to the window bits selects the gzip wrapper instead of zlib's own.
constexpr int kGzipMemberWindowBits = 16 + MAX_WBITS;
// zlib counts in uInt; a larger input is handed over in parts.
constexpr std::size_t kMostPerInflate = std::numeric_limits<uInt>::max();

}  // namespace

void GunzipStream::StreamEnd::operator()(z_stream_s* ended) const {
    inflateEnd(ended);
    delete ended;
}

GunzipStream::GunzipStream(std::size_t maxOutputBytes)
    : window(WindowBytes), maxOutputBytes(maxOutputBytes) {
    auto made = std::make_unique<z_stream_s>();
    if (inflateInit2(made.get(), kGzipMemberWindowBits) != Z_OK) {
        throw CompressionError("gunzip: cannot start the decompressor");
    }
    stream.reset(made.release());
}

GunzipStream::~GunzipStream() = default;

void GunzipStream::Feed(ByteView input, const Sink& sink) {
    fed = fed || !input.empty();
    std::size_t given = 0;
    stream->avail_in = 0;
    for (;;) {
        if (stream->avail_in == 0 && given < input.size()) {
            const std::size_t part = std::min(kMostPerInflate, input.size() - given);
            stream->next_in = const_cast<Bytef*>(input.data() + given);
            stream->avail_in = static_cast<uInt>(part);
            given += part;
        }
        if (memberEnded) {
            if (stream->avail_in == 0) {
                return;
            }
            // Members may follow one another; the next one must be whole too.
            if (inflateReset(stream.get()) != Z_OK) {
                throw CompressionError("gunzip: cannot restart the decompressor");
            }
            memberEnded = false;
        }
        stream->next_out = window.data();
        stream->avail_out = static_cast<uInt>(window.size());
        const int result = inflate(stream.get(), Z_NO_FLUSH);
        const std::size_t produced = window.size() - stream->avail_out;
        written += produced;
        if (written > maxOutputBytes) {
            throw CompressionError("gunzip: content exceeds the limit of " +
                                   std::to_string(maxOutputBytes) + " bytes");
        }
        if (produced > 0) {
            sink(ByteView(window.data(), produced));
        }
        switch (result) {
            case Z_OK:
                break;
            case Z_STREAM_END:
                memberEnded = true;
                break;
            case Z_BUF_ERROR:
                // No progress possible: the input in hand is used up.
                return;
            case Z_MEM_ERROR:
                throw CompressionError("gunzip: out of memory");
            default:
                throw CompressionError("gunzip: stream is corrupt");
        }
        // Output room left over means zlib holds nothing more for this input.
        if (stream->avail_in == 0 && given == input.size() && stream->avail_out > 0 &&
            !memberEnded) {
            return;
        }
    }
}

void GunzipStream::Finish() const {
    if (!fed) {
        throw CompressionError("gunzip: empty input");
    }
    if (!memberEnded) {
        throw CompressionError("gunzip: stream is truncated");
    }
}

}  // namespace engine
