#pragma once

#include <cstdint>
#include <string>

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// A party card's level, experience and level cap, from `cardGrowth` of the fixtures and the
// player's stored values: a finish grows the experience up to the cap, and
// "charaCard/unlockLevel" raises the cap to the next of `levelCaps` for its price.

struct CardGrowthRules {
    std::int64_t expPerPlay = 0;
    std::int64_t expPerLevel = 100;
    std::int64_t scorePerLevel = 0;
    std::int64_t maxLevel = 1;
};
CardGrowthRules ReadCardGrowthRules(const Json::JsonObject& puzzle);

struct CardLevelCap {
    std::int64_t current = 1;
    // The cap after the next raise and its price in coins; `next` equals `current` when the
    // cap can rise no more.
    std::int64_t next = 1;
    std::int64_t price = 0;
    bool CanRise() const { return next > current; }
};
// The first of `levelCaps` until the player raised it; the highest level without caps.
CardLevelCap ReadCardLevelCap(const Player& player, const Json::JsonObject& puzzle,
                              const std::string& charaCardId);
void RaiseCardLevelCap(Player& player, const Json::JsonObject& puzzle,
                       const std::string& charaCardId);

// The experience a card has, and keeping it.
std::int64_t CardExp(const Player& player, const std::string& charaCardId);
void SetCardExp(Player& player, const std::string& charaCardId, std::int64_t exp);

// The card's base score in the play's start answer; none for a card not in the party.
std::optional<std::int64_t> PartyCardBaseScore(const Json::JsonObject& puzzle,
                                               const std::string& charaCardId);

// The player's data of a party card (CharaCardDetailUserData): level against cap and
// maximum, experience, score, use points and the cap's unlock.
Json::JsonObject CardUserInfo(const Player& player, const Json::JsonObject& puzzle,
                              const std::string& charaCardId);

}  // namespace localserver
