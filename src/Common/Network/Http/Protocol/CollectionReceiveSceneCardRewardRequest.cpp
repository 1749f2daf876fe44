#include "Common/Network/Http/Protocol/CollectionReceiveSceneCardRewardRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::CollectionReceiveSceneCardRewardRequest&);

}  // namespace Zavel::Common::Json
