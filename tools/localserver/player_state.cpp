/*
 * Turns a player's game state into JSON text and back. The two functions mirror each other: a
 * field written under one key is read from the same key, so a new field needs a line in both. The
 * user number, device id, token, take-over data and highest retry key are left out, since they
 * have columns of their own in the player row.
 */
#include "tools/localserver/player_state.h"

#include "src/Common/Json/EnumNames.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
std::string PlayerStateJson(const Player& player) {
    Json::JsonObject state;
    Put(state, "customerId", Text(player.customerId));
    Put(state, "nickName", Text(player.nickName));
    Put(state, "level", Integer(player.level));
    Put(state, "startExp", Integer(player.startExp));
    Put(state, "nowExp", Integer(player.nowExp));
    Put(state, "endExp", Integer(player.endExp));
    Put(state, "freeFuboCoin", Integer(player.freeFuboCoin));
    Put(state, "paidFuboCoin", Integer(player.paidFuboCoin));
    Put(state, "freeFuboGem", Integer(player.freeFuboGem));
    Put(state, "paidFuboGem", Integer(player.paidFuboGem));
    Put(state, "maxFuboCoin", Integer(player.maxFuboCoin));
    Put(state, "heart", Integer(player.heart));
    Put(state, "heartMax", Integer(player.heartMax));
    Put(state, "heartRemainingTime", Integer(player.heartRemainingTime));
    Put(state, "heartIntervalTime", Integer(player.heartIntervalTime));
    Put(state, "heartCountedAt", Integer(player.heartCountedAt));
    Put(state, "tutorialFlags", Words(player.tutorialFlags));
    Put(state, "tutorialSituationFlags", Words(player.tutorialSituationFlags));
    // Stored by name rather than by number, so the names are part of the stored format; a value
    // without a name is written as an empty string.
    Put(state, "introductionProgress",
        Text(std::string(
            Zavel::Common::Json::EnumToName(player.introductionProgress).value_or(""))));
    Put(state, "puzzleResultScore", Integer(player.puzzleResultScore));
    Put(state, "agreedLicenseVersion", Integer(player.agreedLicenseVersion));
    Put(state, "badgeMap", Object(player.badgeMap));
    // The schema steps reach into this key by its path in SQL, so renaming it would cut them off
    // from the stored data.
    Put(state, "belongings", Object(player.belongings));
    return ToJsonText(Object(std::move(state)));
}

void ReadPlayerState(std::string_view text, Player& player) {
    // Parsed before any field is assigned, so a text that is no JSON object throws with the player
    // unchanged.
    const Json::JsonObject state = ReadJsonObject(text);
    // Sets the field only when the key yields an integer, cast to the field's own type; otherwise
    // the value already in the player stands.
    auto number = [&](std::string_view key, auto& field) {
        if (auto value = IntegerAt(state, key)) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
        }
    };
    player.customerId = TextAt(state, "customerId").value_or(player.customerId);
    player.nickName = TextAt(state, "nickName").value_or(player.nickName);
    number("level", player.level);
    number("startExp", player.startExp);
    number("nowExp", player.nowExp);
    number("endExp", player.endExp);
    number("freeFuboCoin", player.freeFuboCoin);
    number("paidFuboCoin", player.paidFuboCoin);
    number("freeFuboGem", player.freeFuboGem);
    number("paidFuboGem", player.paidFuboGem);
    number("maxFuboCoin", player.maxFuboCoin);
    number("heart", player.heart);
    number("heartMax", player.heartMax);
    number("heartRemainingTime", player.heartRemainingTime);
    number("heartIntervalTime", player.heartIntervalTime);
    number("heartCountedAt", player.heartCountedAt);
    // Unlike the numbers, both flag lists are replaced by whatever the lookup returns, without
    // falling back to the player's present words.
    player.tutorialFlags = WordsAt(state, "tutorialFlags");
    player.tutorialSituationFlags = WordsAt(state, "tutorialSituationFlags");
    if (auto name = TextAt(state, "introductionProgress")) {
        // A name the enum doesn't know leaves the progress as it was instead of failing the load.
        player.introductionProgress =
            Zavel::Common::Json::EnumFromName<IntroductionProgress>(*name).value_or(
                player.introductionProgress);
    }
    number("puzzleResultScore", player.puzzleResultScore);
    number("agreedLicenseVersion", player.agreedLicenseVersion);
    // A stored map replaces the player's map whole, without merging keys; without one the present
    // map stays.
    if (const Json::JsonObject* badges = ObjectAt(state, "badgeMap")) {
        player.badgeMap = *badges;
    }
    if (const Json::JsonObject* belongings = ObjectAt(state, "belongings")) {
        player.belongings = *belongings;
    }
}

}  // namespace localserver
