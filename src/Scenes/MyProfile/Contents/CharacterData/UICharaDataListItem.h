#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

class UICharaRecord;

// One record category on the page: its title, its first entries (as many as the block has
// views) and the button that opens every entry in the details popup.
class UICharaDataListItem : public engine::Component {
public:
    using EachCharaData =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::EachCharaData;

    void Init(const EachCharaData& data, Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> viewMoreButton;
    std::vector<engine::Ref<UICharaRecord>> uiCharaRecords;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    EachCharaData eachCharaData;
    // A tap while the popup loads, still invisible, would open a second one.
    bool opening = false;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
