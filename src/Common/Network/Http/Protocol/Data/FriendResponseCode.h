#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class FriendResponseCode {
    success = 0,
    friend_num_max_over = 1,
    target_friend_num_over = 2,
    request_canceled = 3,
    already_requested = 4,
    already_registered = 5,
    already_removed = 6,
    already_friend = 7,
    friend_request_num_over = 8,
    user_not_found = 9,
    user_is_not_friend = 10,
    cannot_send_stamina_today = 11,
    cannot_apply_myself = 12,
    warn_not_enough_friend_slot = 13,
    warn_accept_part_of_request = 14
};
constexpr auto EnumNames(FriendResponseCode) {
    return std::array{
        Json::EnumName{FriendResponseCode::success, "success"},
        Json::EnumName{FriendResponseCode::friend_num_max_over, "friend_num_max_over"},
        Json::EnumName{FriendResponseCode::target_friend_num_over, "target_friend_num_over"},
        Json::EnumName{FriendResponseCode::request_canceled, "request_canceled"},
        Json::EnumName{FriendResponseCode::already_requested, "already_requested"},
        Json::EnumName{FriendResponseCode::already_registered, "already_registered"},
        Json::EnumName{FriendResponseCode::already_removed, "already_removed"},
        Json::EnumName{FriendResponseCode::already_friend, "already_friend"},
        Json::EnumName{FriendResponseCode::friend_request_num_over, "friend_request_num_over"},
        Json::EnumName{FriendResponseCode::user_not_found, "user_not_found"},
        Json::EnumName{FriendResponseCode::user_is_not_friend, "user_is_not_friend"},
        Json::EnumName{FriendResponseCode::cannot_send_stamina_today, "cannot_send_stamina_today"},
        Json::EnumName{FriendResponseCode::cannot_apply_myself, "cannot_apply_myself"},
        Json::EnumName{FriendResponseCode::warn_not_enough_friend_slot,
                       "warn_not_enough_friend_slot"},
        Json::EnumName{FriendResponseCode::warn_accept_part_of_request,
                       "warn_accept_part_of_request"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
