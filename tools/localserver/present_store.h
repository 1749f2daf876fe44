#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// The present box as the server keeps it: `belongings` "presentBox" (waiting presents, in the
// order granted), "presentHistory" (received ones, newest first) and "presentGifts" (the
// fixture gifts a player was given). An expired present stays stored but is no longer listed.

// The most one page of the box or its history holds.
constexpr std::int64_t kPresentPageMax = 100;

// The fixture's gifts (`presentBox.gifts` of menu.json) a player has not had yet, each once.
void DeliverPresentGifts(Player& player, const Fixtures& fixtures, std::int64_t now);

// What the item gives the player; a card answers its record in `receiveData`.
void GrantItem(Player& player, const Fixtures& fixtures,
               const Zavel::Common::Json::JsonObject& item,
               Zavel::Common::Json::JsonObject& receiveData);

// Presents that can still be received.
std::int64_t WaitingPresentCount(const Player& player, std::int64_t now);
// Their ids, oldest first: the order receiving all takes them in, so that of coins that do
// not all fit the earliest come in.
std::vector<std::int64_t> WaitingPresentIds(const Player& player, std::int64_t now);
// The present box's badge: the waiting presents, as the header shows them.
void CountPresentBadge(Player& player, std::int64_t now);

// `PresentData` records of the waiting presents, newest first, from `start`.
Zavel::Common::Json::JsonArray PresentPage(const Player& player, const Fixtures& fixtures,
                                           std::int64_t now, std::int64_t start, std::int64_t size);
std::int64_t HistoryCount(const Player& player);
// `PresentHistoryData` records, newest first, from `start`.
Zavel::Common::Json::JsonArray HistoryPage(const Player& player, std::int64_t start,
                                           std::int64_t size);

struct ReceivedPresent {
    // A `ResultCode` value name.
    std::string resultCode;
    // `ReceivePresentData` on success.
    Zavel::Common::Json::JsonObject receiveData;
};

// Grants one present once: "AlreadyReceived" for one received (or never granted),
// "Expired" past its limit, "UpperLimit" for coins that would reach the wallet's maximum
// (the bound the client checks first). A card enters the holdings and answers its record.
ReceivedPresent ReceivePresent(Player& player, const Fixtures& fixtures, std::int64_t presentId,
                               std::int64_t now);

}  // namespace localserver
