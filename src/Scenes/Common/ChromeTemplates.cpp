#include "Scenes/Common/ChromeTemplates.h"

#include "Scenes/Common/Dialog/TextInputDialogTemplate.h"

namespace Zavel::Scenes::Common {

void RegisterChromeTemplates(engine::TemplateRegistry& templates) {
    Dialog::RegisterTextInputDialogTemplate(templates);
}

}  // namespace Zavel::Scenes::Common
