#include "Common/Network/Http/Protocol/PropEnhanceRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PropEnhanceRequest&);

}  // namespace Zavel::Common::Json
