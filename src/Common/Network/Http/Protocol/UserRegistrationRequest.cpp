/*
 * Instantiates RecordToJson for UserRegistrationRequest, with RecordCodecDefinition.h included for
 * the template's definition.
 */
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::UserRegistrationRequest&);

}  // namespace Zavel::Common::Json
