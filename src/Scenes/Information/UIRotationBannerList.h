#pragma once

#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct InformationData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
class UIPageScrollRect;
}  // namespace Zavel::Common::UIComponents
namespace engine {
class Image;
}

namespace Zavel::Scenes::Information {

class UIRotationBanner;

// A strip of banner pages with a dot per page. Once its owner starts it, it turns one page to
// the right 10 seconds after it last moved (a drag, an arrow or a turn). With fewer than two
// pages it neither scrolls nor turns.
class UIRotationBannerList : public engine::Component {
public:
    static constexpr float ReStartAutoAnimationInterval = 10;
    static constexpr float PageWidth = 546;

    // One page and one dot per notice, in the list's order.
    void Init(const std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData>&
                  bannerDataList);
    void StartBannerRotationTimer() { isFinishInit = true; }

    int CurrentPageNum() const { return currentPageNum; }
    const std::vector<engine::Ref<engine::Image>>& PagerIndexImages() const {
        return pagerIndexImageList;
    }
    const std::vector<engine::Ref<UIRotationBanner>>& Banners() const { return banners; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIPageScrollRect> bannerScroll;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rightPageButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftPageButton;
    engine::Ref<UIRotationBanner> banner;
    engine::Ref<engine::Image> pagerIndexImage;
    engine::SpritePtr selectedPageSprite;
    engine::SpritePtr notSelectedPageSprite;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool scrollRuns() const;
    void slide(int direction);
    void setPageIndex(int pageNum);

    std::vector<engine::Ref<UIRotationBanner>> banners;
    std::vector<engine::Ref<engine::Image>> pagerIndexImageList;
    int currentPageNum = 0;
    bool isFinishInit = false;
    float previewTimer = 0;
};

}  // namespace Zavel::Scenes::Information
