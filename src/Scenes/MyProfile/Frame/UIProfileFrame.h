#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
class UIPageScrollRect;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::MyProfile {
class MyProfileSceneDataPack;
namespace Contents {
class UIProfilePage;
}
}  // namespace Zavel::Scenes::MyProfile

namespace Zavel::Scenes::MyProfile::Frame {

// The profile's frame: its pages side by side in a pager with a dot each and the current
// page's title, the header above and the footer's way back below.
class UIProfileFrame : public engine::Component {
public:
    enum class ProfilePageType { MyProfile = 0, PlayData = 1, CharacterData = 2 };
    static constexpr int PageCount = 3;
    static constexpr float PageWidth = 640;

    // The checker is shared: the page-loading task waits on it past the scene's own wait.
    void Init(std::shared_ptr<MyProfileSceneDataPack> dataPack,
              std::function<void()> backToProfileSceneCallback,
              std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker);

    // The built pages in page order; a page whose template failed is not among them.
    const std::vector<engine::Ref<Contents::UIProfilePage>>& Pages() const { return pages; }
    int CurrentPageNum() const { return currentPageNum; }
    const std::vector<engine::Ref<engine::Image>>& PagerDots() const { return pagerIndexItemList; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    std::vector<engine::Ref<engine::Image>> bgColorImageList;
    engine::Ref<engine::Image> pagerIndexItem;
    engine::SpritePtr selectedPageSprite;
    engine::SpritePtr notSelectedPageSprite;
    engine::Ref<Zavel::Common::UIComponents::UIPageScrollRect> contentsScrollRect;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rightPageButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftPageButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task loadPages(std::shared_ptr<MyProfileSceneDataPack> dataPack,
                           std::function<void()> backToProfileSceneCallback,
                           std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker);
    void changeCurrentViewPage(int pageNum);
    void setPageIndex(int pageNum);

    std::array<engine::Ref<Contents::UIProfilePage>, PageCount> profilePageContents;
    std::vector<engine::Ref<Contents::UIProfilePage>> pages;
    std::vector<engine::Ref<engine::Image>> pagerIndexItemList;
    int currentPageNum = 0;
};

}  // namespace Zavel::Scenes::MyProfile::Frame
