#include "tools/localserver/multiplayer_room.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/WebSocket/Internal/Analyzer/WebSocketDataAnalyzer.h"
#include "src/Common/Network/WebSocket/Protocol/PuzzleDataSendProtocol.h"
#include "src/Common/Network/WebSocket/Protocol/PuzzleInfoReceiveProtocol.h"
#include "src/Common/Network/WebSocket/WebSocketAPI.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

namespace WebSocket = Zavel::Common::Network::WebSocket;
using WebSocket::WebSocketAPI;
using WebSocket::Internal::Analyzer::WebSocketDataAnalyzer;
using Zavel::Common::Json::JsonConverter;

// The shared fever gauge in thousandths of a full one.
constexpr std::int64_t kFullGauge = 1000;

template <class T>
engine::Bytes Frame(WebSocketAPI api, const T& body) {
    return WebSocketDataAnalyzer::MakeSendData(api, JsonConverter::ToJson(body));
}

engine::Bytes EmptyFrame(WebSocketAPI api) {
    return WebSocketDataAnalyzer::MakeSendData(api, "{}");
}

}  // namespace

MultiplayerRoom::MultiplayerRoom(RoomInfo room, std::int32_t userNo) : room(std::move(room)) {
    WebSocket::Protocol::Data::PuzzleUser member;
    member.userNo = userNo;
    this->room.memberList = {member};
    this->room.currentUserNo = userNo;
}

std::vector<engine::Bytes> MultiplayerRoom::Receive(engine::ByteView message) {
    // On the server's one I/O thread: a long frame in many pieces is appended in place, and
    // only what follows the frames read is moved.
    const bool continuing = !rest.empty();
    rest.insert(rest.end(), message.begin(), message.end());
    std::vector<engine::Bytes> answers;
    std::size_t read = 0;
    try {
        read = WebSocketDataAnalyzer::AnalyzeReceiveData(
            rest, [&](std::string_view apiName, std::string_view json) {
                Answer(apiName, json, answers);
            });
    } catch (...) {
        // The stream cannot be read on: nothing of it is kept.
        rest.clear();
        throw;
    }
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(read));
    partialIsNew = !rest.empty() && (read > 0 || !continuing);
    return answers;
}

void MultiplayerRoom::Answer(std::string_view apiName, std::string_view json,
                             std::vector<engine::Bytes>& answers) {
    const std::optional<WebSocketAPI> api =
        Zavel::Common::Json::EnumFromName<WebSocketAPI>(apiName);
    if (!api) {
        throw std::invalid_argument("no multiplayer API: " + std::string(apiName));
    }
    switch (*api) {
        case WebSocketAPI::room_info:
            answers.push_back(Frame(WebSocketAPI::room_info, room));
            break;
        case WebSocketAPI::puzzle_start_request:
            answers.push_back(EmptyFrame(WebSocketAPI::puzzle_start_request_ack));
            answers.push_back(EmptyFrame(WebSocketAPI::puzzle_start_ready));
            break;
        case WebSocketAPI::puzzle_start_ready_ack:
            answers.push_back(EmptyFrame(WebSocketAPI::puzzle_start));
            break;
        case WebSocketAPI::puzzle_data: {
            const auto data =
                JsonConverter::FromJson<WebSocket::Protocol::PuzzleDataSendProtocol>(json);
            if (!data) {
                throw std::invalid_argument("puzzle_data without a body");
            }
            // One member: the room's score is the player's, and the big block stays with them.
            room.totalScore = data->score;
            room.memberList.front().score = data->score;
            WebSocket::Protocol::PuzzleInfoReceiveProtocol info;
            info.totalScore = room.totalScore;
            info.bigFuboSize = room.bigFuboSize;
            info.bigFuboBurst = room.bigFuboBurst;
            info.isFever = room.isFever;
            info.feverGauge =
                room.feverPointMax > 0
                    ? static_cast<std::int32_t>(std::clamp<std::int64_t>(
                          kFullGauge * data->feverPoint / room.feverPointMax, 0, kFullGauge))
                    : 0;
            info.currentUserNo = room.currentUserNo;
            info.nextUserNo = room.currentUserNo;
            answers.push_back(Frame(WebSocketAPI::puzzle_info, info));
            break;
        }
        default:
            // Entering needs no answer (the client asks for the room state next); matching
            // and the names the server sends are not the room's to answer.
            break;
    }
}

MultiplayerRoom::RoomInfo ReadRoomInfo(const Zavel::Common::Json::JsonObject& fixture) {
    try {
        const auto room =
            JsonConverter::FromJson<MultiplayerRoom::RoomInfo>(ToJsonText(Object(fixture)));
        if (room) {
            return *room;
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("fixture unreadable: multiplayer_room.json: ") +
                                 e.what());
    }
    throw std::runtime_error("fixture unreadable: multiplayer_room.json");
}

}  // namespace localserver
