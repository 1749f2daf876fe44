#pragma once

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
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

namespace Zavel::Scenes::Common::Profile {

// A player's support card as the profiles show it: its picture in the frame of the place
// shown with its block, name, score and skill rank. A card without an id shows no pictures.
class UISupportCardView : public engine::Component {
public:
    using SupportCharaData =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::SupportCharaData;
    using FrameType =
        Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader::FrameType;

    void Init(const SupportCharaData& supportCharaData, FrameType frameType,
              Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaCardNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillRankTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillRankText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Profile
