#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "Common/Network/WebSocket/WebSocketAPI.h"
#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::WebSocket::Internal::Analyzer {

// A frame that cannot be read: over a cap, not gzip, or shorter than its name.
// The stream behind it has lost its framing.
class WebSocketFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One message per frame: a 4-byte big-endian length, then gzip of (4-byte
// big-endian name length, the API name, the JSON body).
class WebSocketDataAnalyzer {
public:
    static constexpr std::size_t DataSizeSectionLength = 4;
    static constexpr std::size_t TypeSizeSectionLength = 4;
    // Far above any message of the game, far below what would hurt memory: a
    // peer cannot make the client wait for, or inflate, more than this.
    static constexpr std::size_t MaxFrameBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxInflatedBytes = std::size_t{4} << 20;

    using OnDataComplete = std::function<void(std::string_view apiName, std::string_view json)>;

    static engine::Bytes MakeSendData(WebSocketAPI apiEnum, std::string_view sendContent);
    // The same frame written over `frame`, whose room is used again: a stream of small
    // messages is framed without allocating.
    static void MakeSendData(WebSocketAPI apiEnum, std::string_view sendContent,
                             engine::Bytes& frame);

    // Delivers every whole frame at the start of `receiveData`, in order, and
    // returns how many bytes they took: the rest is the start of an unfinished
    // one, which the caller keeps in place (copying it again for each piece
    // of a long frame would cost the square of its length). Throws
    // WebSocketFrameError at the first broken frame, after delivering those
    // before it.
    static std::size_t AnalyzeReceiveData(engine::ByteView receiveData,
                                          const OnDataComplete& onDataComplete);
    // The same, each frame inflated into `inflated`, whose room is used again: the names and
    // texts handed on point into it and last until the next frame.
    static std::size_t AnalyzeReceiveData(engine::ByteView receiveData,
                                          const OnDataComplete& onDataComplete,
                                          engine::Bytes& inflated);

    static void PutIntValueToBuffer(engine::Bytes& buffer, std::size_t offset, std::size_t size,
                                    std::uint32_t value);
};

}  // namespace Zavel::Common::Network::WebSocket::Internal::Analyzer
