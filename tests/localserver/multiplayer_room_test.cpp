// The room behind the multiplayer endpoint: frames in, frames out, whatever the message
// boundaries.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Utility/CompressUtility.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/multiplayer_room.h"

namespace localserver::testing {
namespace {

using Zavel::Common::Network::WebSocket::WebSocketAPI;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;
using Zavel::Common::Network::WebSocket::Internal::Analyzer::WebSocketFrameError;

using Message = std::pair<std::string, std::string>;

std::vector<Message> Read(const std::vector<engine::Bytes>& frames) {
    std::vector<Message> messages;
    for (const auto& frame : frames) {
        const std::size_t read = WebSocketDataAnalyzer::AnalyzeReceiveData(
            frame, [&](std::string_view name, std::string_view json) {
                messages.emplace_back(name, json);
            });
        EXPECT_EQ(read, frame.size()) << "each answer is one whole frame";
    }
    return messages;
}

engine::Bytes Joined(std::initializer_list<engine::Bytes> frames) {
    engine::Bytes all;
    for (const auto& frame : frames) {
        all.insert(all.end(), frame.begin(), frame.end());
    }
    return all;
}

class MultiplayerRoomTest : public ::testing::Test {
protected:
    MultiplayerRoom room{ReadRoomInfo(Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES).multiplayerRoom),
                         100001};
};

TEST_F(MultiplayerRoomTest, AnswersTheRoomMessagesOfAJoinedSegmentInOrder) {
    const auto answers = Read(room.Receive(Joined({
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_enter, "{}"),
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}"),
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::puzzle_start_request, "{}"),
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::puzzle_start_ready_ack, "{}"),
        WebSocketDataAnalyzer::MakeSendData(
            WebSocketAPI::puzzle_data,
            R"({"score":9223372036854775807,"feverPoint":9000,"bigFuboHit":1,)"
            R"("supportData":{"charaCardId":null,"size":0}})"),
        // Known names that are not the room's to answer.
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::matching, "{}"),
        WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::puzzle_fever, "{}"),
    })));
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0].first, "room_info");
    EXPECT_EQ(answers[0].second,
              R"({"status":"waiting","isFever":false,"puzzleSecond":60,"totalScore":0,)"
              R"("feverPointMax":3000,"feverGauge":0,"feverSecond":10,)"
              R"("bigFuboId":"chara_card_001_01","currentUserNo":100001,"bigFuboSize":10,)"
              R"("bigFuboSizeMax":60,"bigFuboBurst":0,"supportFuboSize":3,"memberList":[{)"
              R"("userNo":100001,"nickName":"","icon":"","charaCardId":"",)"
              R"("charaCardSkillRank":0,"sceneCardId1":"","sceneCardSkillRank1":0,)"
              R"("sceneCardId2":"","sceneCardSkillRank2":0,"score":0}]})");
    EXPECT_EQ(answers[1], Message("puzzle_start_request_ack", "{}"));
    EXPECT_EQ(answers[2], Message("puzzle_start_ready", "{}"));
    EXPECT_EQ(answers[3], Message("puzzle_start", "{}"));
    // The gauge stops at full; the score keeps all 64 bits.
    EXPECT_EQ(answers[4],
              Message("puzzle_info", R"({"totalScore":9223372036854775807,"bigFuboSize":10,)"
                                     R"("bigFuboBurst":0,"isFever":false,"feverGauge":1000,)"
                                     R"("supportList":[],"currentUserNo":100001,)"
                                     R"("nextUserNo":100001})"));
}

TEST_F(MultiplayerRoomTest, AFrameSplitOverMessagesIsAnsweredWhenWhole) {
    const engine::Bytes frame = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}");
    const std::size_t cut1 = 2, cut2 = frame.size() - 1;
    EXPECT_TRUE(room.Receive(engine::ByteView(frame).subspan(0, cut1)).empty());
    EXPECT_TRUE(room.HasPartialFrame() && room.PartialFrameIsNew());
    EXPECT_TRUE(room.Receive(engine::ByteView(frame).subspan(cut1, cut2 - cut1)).empty());
    EXPECT_TRUE(room.HasPartialFrame() && !room.PartialFrameIsNew());
    // The end of the frame and the start of the next: a new frame is under way.
    const engine::Bytes next = WebSocketDataAnalyzer::MakeSendData(WebSocketAPI::room_info, "{}");
    engine::Bytes endAndNext(frame.begin() + static_cast<std::ptrdiff_t>(cut2), frame.end());
    endAndNext.insert(endAndNext.end(), next.begin(), next.begin() + 3);
    const auto answers = Read(room.Receive(endAndNext));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, "room_info");
    EXPECT_TRUE(room.HasPartialFrame() && room.PartialFrameIsNew());
    EXPECT_EQ(Read(room.Receive(engine::ByteView(next).subspan(3))).size(), 1u);
    EXPECT_FALSE(room.HasPartialFrame());
}

// A frame as the framing writes it, of any name.
engine::Bytes FrameNamed(std::string_view name, std::string_view json) {
    engine::Bytes inner(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(inner, 0, 4,
                                               static_cast<std::uint32_t>(name.size()));
    inner.insert(inner.end(), name.begin(), name.end());
    inner.insert(inner.end(), json.begin(), json.end());
    const engine::Bytes packed = Zavel::Common::Utility::CompressUtility::CompressGZip(inner);
    engine::Bytes frame(4);
    WebSocketDataAnalyzer::PutIntValueToBuffer(frame, 0, 4,
                                               static_cast<std::uint32_t>(packed.size()));
    frame.insert(frame.end(), packed.begin(), packed.end());
    return frame;
}

TEST_F(MultiplayerRoomTest, UnreadableStreamsThrow) {
    EXPECT_THROW(room.Receive(FrameNamed("Room_info", "{}")), std::invalid_argument);
    EXPECT_THROW(room.Receive(FrameNamed("puzzle_data", "[]")), std::exception);
    MultiplayerRoom fresh = room;
    EXPECT_THROW(fresh.Receive(engine::Bytes{0, 0, 0, 3, 1, 2, 3}), WebSocketFrameError);
    MultiplayerRoom capped = room;
    EXPECT_THROW(capped.Receive(engine::Bytes{0x7F, 0xFF, 0xFF, 0xFF}), WebSocketFrameError);
}

}  // namespace
}  // namespace localserver::testing
