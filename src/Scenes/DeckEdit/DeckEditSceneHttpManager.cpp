/*
 * Turns the deck edit's changes into HTTP requests and folds the answers back into
 * DeckEditSceneUserDataRepository, the state these calls share. Deck changes get their answer
 * handler from applyDeck and card growths from applyGrowth; slot notices, props and favourites
 * carry handlers of their own, and the prop list goes to its caller without being stored. The
 * handlers that store data write the repository first and call back second, so a callback reading
 * the repository finds the new data.
 */
#include "Scenes/DeckEdit/DeckEditSceneHttpManager.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CharaCardChangePropsRequest.h"
#include "Common/Network/Http/Protocol/CharaCardChangePropsResponse.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemSkillExpRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemSkillExpResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeCharaCardRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeCharaCardResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeNameRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeNameResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeSceneCardRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeSceneCardResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditNoticedSceneCardSlotUnlockedRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditNoticedSceneCardSlotUnlockedResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneCardUseItemSkillExpRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneCardUseItemSkillExpResponseData.h"
#include "Common/Network/Http/Protocol/PropListRequest.h"
#include "Common/Network/Http/Protocol/PropListResponse.h"
#include "Common/Network/Http/Protocol/SceneCardFavoriteRequest.h"
#include "Common/Network/Http/Protocol/SceneCardFavoriteResponse.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Network::Http::HttpManager;

// An answer without its deck is the server's fault: the repository keeps what it had and the
// caller is not told of a change.
template <class Response>
std::function<void(const Response&)> applyDeck(DeckEditSceneHttpManager::DeckCallback onComplete) {
    // Holds the callback by value, since the answer may come after the sending method has
    // returned.
    return [onComplete = std::move(onComplete)](const Response& response) {
        if (!response.updated) {
            return;
        }
        auto& repository = DeckEditSceneUserDataRepository::Instance();
        // The deck is replaced before BuildDeckModel is called: that takes just an index, 2 for
        // deck number 3, so in the other order the caller would get the deck as it was before the
        // change.
        repository.ReplaceUserDeckData(*response.updated);
        const DeckModel deck =
            BuildDeckModel(static_cast<std::size_t>(response.updated->deckNo - 1));
        if (onComplete) {
            onComplete(deck);
        }
    };
}

// These two overloads let applyGrowth serve both kinds of card: the type of the answer's afterData
// picks the update method at compile time. Another kind of card needs its own overload.
void replaceUserPart(DeckEditSceneUserDataRepository& repository,
                     const Protocol::Data::CharaCardDetailUserData& updated) {
    repository.UpdateUserCharaCardData(updated);
}
void replaceUserPart(DeckEditSceneUserDataRepository& repository,
                     const Protocol::Data::SceneCardDetailUserData& updated) {
    repository.UpdateUserSceneCardData(updated);
}

// An answer without the grown card is the server's fault: nothing is changed or told.
template <class Response>
std::function<void(const Response&)> applyGrowth(
    const DeckEditSceneHttpManager::ItemQty& useItemQty,
    std::function<void(const Response&)> onComplete) {
    // Copies the counts because the parameter is a reference to the caller's map, which may be
    // gone when the answer arrives.
    return [useItemQty, onComplete = std::move(onComplete)](const Response& response) {
        if (!response.afterData) {
            return;
        }
        auto& repository = DeckEditSceneUserDataRepository::Instance();
        replaceUserPart(repository, *response.afterData);
        // UpdateUserItemQty subtracts: with 10 held and a count of 3 sent, 7 remain. The loop
        // stands after the afterData check, so an answer without the card takes no items.
        for (const auto& [itemId, count] : useItemQty) {
            repository.UpdateUserItemQty(itemId, count);
        }
        if (onComplete) {
            onComplete(response);
        }
    };
}

}  // namespace

void DeckEditSceneHttpManager::SendRequestDeckChangeName(int deckNo, const std::string& name,
                                                         DeckCallback onComplete) {
    HttpManager::SendRequest<Protocol::DeckEditDeckChangeNameRequestData,
                             Protocol::DeckEditDeckChangeNameResponseData>(
        {deckNo, name},
        applyDeck<Protocol::DeckEditDeckChangeNameResponseData>(std::move(onComplete)));
}

void DeckEditSceneHttpManager::SendRequestDeckChangeCharaCard(int deckNo, const std::string& cardId,
                                                              DeckCallback onComplete) {
    // The callback's deck comes from the answer, not from cardId, so the caller shows what the
    // server answered even where that differs from the card asked for.
    HttpManager::SendRequest<Protocol::DeckEditDeckChangeCharaCardRequestData,
                             Protocol::DeckEditDeckChangeCharaCardResponseData>(
        {deckNo, cardId},
        applyDeck<Protocol::DeckEditDeckChangeCharaCardResponseData>(std::move(onComplete)));
}

void DeckEditSceneHttpManager::SendRequestDeckChangeSceneCard(int deckNo,
                                                              const std::string& cardId1,
                                                              const std::string& cardId2,
                                                              DeckCallback onComplete) {
    // The answer replaces the whole deck record, not just the two scene card slots, so it must
    // carry the deck's chara card too.
    HttpManager::SendRequest<Protocol::DeckEditDeckChangeSceneCardRequestData,
                             Protocol::DeckEditDeckChangeSceneCardResponseData>(
        {deckNo, cardId1, cardId2},
        applyDeck<Protocol::DeckEditDeckChangeSceneCardResponseData>(std::move(onComplete)));
}

void DeckEditSceneHttpManager::SendRequestNoticedSceneCardSlotUnlocked(
    int slotNo, std::function<void()> onComplete) {
    HttpManager::SendRequest<Protocol::DeckEditNoticedSceneCardSlotUnlockedRequestData,
                             Protocol::DeckEditNoticedSceneCardSlotUnlockedResponseData>(
        {slotNo}, [slotNo, onComplete = std::move(onComplete)](
                      const Protocol::DeckEditNoticedSceneCardSlotUnlockedResponseData& response) {
            // A slotNo of 0 in the answer counts as not given and the slot asked about is used: a
            // notice for slot 2 answered with 0 updates slot 2. Slots are numbered from 1, so 0
            // names no slot.
            DeckEditSceneUserDataRepository::Instance().UpdateSceneCardSlotState(
                response.slotNo != 0 ? response.slotNo : slotNo, response.afterState);
            if (onComplete) {
                onComplete();
            }
        });
}

void DeckEditSceneHttpManager::SendRequestPropList(
    const std::string& charaCardId,
    std::function<void(const Protocol::PropListResponse&)> onComplete,
    std::function<void()> onFailed) {
    // The list is not merged into the cards here; UpdateUserCharaCardPropsData is the repository's
    // method for that, and calling it is left to others.
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = std::move(onFailed);
    HttpManager::SendRequest<Protocol::PropListRequest, Protocol::PropListResponse>(
        {charaCardId}, std::move(onComplete), std::move(option));
}

// An answer without the card's user part is the server's fault: nothing is changed.
void DeckEditSceneHttpManager::SendRequestChangeProps(const Prop::PropSlotSetModel& slotSet,
                                                      std::function<void()> onFinish) {
    // The position in this list stands for the slot, so an empty slot must keep its place. Slots
    // holding seq 7, nothing and seq 9 become 7, -1, 9; dropping the middle entry would move 9 to
    // the second slot.
    std::vector<std::int64_t> seqs;
    for (const auto& slot : slotSet.PropSlots) {
        seqs.push_back(slot.Prop ? slot.Prop->Data->propSeq
                                 : Protocol::CharaCardChangePropsRequest::NotEquipPropSeq);
    }
    Zavel::Common::Network::Http::RequestOption option;
    // Copied, not moved: the success handler below takes the same callback, and a move here would
    // leave it with nothing to run after an answer.
    option.ErrorCallback = onFinish;
    HttpManager::SendRequest<Protocol::CharaCardChangePropsRequest,
                             Protocol::CharaCardChangePropsResponse>(
        {slotSet.CharaCardId, std::move(seqs)},
        [onFinish = std::move(onFinish)](const Protocol::CharaCardChangePropsResponse& response) {
            // An answer without the user part leaves the repository alone but still runs onFinish.
            // UpdateUserCharaCardProps is used rather than the plain card update because a prop
            // put on this card may have been on another, which must then lose it.
            if (response.updated && response.updated->userInfo) {
                DeckEditSceneUserDataRepository::Instance().UpdateUserCharaCardProps(
                    *response.updated->userInfo);
            }
            if (onFinish) {
                onFinish();
            }
        },
        std::move(option));
}

void DeckEditSceneHttpManager::SendRequestCharaCardUseExpItem(
    const CharaCardModel& target, const ItemQty& useItemQty,
    std::function<void(const LevelResponse&)> onComplete) {
    // The same counts go into the request and into the handler, so the items taken off locally
    // match the items sent.
    HttpManager::SendRequest<Protocol::DeckEditCharaCardUseItemExpRequestData, LevelResponse>(
        {target.CardId, useItemQty}, applyGrowth<LevelResponse>(useItemQty, std::move(onComplete)));
}

void DeckEditSceneHttpManager::SendRequestCharaCardRaiseSkillExp(
    const CharaCardModel& target, const ItemQty& useItemQty,
    std::function<void(const RankResponse&)> onComplete) {
    HttpManager::SendRequest<Protocol::DeckEditCharaCardUseItemSkillExpRequestData, RankResponse>(
        {target.CardId, useItemQty}, applyGrowth<RankResponse>(useItemQty, std::move(onComplete)));
}

// An answer without the card, or naming another or one the scene does not hold, is the
// server's fault: nothing is changed, and the caller hears of it as of a failure.
void DeckEditSceneHttpManager::SendRequestSceneCardChangeFavorite(
    const std::string& sceneCardId, bool isFavorite,
    std::function<void(std::shared_ptr<SceneCardModel>)> onComplete,
    std::function<void()> onFailed) {
    Zavel::Common::Network::Http::RequestOption option;
    // Copied because the failure callback has two users: the request's error path here and the
    // handler below, when the answer does not fit the request.
    option.ErrorCallback = onFailed;
    HttpManager::SendRequest<Protocol::SceneCardFavoriteRequest,
                             Protocol::SceneCardFavoriteResponse>(
        {sceneCardId, isFavorite},
        [sceneCardId, onComplete = std::move(onComplete),
         onFailed = std::move(onFailed)](const Protocol::SceneCardFavoriteResponse& response) {
            auto& repository = DeckEditSceneUserDataRepository::Instance();
            const auto& cards = repository.GetAllSceneCardDetailData();
            // afterData is tested first because the next test reads it. The last test also guards
            // cards.at below, which would throw for a card that is not held.
            if (!response.afterData || response.afterData->sceneCardId != sceneCardId ||
                cards.find(sceneCardId) == cards.end()) {
                if (onFailed) {
                    onFailed();
                }
                return;
            }
            repository.UpdateUserSceneCardData(*response.afterData);
            if (onComplete) {
                // Has to follow the update, which puts a new record in the card's place; a model
                // made earlier would still show the old favourite state.
                onComplete(SceneCardModel::Create(cards.at(sceneCardId)));
            }
        },
        std::move(option));
}

void DeckEditSceneHttpManager::SendRequestSceneCardRaiseSkillExp(
    const SceneCardModel& target, const ItemQty& useItemQty,
    std::function<void(const SceneCardRankResponse&)> onComplete) {
    // Scene card models are snapshots, so target keeps its old values after the growth; the caller
    // needs a new model to show the result.
    HttpManager::SendRequest<Protocol::DeckEditSceneCardUseItemSkillExpRequestData,
                             SceneCardRankResponse>(
        {target.CardId, useItemQty},
        applyGrowth<SceneCardRankResponse>(useItemQty, std::move(onComplete)));
}

}  // namespace Zavel::Scenes::DeckEdit
