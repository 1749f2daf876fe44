#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/DeckSceneUserData.h"

namespace Zavel::Scenes::DeckEdit {

// The deck edit scene's copy of the player's holdings, filled from "deckEdit/loadScene" and
// changed only by the answers of the scene's requests. Scene-wide: dropped when the scene ends.
class DeckEditSceneUserDataRepository {
public:
    using Data = Zavel::Common::Network::Http::Protocol::Data::DeckSceneUserData;
    using DeckUserData = Zavel::Common::Network::Http::Protocol::Data::DeckUserData;
    using UserDeckData = Zavel::Common::Network::Http::Protocol::Data::UserDeckData;
    using SceneCardSlotData = Zavel::Common::Network::Http::Protocol::Data::SceneCardSlotData;
    using SceneCardSlotUnlockState =
        Zavel::Common::Network::Http::Protocol::Data::SceneCardSlotUnlockState;
    using CharaCardDetailData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using CharaCardDetailUserData =
        Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailUserData;
    using SceneCardDetailData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;
    using SceneCardDetailUserData =
        Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailUserData;
    using PropDetailData = Zavel::Common::Network::Http::Protocol::Data::PropDetailData;
    template <class V>
    using ItemMap = Zavel::Common::Json::OrderedMap<std::string, V>;

    static constexpr std::size_t kDeckCount = 5;

    static DeckEditSceneUserDataRepository& Instance();
    static void Destroy();

    // An answer without five decks is reported and filled up with empty ones, so that every
    // deck number has its deck.
    void InitWith(const Data& data);

    const UserDeckData& FindUserDeckByIndex(std::size_t deckIndex) const;
    // Deck numbers 1 to 5; another is reported and changes nothing.
    void ReplaceUserDeckData(const UserDeckData& updated);
    void UpdateDeckUserData(const DeckUserData& deckUserData) { DeckUser = deckUserData; }
    void UpdateUserCharaCardData(const CharaCardDetailUserData& updated);
    // The card's new slots; a prop it took from another card leaves that card's slot, as the
    // server moved it.
    void UpdateUserCharaCardProps(const CharaCardDetailUserData& updated);
    void UpdateUserSceneCardData(const SceneCardDetailUserData& updated);
    const SceneCardDetailData* FindSceneCardDetailData(const std::string& sceneCardId) const;
    // A slot the player lacks, inside an answer the server accepted, is reported and skipped.
    void UpdateSceneCardSlotState(int slotNo, SceneCardSlotUnlockState state);
    // Takes the used quantity from every item map holding the item. A use beyond the held count
    // in an accepted answer is reported and leaves 0.
    void UpdateUserItemQty(const std::string& itemId, std::int32_t useQty);
    // False, and nothing changed, when the map holds fewer than useQty.
    template <class V>
    static bool updateUserItemQty(ItemMap<V>& items, const std::string& itemId,
                                  std::int32_t useQty);
    void UpdateUserCharaCardPropsData(const std::map<std::int64_t, PropDetailData>& allProps);

    const std::map<std::string, std::shared_ptr<SceneCardDetailData>>& GetAllSceneCardDetailData()
        const {
        return sceneCards;
    }

    DeckUserData DeckUser;
    std::vector<SceneCardSlotData> SceneCardSlotDatas;
    std::vector<UserDeckData> Decks;
    std::map<std::string, std::shared_ptr<CharaCardDetailData>> CharaCards;
    ItemMap<Zavel::Common::Network::Http::Protocol::Data::CharaCardExpGainItemLevel>
        CharaCardLevelExpItems;
    ItemMap<Zavel::Common::Network::Http::Protocol::Data::CharaCardExpGainItemRank>
        CharaCardRankExpItems;
    ItemMap<Zavel::Common::Network::Http::Protocol::Data::SceneCardExpGainItemRank>
        SceneCardRankExpItems;

private:
    std::map<std::string, std::shared_ptr<SceneCardDetailData>> sceneCards;
};

}  // namespace Zavel::Scenes::DeckEdit
