// "license/agree": consent to the terms of one version. Only the current one counts: a consent
// to other terms (changed while they were shown) is refused, so the player is asked again.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void LicenseAgree(Call& call) {
    const std::int64_t current = IntegerAt(call.fixtures.license, "version").value_or(0);
    if (IntegerAt(call.body, "version") != current) {
        call.Fail("licenseStale");
        return;
    }
    call.player->agreedLicenseVersion = current;
    Put(call.response, "requiredToAgreeLicense", Null());
}

const RegisterHandler licenseAgreeHandler("license/agree", Session::Needed, &LicenseAgree);

}  // namespace
}  // namespace localserver
