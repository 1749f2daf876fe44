#pragma once

#include <string>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails {

// A row of the details popup: the rank with its badge, the card's block picture, its whole
// name on one line and its value; a row past the entries shows its place's number and the
// no-data block.
class UICharaRecord : public engine::Component {
public:
    using CharaRecord =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::EachCharaData::CharaRecord;

    // `charaRecord` may be null; the pictures' loads count on `checker`.
    void Init(int index, const std::string& recordFormatMsgId, const CharaRecord* charaRecord,
              Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> rankImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> recordText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails
