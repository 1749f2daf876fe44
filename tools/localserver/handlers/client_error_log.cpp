// "client/error/log": the client's error reports. They can come before any sign-in, so no
// session is needed; the request log keeps them, and the server's log prints each
// (client_report.h).
#include "tools/localserver/handler_registry.h"

namespace localserver {
namespace {

void ClientErrorLog(Call&) {}

const RegisterHandler clientErrorLogHandler("client/error/log", Session::NotNeeded,
                                            &ClientErrorLog);

}  // namespace
}  // namespace localserver
