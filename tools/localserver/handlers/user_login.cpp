// "user/login": signs the device's player in with a fresh session token.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/mission_store.h"
#include "tools/localserver/present_store.h"

namespace localserver {
namespace {

void UserLogin(Call& call) {
    Player* player = call.players.ByDevice(call.common.deviceId);
    if (player == nullptr) {
        // Unknown here, or taken over to another device: the client forgets its id.
        call.player = nullptr;
        call.Fail("unknownDevice");
        return;
    }
    player->token = RandomHex(16);
    call.player = player;
    call.tokenIssued = true;
    call.withMessageMaster = true;
    call.withBadges = true;
    // The fixture's gifts wait in the box from the first sign-in; the badge counts what waits
    // now, expired presents gone from it. The mission badge counts the plays since the last.
    DeliverPresentGifts(*player, call.fixtures, call.now);
    CountPresentBadge(*player, call.now);
    CountMissionBadge(*player, call.fixtures, call.now);

    const std::int64_t current = IntegerAt(call.fixtures.license, "version").value_or(0);
    Put(call.response, "requiredToAgreeLicense",
        player->agreedLicenseVersion < current ? Object(call.fixtures.license) : Null());
    Put(call.response, "hasAgreedLicenseVersion", Flag(player->agreedLicenseVersion > 0));
    // Whether a puzzle play was cut off before its end, and what became of its stamina.
    Put(call.response, "puzzleCleanupType",
        Text(TextAt(call.fixtures.login, "puzzleCleanupType").value_or("NONE")));
}

// The first answer's token may still be live: the same bytes again, from the client or anyone
// else, sign in afresh instead of handing it out.
const RegisterHandler userLoginHandler("user/login", Session::NotNeeded, &UserLogin,
                                       Resend::RunAgain);

}  // namespace
}  // namespace localserver
