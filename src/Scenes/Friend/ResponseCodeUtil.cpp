/*
 * Maps a response code to a message id by using the code as an index into a fixed table, so the
 * order of the entries is the mapping itself: a new code's message must go at the position equal
 * to its value, and the array size must grow with it.
 */
#include "Scenes/Friend/ResponseCodeUtil.h"

#include <array>

namespace Zavel::Scenes::Friend {

const char* ResponseCodeUtil::GetResponseMessageMsgId(int responseCode) {
    // Indexed by code; already_registered (5) and already_friend (7) tell the player the same.
    static constexpr std::array<const char*, 15> kMessages{
        nullptr,
        "G_friendList_dialog_err_friend_num_max",
        "G_friendList_dialog_err_target_friend_num_max",
        "G_friendList_dialog_err_application_canceled",
        "G_friendList_dialog_err_already_requested",
        "G_friendList_dialog_err_already_friend",
        "G_friendList_dialog_err_already_removed",
        "G_friendList_dialog_err_already_friend",
        "G_friendList_dialog_err_request_num_max",
        "G_friendList_dialog_err_search_not_found",
        "G_friendList_dialog_err_user_doesnt_friend",
        "G_friendList_dialog_err_cannot_send_stamina_today",
        "G_friendList_dialog_err_cannot_apply_myself",
        "G_friendList_dialog_warn_not_enough_friend_slot",
        "G_friendList_dialog_warn_accept_part_of_request",
    };
    // Checked while still signed, since -1 cast to size_t would become a huge index. Code 14
    // reaches the last entry; 15 equals the size and gives null.
    if (responseCode < 0 || responseCode >= static_cast<int>(kMessages.size())) {
        return nullptr;
    }
    return kMessages[static_cast<std::size_t>(responseCode)];
}

}  // namespace Zavel::Scenes::Friend
