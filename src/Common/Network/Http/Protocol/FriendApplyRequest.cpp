/*
 * Emits the JSON writer for friend apply requests in this translation unit.
 */
#include "Common/Network/Http/Protocol/FriendApplyRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendApplyRequest&);

}  // namespace Zavel::Common::Json
