// "gemshop/cancel" and "gemshop/failed": the store gave up a purchase. Logged for a look; they
// void nothing, since a purchase the store did bill is still reported and credited.
#include <string>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The client's text, short and on one line, so that it cannot write lines of its own into the
// log.
std::string Loggable(std::string text) {
    constexpr std::size_t kLimit = 200;
    text = text.substr(0, kLimit);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return text;
}

void Note(Call& call) {
    call.note = "productId=" + Loggable(TextAt(call.body, "productId").value_or("")) +
                " errorCode=" + std::to_string(IntegerAt(call.body, "errorCode").value_or(0)) +
                " description=" + Loggable(TextAt(call.body, "description").value_or(""));
}

const RegisterHandler cancel("gemshop/cancel", Session::Needed, &Note);
const RegisterHandler failed("gemshop/failed", Session::Needed, &Note);

}  // namespace
}  // namespace localserver
