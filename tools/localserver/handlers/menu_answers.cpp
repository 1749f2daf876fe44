/*
 * Copies the members of one menu fixture object into the response top level, leaving the fixture
 * intact for later calls.
 */
#include "tools/localserver/handlers/menu_answers.h"

#include "tools/localserver/json_fields.h"

namespace localserver {

void AnswerFromMenuFixture(Call& call, std::string_view key) {
    if (const Json::JsonObject* answer = ObjectAt(call.fixtures.menu, key)) {
        for (const auto& [name, value] : answer->members) {
            Put(call.response, name, value);
        }
    }
}

}  // namespace localserver
