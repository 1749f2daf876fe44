#pragma once

#include <functional>

namespace Zavel::Scenes::Common::Dialog::Download {

// What a download shows when the connection is lost: "G_title_dialog_005" with Cancel and
// Retry, neither closing it by itself. Retry closes it and runs `onRetry`; Cancel asks
// "G_title_dialog_006" first, whose Yes closes it and runs `onCancel` and whose No leaves it.
void ShowDownloadRetryDialog(std::function<void()> onRetry, std::function<void()> onCancel);

}  // namespace Zavel::Scenes::Common::Dialog::Download
