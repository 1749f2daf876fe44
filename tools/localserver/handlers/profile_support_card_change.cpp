// "profile/supportCard/change": the card other players borrow and see on the profile; only one
// the player owns.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/profile_records.h"

namespace localserver {
namespace {

void ProfileSupportCardChange(Call& call) {
    const std::string cardId = TextAt(call.body, "charaCardId").value_or("");
    if (!ReadCardStore(*call.player, call.fixtures).charaCards.contains(cardId)) {
        call.Fail("charaCardNotOwned");
        return;
    }
    ProfileChoices choices = ReadProfileChoices(*call.player);
    choices.supportCharaCardId = cardId;
    WriteProfileChoices(*call.player, choices);
}

const RegisterHandler profileSupportCardChangeHandler("profile/supportCard/change", Session::Needed,
                                                      &ProfileSupportCardChange);

}  // namespace
}  // namespace localserver
