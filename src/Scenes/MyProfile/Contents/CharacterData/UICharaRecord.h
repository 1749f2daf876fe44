#pragma once

#include <string>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

// One entry of a record block: the card's mascot (jumping for the first rank, swaying for the
// others), its name shortened to its field and its value; without an entry, the no-data mascot.
class UICharaRecord : public engine::Component {
public:
    using CharaRecord =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::EachCharaData::CharaRecord;

    // `charaRecord` may be null; `checker` (required) counts the mascot's loads.
    void Init(const std::string& recordFormatMsgId, const CharaRecord* charaRecord,
              Zavel::Common::Utility::LoadChecker* checker);
    // The clip asked of the mascot; empty without an entry.
    const std::string& MotionId() const { return motionId; }

    // Template.
    engine::Ref<engine::RectTransform> fuboTransform;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> recordText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setFuboImage(const CharaRecord* charaRecord, Zavel::Common::Utility::LoadChecker& checker);

    std::string motionId;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
