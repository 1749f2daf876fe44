/*
 * Instantiates RecordToJson for MissionListAllRequest, so that other source files can link to it.
 */
#include "Common/Network/Http/Protocol/MissionListAllRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MissionListAllRequest&);

}  // namespace Zavel::Common::Json
