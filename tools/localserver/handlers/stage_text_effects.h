#pragma once

#include <optional>
#include <string_view>

#include "tools/localserver/json_text.h"

namespace localserver {

// A stage's clear text (`StageMapTextEffectData`) from its fixture's `clearTextEffect` lines;
// none for a stage without one.
std::optional<Json::JsonObject> StageClearTextEffect(const Json::JsonObject& stage,
                                                     std::string_view stagemapId,
                                                     std::string_view stageId);

// The map's story characters for the clear explanation (`StagemapStageClearEffectExplanationMaster`
// records), from its fixture's `clearEffectExplanationList` in the authored order, each marked
// with the map's id; none for a map without any.
Json::JsonArray ClearEffectExplanations(const Json::JsonObject* stageMapFixture,
                                        std::string_view stagemapId);

}  // namespace localserver
