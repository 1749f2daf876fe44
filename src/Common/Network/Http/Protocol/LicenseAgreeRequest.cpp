/*
 * Instantiates RecordToJson for LicenseAgreeRequest, which gives other source files a definition
 * to link.
 */
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::LicenseAgreeRequest&);

}  // namespace Zavel::Common::Json
