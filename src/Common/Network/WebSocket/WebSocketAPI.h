/*
 * Gives every multiplayer message an enum value and pairs that value with the name used on the
 * wire. The client looks up a received name in this table to find the handler registered under the
 * enum value, so the enum and the table have to grow together.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::WebSocket {

// The API names of the multiplayer messages. The wire carries the name; the
// code is only the enum's value. puzzle_fever to puzzle_target_appear are
// neither sent nor handled.
enum class WebSocketAPI {
    matching = 0,
    matching_done = 1,
    room_enter = 2,
    room_info = 3,
    puzzle_start_request = 4,
    puzzle_start_request_ack = 5,
    puzzle_start_ready = 6,
    puzzle_start_ready_ack = 7,
    puzzle_start = 8,
    puzzle_data = 9,
    puzzle_info = 10,
    dropout = 11,
    puzzle_fever = 12,
    puzzle_fever_result = 13,
    puzzle_target_move = 14,
    puzzle_target_leave = 15,
    puzzle_target_appear = 16,
    puzzle_timeup = 17,
    room_close = 18
};
// The unnamed argument carries no value: its type alone picks this overload among the EnumNames
// functions of other enums. Each enumerator has exactly one entry, and the array's size is deduced
// from the list. An enumerator added without an entry would compile, but its name could not be
// looked up, and the client would report such a message as unregistered and skip it.
constexpr auto EnumNames(WebSocketAPI) {
    return std::array{
        Json::EnumName{WebSocketAPI::matching, "matching"},
        Json::EnumName{WebSocketAPI::matching_done, "matching_done"},
        Json::EnumName{WebSocketAPI::room_enter, "room_enter"},
        Json::EnumName{WebSocketAPI::room_info, "room_info"},
        Json::EnumName{WebSocketAPI::puzzle_start_request, "puzzle_start_request"},
        Json::EnumName{WebSocketAPI::puzzle_start_request_ack, "puzzle_start_request_ack"},
        Json::EnumName{WebSocketAPI::puzzle_start_ready, "puzzle_start_ready"},
        Json::EnumName{WebSocketAPI::puzzle_start_ready_ack, "puzzle_start_ready_ack"},
        Json::EnumName{WebSocketAPI::puzzle_start, "puzzle_start"},
        Json::EnumName{WebSocketAPI::puzzle_data, "puzzle_data"},
        Json::EnumName{WebSocketAPI::puzzle_info, "puzzle_info"},
        Json::EnumName{WebSocketAPI::dropout, "dropout"},
        Json::EnumName{WebSocketAPI::puzzle_fever, "puzzle_fever"},
        Json::EnumName{WebSocketAPI::puzzle_fever_result, "puzzle_fever_result"},
        Json::EnumName{WebSocketAPI::puzzle_target_move, "puzzle_target_move"},
        Json::EnumName{WebSocketAPI::puzzle_target_leave, "puzzle_target_leave"},
        Json::EnumName{WebSocketAPI::puzzle_target_appear, "puzzle_target_appear"},
        Json::EnumName{WebSocketAPI::puzzle_timeup, "puzzle_timeup"},
        Json::EnumName{WebSocketAPI::room_close, "room_close"}};
}

}  // namespace Zavel::Common::Network::WebSocket
