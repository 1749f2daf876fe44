/*
 * Shows one of two marks for a card's level cap and leads the player from the unlock mark to
 * raising it. Init stores the card id and callback, picks the mark and wires the button. A tap
 * then sends a detail request, the answer opens a confirm dialog, and the dialog's callback
 * reaches unlockCallback. Each stage holds a Ref to the component and tests it again, since the
 * component may be gone by then.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboExpLock.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CharaCardDetailRequest.h"
#include "Common/Network/Http/Protocol/CharaCardDetailResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/CharaCard/CharaCardLevelUnlockConfirmDialog.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

void UIFuboExpLock::Init(const std::string& cardId, bool isMaxLevel,
                         std::function<void()> onUnlocked) {
    charaCardId = cardId;
    unlockCallback = std::move(onUnlocked);
    if (unLockRoot) {
        unLockRoot->SetActive(!isMaxLevel);
    }
    if (maxLevelRoot) {
        maxLevelRoot->SetActive(isMaxLevel);
    }
    if (unLockButton) {
        engine::Ref<UIFuboExpLock> self = this;
        unLockButton->SetOnClickAction([self] {
            if (self) {
                self->openLevelUnlock();
            }
        });
    }
}

void UIFuboExpLock::openLevelUnlock() {
    engine::Ref<UIFuboExpLock> self = this;
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::CharaCardDetailRequest,
                                                           Protocol::CharaCardDetailResponse>(
        Protocol::CharaCardDetailRequest(charaCardId, {}),
        [self](const Protocol::CharaCardDetailResponse& answer) {
            // An answer without detail ends the flow quietly: no dialog opens and unlockCallback
            // does not run.
            if (!self || !answer.detail) {
                return;
            }
            CharaCard::CharaCardLevelUnlockConfirmDialog::Create(
                *answer.detail,
                [self](const CharaCard::CharaCardLevelUnlockConfirmDialog::UserData&) {
                    // onUnlocked may have been empty, and calling an empty std::function throws.
                    // The marks are not switched here; that takes another Init.
                    if (self && self->unlockCallback) {
                        self->unlockCallback();
                    }
                });
        });
}

void UIFuboExpLock::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    unLockRoot = map.Remap(unLockRoot);
    unLockButton = map.Remap(unLockButton);
    maxLevelRoot = map.Remap(maxLevelRoot);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
