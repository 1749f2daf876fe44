#include "Common/Network/Http/Protocol/RankingListAllRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingListAllRequest&);

}  // namespace Zavel::Common::Json
