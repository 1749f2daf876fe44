// "license/agree": consent to the terms of one version; only the current one counts.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void LicenseAgree(Call& call) {
    const std::int64_t current = IntegerAt(call.fixtures.license, "version").value_or(0);
    if (IntegerAt(call.body, "version") == current) {
        call.player->agreedLicenseVersion = current;
    }
    Put(call.response, "requiredToAgreeLicense",
        call.player->agreedLicenseVersion < current ? Object(call.fixtures.license) : Null());
}

const RegisterHandler registered("license/agree", Session::Needed, &LicenseAgree);

}  // namespace
}  // namespace localserver
