#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PlayResultDetails/Common/UIAccordionPanel.h"
#include "Scenes/PlayResultDetails/PlayResultDetailsOpenType.h"
#include "Scenes/PlayResultDetails/UIDeck.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PlayResultDetails {

// A full-screen account of one recorded play: the deck, then its figures section by section.
// It shows once every picture has arrived and stays until its footer's back button.
class UIPlayResultDetailsPopup : public Zavel::Common::Popup::PopupBase {
public:
    using OpenType = PlayResultDetails::OpenType;
    using ProfileHighScoreInfoResponse =
        Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse;

    // Sorts the record's chain and erase-size lists by size in place. Throws
    // std::runtime_error when the downloaded assets hold no such popup.
    static UIPlayResultDetailsPopup* Open(ProfileHighScoreInfoResponse& responseData,
                                          OpenType openType);

    // The filled sections in order: basic, score, erase sizes, chains, characters.
    const std::vector<engine::Ref<Common::UIAccordionPanel>>& Sections() const { return sections; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<UIDeck> uiDeck;
    engine::Ref<Common::UIAccordionPanel> uiAccordionPanel;
    std::vector<engine::Ref<engine::Image>> bgColorImageList;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setUp(ProfileHighScoreInfoResponse& responseData, OpenType openType);
    Common::UIAccordionPanel* newSection();
    void loadHeaderAndFooter();
    engine::Task showWhenLoaded();

    Zavel::Common::Utility::LoadChecker loadChecker;
    std::vector<engine::Ref<Common::UIAccordionPanel>> sections;
};

}  // namespace Zavel::Scenes::PlayResultDetails
