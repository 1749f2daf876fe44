/*
 * Declares the page that turns a list of record categories into blocks copied from one pattern.
 */
#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Scenes/MyProfile/Contents/UIProfilePage.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

class UICharaDataListItem;

// The character data page: one block a record category, in the answer's order.
class UICharaData : public UIProfilePage {
public:
    using EachCharaData =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::EachCharaData;

    // Appends a block for each list item; the checker is passed down to the entries, which throw
    // on a null one.
    void Init(const std::vector<EachCharaData>& charaDataList,
              Zavel::Common::Utility::LoadChecker* checker);
    const char* GetTitleMessageId() const override { return "G_profile_main_028"; }
    const std::vector<engine::Ref<UICharaDataListItem>>& Blocks() const { return blocks; }

    // Template.
    engine::Ref<UICharaDataListItem> uiListItem;

protected:
    // Points uiListItem at the clone's own block, so a cloned page doesn't copy the original's.
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<UICharaDataListItem>> blocks;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
