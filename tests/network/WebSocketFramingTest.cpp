/*
 * Checks the frame format and the JSON records of the WebSocket messages without a socket. Most
 * tests build bytes, by MakeSendData or by hand through FrameOf, and pass them to Analyze, which
 * returns the messages found and the bytes not yet used. Together they fix the layout, the waiting
 * for incomplete frames, the errors for broken ones and the size caps. The last test covers how
 * records are written and which defaults and number ranges hold on reading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "Common/Network/WebSocket/Protocol/MatchingDoneReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomEnterSendProtocol.h"
#include "Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"
#include "Common/Utility/CompressUtility.h"

namespace Zavel::Common::Network::WebSocket {
namespace {

using Internal::Analyzer::WebSocketDataAnalyzer;
using Internal::Analyzer::WebSocketFrameError;
using Utility::CompressUtility;
using Bytes = engine::Bytes;

using Message = std::pair<std::string, std::string>;

// Every message of `data`, and what is left over.
std::pair<std::vector<Message>, Bytes> Analyze(const Bytes& data) {
    std::vector<Message> messages;
    // The result is the number of bytes taken up by whole frames; 0 means that not even the first
    // is complete.
    const std::size_t read = WebSocketDataAnalyzer::AnalyzeReceiveData(
        data, [&](std::string_view name, std::string_view json) {
            // The views do not own their text, so it is copied before the callback returns.
            messages.emplace_back(std::string(name), std::string(json));
        });
    return {messages, Bytes(data.begin() + static_cast<std::ptrdiff_t>(read), data.end())};
}

Bytes Join(std::vector<Bytes> parts) {
    Bytes joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// A frame around any inner block, as a peer might send it.
Bytes FrameOf(const Bytes& inner) {
    // The inner block is packed unchecked, so a test can wrap one whose name length is wrong or
    // missing.
    const Bytes packed = CompressUtility::CompressGZip(inner);
    Bytes frame(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(frame, 0, 4,
                                               static_cast<std::uint32_t>(packed.size()));
    frame.insert(frame.end(), packed.begin(), packed.end());
    return frame;
}

TEST(WebSocketFraming, WritesLengthThenGzipOfNameLengthNameAndBody) {
    const Bytes frame = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_enter, "{}");
    ASSERT_GT(frame.size(), 4u);
    // The length is put together by hand, highest byte first, so the check does not rest on the
    // analyzer's own code.
    const std::uint32_t packedSize = (std::uint32_t{frame[0]} << 24) |
                                     (std::uint32_t{frame[1]} << 16) |
                                     (std::uint32_t{frame[2]} << 8) | frame[3];
    EXPECT_EQ(packedSize, frame.size() - 4);
    const Bytes inner = CompressUtility::DecompressGZip(engine::ByteView(frame).subspan(4),
                                                        WebSocketDataAnalyzer::MaxInflatedBytes);
    // 0x0A is the 10 letters of "room_enter"; the name follows as ASCII and the body right after
    // it, with no separator or end mark.
    const Bytes expected = {0x00, 0x00, 0x00, 0x0A, 0x72, 0x6F, 0x6F, 0x6D,
                            0x5F, 0x65, 0x6E, 0x74, 0x65, 0x72, '{',  '}'};
    EXPECT_EQ(inner, expected);
}

TEST(WebSocketFraming, LengthsAreBigEndian) {
    // The fill shows any byte written outside the four from offset 1. 300 is 0x012C, hence 00 00
    // 01 2C.
    Bytes buffer(6, 0xEE);
    WebSocketDataAnalyzer::PutIntValueToBuffer(buffer, 1, 4, 300);
    EXPECT_EQ(buffer, (Bytes{0xEE, 0x00, 0x00, 0x01, 0x2C, 0xEE}));
}

TEST(WebSocketFraming, ReadsAHandMadeFrame) {
    // Only the name length of 7 tells where "dropout" ends and the JSON begins.
    Bytes inner = {0x00, 0x00, 0x00, 0x07};
    for (const char c : std::string(R"(dropout{"userNo":4})")) {
        inner.push_back(static_cast<std::uint8_t>(c));
    }
    const auto [messages, rest] = Analyze(FrameOf(inner));
    EXPECT_EQ(messages, (std::vector<Message>{{"dropout", R"({"userNo":4})"}}));
    EXPECT_TRUE(rest.empty());
}

TEST(WebSocketFraming, WaitsForWholeFramesAndKeepsTheRest) {
    const Bytes first = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}");
    const Bytes second =
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::puzzle_info, R"({"totalScore":1})");
    const Bytes third = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_close, "{}");

    {
        // One byte short of a length, so nothing can be decided yet.
        const Bytes three = {0x00, 0x00, 0x00};
        const auto [messages, rest] = Analyze(three);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(rest, three);
    }
    {
        // The length asks for 100 bytes and 99 are there. The filler is not gzip, so this also
        // shows that nothing is unpacked, and no error raised, before the frame is whole.
        Bytes short100 = {0x00, 0x00, 0x00, 100};
        short100.resize(4 + 99, 0x5A);
        const auto [messages, rest] = Analyze(short100);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(rest, short100);
    }
    {
        const Bytes almost(first.begin(), first.end() - 1);
        const auto [messages, rest] = Analyze(almost);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(rest, almost);
        // With its last byte back, the same frame gives its message.
        EXPECT_EQ(Analyze(first).first.size(), 1u);
    }
    {
        // Ten bytes hold the third frame's length and 6 bytes of its data; they must come back
        // unchanged, to be joined with what arrives next.
        const Bytes head(third.begin(), third.begin() + 10);
        const auto [messages, rest] = Analyze(Join({first, second, head}));
        EXPECT_EQ(messages, (std::vector<Message>{{"room_info", "{}"},
                                                  {"puzzle_info", R"({"totalScore":1})"}}));
        EXPECT_EQ(rest, head);
    }
}

TEST(WebSocketFraming, ABrokenFrameThrowsAfterTheWholeOnesBeforeIt) {
    const Bytes good = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::dropout, "{}");
    // The name length says 16 but only 2 bytes follow it.
    const Bytes shortName = FrameOf({0x00, 0x00, 0x00, 0x10, 'a', 'b'});
    // Here the length is right and the 5 bytes after it are no gzip data.
    Bytes notGzip = {0x00, 0x00, 0x00, 0x05, 1, 2, 3, 4, 5};
    // The block unpacks to 2 bytes, too few for the name length itself.
    const Bytes noNameLength = FrameOf({0x00, 0x00});

    for (const Bytes& broken : {shortName, notGzip, noNameLength}) {
        std::vector<std::string> names;
        EXPECT_THROW(
            WebSocketDataAnalyzer::AnalyzeReceiveData(
                Join({good, broken, good}),
                [&](std::string_view name, std::string_view) { names.emplace_back(name); }),
            WebSocketFrameError);
        // The good frame before the broken one has been delivered when the error comes; the one
        // behind it never is.
        EXPECT_EQ(names, std::vector<std::string>{"dropout"});
    }
}

TEST(WebSocketFraming, CapsTheFrameAndWhatItInflatesTo) {
    // Refused from its length alone, before any of it has arrived.
    Bytes huge(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(
        huge, 0, 4, static_cast<std::uint32_t>(WebSocketDataAnalyzer::MaxFrameBytes + 1));
    EXPECT_THROW(Analyze(huge), WebSocketFrameError);

    Bytes bomb = {0x00, 0x00, 0x00, 0x04, 'r', 'o', 'o', 'm'};
    // One byte over the inflated cap. Spaces pack so well that the frame stays below its own cap,
    // which the ASSERT_LT makes sure of, so the refusal must come from unpacking.
    bomb.resize(WebSocketDataAnalyzer::MaxInflatedBytes + 1, ' ');
    const Bytes frame = FrameOf(bomb);
    ASSERT_LT(frame.size(), WebSocketDataAnalyzer::MaxFrameBytes);
    EXPECT_THROW(Analyze(frame), WebSocketFrameError);

    // The body alone just meets the cap; the 4-byte name length and the 11 letters of
    // "puzzle_data" take the block 15 bytes over it. The sender thus refuses what a receiver could
    // not read.
    EXPECT_THROW(
        WebSocketDataAnalyzer::MakeSendData(
            WebSocketAPI::puzzle_data, std::string(WebSocketDataAnalyzer::MaxInflatedBytes, ' ')),
        WebSocketFrameError);
}

TEST(WebSocketRecords, WrittenInOrderAndReadWithDefaults) {
    using Json::JsonConverter;
    EXPECT_EQ(JsonConverter::ToJson(Protocol::RoomEnterSendProtocol{}), "{}");

    Protocol::PuzzleDataSendProtocol data;
    // 5000000000 does not fit 32 bits and must be written in full.
    data.score = 5000000000;
    data.feverPoint = 3;
    data.bigFuboHit = 2;
    data.supportData = {"c1", 4};
    EXPECT_EQ(JsonConverter::ToJson(data), R"({"score":5000000000,"feverPoint":3,"bigFuboHit":2,)"
                                           R"("supportData":{"charaCardId":"c1","size":4},)"
                                           R"("bigFuboBurst":0})");

    const auto done = JsonConverter::FromJson<Protocol::MatchingDoneReceiveProtocol>(
        R"({"ip":"room.example","port":9443})");
    ASSERT_TRUE(done);
    // The text has no member list, which reads as an empty one rather than as a failure.
    EXPECT_TRUE(done->matchingMemberList.empty());
    EXPECT_EQ(done->port, 9443);

    const auto room = JsonConverter::FromJson<Protocol::RoomInfoReceiveProtocol>(
        R"({"totalScore":9007199254740993,"memberList":[{"userNo":7,"nickName":"ふぼ",)"
        R"("score":4294967296}]})");
    ASSERT_TRUE(room);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if read as an
    // integer.
    EXPECT_EQ(room->totalScore, 9007199254740993);
    ASSERT_EQ(room->memberList.size(), 1u);
    EXPECT_EQ(room->memberList[0].nickName, "ふぼ");
    // 2^32, the first value that needs more than 32 bits.
    EXPECT_EQ(room->memberList[0].score, 4294967296);
    EXPECT_EQ(room->memberList[0].sceneCardSkillRank2, 0);

    const auto info = JsonConverter::FromJson<Protocol::PuzzleInfoReceiveProtocol>(
        R"({"supportList":[{"userNo":2,"size":0}],"nextUserNo":3})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->supportList.at(0).userNo, 2);
    EXPECT_EQ(info->nextUserNo, 3);
    // 2^63 is one more than a signed 64-bit number holds; reading has to throw instead of wrapping
    // to a negative score.
    EXPECT_ANY_THROW(JsonConverter::FromJson<Protocol::PuzzleInfoReceiveProtocol>(
        R"({"totalScore":9223372036854775808})"));
}

}  // namespace
}  // namespace Zavel::Common::Network::WebSocket
