// "friend/reply" and "friend/replyBatch": accepting or refusing requests the player received.
// Accepting stays within both players' friend limits; a batch that would not fit asks first
// (`warn_not_enough_friend_slot`) unless told to go on, then accepts what fits.
#include <algorithm>
#include <limits>

#include "tools/localserver/friendships.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/friend_rows.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// Answers one request and returns the code to send. The order of the checks matters: the request
// must exist before anything is changed, and a refusal comes before the limits because it takes up
// no friend slot.
FriendResponseCode Reply(Call& call, Friendships& friendships, std::int32_t from, bool isAccept) {
    const std::int32_t self = call.player->userNo;
    // Without a waiting request there is nothing to accept or refuse, even when isAccept is false.
    // The code then tells a player who is a friend already from one whose request is gone.
    if (!friendships.IsRequested(from, self)) {
        return friendships.AreFriends(from, self) ? FriendResponseCode::already_friend
                                                  : FriendResponseCode::request_canceled;
    }
    if (!isAccept) {
        friendships.Withdraw(from, self);
        return FriendResponseCode::success;
    }
    const std::size_t max = FriendNumMax(call);
    // Both limits are checked before Befriend, so a reply that hits one stores nothing and the
    // request stays as it was. The test is on the count before accepting: with a limit of 30, a
    // player with 29 friends may accept and one with 30 may not.
    if (friendships.Friends(self).size() >= max) {
        return FriendResponseCode::friend_num_max_over;
    }
    if (friendships.Friends(from).size() >= max) {
        return FriendResponseCode::target_friend_num_over;
    }
    friendships.Befriend(from, self);
    return FriendResponseCode::success;
}

void FriendReply(Call& call) {
    const std::optional<std::int32_t> userNo = RequestedUserNo(call);
    // The flag is read only once the number is valid, so a bad request fails the call once. An
    // empty isAccept therefore covers both cases, and past the check below userNo holds a value
    // too.
    const std::optional<bool> isAccept = userNo ? RequestedFlag(call, "isAccept") : std::nullopt;
    if (!isAccept) {
        return;
    }
    Friendships friendships(call.players.Storage());
    PutResponseCode(call, Reply(call, friendships, *userNo, *isAccept));
    Put(call.response, "userNo", Integer(*userNo));
    Put(call.response, "isAccept", Flag(*isAccept));
}

// The numbers of the request, once each, or none (and the call failed) when one is no number.
std::optional<std::vector<std::int32_t>> RequestedUserNos(Call& call) {
    const Json::JsonArray* list = ArrayAt(call.body, "userNoList");
    if (list == nullptr) {
        call.Fail("badRequest");
        return std::nullopt;
    }
    std::vector<std::int32_t> userNos;
    // One bad entry rejects the whole list, while an empty list is valid and returns an empty
    // vector rather than none.
    for (const Json::JsonValue& value : *list) {
        const std::int64_t* number = value.As<std::int64_t>();
        // The range is checked on the 64-bit value, since the cast to 32 bits below could turn a
        // larger number into another player's.
        if (number == nullptr || *number <= 0 ||
            *number > std::numeric_limits<std::int32_t>::max()) {
            call.Fail("badRequest");
            return std::nullopt;
        }
        // Keeps the first appearance and the order, so 7, 9, 7 becomes 7, 9. A repeated number
        // would otherwise pass the IsRequested test twice in FriendReplyBatch and use up two slots
        // in AcceptBatch.
        if (std::find(userNos.begin(), userNos.end(), *number) == userNos.end()) {
            userNos.push_back(static_cast<std::int32_t>(*number));
        }
    }
    return userNos;
}

// Befriends the senders in the order of waiting and adds each one to accepted. The caller must
// pass accepted empty, because its size is also the count of slots used so far.
FriendResponseCode AcceptBatch(Call& call, Friendships& friendships,
                               const std::vector<std::int32_t>& waiting, bool isIgnoreWarning,
                               std::vector<std::int32_t>& accepted) {
    const std::int32_t self = call.player->userNo;
    const std::size_t max = FriendNumMax(call);
    const std::size_t friends = friendships.Friends(self).size();
    // The sizes are unsigned, so a plain subtraction would wrap to a huge number if the player had
    // more friends than the limit, for example 32 with a limit of 30.
    const std::size_t free = friends < max ? max - friends : 0;
    // A full friend list is reported even when the warning is to be ignored, since nothing could
    // be accepted. An empty waiting list passes this and the next check and ends as success.
    if (!waiting.empty() && free == 0) {
        return FriendResponseCode::friend_num_max_over;
    }
    // With 3 free slots and 5 requests this returns before anything is stored, so the same batch
    // can be sent again with isIgnoreWarning set.
    if (waiting.size() > free && !isIgnoreWarning) {
        return FriendResponseCode::warn_not_enough_friend_slot;
    }
    for (const std::int32_t from : waiting) {
        if (accepted.size() == free) {
            break;
        }
        // A sender whose own list is full is passed over without using a slot, which leaves it to
        // a later one. With 2 free slots and senders A, B and C, where A is full, B and C are
        // accepted and the result is warn_accept_part_of_request.
        if (friendships.Friends(from).size() < max) {
            friendships.Befriend(from, self);
            accepted.push_back(from);
        }
    }
    if (accepted.size() == waiting.size()) {
        return FriendResponseCode::success;
    }
    // At this point there was at least one free slot, so an empty accepted means that every
    // waiting sender was at the limit.
    return accepted.empty() ? FriendResponseCode::target_friend_num_over
                            : FriendResponseCode::warn_accept_part_of_request;
}

void FriendReplyBatch(Call& call) {
    const std::optional<std::vector<std::int32_t>> userNos = RequestedUserNos(call);
    const std::optional<bool> isAccept = userNos ? RequestedFlag(call, "isAccept") : std::nullopt;
    // Each field is read only if the one before it was valid, so the last optional stands for all
    // three. The isIgnoreWarning flag is required for a refusal too, although only accepting uses
    // it.
    const std::optional<bool> isIgnoreWarning =
        isAccept ? RequestedFlag(call, "isIgnoreWarning") : std::nullopt;
    if (!isIgnoreWarning) {
        return;
    }
    Friendships friendships(call.players.Storage());
    const std::int32_t self = call.player->userNo;
    // Requests withdrawn meanwhile are no longer the player's to answer.
    std::vector<std::int32_t> waiting;
    for (const std::int32_t from : *userNos) {
        if (friendships.IsRequested(from, self)) {
            waiting.push_back(from);
        }
    }
    std::vector<std::int32_t> answered;
    FriendResponseCode code = FriendResponseCode::success;
    if (*isAccept) {
        code = AcceptBatch(call, friendships, waiting, *isIgnoreWarning, answered);
    } else {
        for (const std::int32_t from : waiting) {
            friendships.Withdraw(from, self);
        }
        answered = waiting;
    }
    PutResponseCode(call, code);
    Json::JsonArray list;
    // Lists the requests that were really answered, not those asked for: it is empty after a
    // warning that accepted nothing, and leaves out numbers without a waiting request.
    for (const std::int32_t userNo : answered) {
        list.push_back(Integer(userNo));
    }
    Put(call.response, "userNoList", Json::JsonValue(std::move(list)));
    Put(call.response, "isAccept", Flag(*isAccept));
}

const RegisterHandler reply("friend/reply", Session::Needed, &FriendReply);
const RegisterHandler replyBatch("friend/replyBatch", Session::Needed, &FriendReplyBatch);

}  // namespace
}  // namespace localserver
