/*
 * Shows, hides and binds the three buttons through two shared helpers, setActive and bind, which
 * ignore a button that is not set. Init changes visibility alone and leaves the click bindings as
 * they are.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIFooter.h"

#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

void UIFooter::Init() {
    SetActiveNextButton(false);
    SetActiveOKButton(false);
    SetActiveRetryButton(false);
}

void UIFooter::SetClickNextButtonCallback(std::function<void()> callback) {
    bind(nextButton, std::move(callback));
}

void UIFooter::SetClickOkButtonCallback(std::function<void()> callback) {
    bind(okButton, std::move(callback));
}

void UIFooter::SetClickRetryButtonCallback(const std::string& mainCharaCardId,
                                           std::function<void()> callback) {
    // The card id is captured by value, because the click comes long after the caller's string may
    // have gone. An empty callback is tested here, as bind sees just this wrapper, which is never
    // empty.
    bind(retryButton, [mainCharaCardId, callback = std::move(callback)] {
        Voice::VoiceManager::Instance().PlayVoice(mainCharaCardId,
                                                  CharaCardVoiceType::gameplay_retry);
        if (callback) {
            callback();
        }
    });
}

void UIFooter::setActive(const engine::Ref<UIButton>& button, bool isActive) {
    if (button) {
        button->Owner().SetActive(isActive);
    }
}

void UIFooter::bind(const engine::Ref<UIButton>& button, std::function<void()> callback) {
    if (button) {
        // Calling an empty std::function throws std::bad_function_call, so a do-nothing lambda
        // takes its place.
        button->SetOnClickAction(callback ? std::move(callback) : [] {});
    }
}

void UIFooter::OnCloned(const engine::CloneMap& map) {
    nextButton = map.Remap(nextButton);
    okButton = map.Remap(okButton);
    retryButton = map.Remap(retryButton);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
