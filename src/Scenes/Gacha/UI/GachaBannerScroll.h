#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Scenes/Gacha/UI/GachaBannerCurve.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Gacha::UI {

class GachaBanner;

// A type's gachas as a wrapping carousel of banners: a drag moves them along the path of
// `bannerCurve`, the release slides the nearest into the centre slot, the arrows slide one
// banner over, and the banner nearest the centre is announced as selected while the carousel
// is on screen. Slides step per frame.
class GachaBannerScroll : public engine::Component,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;

    // The list is copied into the banners: the carousel outlives the list it was built from.
    void SetupGachaBanner(const std::vector<GachaRecord>& gachaList);
    // Puts the banner at `index` of `bannerList` into the centre slot; others are not wrapped
    // until the next move.
    void Select(int index);
    void SelectByGachaId(const std::string& gachaId);
    GachaBanner* GetSelectedBanner() const { return selectedBanner.Get(); }
    const std::vector<engine::Ref<GachaBanner>>& BannerList() const { return bannerList; }
    float ScrollPosMax() const { return scrollPosMax; }
    bool IsSliding() const { return snapBackValue != 0; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // Template; the tuning the template leaves alone keeps these values.
    float centerScrollPos = 0.5f;
    float oneItemScrollPos = 0.25f;
    float snapBackVelocity = 0.01f;
    int minGachaCount = 4;
    float dragScale = 0.27f;
    GachaBannerCurve bannerCurve;
    engine::Ref<GachaBanner> centerBanner;
    engine::Ref<Zavel::Common::UIComponents::UIButton> leftArrow;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rightArrow;

    // Set by the panel.
    std::function<void(GachaBanner&)> OnSelectChange;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void addBanner(const GachaRecord& gacha, int index, float position);
    void moveBy(float distance);
    float wrap(float position) const;
    void updateBannerPosition();
    GachaBanner* nearestBanner() const;
    void pressArrow(float slide);

    std::vector<engine::Ref<GachaBanner>> bannerList;
    // Reused by every lay-out, so that a drag or a slide allocates nothing.
    std::vector<GachaBanner*> drawOrder;
    engine::Ref<GachaBanner> selectedBanner;
    float snapBackValue = 0;
    float scrollPosMax = 1;
};

}  // namespace Zavel::Scenes::Gacha::UI
