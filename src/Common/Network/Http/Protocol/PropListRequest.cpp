#include "Common/Network/Http/Protocol/PropListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PropListRequest&);

}  // namespace Zavel::Common::Json
