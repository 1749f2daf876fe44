// "collection/receiveSceneCardCollectionReward": pays a chapter's achievement once, when the
// chapter has one of that count and the player owns that many of its scene cards. The count
// only names the achievement: what is owned is the store's. Wallet items go straight in, any
// other kind to the present box.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/collection_records.h"
#include "tools/localserver/present_grant.h"

namespace localserver {
namespace {

// Finds the chapter's achievement by its exact count, taking the first match. A row without a
// count never matches, since an absent number differs from every target. The result points into
// the fixtures' row, and null means the chapter has no such achievement.
const Json::JsonObject* Achievement(const Json::JsonObject& chapter, std::int64_t target) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(chapter, "rewards"))) {
        const Json::JsonObject* reward = value.As<Json::JsonObject>();
        if (reward != nullptr && IntegerAt(*reward, "targetNum") == target) {
            return reward;
        }
    }
    return nullptr;
}

void ReceiveSceneCardCollectionReward(Call& call) {
    Player& player = *call.player;
    const std::string partId = TextAt(call.body, "partId").value_or("");
    const std::string chapterId = TextAt(call.body, "chapterId").value_or("");
    const std::optional<std::int64_t> target = IntegerAt(call.body, "collectNum");
    const Json::JsonObject* chapter = SceneChapter(call.fixtures, chapterId);
    // The part has to be the chapter's own, so a valid chapter id sent with another part is
    // refused before any player data is read.
    if (chapter == nullptr || TextAt(*chapter, "partId") != partId || !target) {
        call.Fail("badRequest");
        return;
    }
    const Json::JsonObject* achievement = Achievement(*chapter, *target);
    // An unknown achievement and one without reward data both leave this null, and the check below
    // refuses both alike.
    const Json::JsonObject* item =
        achievement != nullptr ? ObjectAt(*achievement, "rewardData") : nullptr;
    const CardStore store = ReadCardStore(player, call.fixtures);
    CollectionRecord record = ReadCollectionRecord(player);
    const auto owned =
        static_cast<std::int64_t>(OwnedSceneCardCount(call.fixtures, store, chapterId));
    // With a target of 5, owning 4 cards is refused, owning 5 passes, and a second request is
    // refused because 5 is already in the set. The lookup may add an empty set for the chapter,
    // but only to the local record, which a refusal never writes back.
    if (item == nullptr || owned < *target || record.receivedRewards[chapterId].contains(*target)) {
        call.Fail("collectionRewardRefused");
        return;
    }
    // The target is stored with the player before the payment, so a repeated request reads it back
    // and pays nothing more.
    record.receivedRewards[chapterId].insert(*target);
    WriteCollectionRecord(player, record);
    const std::string itemType = TextAt(*item, "itemType").value_or("");
    // These three kinds are credited by name to the player directly, a missing quantity counting
    // as 0; the present box receives the whole reward object instead.
    if (itemType == "gem" || itemType == "coin" || itemType == "heart") {
        player.Credit(itemType, IntegerAt(*item, "qty").value_or(0));
    } else {
        GrantPresent(player, *item, "G_present_reason_collection", call.now);
    }
    Put(call.response, "partId", Text(partId));
    Put(call.response, "chapterId", Text(chapterId));
    Put(call.response, "collectNum", Integer(*target));
    Put(call.response, "gotRewardData", Object(*item));
}

const RegisterHandler collectionReceiveRewardHandler("collection/receiveSceneCardCollectionReward",
                                                     Session::Needed,
                                                     &ReceiveSceneCardCollectionReward);

}  // namespace
}  // namespace localserver
