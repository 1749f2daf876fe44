/*
 * Instantiates RecordToJson for UserFirstRequest, with RecordCodecDefinition.h included for the
 * template's definition.
 */
#include "Common/Network/Http/Protocol/UserFirstRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::UserFirstRequest&);

}  // namespace Zavel::Common::Json
