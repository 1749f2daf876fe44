/*
 * Instantiates RecordToJson for LicenseInfoRequest, so that other source files can link to it.
 */
#include "Common/Network/Http/Protocol/LicenseInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::LicenseInfoRequest&);

}  // namespace Zavel::Common::Json
