#include "Common/Network/Http/Protocol/CollectionMenuInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::CollectionMenuInfoRequest&);

}  // namespace Zavel::Common::Json
