#include "Common/Network/Http/Protocol/RankingHistoryRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingHistoryRequest&);

}  // namespace Zavel::Common::Json
