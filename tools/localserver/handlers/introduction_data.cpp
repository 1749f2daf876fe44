// "introduction/data": where the first-run introduction stands.
#include "tools/localserver/handlers/introduction_data.h"

#include "src/Common/Json/EnumNames.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

Json::JsonObject IntroductionData(const Call& call) {
    const Json::JsonObject* model = ObjectAt(call.fixtures.introduction, "introductionData");
    // Works on a copy, so the player's values never reach the shared fixture. Without a model the
    // answer holds just the three fields below.
    Json::JsonObject data = model != nullptr ? *model : Json::JsonObject{};
    const Player& player = *call.player;
    // The player's fields are put in after the copy, so that they count over whatever the fixture
    // authored under those keys. A progress without a name is sent as empty text.
    Put(data, "currentProgress",
        Text(std::string(Json::EnumToName(player.introductionProgress).value_or(""))));
    Put(data, "playerName", Text(player.nickName));
    Put(data, "puzzleResultScore", Integer(player.puzzleResultScore));
    return data;
}

namespace {

void Introduction(Call& call) {
    Put(call.response, "introductionData", Object(IntroductionData(call)));
}

const RegisterHandler introductionDataHandler("introduction/data", Session::Needed, &Introduction);

}  // namespace
}  // namespace localserver
