#include "Common/Network/Http/Protocol/CharaCardDetailRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::CharaCardDetailRequest&);

}  // namespace Zavel::Common::Json
