/*
 * Shows how far a file download has come, as a percentage text and a filled gauge. CreateDialog
 * instantiates the template and sets it to zero; the owner then stores the number of files in
 * downloadTotalFileNum and reports each new count, and Close destroys the dialog's object. Until
 * that total is stored both displays stay at zero, whatever count is reported.
 */
#include "Scenes/Setting/Dialogs/SettingDownloadDialog.h"

#include <array>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting::Dialogs {

namespace {
constexpr const char* ProgressId = "G_setting_download_002";
}  // namespace

SettingDownloadDialog* SettingDownloadDialog::CreateDialog() {
    auto* dialog = Zavel::Scenes::Common::Dialog::InstantiateDownloadedTemplate(
                       Zavel::Scenes::Common::Dialog::AssetBundleItem::
                           Scenes__Setting__Dialogs__DownloadGauge__UITemplates__DownloadGauge)
                       ->GetComponent<SettingDownloadDialog>();
    dialog->bodyText->SetTextFromMessageMasterId("G_setting_download_001");
    dialog->gaugeImage->SetFillAmount(0);
    const std::array<engine::FormatArg, 1> zero{engine::FormatArg(0)};
    dialog->progressPerText->SetTextFromMessageMasterId(ProgressId, zero);
    dialog->explanationText->SetTextFromMessageMasterId("G_voice_download_message_001");
    return dialog;
}

int SettingDownloadDialog::ProgressPercent(int fileCount, int total) {
    // Keeps the division below from a zero total. With 2 files of 3 the result 66.67 is cut to 66,
    // not rounded to 67.
    if (total <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<float>(fileCount) / static_cast<float>(total) * 100.0f);
}

void SettingDownloadDialog::UpdateDownloadProgressText(int fileCount) {
    const std::array<engine::FormatArg, 1> percent{
        engine::FormatArg(ProgressPercent(fileCount, downloadTotalFileNum))};
    progressPerText->SetTextFromMessageMasterId(ProgressId, percent);
    // The gauge takes the uncut fraction, so it can move while the percentage stands still, as
    // from 1 to 2 files of 300.
    gaugeImage->SetFillAmount(downloadTotalFileNum > 0
                                  ? static_cast<float>(fileCount) /
                                        static_cast<float>(downloadTotalFileNum)
                                  : 0.0f);
}

void SettingDownloadDialog::Close() {
    engine::SceneObject::Destroy(&Owner());
}

// Swaps each reference into the template for its counterpart in the clone. A new template field
// needs its own line here, or the clone keeps the template's object.
void SettingDownloadDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    bodyText = map.Remap(bodyText);
    progressPerText = map.Remap(progressPerText);
    explanationText = map.Remap(explanationText);
    gaugeImage = map.Remap(gaugeImage);
}

}  // namespace Zavel::Scenes::Setting::Dialogs
