/*
 * Builds the clear text and explanation data for the client out of fixture entries. Both functions
 * copy each authored object and stamp the ids of the map, or of map and stage, on the copy, so the
 * shared fixtures stay unchanged. They read no player data, so whether the player may see a text
 * is for the caller to decide.
 */
#include "tools/localserver/handlers/stage_text_effects.h"

#include <string>

#include "tools/localserver/json_fields.h"

namespace localserver {

std::optional<Json::JsonObject> StageClearTextEffect(const Json::JsonObject& stage,
                                                     std::string_view stagemapId,
                                                     std::string_view stageId) {
    const Json::JsonArray* authored = ArrayAt(stage, "clearTextEffect");
    if (authored == nullptr || authored->empty()) {
        return std::nullopt;
    }
    // Entries that are not objects are dropped. If none remain, the result is still an effect with
    // an empty list, not nullopt.
    Json::JsonArray lines;
    for (const Json::JsonValue& value : *authored) {
        const Json::JsonObject* line = value.As<Json::JsonObject>();
        if (line == nullptr) {
            continue;
        }
        Json::JsonObject entry = *line;
        Put(entry, "stageMapId", Text(std::string(stagemapId)));
        Put(entry, "stageId", Text(std::string(stageId)));
        lines.push_back(Object(std::move(entry)));
    }
    Json::JsonObject effect;
    Put(effect, "stageMapId", Text(std::string(stagemapId)));
    Put(effect, "stageId", Text(std::string(stageId)));
    Put(effect, "stageClearTextEffectList", Json::JsonValue(std::move(lines)));
    return effect;
}

Json::JsonArray ClearEffectExplanations(const Json::JsonObject* stageMapFixture,
                                        std::string_view stagemapId) {
    Json::JsonArray explanations;
    for (const Json::JsonValue& value : ItemsOf(
             stageMapFixture ? ArrayAt(*stageMapFixture, "clearEffectExplanationList") : nullptr)) {
        const Json::JsonObject* authored = value.As<Json::JsonObject>();
        if (authored == nullptr) {
            continue;
        }
        Json::JsonObject entry = *authored;
        // This key is spelled "stagemapId", while the text effect above uses "stageMapId"; the two
        // spellings are separate keys and must not be merged.
        Put(entry, "stagemapId", Text(std::string(stagemapId)));
        explanations.push_back(Object(std::move(entry)));
    }
    return explanations;
}

}  // namespace localserver
