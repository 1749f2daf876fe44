#include "engine/crypto/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// 16 added to the window bits selects the gzip wrapper instead of zlib's own.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr std::size_t kInflateChunk = 1024;
// zlib counts in uInt; larger inputs are handed over in pieces.
constexpr std::size_t kMaxPiece = std::numeric_limits<uInt>::max();

// Feeds the next piece of `input` when zlib has used up the last one.
void Refill(z_stream& stream, ByteView input, std::size_t& fed) {
    if (stream.avail_in == 0 && fed < input.size()) {
        const std::size_t piece = std::min(kMaxPiece, input.size() - fed);
        stream.next_in = const_cast<Bytef*>(input.data() + fed);
        stream.avail_in = static_cast<uInt>(piece);
        fed += piece;
    }
}

// The compressor state is about 256 KB: built once per thread and reset per call, since
// building and freeing it every time cost more than compressing a small request.
class Compressor {
public:
    // `memoryLevel` sizes the match table, which each reset clears.
    explicit Compressor(int level, int memoryLevel = 8) {
        if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, memoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw CompressionError("gzip: cannot start the compressor");
        }
    }
    ~Compressor() { deflateEnd(&stream); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    Bytes Compress(ByteView plain) {
        const std::size_t written = Deflate(plain);
        Bytes out(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(written));
        Trim();
        return out;
    }

    void Append(ByteView plain, Bytes& out) {
        const std::size_t written = Deflate(plain);
        out.insert(out.end(), scratch.begin(),
                   scratch.begin() + static_cast<std::ptrdiff_t>(written));
        Trim();
    }

private:
    // Deflates into the scratch room and returns how many bytes the member took.
    std::size_t Deflate(ByteView plain) {
        if (deflateReset(&stream) != Z_OK) {
            throw CompressionError("gzip: cannot restart the compressor");
        }
        // Written into scratch room kept between calls, so the result is allocated once at
        // its final size and never zero-filled first.
        const std::size_t bound = deflateBound(&stream, static_cast<uLong>(plain.size()));
        if (scratch.size() < bound) {
            scratch.resize(bound);
        }
        std::size_t fed = 0;
        std::size_t written = 0;
        int result = Z_OK;
        while (result != Z_STREAM_END) {
            Refill(stream, plain, fed);
            if (written == scratch.size()) {
                scratch.resize(scratch.size() * 2);
            }
            const std::size_t room = std::min(kMaxPiece, scratch.size() - written);
            stream.next_out = scratch.data() + written;
            stream.avail_out = static_cast<uInt>(room);
            result = deflate(&stream, fed == plain.size() ? Z_FINISH : Z_NO_FLUSH);
            written += room - stream.avail_out;
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                throw CompressionError("gzip: compression failed");
            }
        }
        return written;
    }

    void Trim() {
        if (scratch.size() > kKeptScratch) {
            Bytes().swap(scratch);
        }
    }

    // Room for requests and saved files; one large payload does not stay resident.
    static constexpr std::size_t kKeptScratch = 1 << 20;
    z_stream stream{};
    Bytes scratch;
};

// The decompressor's state (with its 32 KB window) is kept per thread and reset per call as
// well: answers and downloads are opened one after another on the same few threads.
class Decompressor {
public:
    Decompressor() {
        if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
            throw CompressionError("gunzip: cannot start the decompressor");
        }
    }
    ~Decompressor() { inflateEnd(&stream); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Inflates straight into `out`, sized at first from the stream's own length field: room it
    // already has is used again.
    template <class Out>
    void Inflate(ByteView input, std::size_t maxOutputBytes, Out& out) {
        if (input.empty()) {
            throw CompressionError("gunzip: empty input");
        }
        if (inflateReset(&stream) != Z_OK) {
            throw CompressionError("gunzip: cannot restart the decompressor");
        }
        stream.avail_in = 0;
        // One byte past the cap is room enough to see that the content goes past it.
        const std::size_t limit = maxOutputBytes < std::numeric_limits<std::size_t>::max()
                                      ? maxOutputBytes + 1
                                      : maxOutputBytes;
        out.resize(std::min(FirstRoom(input), limit));
        std::size_t written = 0;
        std::size_t fed = 0;
        for (;;) {
            Refill(stream, input, fed);
            if (written == out.size()) {
                out.resize(std::min(std::max(out.size() * 2, kInflateChunk), limit));
            }
            const std::size_t room = std::min(kMaxPiece, out.size() - written);
            stream.next_out = reinterpret_cast<Bytef*>(out.data()) + written;
            stream.avail_out = static_cast<uInt>(room);
            const int result = inflate(&stream, Z_NO_FLUSH);
            written += room - stream.avail_out;
            if (written > maxOutputBytes) {
                throw CompressionError("gunzip: content exceeds the limit of " +
                                       std::to_string(maxOutputBytes) + " bytes");
            }
            switch (result) {
                case Z_OK:
                    break;
                case Z_STREAM_END:
                    if (stream.avail_in == 0 && fed == input.size()) {
                        out.resize(written);
                        return;
                    }
                    // RFC 1952 lets members follow one another; the next one must be whole too.
                    inflateReset(&stream);
                    break;
                case Z_BUF_ERROR:
                    // No progress with output room to spare: the input ran out mid-member.
                    throw CompressionError("gunzip: stream is truncated");
                case Z_MEM_ERROR:
                    throw CompressionError("gunzip: out of memory");
                default:
                    throw CompressionError("gunzip: stream is corrupt");
            }
        }
    }

private:
    // The last member's length field (its size modulo 2^32), a hint only: the stream is not yet
    // trusted, so the hint stays within what deflate can reach from this many bytes.
    static std::size_t FirstRoom(ByteView input) {
        if (input.size() < 4) {
            return kInflateChunk;
        }
        const std::uint8_t* size = input.data() + input.size() - 4;
        const std::size_t stated =
            size[0] | size[1] << 8 | size[2] << 16 | static_cast<std::size_t>(size[3]) << 24;
        constexpr std::size_t kMostPerByte = 1032;
        return std::max<std::size_t>(1, std::min(stated, input.size() * kMostPerByte));
    }

    z_stream stream{};
};

Decompressor& ThreadDecompressor() {
    thread_local Decompressor decompressor;
    return decompressor;
}

Compressor& ThreadCompressor(GzipEffort effort) {
    if (effort == GzipEffort::Stored) {
        // Stored blocks look nothing up: the smallest match table, cleared at each reset.
        thread_local Compressor stored(Z_NO_COMPRESSION, 1);
        return stored;
    }
    if (effort == GzipEffort::Fastest) {
        thread_local Compressor fastest(Z_BEST_SPEED);
        return fastest;
    }
    thread_local Compressor compressor(Z_DEFAULT_COMPRESSION);
    return compressor;
}

}  // namespace

Bytes Gzip(ByteView plain, GzipEffort effort) {
    return ThreadCompressor(effort).Compress(plain);
}

void AppendGzip(Bytes& out, ByteView plain, GzipEffort effort) {
    ThreadCompressor(effort).Append(plain, out);
}

Bytes Gunzip(ByteView stream, std::size_t maxOutputBytes) {
    Bytes out;
    ThreadDecompressor().Inflate(stream, maxOutputBytes, out);
    return out;
}

void GunzipInto(ByteView stream, std::size_t maxOutputBytes, Bytes& out) {
    ThreadDecompressor().Inflate(stream, maxOutputBytes, out);
}

std::string GunzipText(ByteView stream, std::size_t maxOutputBytes) {
    std::string out;
    ThreadDecompressor().Inflate(stream, maxOutputBytes, out);
    return out;
}

}  // namespace engine
