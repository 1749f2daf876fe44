/*
 * Instantiates RecordToJson for TutorialAdviceRequest, with RecordCodecDefinition.h included for
 * the template's definition.
 */
#include "Common/Network/Http/Protocol/TutorialAdviceRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::TutorialAdviceRequest&);

}  // namespace Zavel::Common::Json
