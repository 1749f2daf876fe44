// "areaMap/info": the home screen's answer, so far only the character the player leads with
// (the introduction's card); the buildings and stage maps come with the home screen.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void AreaMapInfo(Call& call) {
    if (call.player->introductionProgress < IntroductionProgress::download_finished) {
        // The home screen opens only once the first download is done.
        call.Fail("badRequest");
        return;
    }
    const Json::JsonObject introduction = IntroductionData(call);
    Put(call.response, "currentCharaCardId",
        Text(TextAt(introduction, "charaCardId").value_or("")));
}

const RegisterHandler registered("areaMap/info", Session::Needed, &AreaMapInfo);

}  // namespace
}  // namespace localserver
