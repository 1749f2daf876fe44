#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// What a player chose for the profile, in `belongings.profile`; empty for none.
struct ProfileChoices {
    std::string supportCharaCardId;
    std::string profileIconId;
    std::string profileTitleId;
};

ProfileChoices ReadProfileChoices(const Player& player);
void WriteProfileChoices(Player& player, const ProfileChoices& choices);

// The card others see: the chosen support card while the player owns it, else the default
// deck's.
std::string SupportCharaCardId(const ProfileChoices& choices, const CardStore& store);

// The icons (`profileIcons` of menu.json) and titles (`profileTitles`) the player owns: one
// with a `cardId` once that card is owned, one without from the start.
std::vector<const Json::JsonObject*> OwnedProfileRows(const Fixtures& fixtures,
                                                      std::string_view list,
                                                      const CardStore& store);
bool OwnsProfileRow(const Fixtures& fixtures, std::string_view list, std::string_view idKey,
                    const CardStore& store, std::string_view id);

}  // namespace localserver
