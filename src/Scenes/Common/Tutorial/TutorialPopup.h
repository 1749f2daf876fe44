#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/TutorialContentsData.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
class UISwitchImage;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::Common::Popup {
class ContentsWrapPopup;
}

namespace Zavel::Scenes::Common::Tutorial {

class UITutorialContents;

// Pages of explanation in a popup frame, turned by the arrows or by swiping. An advice shows
// its OK only once the last page has been reached; a help article shows it at once. The frame
// opens once every page's picture is in.
class TutorialPopup : public engine::Component {
public:
    using ScrollDirection = Zavel::Common::UIComponents::UIPageScrollRect::ScrollDirection;
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Common/Tutorial/UITemplates/TutorialPopup";

    // `datas` holds at least one page; `onPopupClosed` (may be empty) runs after OK.
    static TutorialPopup* Create(
        const std::vector<Zavel::Common::Network::Http::Protocol::TutorialContentsData>& datas,
        bool isAdvice, std::function<void()> onPopupClosed);

    int CurrentPage() const { return currentPage; }
    int TotalPage() const { return totalPage; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<UITutorialContents> contentsOriginal;
    engine::Ref<Zavel::Common::UIComponents::UIPageScrollRect> pageScrollRect;
    engine::Ref<Zavel::Common::UIComponents::UISwitchImage> pageIconOriginal;
    engine::Ref<Zavel::Common::UIComponents::UIButton> previousButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nextButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(
        const std::vector<Zavel::Common::Network::Http::Protocol::TutorialContentsData>& datas,
        bool isAdvice, std::function<void()> onPopupClosed);
    void onNaviButtonTapped(ScrollDirection direction);
    void onPageChanged(int pageIndex, ScrollDirection direction);
    engine::Task wrapWhenLoaded();

    std::vector<Zavel::Common::Network::Http::Protocol::TutorialContentsData> contentsDatas;
    std::vector<engine::RectTransform*> scrollItems;
    std::vector<engine::Ref<Zavel::Common::UIComponents::UISwitchImage>> pageIcons;
    int totalPage = 0;
    int currentPage = 1;
    engine::Ref<Popup::ContentsWrapPopup> popupImpl;
    Zavel::Common::Utility::LoadChecker initChecker;
};

}  // namespace Zavel::Scenes::Common::Tutorial
