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

}  // namespace localserver
