/*
 * Instantiates RecordToJson for TutorialGuideRequest, with RecordCodecDefinition.h included for
 * the template's definition.
 */
#include "Common/Network/Http/Protocol/TutorialGuideRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::TutorialGuideRequest&);

}  // namespace Zavel::Common::Json
