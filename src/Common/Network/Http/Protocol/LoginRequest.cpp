/*
 * Instantiates RecordToJson for LoginRequest, which gives other source files a definition to link.
 */
#include "Common/Network/Http/Protocol/LoginRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::LoginRequest&);

}  // namespace Zavel::Common::Json
