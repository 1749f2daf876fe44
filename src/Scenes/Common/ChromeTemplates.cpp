/*
 * Fills a template registry by calling the register function of one chrome area after another.
 */
#include "Scenes/Common/ChromeTemplates.h"

#include "Scenes/Common/Dialog/Download/DownloadDialogTemplates.h"
#include "Scenes/Common/Dialog/SharedDialogTemplates.h"
#include "Scenes/Common/Dialog/TextInputDialogTemplate.h"
#include "Scenes/Common/Footer/FooterTemplates.h"
#include "Scenes/Common/Fubo/FuboTemplates.h"
#include "Scenes/Common/Header/HeaderTemplates.h"
#include "Scenes/Common/Icon/ItemIconTemplates.h"
#include "Scenes/Common/Prop/PropTemplates.h"
#include "Scenes/Common/PuzzleResult/PuzzleResultTemplates.h"
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/StageRewardListPopupTemplate.h"
#include "Scenes/Common/Tutorial/TutorialTemplates.h"
#include "Scenes/PlayResultDetails/PlayResultDetailsTemplate.h"

namespace Zavel::Scenes::Common {

// Nothing is kept here: the entries go into the caller's registry, and a second call would run the
// same registrations on it again. An area with templates of its own needs its call added to this
// list.
void RegisterChromeTemplates(engine::TemplateRegistry& templates) {
    Dialog::RegisterTextInputDialogTemplate(templates);
    Icon::RegisterItemIconTemplates(templates);
    Dialog::RegisterSharedDialogTemplates(templates);
    Dialog::Download::RegisterDownloadDialogTemplates(templates);
    Header::RegisterHeaderTemplates(templates);
    Footer::RegisterFooterTemplates(templates);
    Fubo::RegisterFuboTemplates(templates);
    Prop::RegisterPropTemplates(templates);
    PuzzleResult::RegisterPuzzleResultTemplates(templates);
    PuzzleSetup::StageRewardListPopup::RegisterStageRewardListPopupTemplate(templates);
    Tutorial::RegisterTutorialTemplates(templates);
    // The calls above name namespaces found from within Common. PlayResultDetails lies beside
    // Common, so this name starts at Scenes, which is found in the enclosing Zavel.
    Scenes::PlayResultDetails::RegisterPlayResultDetailsTemplate(templates);
}

}  // namespace Zavel::Scenes::Common
