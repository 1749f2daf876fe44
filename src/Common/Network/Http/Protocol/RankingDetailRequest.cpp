#include "Common/Network/Http/Protocol/RankingDetailRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::RankingDetailRequest&);

}  // namespace Zavel::Common::Json
