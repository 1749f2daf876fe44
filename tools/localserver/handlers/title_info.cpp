// "title/info": the first call of every start, before any session.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void TitleInfo(Call& call) {
    // The common part's id stands in only when the body has no text `deviceId`; an empty text in
    // the body is kept and leaves the call without a player.
    const std::string deviceId = TextAt(call.body, "deviceId").value_or(call.common.deviceId);
    call.player = deviceId.empty() ? nullptr : call.players.ByDevice(deviceId);

    Json::JsonObject userData;
    Put(userData, "userNo", call.player != nullptr ? Integer(call.player->userNo) : Null());
    Put(userData, "customerId", Text(call.player != nullptr ? call.player->customerId : ""));
    call.response = call.fixtures.titleInfo;
    // Must follow the assignment above, which replaces the whole response and would discard
    // `userData`.
    Put(call.response, "userData", Object(std::move(userData)));
    call.withMessageMaster = true;
}

const RegisterHandler titleInfoHandler("title/info", Session::NotNeeded, &TitleInfo);

}  // namespace
}  // namespace localserver
