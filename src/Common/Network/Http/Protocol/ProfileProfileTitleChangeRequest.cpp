/*
 * Explicitly instantiates RecordToJson for ProfileProfileTitleChangeRequest, so other units can
 * link to this compiled copy.
 */
#include "Common/Network/Http/Protocol/ProfileProfileTitleChangeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileProfileTitleChangeRequest&);

}  // namespace Zavel::Common::Json
