#include "Common/Network/Http/Protocol/CollectionStoreDisplayedCollectionIdsRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::CollectionStoreDisplayedCollectionIdsRequest&);

}  // namespace Zavel::Common::Json
