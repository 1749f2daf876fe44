/*
 * Sets up one collection's page from data owned by the caller: Initialize picks the index of the
 * centred card, and the three card views, the background picture and the voice button all follow
 * from it. The page is reused, so each call must overwrite or clear whatever the call before it
 * left behind. The collection is held by pointer, and the voice button reads the card through that
 * pointer when it is pressed, not when it is bound.
 */
#include "Scenes/Collection/CharaCard/CharaCardCollection.h"

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/Data/CharaCollectionData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Collection/CharaCard/CharaCardView.h"
#include "Scenes/Collection/CharaCard/VoiceListPopup.h"
#include "Scenes/Collection/CharaCard/VoicePlayer.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::CharaCard {

namespace {

using Zavel::Common::Master::MasterManager;
using Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;

// Positions in charaCardViewList. setCharaCard subtracts kCenter from them to get the offsets -1,
// 0 and 1, so the values must stay consecutive.
constexpr int kLeft = 0;
constexpr int kCenter = 1;
constexpr int kRight = 2;

}  // namespace

void CharaCardCollection::Initialize(const CollectionData& collection,
                                     const std::optional<std::string>& charaCardId,
                                     std::shared_ptr<CollectionSaveData> save,
                                     std::function<void()> backButtonHandler) {
    collectionData = &collection;
    saveData = std::move(save);
    const MasterManager& master = MasterManager::Instance();
    if (collectionTitleText) {
        collectionTitleText->SetText(master.GetMessageMasterText(collection.nameMsgId));
    }
    if (collectionHeaderText) {
        collectionHeaderText->SetText(master.GetMessageMasterText("M_collection_title_footer"));
    }
    const std::optional<std::string> wanted =
        charaCardId ? charaCardId : saveData->GetSelectedCharaCardId(collection.collectionId);
    centerIndex = -1;
    const auto& cards = collection.charaCardList;
    const int count = cards ? static_cast<int>(cards->size()) : 0;
    // The first owned card is taken provisionally, and a later owned card replaces it only when it
    // is the wanted one. With A unowned and B and C owned, wanting C gives 2, while wanting A, or
    // nothing, gives 1.
    for (int i = 0; i < count; ++i) {
        const CharaCardDetailData& card = (*cards)[i];
        if (card.userInfo && (centerIndex < 0 || (wanted && card.charaCardId == *wanted))) {
            centerIndex = i;
        }
    }
    // With nothing owned the views still centre on card 0, while centerIndex stays -1 to keep the
    // picture and the voices off.
    setCharaCard(centerIndex < 0 ? 0 : centerIndex);
    if (bgImage) {
        // Hidden first, or the last collection's picture would stay up until the new one arrives,
        // and for good when nothing is owned.
        bgImage->SetEnabled(false);
        if (centerIndex >= 0) {
            Common::CollectionSpriteManager::Instance().RequestSprite(
                Common::TargetSprite::CharaCard, (*cards)[centerIndex].charaCardId, nullptr,
                Scenes::Common::ShowSpriteOnArrival(bgImage));
        }
    }
    if (backButton) {
        backButton->SetOnClickAction(std::move(backButtonHandler));
    }
    if (voicePlayer) {
        voicePlayer->UnloadAllVoice();
    }
    voicePlayer = std::make_shared<VoicePlayer>();
    if (voiceButton) {
        voiceButton->SetInteractable(centerIndex >= 0);
        engine::Ref<CharaCardCollection> self(this);
        voiceButton->SetOnClickAction([self] {
            if (self) {
                self->onPressVoiceButton();
            }
        });
    }
}

void CharaCardCollection::onPressVoiceButton() {
    // The index is used unchecked below, so -1 must stop here.
    if (centerIndex < 0) {
        return;
    }
    VoiceListPopup::Create((*collectionData->charaCardList)[centerIndex], voicePlayer, *this);
}

// The last visit has no following Initialize to unload its voices, so that happens here. The
// player is null if Initialize never ran.
void CharaCardCollection::OnDestroy() {
    if (voicePlayer) {
        voicePlayer->UnloadAllVoice();
    }
}

void CharaCardCollection::setCharaCard(int index) {
    const auto& cards = collectionData->charaCardList;
    const int count = cards ? static_cast<int>(cards->size()) : 0;
    // Neighbours outside the list become null: with index 0 of 4 cards the left view gets null,
    // the centre card 0 and the right card 1.
    const auto cardAt = [&](int i) { return i >= 0 && i < count ? &(*cards)[i] : nullptr; };
    for (const int view : {kLeft, kCenter, kRight}) {
        if (view < static_cast<int>(charaCardViewList.size()) && charaCardViewList[view]) {
            charaCardViewList[view]->SetCharaCard(cardAt(index + view - kCenter), view == kCenter);
        }
    }
}

void CharaCardCollection::OnCloned(const engine::CloneMap& map) {
    for (auto& view : charaCardViewList) {
        view = map.Remap(view);
    }
    collectionTitleText = map.Remap(collectionTitleText);
    collectionHeaderText = map.Remap(collectionHeaderText);
    bgImage = map.Remap(bgImage);
    backButton = map.Remap(backButton);
    voiceButton = map.Remap(voiceButton);
}

}  // namespace Zavel::Scenes::Collection::CharaCard
