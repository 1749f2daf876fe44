// "ranking/rewardList": what each class of a normal ranking's period pays by rank, as the
// fixture's `rankRewards` gives it (a class id to its RankingRewardData records).
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void RankingRewardList(Call& call) {
    const Json::JsonObject* ranking = RequestedRanking(call);
    if (ranking == nullptr) {
        return;
    }
    const Json::JsonObject* rewards = ObjectAt(*ranking, "rankRewards");
    Put(call.response, "rewardDatas", Object(rewards != nullptr ? *rewards : Json::JsonObject{}));
}

const RegisterHandler rankingRewardListHandler("ranking/rewardList", Session::Needed,
                                               &RankingRewardList);

}  // namespace
}  // namespace localserver
