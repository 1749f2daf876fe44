#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/crypto/bytes.h"

struct z_stream_s;

namespace engine {

// A gzip stream inflated piece by piece through a fixed output window, so that a file of any
// size unpacks in bounded memory. Accepts what Gunzip accepts: members one after another.
class GunzipStream {
public:
    // Each run of inflated bytes, valid only during the call and no longer than this. Room
    // enough that zlib's copy of its 32 KiB history after each run costs little.
    using Sink = std::function<void(ByteView)>;
    static constexpr std::size_t WindowBytes = std::size_t{256} << 10;

    // Throws CompressionError, as Gunzip does, as soon as the output would exceed
    // maxOutputBytes.
    explicit GunzipStream(std::size_t maxOutputBytes);
    ~GunzipStream();
    GunzipStream(const GunzipStream&) = delete;
    GunzipStream& operator=(const GunzipStream&) = delete;

    // Inflates `input` into `sink`. Throws CompressionError for a corrupt stream or bytes after
    // a member that do not start another one.
    void Feed(ByteView input, const Sink& sink);
    // Throws CompressionError when nothing was fed or the last member is not whole.
    void Finish() const;

    std::size_t OutputBytes() const { return written; }

private:
    struct StreamEnd {
        void operator()(z_stream_s* stream) const;
    };
    std::unique_ptr<z_stream_s, StreamEnd> stream;
    Bytes window;
    std::size_t maxOutputBytes;
    std::size_t written = 0;
    bool fed = false;
    // The last member ended and nothing has come after it yet.
    bool memberEnded = false;
};

}  // namespace engine
