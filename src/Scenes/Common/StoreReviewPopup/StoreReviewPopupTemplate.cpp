/*
 * Builds the review popup's window, message and buttons in code, and registers the builder under
 * the path of the item that StoreReviewPopup::Open asks for.
 */
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopupTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopup.h"

namespace Zavel::Scenes::Common::StoreReviewPopup {
namespace {

namespace Parts = Dialog::TemplateParts;

engine::SceneObject* BuildStoreReviewPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "StoreReviewPopup", {0, 0}, {520, 360}, Parts::FrameColor)->Owner();
    // Added to the root itself, because Open looks for the component on the object it receives.
    auto* popup = root.AddComponent<StoreReviewPopup>();
    Parts::Text(root, "Text", {0, 80}, {460, 120}, 24)
        ->SetTextFromMessageMasterId("G_store_review_message");
    // The popup's button references must be set here: Open skips a null one, leaving that button
    // without an action. The two buttons are 200 wide at -120 and 120, which leaves 40 between
    // them.
    popup->notWriteButton =
        Parts::Button(root, "NotWriteButton", {-120, -110}, {200, 72}, Parts::CancelColor, "");
    // The caption is a separate text under the button, so it can come from the message master.
    Parts::Text(popup->notWriteButton->Owner(), "Label", {0, 0}, {190, 40}, 22)
        ->SetTextFromMessageMasterId("G_store_review_not_now");
    popup->writeButton =
        Parts::Button(root, "WriteButton", {120, -110}, {200, 72}, Parts::OkColor, "");
    Parts::Text(popup->writeButton->Owner(), "Label", {0, 0}, {190, 40}, 22)
        ->SetTextFromMessageMasterId("G_store_review_write");
    return &root;
}

}  // namespace

void RegisterStoreReviewPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(
        Dialog::AssetPath(Dialog::AssetBundleItem::
                              Scenes__Common__StoreReviewPopup__UITemplates__StoreReviewPopup),
        BuildStoreReviewPopup);
}

}  // namespace Zavel::Scenes::Common::StoreReviewPopup
