// "license/info": the current terms of use.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void LicenseInfo(Call& call) {
    Put(call.response, "licenseAgreement", Object(call.fixtures.license));
}

const RegisterHandler licenseInfoHandler("license/info", Session::Needed, &LicenseInfo);

}  // namespace
}  // namespace localserver
