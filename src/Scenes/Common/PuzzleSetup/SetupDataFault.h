#pragma once

#include <string_view>

namespace Zavel::Scenes::Common::PuzzleSetup {

// Server data a setup cannot show as sent: reported once per distinct message, and the screen
// goes on with what it can show, as the result screens do.
void ReportSetupDataFault(std::string_view message);

}  // namespace Zavel::Scenes::Common::PuzzleSetup
