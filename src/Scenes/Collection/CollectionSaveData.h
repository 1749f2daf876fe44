#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Scenes::Collection {

// Where the player was browsing the collection, kept on the device between visits: the chara
// collection shown last, the card shown last in each collection and the chapter opened last.
struct CollectionSaveData {
    struct SelectedCharaCard {
        std::string collectionId;
        std::string charaCardId;

        template <class Self = SelectedCharaCard>
        static constexpr auto Fields() {
            return std::tuple{Zavel::Common::Json::Field("collectionId", &Self::collectionId),
                              Zavel::Common::Json::Field("charaCardId", &Self::charaCardId)};
        }
    };

    std::string charaCollectionId;
    // At most one entry per collection, in the order first recorded.
    std::vector<SelectedCharaCard> selectedCharaCardList;
    std::string sceneCollectionChapterId;

    std::optional<std::string> GetSelectedCharaCardId(const std::string& collectionId) const;
    void SetSelectedCharaCardId(const std::string& collectionId, const std::string& charaCardId);

    // The stored record, or a new empty one when there is none or it cannot be read.
    static CollectionSaveData Load();
    void Save() const;

    template <class Self = CollectionSaveData>
    static constexpr auto Fields() {
        return std::tuple{
            Zavel::Common::Json::Field("charaCollectionId", &Self::charaCollectionId),
            Zavel::Common::Json::Field("selectedCharaCardList", &Self::selectedCharaCardList),
            Zavel::Common::Json::Field("sceneCollectionChapterId",
                                       &Self::sceneCollectionChapterId)};
    }
};

}  // namespace Zavel::Scenes::Collection
