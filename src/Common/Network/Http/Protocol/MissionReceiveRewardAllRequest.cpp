/*
 * Instantiates RecordToJson for MissionReceiveRewardAllRequest, so that other source files can
 * link to it.
 */
#include "Common/Network/Http/Protocol/MissionReceiveRewardAllRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MissionReceiveRewardAllRequest&);

}  // namespace Zavel::Common::Json
