#pragma once

#include <string>
#include <string_view>

#include "tools/localserver/fault.h"
#include "tools/localserver/http_exchange.h"

namespace localserver {

// The answer a fault puts in place of the normal one. Delay has none of its own: it holds
// the normal answer back instead.
OutgoingAnswer FaultAnswer(const Fault& fault, std::string_view responseKey);

// The handler's own answer (JSON text) without one field of its response, for an omit fault,
// which has no answer of its own either.
std::string WithoutResponseField(std::string_view answerJson, std::string_view field);

}  // namespace localserver
