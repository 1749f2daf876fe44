// "mission/listAll", "mission/listCategory", "mission/receiveReward" and
// "mission/receiveRewardAll": progress from the server's records, each reward paid once
// (mission_store.h). Refusals are answered by result code, as the popup shows them.
#include <string>
#include <vector>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/mission_store.h"

namespace localserver {
namespace {

void Answer(Call& call, std::string_view listKey, std::string resultCode,
            const std::string& category = "", MissionRows rows = MissionRows::Listed) {
    Put(call.response, "resultCode", Text(std::move(resultCode)));
    Put(call.response, listKey,
        Json::JsonValue(MissionCategories(*call.player, call.fixtures, call.now, category, rows)));
    CountMissionBadge(*call.player, call.fixtures, call.now);
    call.withBadges = true;
}

void ListAll(Call& call) {
    Answer(call, "missionCategoryData", "Success");
    Put(call.response, "charaMasterData", Json::JsonValue(MissionCharacters(call.fixtures)));
}

void ListCategory(Call& call) {
    const std::string category = TextAt(call.body, "category").value_or("");
    if (!IsMissionCategory(category)) {
        Put(call.response, "resultCode", Text("InvalidRequest"));
        Put(call.response, "missionCategoryData", Json::JsonValue(Json::JsonArray{}));
        return;
    }
    Answer(call, "missionCategoryData", "Success", category);
}

// The counts of every category after the receive; no mission is new, so the lists are empty
// and the popup keeps its own rows.
void AnswerCounts(Call& call, std::string resultCode) {
    Answer(call, "missionData", std::move(resultCode), "", MissionRows::Left);
}

void ReceiveOne(Call& call) {
    const std::optional<std::int64_t> missionId = IntegerAt(call.body, "missionId");
    if (!missionId) {
        call.Fail("badRequest");
        return;
    }
    AnswerCounts(call, ReceiveMission(*call.player, call.fixtures, *missionId, call.now));
}

void ReceiveAll(Call& call) {
    const std::string category = TextAt(call.body, "category").value_or("");
    if (!IsMissionCategory(category)) {
        AnswerCounts(call, "InvalidRequest");
        return;
    }
    std::vector<std::string> charaIds;
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(call.body, "charaIdList"))) {
        if (const std::string* id = value.As<std::string>()) {
            charaIds.push_back(*id);
        }
    }
    ReceiveMissions(*call.player, call.fixtures, category, charaIds, call.now);
    AnswerCounts(call, "Success");
}

const RegisterHandler listAll("mission/listAll", Session::Needed, &ListAll);
const RegisterHandler listCategory("mission/listCategory", Session::Needed, &ListCategory);
const RegisterHandler receiveOne("mission/receiveReward", Session::Needed, &ReceiveOne);
const RegisterHandler receiveAll("mission/receiveRewardAll", Session::Needed, &ReceiveAll);

}  // namespace
}  // namespace localserver
