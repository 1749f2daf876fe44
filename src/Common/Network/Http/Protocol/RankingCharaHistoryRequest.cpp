#include "Common/Network/Http/Protocol/RankingCharaHistoryRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingCharaHistoryRequest&);

}  // namespace Zavel::Common::Json
