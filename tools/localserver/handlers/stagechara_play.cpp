#include "tools/localserver/handlers/stagechara_play.h"

namespace localserver {

const Json::JsonObject* StagecharaCard(const Fixtures& fixtures, std::string_view charaCardId) {
    const Json::JsonObject* stagechara = ObjectAt(fixtures.puzzle, "stagechara");
    const Json::JsonArray* cards =
        stagechara != nullptr ? ArrayAt(*stagechara, "charaCards") : nullptr;
    if (cards == nullptr || charaCardId.empty()) {
        return nullptr;
    }
    for (const Json::JsonValue& value : *cards) {
        const Json::JsonObject* card = value.As<Json::JsonObject>();
        if (card != nullptr && TextAt(*card, "charaCardId") == charaCardId) {
            return card;
        }
    }
    return nullptr;
}

bool IsStagecharaPlay(const Json::JsonObject& play, std::string_view charaCardId) {
    return TextAt(play, "kind") == "stagechara" && TextAt(play, "charaCardId") == charaCardId;
}

}  // namespace localserver
