/*
 * Keeps the class a player holds in each ranking, and the news the player has not been told yet,
 * inside player.belongings. PlayerClass and PromoteByRank both find the current class through
 * KeptClassId, so they agree on it even when nothing is stored. PromoteByRank stores the new class
 * at once and queues a promotion record, while MarkRankingRewardPaid raises a flag.
 * TakeRankingNews hands over the flag and the queue and resets them, so each piece of news is
 * given out once.
 */
#include "tools/localserver/handlers/ranking_classes.h"

#include <string>

namespace localserver {
namespace {

constexpr const char* kClassesKey = "rankingClasses";
constexpr const char* kRewardUntoldKey = "rankingRewardUntold";
constexpr const char* kPromotionsUntoldKey = "rankingPromotionsUntold";

// The ladder step of that class id, or none.
const Json::JsonObject* LadderStep(const Json::JsonObject& ranking, const std::string& classId,
                                   const Json::JsonObject** next = nullptr) {
    const Json::JsonArray& ladder = ItemsOf(ArrayAt(ranking, "classes"));
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const Json::JsonObject* step = ladder[i].As<Json::JsonObject>();
        if (step != nullptr && TextAt(*step, "rankingClassId") == classId) {
            // On the top step *next becomes null. When the class is not found *next is left
            // untouched, so a caller has to initialise it.
            if (next != nullptr) {
                *next = i + 1 < ladder.size() ? ladder[i + 1].As<Json::JsonObject>() : nullptr;
            }
            return step;
        }
    }
    return nullptr;
}

std::string KeptClassId(const Player& player, const Json::JsonObject& ranking) {
    const std::string rankingId = TextAt(ranking, "rankingId").value_or("");
    const Json::JsonObject* classes = ObjectAt(player.belongings, kClassesKey);
    // A stored class counts only while it is still a step of the ladder. An id that has left the
    // ladder falls back to startClassId, as does a ranking with nothing stored.
    if (const auto kept = classes != nullptr ? TextAt(*classes, rankingId) : std::nullopt;
        kept && LadderStep(ranking, *kept) != nullptr) {
        return *kept;
    }
    return TextAt(ranking, "startClassId").value_or("");
}

}  // namespace

Json::JsonObject PlayerClass(const Player& player, const Json::JsonObject& ranking) {
    Json::JsonObject rankingClass;
    // A ranking without a startClassId and without a stored class gives an empty id here.
    // BandItems relies on that to recognise a ranking without classes.
    const std::string classId = KeptClassId(player, ranking);
    const Json::JsonObject* step = LadderStep(ranking, classId);
    Put(rankingClass, "rankingClassId", Text(classId));
    Put(rankingClass, "rankingClassMsgId",
        Text(step != nullptr ? TextAt(*step, "rankingClassMsgId").value_or("") : ""));
    return rankingClass;
}

void PromoteByRank(Player& player, const Json::JsonObject& ranking, std::int64_t rank) {
    const std::string before = KeptClassId(player, ranking);
    const Json::JsonObject* next = nullptr;
    const Json::JsonObject* step = LadderStep(ranking, before, &next);
    // Ranks count from 1, and a missing promoteRankMax reads as 0, which no such rank can meet.
    // With a promoteRankMax of 10, rank 10 moves up and rank 11 stays. The top class has no next
    // step, so it stays at any rank.
    if (step == nullptr || next == nullptr || rank < 1 ||
        rank > IntegerAt(*step, "promoteRankMax").value_or(0)) {
        return;
    }
    const std::string after = TextAt(*next, "rankingClassId").value_or("");
    // Put replaces the whole object under the key, so the classes of the player's other rankings
    // are copied first and written back with the changed one.
    Json::JsonObject classes = ObjectAt(player.belongings, kClassesKey)
                                   ? *ObjectAt(player.belongings, kClassesKey)
                                   : Json::JsonObject{};
    Put(classes, TextAt(ranking, "rankingId").value_or(""), Text(after));
    Put(player.belongings, kClassesKey, Object(std::move(classes)));

    Json::JsonObject promotion;
    Put(promotion, "rankingCharaGroupMsgId", Text(TextAt(ranking, "nameMsgId").value_or("")));
    Put(promotion, "rankingCharaId", Text(TextAt(ranking, "charaId").value_or("")));
    Put(promotion, "beforeRankingClassId", Text(before));
    Put(promotion, "afterRankingClassId", Text(after));
    // Appending to what is already queued keeps the promotions oldest first, even when several
    // periods are settled before the player is told.
    Json::JsonArray untold = ItemsOf(ArrayAt(player.belongings, kPromotionsUntoldKey));
    untold.push_back(Object(std::move(promotion)));
    Put(player.belongings, kPromotionsUntoldKey, Json::JsonValue(std::move(untold)));
}

void MarkRankingRewardPaid(Player& player) {
    Put(player.belongings, kRewardUntoldKey, Flag(true));
}

RankingNews TakeRankingNews(Player& player) {
    RankingNews news;
    // An absent flag, or a value that is not a boolean, reads as no reward paid.
    const Json::JsonValue* paid = player.belongings.Find(kRewardUntoldKey);
    news.isRewardPaid = paid != nullptr && paid->As<bool>() != nullptr && *paid->As<bool>();
    news.promotions = ItemsOf(ArrayAt(player.belongings, kPromotionsUntoldKey));
    // The resets come after both values are copied into news; done earlier, they would wipe what
    // is about to be returned.
    Put(player.belongings, kRewardUntoldKey, Flag(false));
    Put(player.belongings, kPromotionsUntoldKey, Json::JsonValue(Json::JsonArray{}));
    return news;
}

}  // namespace localserver
