/*
 * Opens the ranking menu and wires its buttons to actions on the popup itself or on the ranking
 * scene's controller. Choosing the pick-up notice or a history closes the menu first, while help
 * and the join toggle leave it open. The join toggle runs through a chain of confirmation,
 * request, result dialog and slide, and joinToggleState changes only at the end of that chain.
 * Handlers hold a Ref to the popup and test it before use, since the popup can be gone when they
 * run.
 */
#include "Scenes/Ranking/Popup/OptionMenuPopup.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/Data/RankingType.h"
#include "Common/Network/Http/Protocol/RankingJoinRequest.h"
#include "Common/Network/Http/Protocol/RankingJoinResponse.h"
#include "Common/Network/Http/Protocol/TutorialAdviceRequest.h"
#include "Common/Network/Http/Protocol/TutorialAdviceResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "engine/animation/tween_shortcuts.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Network::Http::HttpManager;
}  // namespace

OptionMenuPopup* OptionMenuPopup::Open() {
    engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingOption);
    auto* popup = made->GetComponent<OptionMenuPopup>();
    popup->textTitle->SetTextFromMessageMasterId("G_ranking_dialog_0022");
    popup->textPickup->SetTextFromMessageMasterId("G_ranking_btn_0008");
    popup->textHistory->SetTextFromMessageMasterId("G_ranking_btn_0010");
    popup->textEventHistory->SetTextFromMessageMasterId("G_ranking_btn_0011");
    engine::Ref<OptionMenuPopup> self = popup;
    // Binds a button to a member function without arguments. The lambda captures the Ref by value,
    // so the handlers don't depend on Open's locals.
    const auto bind = [self](UIButton& button, void (OptionMenuPopup::*action)()) {
        button.SetOnClickAction([self, action] {
            if (self) {
                ((*self).*action)();
            }
        });
    };
    bind(*popup->buttonClose, &OptionMenuPopup::close);
    bind(*popup->buttonRankingJoin, &OptionMenuPopup::onClickRankingJoin);
    bind(*popup->buttonRankingHelp, &OptionMenuPopup::openHelp);
    popup->buttonPickup->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // Closes the menu before the next popup opens. The controller is looked up at the time of
        // the press and may be null, in which case the menu just closes.
        self->close();
        if (auto* controller = RankingSceneController::Instance()) {
            controller->OpenNoticePickupPopup();
        }
    });
    // The two history buttons differ only in the ranking type passed on to the controller.
    const auto bindHistory = [self](UIButton& button, Protocol::Data::RankingType type) {
        button.SetOnClickAction([self, type] {
            if (!self) {
                return;
            }
            self->close();
            if (auto* controller = RankingSceneController::Instance()) {
                controller->OpenHistoryView(type);
            }
        });
    };
    bindHistory(*popup->buttonHistory, Protocol::Data::RankingType::Normal);
    bindHistory(*popup->buttonEventHistory, Protocol::Data::RankingType::Event);
    // Needed by setRankingJoinToggle below, which sets the sprite through this image.
    popup->imageRankingJoinButton = popup->buttonRankingJoin->Owner().GetComponent<engine::Image>();
    // The starting value decides whether the call below does anything. With On wanted it returns
    // early and the template's look stays; with Off wanted it swaps the sprite and slides the
    // knob.
    popup->joinToggleState = ToggleState::On;
    // Off is chosen only when a controller exists and says the player isn't taking part. Without a
    // controller the toggle shows On.
    const auto* controller = RankingSceneController::Instance();
    popup->setRankingJoinToggle(controller && !controller->IsJoinRanking() ? ToggleState::Off
                                                                           : ToggleState::On);
    // Shown beside the normal history: hiding it would leave the event history unreachable, and
    // a player without past events sees that view's own empty text.
    popup->buttonEventHistory->Owner().SetActive(true);
    return popup;
}

void OptionMenuPopup::close() {
    engine::SceneObject::Destroy(&Owner());
}

// Does nothing when the state is already the wanted one, so no slide starts and the button stays
// pressable.
void OptionMenuPopup::setRankingJoinToggle(ToggleState state) {
    if (state == joinToggleState) {
        return;
    }
    const auto index = static_cast<std::size_t>(state);
    imageRankingJoinButton->SetSprite(spriteToggle[index]);
    // The button takes no presses during the slide. The completion handler enables it again and
    // holds its own Ref, as the button may be destroyed before the slide ends.
    buttonRankingJoin->SetInteractable(false);
    engine::Ref<UIButton> button = buttonRankingJoin;
    // The target is the local position of a marker object, so it is the markers in the template
    // that decide where the knob stops.
    engine::TweenLocalPosition(buttonRankingJoin->Owner(),
                               offsetTogglePos[index]->GetTransform().LocalPosition(),
                               ToggleSlideSeconds)
        ->SetEasing(engine::Ease::Linear)
        .OnComplete([button] {
            if (button) {
                button->SetInteractable(true);
            }
        });
    // Set as soon as the slide starts, so JoinToggleState already gives the new state while the
    // knob is still moving.
    joinToggleState = state;
}

// Asks to switch to the opposite of the current state. From On: dialog 0009 asks, a yes sends the
// request with false, the answer updates the controller and shows dialog 0010, and closing that
// one slides the toggle to Off. From Off the ids are 0011 and 0012 and the value sent is true.
void OptionMenuPopup::onClickRankingJoin() {
    const bool isJoin = joinToggleState == ToggleState::On;
    engine::Ref<OptionMenuPopup> self = this;
    SystemDialog::CreateYesNoDialogFromMessageMasterId(
        isJoin ? "G_ranking_dialog_0009" : "G_ranking_dialog_0011",
        [self, isJoin] {
            const bool wanted = !isJoin;
            HttpManager::SendRequest<Protocol::RankingJoinRequest, Protocol::RankingJoinResponse>(
                Protocol::RankingJoinRequest(wanted), [self, wanted](const auto&) {
                    // The controller is told without checking the popup, so the scene learns of
                    // the change even if the menu has gone by the time the answer comes.
                    if (auto* controller = RankingSceneController::Instance()) {
                        controller->ChangeRankingChangeState(wanted);
                    }
                    SystemDialog::CreateOkDialogFromMessageMasterId(
                        wanted ? "G_ranking_dialog_0012" : "G_ranking_dialog_0010", [self, wanted] {
                            // The knob moves only here, after the answer and its dialog, so a
                            // request that gets no successful answer leaves the toggle as it was.
                            if (self) {
                                self->setRankingJoinToggle(wanted ? ToggleState::On
                                                                  : ToggleState::Off);
                            }
                        });
                });
        },
        nullptr);
}

void OptionMenuPopup::openHelp() {
    // The help's failures are the request pipeline's own; the menu stays either way.
    HttpManager::RequestOption option;
    option.ErrorCallback = nullptr;
    HttpManager::SendRequest<Protocol::TutorialAdviceRequest, Protocol::TutorialAdviceResponse>(
        Protocol::TutorialAdviceRequest(Protocol::Data::TutorialAdviceId::tutorial_039),
        [](const Protocol::TutorialAdviceResponse& response) {
            // An answer without advice, or with no pages in it, opens nothing.
            if (!response.advice || response.advice->contentsDatas.empty()) {
                return;
            }
            Zavel::Scenes::Common::Tutorial::TutorialPopup::Create(response.advice->contentsDatas,
                                                                   true, nullptr);
        },
        std::move(option));
}

// imageRankingJoinButton isn't remapped: Open looks it up on the copy's own button. The toggle
// sprites are not scene objects, so they aren't remapped either.
void OptionMenuPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    textTitle = map.Remap(textTitle);
    textPickup = map.Remap(textPickup);
    textHistory = map.Remap(textHistory);
    textEventHistory = map.Remap(textEventHistory);
    buttonClose = map.Remap(buttonClose);
    buttonPickup = map.Remap(buttonPickup);
    buttonHistory = map.Remap(buttonHistory);
    buttonEventHistory = map.Remap(buttonEventHistory);
    buttonRankingJoin = map.Remap(buttonRankingJoin);
    buttonRankingHelp = map.Remap(buttonRankingHelp);
    for (auto& place : offsetTogglePos) {
        place = map.Remap(place);
    }
}

}  // namespace Zavel::Scenes::Ranking::Popup
