/*
 * Shows how far a content download has come, as a percentage text and a gauge. Creation stores the
 * total number of files, and every later update passes only the count so far, which is measured
 * against that total. Text and gauge share one fraction, so they cannot drift apart beyond the
 * rounding of the text.
 */
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloadDialog.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

AreaMapStageMapAssetBundleDownloadDialog* AreaMapStageMapAssetBundleDownloadDialog::CreateDialog(
    int totalFileNum) {
    using Common::Dialog::AssetBundleItem;
    auto* dialog =
        Common::Dialog::InstantiateDownloadedTemplate(
            AssetBundleItem::
                Scenes__AreaMap__AreaMapStageMapAssetBundleDownloadDialog__UITemplates__AreaMapStageMapAssetBundleDownloadDialog)
            ->GetComponent<AreaMapStageMapAssetBundleDownloadDialog>();
    dialog->downloadTotalFileNum = totalFileNum;
    dialog->bodyText->SetTextFromMessageMasterId("G_areamap_download_001");
    dialog->gaugeImage->SetFillAmount(0);
    dialog->progressPerText->SetTextFromMessageMasterIdFormat("G_areamap_download_002", 0);
    dialog->explanationText->SetTextFromMessageMasterId("G_stage_download_message_001");
    // Activated last, when the texts and the gauge already hold their starting values.
    dialog->Owner().SetActive(true);
    return dialog;
}

namespace {

// A download of no files is done.
float Progress(int fileCount, int totalFileNum) {
    // The zero case keeps 0 / 0 from giving a NaN, which would then be converted to int for the
    // percentage.
    return totalFileNum == 0 ? 1.0f
                             : static_cast<float>(fileCount) / static_cast<float>(totalFileNum);
}

}  // namespace

int AreaMapStageMapAssetBundleDownloadDialog::ProgressPercent(int fileCount, int totalFileNum) {
    // With 2 of 3 files the fraction is about 0.667 and the text shows 66; 199 of 200 shows 99,
    // not a rounded 100.
    return static_cast<int>(Progress(fileCount, totalFileNum) * 100);
}

void AreaMapStageMapAssetBundleDownloadDialog::UpdateDownloadProgressText(int fileCount) {
    progressPerText->SetTextFromMessageMasterIdFormat(
        "G_areamap_download_002", ProgressPercent(fileCount, downloadTotalFileNum));
    // The gauge takes the uncut fraction, so it can move while the whole percentage stays the
    // same.
    gaugeImage->SetFillAmount(Progress(fileCount, downloadTotalFileNum));
}

void AreaMapStageMapAssetBundleDownloadDialog::Close() {
    // Destroys the dialog's whole object, so whoever still holds the dialog must test the
    // reference before another update.
    engine::SceneObject::Destroy(&Owner());
}

void AreaMapStageMapAssetBundleDownloadDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    bodyText = map.Remap(bodyText);
    gaugeImage = map.Remap(gaugeImage);
    progressPerText = map.Remap(progressPerText);
    explanationText = map.Remap(explanationText);
}

}  // namespace Zavel::Scenes::AreaMap
