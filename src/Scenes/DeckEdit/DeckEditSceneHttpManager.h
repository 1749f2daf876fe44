#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Json/OrderedMap.h"

namespace Zavel::Common::Network::Http::Protocol {
struct DeckEditCharaCardUseItemExpResponseData;
struct DeckEditCharaCardUseItemSkillExpResponseData;
struct DeckEditSceneCardUseItemSkillExpResponseData;
struct PropListResponse;
}  // namespace Zavel::Common::Network::Http::Protocol

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class DeckModel;
class SceneCardModel;
namespace Prop {
class PropSlotSetModel;
}

// Sends the deck edit's deck changes; each answer is written into the scene's repository
// before the caller hears of it. A failed request runs no callback and changes nothing.
class DeckEditSceneHttpManager {
public:
    using DeckCallback = std::function<void(const DeckModel&)>;
    using ItemQty = Zavel::Common::Json::OrderedMap<std::string, std::int32_t>;
    using LevelResponse =
        Zavel::Common::Network::Http::Protocol::DeckEditCharaCardUseItemExpResponseData;
    using RankResponse =
        Zavel::Common::Network::Http::Protocol::DeckEditCharaCardUseItemSkillExpResponseData;
    using SceneCardRankResponse =
        Zavel::Common::Network::Http::Protocol::DeckEditSceneCardUseItemSkillExpResponseData;

    static void SendRequestDeckChangeName(int deckNo, const std::string& name,
                                          DeckCallback onComplete);
    static void SendRequestDeckChangeCharaCard(int deckNo, const std::string& cardId,
                                               DeckCallback onComplete);
    // Empty ids for empty slots.
    static void SendRequestDeckChangeSceneCard(int deckNo, const std::string& cardId1,
                                               const std::string& cardId2, DeckCallback onComplete);
    // `onComplete` may be empty.
    static void SendRequestNoticedSceneCardSlotUnlocked(int slotNo,
                                                        std::function<void()> onComplete);
    // `onFailed` runs when the list cannot be had, so that the way in is left again.
    static void SendRequestPropList(
        const std::string& charaCardId,
        std::function<void(const Zavel::Common::Network::Http::Protocol::PropListResponse&)>
            onComplete,
        std::function<void()> onFailed);
    // One seq a slot in order, -1 for an empty one; the card's slots are the answer's.
    // `onFinish` runs after the answer and after a failure alike: the view closes either way.
    static void SendRequestChangeProps(const Prop::PropSlotSetModel& slotSet,
                                       std::function<void()> onFinish);
    // The growths: before `onComplete` the card's user part is the answer's and the held items
    // are lowered by the counts sent, since the answer carries no counts.
    static void SendRequestCharaCardUseExpItem(
        const CharaCardModel& target, const ItemQty& useItemQty,
        std::function<void(const LevelResponse&)> onComplete);
    static void SendRequestCharaCardRaiseSkillExp(
        const CharaCardModel& target, const ItemQty& useItemQty,
        std::function<void(const RankResponse&)> onComplete);
    // The card's user part becomes the answer's before `onComplete` gets a new model of it;
    // `onFailed` runs when the request fails.
    static void SendRequestSceneCardChangeFavorite(
        const std::string& sceneCardId, bool isFavorite,
        std::function<void(std::shared_ptr<SceneCardModel>)> onComplete,
        std::function<void()> onFailed);
    static void SendRequestSceneCardRaiseSkillExp(
        const SceneCardModel& target, const ItemQty& useItemQty,
        std::function<void(const SceneCardRankResponse&)> onComplete);
};

}  // namespace Zavel::Scenes::DeckEdit
