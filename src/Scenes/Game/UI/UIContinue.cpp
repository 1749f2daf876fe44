/*
 * Passes calls from the play flow to the continue dialog, which sits on the widget's own root
 * object. init gives the dialog its parameters and a default way to describe challenges, then
 * hides it; showing and hiding switch that root object. The other methods dereference the dialog
 * without a test, so callers check IsUsable first.
 */
#include "Scenes/Game/UI/UIContinue.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/ChallengeDescription.h"
#include "Scenes/Game/UI/Continue/ContinueDialog.h"

namespace Zavel::Scenes::Game::UI {

void UIContinue::init(const GameParam& gameParam) {
    continueDialog = part<Continue::ContinueDialog>("");
    if (Continue::ContinueDialog* dialog = continueDialog.Get()) {
        dialog->Init(gameParam.GetUIParam(), partFinder());
        dialog->SetDescriptionFactory(
            [](const Continue::ContinueDialogParam::StageChallengeData& c) {
                return MakeDescription(c, DescriptionKind::Sub);
            });
        HideDialog();
    }
}

void UIContinue::ShowDialog(const Continue::ContinueDialogParam& param) {
    show(baseObject, true);
    continueDialog->SetParam(param);
}

bool UIContinue::IsShow() const {
    // Visibility is read from the object's own active flag, so no separate flag can drift from it.
    const engine::SceneObject* o = baseObject.Get();
    return o && o->ActiveSelf();
}

void UIContinue::UpdateHaveGem(std::int64_t haveGem) {
    continueDialog->UpdateHaveGem(haveGem);
}

void UIContinue::SetButtonAction(std::function<void()> yesAction, std::function<void()> noAction) {
    continueDialog->SetButtonAction(std::move(yesAction), std::move(noAction));
}

void UIContinue::SetDescriptionFactory(const Continue::DescriptionFactory& factory) {
    continueDialog->SetDescriptionFactory(factory);
}

}  // namespace Zavel::Scenes::Game::UI
