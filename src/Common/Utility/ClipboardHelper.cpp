#include "Common/Utility/ClipboardHelper.h"

#include "engine/core/log.h"
#include "engine/device/clipboard.h"

namespace Zavel::Common::Utility {

void ClipboardHelper::SetText(std::string_view str) {
    engine::Log::Info("クリップボードにコピーしました");
    engine::Clipboard::SetText(str);
}

}  // namespace Zavel::Common::Utility
