#pragma once

#include "engine/core/log.h"

// Parsers may log what they refuse; at millions of inputs a second that is only noise.
inline void QuietFuzzLog() {
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(false);
}
