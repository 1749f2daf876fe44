/*
 * Looks up single values in a parsed reply and turns a missing one into a plain fallback, so that
 * a test can compare the result directly instead of checking each step on the way.
 */
#include "tests/localserver/reply_fields.h"

#include "tools/localserver/json_fields.h"

namespace localserver::testing {

std::optional<std::string> ErrorCodeOf(const Reply& reply) {
    const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
    return error != nullptr ? TextAt(*error, "code") : std::nullopt;
}

std::int64_t UserValue(const Reply& reply, const char* key) {
    const Json::JsonObject* data = ObjectAt(reply.Common(), "userData");
    return data != nullptr ? IntegerAt(*data, key).value_or(-1) : -1;
}

bool FlagAt(const Json::JsonObject& object, const char* key) {
    const Json::JsonValue* value = object.Find(key);
    // The order matters: && stops at the first null pointer, before it would be dereferenced.
    return value != nullptr && value->As<bool>() != nullptr && *value->As<bool>();
}

}  // namespace localserver::testing
