/*
 * Words the missing amount into a yes/no dialog and leads its yes answer to the gem shop; no has
 * no action of its own.
 */
#include "Scenes/Common/Header/GemShortageDialog.h"

#include <array>

#include "Common/Dialog/SystemDialog.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "engine/text/format_arg.h"

namespace Zavel::Scenes::Common::Header {

void OpenGemShortageDialog(std::int64_t missing) {
    const std::array<engine::FormatArg, 1> args{missing};
    // The shop handler is looked up when yes is pressed, not when the dialog opens.
    Zavel::Common::Dialog::SystemDialog::CreateYesNoDialog(
        Utility::MessageText("G_common_dialog_msg_shortage_gem", args).c_str(),
        [] { HeaderShops::Current().OpenFuboGemShop(); }, nullptr);
}

}  // namespace Zavel::Scenes::Common::Header
