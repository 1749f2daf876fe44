/*
 * Explicitly instantiates RecordToJson for ProfileNickNameChangeRequest, so other units can link
 * to this compiled copy.
 */
#include "Common/Network/Http/Protocol/ProfileNickNameChangeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileNickNameChangeRequest&);

}  // namespace Zavel::Common::Json
