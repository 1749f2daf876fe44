/*
 * Emits the JSON writer for the friend list info request.
 */
#include "Common/Network/Http/Protocol/FriendListInfoRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendListInfoRequest&);

}  // namespace Zavel::Common::Json
