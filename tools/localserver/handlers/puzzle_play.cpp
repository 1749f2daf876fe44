/*
 * Keeps a player's one open play under a single key of the belongings, finds fixture stages,
 * builds their client record and pays coins. The returned pointers lead into the belongings or the
 * fixtures and own nothing. A pointer to the open play must not be used once the play is set anew
 * or closed, so a caller that changes it copies it first and hands the copy back.
 */
#include "tools/localserver/handlers/puzzle_play.h"

#include <algorithm>
#include <cstdint>

namespace localserver {
namespace {

constexpr std::string_view kPlayKey = "puzzlePlay";

}  // namespace

const Json::JsonObject* OpenPuzzlePlay(const Player& player) {
    return ObjectAt(player.belongings, kPlayKey);
}

// Takes the place of any play already open, so a player never has two.
void SetOpenPuzzlePlay(Player& player, Json::JsonObject play) {
    Put(player.belongings, kPlayKey, Object(std::move(play)));
}

void ClosePuzzlePlay(Player& player) {
    // Does nothing when no play is open.
    std::erase_if(player.belongings.members,
                  [](const auto& member) { return member.first == kPlayKey; });
}

const Json::JsonObject* PuzzleStage(const Fixtures& fixtures, std::string_view stagemapId,
                                    std::string_view stageId) {
    const Json::JsonArray* stages = ArrayAt(fixtures.puzzle, "stages");
    if (stages == nullptr) {
        return nullptr;
    }
    for (const Json::JsonValue& value : *stages) {
        const Json::JsonObject* stage = value.As<Json::JsonObject>();
        // A fixture stage lacking either id matches nothing, not even an empty id.
        if (stage != nullptr && TextAt(*stage, "stagemapId") == stagemapId &&
            TextAt(*stage, "stageId") == stageId) {
            return stage;
        }
    }
    return nullptr;
}

Json::JsonObject PuzzleStageData(const Json::JsonObject& stage, bool isCleared, bool isNewClear) {
    Json::JsonObject master;
    for (const char* key : {"stagemapId", "stageId", "stageNameMsgId", "stageType"}) {
        Put(master, key, Text(TextAt(stage, key).value_or("")));
    }
    Put(master, "puzzleSecond", Integer(IntegerAt(stage, "puzzleSecond").value_or(0)));
    // A stage that names no open type is sent as "open".
    Put(master, "openType", Text(TextAt(stage, "openType").value_or("open")));
    Put(master, "openParameter", Text(TextAt(stage, "openParameter").value_or("")));
    Json::JsonObject stageData;
    Put(stageData, "stageMaster", Object(std::move(master)));
    Put(stageData, "challengeList", Json::JsonValue(Json::JsonArray{}));
    Put(stageData, "isNewClear", Flag(isNewClear));
    Put(stageData, "isCleared", Flag(isCleared));
    return stageData;
}

const Json::JsonObject* PuzzleStagesCleared(const Player& player) {
    return ObjectAt(player.belongings, "puzzleStagesCleared");
}

void PayPlayCoins(Player& player, std::int64_t coin) {
    // With a maximum of 1000, 900 free and 50 paid coins, the room is 50, so 80 coins pay 50. A
    // maximum of 0 or less sets no limit. The floor of 0 keeps a wallet already above its maximum
    // from losing coins.
    const std::int64_t room =
        player.maxFuboCoin > 0
            ? std::max<std::int64_t>(player.maxFuboCoin - player.freeFuboCoin - player.paidFuboCoin,
                                     0)
            : coin;
    player.freeFuboCoin += std::min(coin, room);
}

}  // namespace localserver
