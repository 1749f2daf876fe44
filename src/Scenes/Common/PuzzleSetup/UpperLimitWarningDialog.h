#pragma once

#include <functional>
#include <string>

namespace Zavel::Scenes::Common::PuzzleSetup {

// A setup's warning before a start that would pass a cap: the message-master body, Yes at the
// bottom right, No at the bottom left, and a centre button of the downloaded picture that leads
// where the player can make room. The dialog opens once the picture has arrived.
void OpenUpperLimitWarningDialogWithCenterButton(const std::string& bodyMessageId,
                                                 std::function<void()> onClickYes,
                                                 std::function<void()> onClickNo,
                                                 const std::string& centerButtonSpritePath,
                                                 std::function<void()> onClickCenter);

}  // namespace Zavel::Scenes::Common::PuzzleSetup
