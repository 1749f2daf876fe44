/*
 * Keeps a per-stage item-use flag in each player's belongings, and lists beside a map's stages the
 * friends who cleared them. KeepClearItemUse writes on the record of the player who cleared;
 * StageFriendInfoMap reads the records of that player's friends, so a flag written for one player
 * shows in another's answer. Both sides meet only in the belongings key and the stage id under it.
 */
#include "tools/localserver/handlers/stage_friends.h"

#include <string>

#include "tools/localserver/friendships.h"
#include "tools/localserver/handlers/profile_records.h"
#include "tools/localserver/handlers/puzzle_play.h"

namespace localserver {
namespace {

constexpr const char* kClearItemUseKey = "puzzleClearItemUsed";

// A missing flag, or one that is not a boolean, reads as no items used, so a friend's clear still
// gets its row without one.
Json::JsonObject StageFriendRow(const Player& other, const std::string& stageId) {
    const ProfileChoices choices = ReadProfileChoices(other);
    const Json::JsonObject* used = ObjectAt(other.belongings, kClearItemUseKey);
    const Json::JsonValue* flag = used != nullptr ? used->Find(stageId) : nullptr;
    Json::JsonObject info;
    Put(info, "stageId", Text(stageId));
    Put(info, "level", Integer(other.level));
    Put(info, "nicknameText", Text(other.nickName));
    Put(info, "profielIconId", Text(choices.profileIconId));
    // A title's id is its message id.
    Put(info, "profielTitleMsgId", Text(choices.profileTitleId));
    Put(info, "isPuzzleItemUsed",
        Flag(flag != nullptr && flag->As<bool>() != nullptr && *flag->As<bool>()));
    return info;
}

}  // namespace

void KeepClearItemUse(Player& player, std::string_view stageId, bool isPuzzleItemUsed) {
    // The whole object is copied, changed and put back, so the flags of the player's other stages
    // survive.
    Json::JsonObject used = ObjectAt(player.belongings, kClearItemUseKey)
                                ? *ObjectAt(player.belongings, kClearItemUseKey)
                                : Json::JsonObject{};
    Put(used, std::string(stageId), Flag(isPuzzleItemUsed));
    Put(player.belongings, kClearItemUseKey, Object(std::move(used)));
}

Json::JsonObject StageFriendInfoMap(Call& call, const std::vector<StageRecord>& records) {
    // Friends are looked up once, before the stages are walked; a user number without a player is
    // dropped here, so the loop below can dereference each pointer unchecked.
    std::vector<const Player*> friends;
    for (const std::int32_t userNo :
         Friendships(call.players.Storage()).Friends(call.player->userNo)) {
        if (const Player* other = call.players.ByUserNo(userNo)) {
            friends.push_back(other);
        }
    }
    Json::JsonObject map;
    for (const StageRecord& record : records) {
        Json::JsonArray list;
        for (const Player* other : friends) {
            const Json::JsonObject* cleared = PuzzleStagesCleared(*other);
            if (cleared != nullptr && cleared->Find(record.stageId) != nullptr) {
                list.push_back(Object(StageFriendRow(*other, record.stageId)));
            }
        }
        if (!list.empty()) {
            Put(map, record.stageId, Json::JsonValue(std::move(list)));
        }
    }
    return map;
}

}  // namespace localserver
