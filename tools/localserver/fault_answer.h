#pragma once

#include <string_view>

#include "tools/localserver/fault.h"
#include "tools/localserver/http_exchange.h"

namespace localserver {

// The answer a fault puts in place of the normal one. Delay has none of its own: it holds
// the normal answer back instead.
OutgoingAnswer FaultAnswer(const Fault& fault, std::string_view responseKey);

}  // namespace localserver
