/*
 * Explicitly instantiates RecordToJson for ProfileSupportCardChangeRequest, so other units can
 * link to this compiled copy.
 */
#include "Common/Network/Http/Protocol/ProfileSupportCardChangeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileSupportCardChangeRequest&);

}  // namespace Zavel::Common::Json
