/*
 * Builds the clear explanation popup in code and registers the builder under the popup's asset
 * path. The builder creates the root with its popup component, then the shade, the window and the
 * scrolling column, and stores in the component the parts it needs at run time.
 * BuildExplanationRow adds the single row that the popup later clones for each entry.
 */
#include "Scenes/StageMap/StageMapClearExplanationPopupTemplate.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapClearExplanationPopup.h"
#include "Scenes/StageMap/StageMapClearExplanationPopupListData.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace ExplanationParts = Common::Dialog::TemplateParts;

constexpr engine::Color kExplanationShade{0, 0, 0, 0.5f};
constexpr engine::Color kExplanationRow{0.93f, 0.9f, 0.84f, 1};

// Offsets are from the row's centre: the icon covers x from -250 to -140 and the texts from -120
// to 240, which leaves a gap of 20 inside a row that ends at 260 on either side.
void BuildExplanationRow(engine::SceneObject& column, StageMapClearExplanationPopup& popup) {
    auto* plate =
        ExplanationParts::Panel(column, "ListDataCloneBase", {0, 0}, {520, 150}, kExplanationRow);
    // The plate and the icon take no touches, so they do not stand between a finger and the list.
    plate->SetRaycastTarget(false);
    auto& row = plate->Owner();
    auto* data = row.AddComponent<StageMapClearExplanationPopupListData>();
    data->iconImage =
        ExplanationParts::Panel(row, "IconImage", {-195, 0}, {110, 110}, engine::Color::White());
    data->iconImage->SetRaycastTarget(false);
    data->nameRubyText = ExplanationParts::Text(row, "NameRubyText", {60, 52}, {360, 26}, 16);
    data->nameText = ExplanationParts::Text(row, "NameText", {60, 22}, {360, 36}, 26);
    data->descriptionText =
        ExplanationParts::Text(row, "DescriptionText", {60, -35}, {360, 70}, 18);
    // The popup clones this row and then hides it, so it must carry every part an entry fills.
    popup.listDataCloneBase = data;
}

engine::SceneObject* BuildStageClearExplanationPopup(engine::SceneObject& parent) {
    auto* root =
        Zavel::Common::Extensions::CreateStretchedChild("StageClearExplanationPopup", parent);
    auto* popup = root->AddComponent<StageMapClearExplanationPopup>();
    // The shade keeps the touches of the effect beneath away while the list is open.
    ExplanationParts::Panel(*root, "Shade", {0, 0}, {640, 1136}, kExplanationShade);
    auto& window =
        ExplanationParts::Panel(*root, "Window", {0, 0}, {580, 760}, ExplanationParts::FrameColor)
            ->Owner();
    ExplanationParts::Text(window, "TitleText", {0, 330}, {540, 48}, 28)
        ->SetText("登場キャラクター");
    // The column covers y from -260 to 280, between the button's top at -284 and the title's lower
    // edge at 306; a taller column needs those moved.
    auto& column = ExplanationParts::ScrollColumn(window, {0, 10}, {540, 540}, 10);
    // The row is built in the same column that receives the copies, so they share its layout.
    popup->scrollAreaRoot = &column;
    BuildExplanationRow(column, *popup);
    popup->closeButton = ExplanationParts::Button(window, "CloseButton", {0, -320}, {220, 72},
                                                  ExplanationParts::CancelColor, "とじる");
    return root;
}

}  // namespace

void RegisterStageMapClearExplanationPopupTemplate(engine::TemplateRegistry& templates) {
    // The path comes from the same asset item that StageMapClearExplanationPopup::Open asks for;
    // the two must stay alike for the popup to be found.
    templates.Register(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::
                Scenes__StageMap__StageClearExplanationPopup__UITemplates__StageClearExplanationPopup),
        BuildStageClearExplanationPopup);
}

}  // namespace Zavel::Scenes::StageMap
