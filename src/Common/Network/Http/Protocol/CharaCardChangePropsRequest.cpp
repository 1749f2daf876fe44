#include "Common/Network/Http/Protocol/CharaCardChangePropsRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::CharaCardChangePropsRequest&);

}  // namespace Zavel::Common::Json
