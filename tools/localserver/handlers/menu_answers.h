#pragma once

#include <string_view>

#include "tools/localserver/call.h"

namespace localserver {

// Answers the call with the object under `key` of menu.json, key by key; a fixture without
// it answers nothing but still succeeds, as an empty list would.
void AnswerFromMenuFixture(Call& call, std::string_view key);

}  // namespace localserver
