#pragma once

#include "engine/core/object_template.h"

namespace Zavel::Scenes::Common::Dialog::Download {

// The in-build templates of the download confirmation, the progress dialog and its pages.
inline constexpr const char* DownloadConfirmDialogTemplatePath =
    "InBuild/Scenes/Common/Dialog/Download/UITemplates/DownloadConfirmDialog";
inline constexpr const char* DownloadDialogTemplatePath =
    "InBuild/Scenes/Common/Dialog/Download/UITemplates/DownloadDialog";
inline constexpr const char* DownloadCharacterContentsTemplatePath =
    "InBuild/Scenes/Common/Dialog/Download/UITemplates/DownloadCharacterContents";
void RegisterDownloadDialogTemplates(engine::TemplateRegistry& templates);

}  // namespace Zavel::Scenes::Common::Dialog::Download
