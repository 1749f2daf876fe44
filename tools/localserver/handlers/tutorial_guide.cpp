// "tutorial/guide": the guide's categories and articles.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void TutorialGuide(Call& call) {
    const Json::JsonValue* articles = call.fixtures.tutorial.Find("guideCategoryArticles");
    // The fixture's value is passed on as it stands, whatever its type; without one the client
    // still gets the field, as an empty array.
    Put(call.response, "guideCategoryArticles",
        articles != nullptr ? *articles : Json::JsonValue(Json::JsonArray{}));
}

const RegisterHandler tutorialGuideHandler("tutorial/guide", Session::Needed, &TutorialGuide);

}  // namespace
}  // namespace localserver
