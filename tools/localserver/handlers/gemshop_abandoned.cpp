// "gemshop/cancel" and "gemshop/failed": the store gave up a purchase. Logged for a look; they
// void nothing, since a purchase the store did bill is still reported and credited.
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void Note(Call& call) {
    // The description is the store's or the client's text: kept short in the log.
    constexpr std::size_t kDescriptionLimit = 200;
    call.note = "productId=" + TextAt(call.body, "productId").value_or("") +
                " errorCode=" + std::to_string(IntegerAt(call.body, "errorCode").value_or(0)) +
                " description=" +
                TextAt(call.body, "description").value_or("").substr(0, kDescriptionLimit);
}

const RegisterHandler cancel("gemshop/cancel", Session::Needed, &Note);
const RegisterHandler failed("gemshop/failed", Session::Needed, &Note);

}  // namespace
}  // namespace localserver
