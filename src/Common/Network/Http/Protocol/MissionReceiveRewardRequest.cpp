/*
 * Instantiates RecordToJson for MissionReceiveRewardRequest, which gives other source files a
 * definition to link.
 */
#include "Common/Network/Http/Protocol/MissionReceiveRewardRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::MissionReceiveRewardRequest&);

}  // namespace Zavel::Common::Json
