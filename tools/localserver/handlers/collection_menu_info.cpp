// "collection/menuInfo": the character collections and the rewards waiting.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/menu_answers.h"

namespace localserver {
namespace {

void CollectionMenuInfo(Call& call) {
    AnswerFromMenuFixture(call, "collectionMenuInfo");
}

const RegisterHandler registered("collection/menuInfo", Session::Needed, &CollectionMenuInfo);

}  // namespace
}  // namespace localserver
