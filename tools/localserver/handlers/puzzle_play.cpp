#include "tools/localserver/handlers/puzzle_play.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace localserver {
namespace {

constexpr std::string_view kPlayKey = "puzzlePlay";
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::vector<std::string> TextsAt(const Json::JsonObject& object, std::string_view key) {
    std::vector<std::string> texts;
    if (const Json::JsonArray* array = ArrayAt(object, key)) {
        for (const Json::JsonValue& value : *array) {
            if (const std::string* text = value.As<std::string>()) {
                texts.push_back(*text);
            }
        }
    }
    return texts;
}

// Saturating, so that a huge reported count cannot wrap into a small bound.
std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? kMax : product;
}
std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kMax : sum;
}

// The erased size of one SizeData list (size × qty summed), or none when an entry is no
// pair of a positive size and a quantity of at least 0.
std::optional<std::int64_t> ErasedSize(const Json::JsonValue* list) {
    if (list == nullptr || list->IsNull()) {
        return 0;
    }
    const Json::JsonArray* entries = list->As<Json::JsonArray>();
    if (entries == nullptr) {
        return std::nullopt;
    }
    std::int64_t erased = 0;
    for (const Json::JsonValue& entry : *entries) {
        const Json::JsonObject* sizeData = entry.As<Json::JsonObject>();
        if (sizeData == nullptr) {
            return std::nullopt;
        }
        const auto size = IntegerAt(*sizeData, "size");
        const auto qty = IntegerAt(*sizeData, "qty");
        if (!size || !qty || *size < 1 || *qty < 0) {
            return std::nullopt;
        }
        erased = Add(erased, Multiply(*size, *qty));
    }
    return erased;
}

}  // namespace

const Json::JsonObject* OpenPuzzlePlay(const Player& player) {
    return ObjectAt(player.belongings, kPlayKey);
}

void SetOpenPuzzlePlay(Player& player, Json::JsonObject play) {
    Put(player.belongings, kPlayKey, Object(std::move(play)));
}

void ClosePuzzlePlay(Player& player) {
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
    const std::int64_t room =
        player.maxFuboCoin > 0
            ? std::max<std::int64_t>(player.maxFuboCoin - player.freeFuboCoin - player.paidFuboCoin,
                                     0)
            : coin;
    player.freeFuboCoin += std::min(coin, room);
}

std::int64_t ReportedErasedSize(const Json::JsonObject& body) {
    std::int64_t erased = 0;
    const Json::JsonArray* fubos = ArrayAt(body, "fuboList");
    for (const Json::JsonValue& value : fubos ? *fubos : Json::JsonArray{}) {
        if (const Json::JsonObject* fubo = value.As<Json::JsonObject>()) {
            erased = Add(erased, ErasedSize(fubo->Find("eraseList")).value_or(0));
        }
    }
    return erased;
}

std::optional<std::string> CheckPuzzleResult(const Json::JsonObject& body,
                                             const Json::JsonObject& play,
                                             const Json::JsonObject& bounds) {
    const std::vector<std::string> characters = TextsAt(play, "charaIds");
    std::int64_t erased = 0;
    if (const Json::JsonValue* list = body.Find("fuboList"); list != nullptr && !list->IsNull()) {
        const Json::JsonArray* fubos = list->As<Json::JsonArray>();
        if (fubos == nullptr) {
            return "fuboList is no list";
        }
        std::set<std::string> seen;
        for (const Json::JsonValue& value : *fubos) {
            const Json::JsonObject* fubo = value.As<Json::JsonObject>();
            const auto id = fubo != nullptr ? TextAt(*fubo, "fuboId") : std::nullopt;
            if (!id || std::find(characters.begin(), characters.end(), *id) == characters.end()) {
                return "a character outside the play";
            }
            if (!seen.insert(*id).second) {
                return "a character twice";
            }
            if (IntegerAt(*fubo, "score").value_or(0) < 0) {
                return "a negative character score";
            }
            const auto size = ErasedSize(fubo->Find("eraseList"));
            if (!size) {
                return "a broken erase list";
            }
            erased = Add(erased, *size);
        }
    }
    if (!ErasedSize(body.Find("chainList"))) {
        return "a broken chain list";
    }

    const std::vector<std::string> playChests = TextsAt(play, "chestIds");
    std::set<std::string> chests;
    for (const std::string& chest : TextsAt(body, "chestList")) {
        if (std::find(playChests.begin(), playChests.end(), chest) == playChests.end()) {
            return "a chest outside the play";
        }
        if (!chests.insert(chest).second) {
            return "a chest twice";
        }
    }

    const std::int64_t score = IntegerAt(body, "score").value_or(0);
    const std::int64_t bossPoint = IntegerAt(body, "bossPoint").value_or(0);
    const std::int64_t coin = IntegerAt(body, "coin").value_or(0);
    const std::int64_t combo = IntegerAt(body, "combo").value_or(0);
    const std::int64_t scoreBound =
        Multiply(erased, IntegerAt(bounds, "blockScoreMax").value_or(0));
    const std::int64_t coinBound =
        std::min(Multiply(erased, IntegerAt(bounds, "coinPerSizeMax").value_or(0)),
                 IntegerAt(bounds, "coinMax").value_or(0));
    if (score < 0 || score > scoreBound) {
        return "a score above what the erasures give";
    }
    if (bossPoint < 0 || bossPoint > scoreBound) {
        return "boss points above what the erasures give";
    }
    if (coin < 0 || coin > coinBound) {
        return "coins above what the erasures give";
    }
    if (combo < 0 || combo > IntegerAt(bounds, "comboMax").value_or(0)) {
        return "a combo above the cap";
    }
    for (const char* key :
         {"skill", "supportSkill", "sceneCardSkill1", "sceneCardSkill2", "fever"}) {
        if (IntegerAt(body, key).value_or(0) < 0) {
            return std::string("a negative ") + key;
        }
    }
    return std::nullopt;
}

}  // namespace localserver
