#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Scenes/MyProfile/Contents/UIProfilePage.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::Common::PlayResultDetails {
class UIPropItem;
class UISceneCard;
}  // namespace Zavel::Scenes::Common::PlayResultDetails

namespace Zavel::Scenes::MyProfile::Contents::PlayData {

class UIPlayDataListItem;

// The play data page: the high score with the deck that made it, the lifetime figures row by
// row, and the button that opens the high score's play details.
class UIPlayData : public UIProfilePage {
public:
    using Response = Zavel::Common::Network::Http::Protocol::ProfileInfoResponse;

    // The rows' values, in display order: plain texts, so that a table can check them.
    static std::vector<std::string> RowValues(const Response::PlayData& playData);

    // Missing parts of the answer show their block empty.
    void Init(const Response::ProfileData& profileData,
              const std::optional<Response::PlayData>& playData,
              const std::optional<Zavel::Common::Network::Http::Protocol::Data::PlayDataDeck>&
                  highScoreDeckData,
              Zavel::Common::Utility::LoadChecker* checker);
    const char* GetTitleMessageId() const override { return "G_profile_main_006"; }
    const std::vector<engine::Ref<UIPlayDataListItem>>& Rows() const { return uiPlayDataList; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> showPlayResultButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreStageNameText;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<Zavel::Scenes::Common::PlayResultDetails::UISceneCard> sceneCard1;
    engine::Ref<Zavel::Scenes::Common::PlayResultDetails::UISceneCard> sceneCard2;
    engine::Ref<Zavel::Scenes::Common::PlayResultDetails::UIPropItem> propItem1;
    engine::Ref<Zavel::Scenes::Common::PlayResultDetails::UIPropItem> propItem2;
    engine::Ref<Zavel::Scenes::Common::PlayResultDetails::UIPropItem> propItem3;
    engine::Ref<UIPlayDataListItem> uiListItem;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initHighScore(const Response::ProfileData& profileData,
                       const Zavel::Common::Network::Http::Protocol::Data::PlayDataDeck& deck,
                       Zavel::Common::Utility::LoadChecker* checker);

    std::vector<engine::Ref<UIPlayDataListItem>> uiPlayDataList;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::PlayData
