#pragma once

#include <span>
#include <string>

#include "engine/text/format.h"

namespace Zavel::Scenes::Common::Utility {

// The message master's text of `id` with `args` put in. A text with a stray brace comes from
// the server: it is reported and shown as written rather than failing the caller.
std::string MessageText(const std::string& id, std::span<const engine::FormatArg> args = {});
// The text of an id an answer may leave empty: empty for none, without the missing-id report.
std::string MessageTextOrEmpty(const std::string& id);

}  // namespace Zavel::Scenes::Common::Utility
