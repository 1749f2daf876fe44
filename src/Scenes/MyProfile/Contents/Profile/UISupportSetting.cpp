/*
 * Shows the support card and runs its change. A tap requests the deck edit data, the answer opens
 * the deck edit scene in support picking mode, and a picked card is sent to the server before the
 * profile is reloaded. Leaving that scene without a pick reloads the profile directly. The reload
 * callback given to Init is therefore carried by value through the whole chain of requests and
 * callbacks.
 */
#include "Scenes/MyProfile/Contents/Profile/UISupportSetting.h"

#include <memory>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/ProfileSupportCardChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileSupportCardChangeResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Profile/UISupportCardView.h"
#include "Scenes/DeckEdit/DeckEditFinishData.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::MyProfile::Contents::Profile {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Network::Http::HttpManager;

}  // namespace

void UISupportSetting::Init(const std::optional<SupportCharaData>& supportCharaData,
                            std::function<void()> backToProfileScene,
                            Zavel::Common::Utility::LoadChecker* checker) {
    // Stored rather than used now: each tap copies it into the callbacks of that request.
    backToProfileSceneCallback = std::move(backToProfileScene);
    engine::Ref<UISupportSetting> self(this);
    if (changeSupportButton) {
        changeSupportButton->SetOnClickAction([self] {
            if (self) {
                self->onClickChangeSupportChara();
            }
        });
    }
    // Without support data the id becomes empty, which also clears one left by an earlier Init.
    supportCharaCardId = supportCharaData ? supportCharaData->charaCardId : std::string();
    if (cardView) {
        // The view is initialised even without data, from a default-constructed record, so that it
        // does not keep the template's content.
        cardView->Init(supportCharaData.value_or(SupportCharaData{}),
                       Scenes::Common::Profile::UISupportCardView::FrameType::ProfileMyself,
                       checker);
    }
}

// Starts the change. The steps run in order, each from the callback of the one before: deck edit
// data, scene load, the player's pick, the change request, the reload.
void UISupportSetting::onClickChangeSupportChara() {
    // A second tap while the deck edit data is out would load the scene twice. Only a failure
    // gives the button back: an answer leaves this scene.
    if (deckEditRequested) {
        return;
    }
    deckEditRequested = true;
    engine::Ref<UISupportSetting> self(this);
    HttpManager::RequestOption option;
    // The answer's callback does not need this component, but this one does: it checks the Ref
    // because the page may be gone when the request fails.
    option.ErrorCallback = [self] {
        if (self) {
            self->deckEditRequested = false;
        }
    };
    // Both ways out run while the deck edit scene is current: they keep only the card id and
    // the reload, never this page.
    HttpManager::SendRequest<Protocol::DeckEditSceneLoadRequestData,
                             Protocol::DeckEditSceneLoadResponseData>(
        {},
        [cardId = supportCharaCardId, reload = backToProfileSceneCallback](
            const Protocol::DeckEditSceneLoadResponseData& answer) {
            auto onChosen = [reload](const DeckEdit::DeckEditFinishData& finishData) {
                if (!finishData.LastEquippedCharaCardId) {
                    // Nothing chosen after all: the way back without a card.
                    if (reload) {
                        reload();
                    }
                    return;
                }
                // The pick is dereferenced safely here because the empty case has returned above.
                HttpManager::SendRequest<Protocol::ProfileSupportCardChangeRequest,
                                         Protocol::ProfileSupportCardChangeResponse>(
                    Protocol::ProfileSupportCardChangeRequest(*finishData.LastEquippedCharaCardId),
                    [reload](const Protocol::ProfileSupportCardChangeResponse&) {
                        if (reload) {
                            reload();
                        }
                    });
            };
            // Leaving without a pick sends no change request, as nothing differs on the server.
            auto onBack = [reload] {
                if (reload) {
                    reload();
                }
            };
            // The current card id goes along with the answer, so the picking scene knows which
            // card is set now.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::DeckEdit, DeckEdit::DeckEditSceneDataPack::CreateForSupportSelect(
                                               answer, onChosen, cardId, onBack));
        },
        std::move(option));
}

void UISupportSetting::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    changeSupportButton = map.Remap(changeSupportButton);
    cardView = map.Remap(cardView);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
