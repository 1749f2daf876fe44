#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/localserver/test_server.h"

namespace localserver::testing {

// What the server tests read of an answer's common part and records.
std::optional<std::string> ErrorCodeOf(const Reply& reply);
// A field of the answer's user data; -1 when it is missing.
std::int64_t UserValue(const Reply& reply, const char* key);
// A flag of a record; false when it is missing or not a bool.
bool FlagAt(const Json::JsonObject& object, const char* key);

}  // namespace localserver::testing
