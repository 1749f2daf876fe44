/*
 * Explicitly instantiates RecordToJson for ProfileInfoRequest, so its JSON writer is compiled
 * here.
 */
#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileInfoRequest&);

}  // namespace Zavel::Common::Json
