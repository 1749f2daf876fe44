#pragma once

#include "tools/localserver/json_fields.h"

namespace localserver {

// The characters a play can put on its board, as ids: the start answer's deck (`fuboList`)
// and those that its main and support skills make appear (a change to `changeCharas`), each
// once. A finish may report any of them and no other.
Json::JsonArray PlayCharacterIds(const Json::JsonObject& startAnswer);

}  // namespace localserver
