/*
 * Explicitly instantiates RecordToJson for ProfileProfileTitleListRequest, which puts the compiled
 * JSON writer in this unit.
 */
#include "Common/Network/Http/Protocol/ProfileProfileTitleListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileProfileTitleListRequest&);

}  // namespace Zavel::Common::Json
