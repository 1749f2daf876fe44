/*
 * Turns web socket messages into length-prefixed gzip frames and back. A frame is a size, highest
 * byte first, followed by that many packed bytes; unpacked, these hold a name length, the API name
 * and the content. MakeSendData builds one such frame. AnalyzeReceiveData takes as many whole
 * frames as the buffer holds, hands each name and content to the callback and returns the number
 * of bytes used, so the caller can keep the rest and pass it again with more data. Oversized or
 * malformed frames throw WebSocketFrameError.
 */
#include "Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Common/Utility/CompressUtility.h"

namespace Zavel::Common::Network::WebSocket::Internal::Analyzer {

namespace {

// A rare large message's room is given back once it is framed.
constexpr std::size_t kKeptInnerBytes = std::size_t{64} << 10;

// Reads four bytes, highest first: 00 00 01 02 gives 258. The caller must make sure that offset +
// 4 stays within the buffer.
std::uint32_t ReadIntValue(engine::ByteView buffer, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | buffer[offset + i];
    }
    return value;
}

// The view borrows the bytes without a copy, so it is valid only as long as their buffer is
// unchanged.
std::string_view AsText(engine::ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// Fills from the last byte backwards, the order ReadIntValue expects: 258 with size 4 gives 00 00
// 01 02. The size must not exceed 4, as shifting a 32-bit value by 32 is undefined.
void WebSocketDataAnalyzer::PutIntValueToBuffer(engine::Bytes& buffer, std::size_t offset,
                                                std::size_t size, std::uint32_t value) {
    for (std::size_t i = 0; i < size; ++i) {
        buffer[offset + size - 1 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

engine::Bytes WebSocketDataAnalyzer::MakeSendData(WebSocketAPI apiEnum,
                                                  std::string_view sendContent) {
    engine::Bytes frame;
    MakeSendData(apiEnum, sendContent, frame);
    return frame;
}

void WebSocketDataAnalyzer::MakeSendData(WebSocketAPI apiEnum, std::string_view sendContent,
                                         engine::Bytes& frame) {
    const std::string_view name = *Json::EnumToName(apiEnum);
    // This is the same limit that AnalyzeReceiveData sets for inflating, checked before frame is
    // touched.
    if (TypeSizeSectionLength + name.size() + sendContent.size() > MaxInflatedBytes) {
        throw WebSocketFrameError("a message to send exceeds the frame cap");
    }
    // The message before packing, in room kept per thread: the servers frame on theirs.
    thread_local engine::Bytes inner;
    inner.resize(TypeSizeSectionLength + name.size() + sendContent.size());
    PutIntValueToBuffer(inner, 0, TypeSizeSectionLength, static_cast<std::uint32_t>(name.size()));
    std::copy(name.begin(), name.end(), inner.begin() + TypeSizeSectionLength);
    std::copy(sendContent.begin(), sendContent.end(),
              inner.begin() + static_cast<std::ptrdiff_t>(TypeSizeSectionLength + name.size()));

    // Room for the size comes first, because the packed length is known only after compression.
    // Earlier content of a reused frame is cut off here or overwritten below.
    frame.resize(DataSizeSectionLength);
    Utility::CompressUtility::AppendGZip(inner, frame);
    // The size counts the packed bytes alone: if gzip appends 120 bytes, 120 is written.
    PutIntValueToBuffer(frame, 0, DataSizeSectionLength,
                        static_cast<std::uint32_t>(frame.size() - DataSizeSectionLength));
    if (inner.capacity() > kKeptInnerBytes) {
        // Swapping with an empty temporary frees the memory, which clear() would not do.
        engine::Bytes().swap(inner);
    }
}

std::size_t WebSocketDataAnalyzer::AnalyzeReceiveData(engine::ByteView receiveData,
                                                      const OnDataComplete& onDataComplete) {
    engine::Bytes inflated;
    return AnalyzeReceiveData(receiveData, onDataComplete, inflated);
}

// The views passed to the callback point into inner, which the next frame reuses, so the callback
// must copy what it wants to keep. If a later frame throws, the earlier ones have already been
// delivered and no offset is returned.
std::size_t WebSocketDataAnalyzer::AnalyzeReceiveData(engine::ByteView receiveData,
                                                      const OnDataComplete& onDataComplete,
                                                      engine::Bytes& inner) {
    std::size_t offset = 0;
    while (receiveData.size() - offset >= DataSizeSectionLength) {
        const std::size_t packedSize = ReadIntValue(receiveData, offset);
        // Checked before waiting for the rest, so an oversized announcement fails at once and the
        // caller doesn't buffer towards it.
        if (packedSize > MaxFrameBytes) {
            throw WebSocketFrameError("a received frame of " + std::to_string(packedSize) +
                                      " bytes exceeds the frame cap");
        }
        // The frame is incomplete, so offset stays at its size field. With a 4-byte size field, a
        // whole frame of 10 packed bytes and part of another return 14.
        if (receiveData.size() - offset - DataSizeSectionLength < packedSize) {
            break;
        }
        try {
            Utility::CompressUtility::DecompressGZip(
                receiveData.subspan(offset + DataSizeSectionLength, packedSize), MaxInflatedBytes,
                inner);
        } catch (const std::exception& e) {
            throw WebSocketFrameError(std::string("a received frame does not inflate: ") +
                                      e.what());
        }
        if (inner.size() < TypeSizeSectionLength) {
            throw WebSocketFrameError("a received frame is shorter than its name length");
        }
        const std::size_t nameSize = ReadIntValue(inner, 0);
        // Subtracting the known prefix instead of adding to nameSize keeps a huge received length
        // from overflowing. Equal sizes pass and mean empty content.
        if (inner.size() - TypeSizeSectionLength < nameSize) {
            throw WebSocketFrameError("a received frame is shorter than its name");
        }
        const engine::ByteView block(inner);
        onDataComplete(AsText(block.subspan(TypeSizeSectionLength, nameSize)),
                       AsText(block.subspan(TypeSizeSectionLength + nameSize)));
        offset += DataSizeSectionLength + packedSize;
    }
    return offset;
}

}  // namespace Zavel::Common::Network::WebSocket::Internal::Analyzer
