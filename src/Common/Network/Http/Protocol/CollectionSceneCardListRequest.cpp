#include "Common/Network/Http/Protocol/CollectionSceneCardListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::CollectionSceneCardListRequest&);

}  // namespace Zavel::Common::Json
