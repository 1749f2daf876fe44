// "presentBox/receivePresent" and "presentBox/receivePresentAll": presents granted once each,
// the refusals answered by result code (present_store.h).
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/present_store.h"

namespace localserver {
namespace {

void ReceiveOne(Call& call) {
    const std::optional<std::int64_t> presentId = IntegerAt(call.body, "presentId");
    if (!presentId) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    ReceivedPresent received = ReceivePresent(player, call.fixtures, *presentId, call.now);
    call.withBadges = true;
    Put(call.response, "resultCode", Text(received.resultCode));
    Put(call.response, "presentCount", Integer(WaitingPresentCount(player, call.now)));
    Put(call.response, "receiveData",
        received.resultCode == "Success" ? Object(std::move(received.receiveData)) : Null());
    Put(call.response, "isExcludedFile", Flag(false));
}

// Takes every waiting present that can be received; those that cannot (coins past the wallet's
// limit) stay, and the answer says some were left out.
void ReceiveAll(Call& call) {
    const std::int64_t pageSize = std::clamp<std::int64_t>(
        IntegerAt(call.body, "refleshListSize").value_or(kPresentPageMax), 1, kPresentPageMax);
    Player& player = *call.player;
    bool excluded = false;
    for (const std::int64_t id : WaitingPresentIds(player, call.now)) {
        excluded |= ReceivePresent(player, call.fixtures, id, call.now).resultCode != "Success";
    }
    call.withBadges = true;
    Put(call.response, "resultCode", Text("Success"));
    Put(call.response, "presentCount", Integer(WaitingPresentCount(player, call.now)));
    Put(call.response, "dataList",
        Json::JsonValue(PresentPage(player, call.fixtures, call.now, 0, pageSize)));
    Put(call.response, "receiveData", Null());
    Put(call.response, "isExcludedFile", Flag(excluded));
}

const RegisterHandler one("presentBox/receivePresent", Session::Needed, &ReceiveOne);
const RegisterHandler all("presentBox/receivePresentAll", Session::Needed, &ReceiveAll);

}  // namespace
}  // namespace localserver
