/*
 * Runs a looping carousel of banners. SetupGachaBanner makes the entries from a template; drags,
 * slides and Select change each ScrollPos, and updateBannerPosition turns these into place, scale,
 * visibility, sibling order and selection. Arrow presses and the end of a drag only set
 * snapBackValue, the distance still to slide, which OnUpdate works off step by step. The banner
 * nearest centerScrollPos is the selected one, and a change of it is announced through
 * OnSelectChange.
 */
#include "Scenes/Gacha/UI/GachaBannerScroll.h"

#include <algorithm>
#include <cmath>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Gacha/UI/GachaBanner.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::UI {

void GachaBannerScroll::SetupGachaBanner(const std::vector<GachaRecord>& gachaList) {
    engine::Ref<GachaBannerScroll> self(this);
    // Bound here rather than when the carousel wakes: the template sets the arrows after
    // adding the component.
    if (leftArrow) {
        leftArrow->SetOnClickAction([self] {
            if (self) {
                self->pressArrow(self->oneItemScrollPos);
            }
        });
    }
    if (rightArrow) {
        rightArrow->SetOnClickAction([self] {
            if (self) {
                self->pressArrow(-self->oneItemScrollPos);
            }
        });
    }
    if (centerBanner) {
        centerBanner->Owner().SetActive(false);
    }
    for (const auto& banner : bannerList) {
        if (banner) {
            banner->Owner().SetActive(false);
            engine::SceneObject::Destroy(&banner->Owner());
        }
    }
    bannerList.clear();
    // Forgetting the selection makes the update at the end announce the new nearest banner, so
    // OnSelectChange has to be set before this call to hear of it.
    selectedBanner = {};
    snapBackValue = 0;
    scrollPosMax = 1;
    const int count = static_cast<int>(gachaList.size());
    if (count >= 2) {
        // Rounds up to whole repeats of the list, so the order stays unbroken where the loop
        // closes: if minGachaCount were 5, two gachas would give (5 + 1) / 2 * 2 = 6 entries, and
        // three would also give 6.
        const int entries = std::max(count, (minGachaCount + count - 1) / count * count);
        scrollPosMax = static_cast<float>(entries) * oneItemScrollPos;
        for (int i = 0; i < entries; ++i) {
            addBanner(gachaList[static_cast<std::size_t>(i % count)], i % count,
                      static_cast<float>(i) * oneItemScrollPos);
        }
    } else if (count == 1) {
        addBanner(gachaList[0], 0, centerScrollPos);
    }
    for (const auto& arrow : {leftArrow, rightArrow}) {
        if (arrow) {
            arrow->Owner().SetActive(count >= 2);
        }
    }
    if (auto* surface = Owner().GetComponent<engine::Image>()) {
        surface->SetEnabled(count >= 2);
    }
    drawOrder.reserve(bannerList.size());
    updateBannerPosition();
}

void GachaBannerScroll::addBanner(const GachaRecord& gacha, int index, float position) {
    if (!centerBanner) {
        return;
    }
    engine::SceneObject* copy = engine::SceneObject::Instantiate(centerBanner->Owner(), &Owner());
    copy->SetName(gacha.gachaId);
    copy->SetActive(true);
    auto* banner = copy->GetComponent<GachaBanner>();
    banner->Initialize(gacha, index, wrap(position));
    bannerList.emplace_back(banner);
}

// The index counts entries of bannerList, repeats included. Entry 0 is placed that many items
// before the centre, which puts the chosen entry on it: for index 2 the row starts at
// centerScrollPos - 2 * oneItemScrollPos.
void GachaBannerScroll::Select(int index) {
    if (index < 0 || index >= static_cast<int>(bannerList.size())) {
        return;
    }
    float position = centerScrollPos - static_cast<float>(index) * oneItemScrollPos;
    for (const auto& banner : bannerList) {
        banner->ScrollPos = position;
        position += oneItemScrollPos;
    }
    updateBannerPosition();
}

void GachaBannerScroll::SelectByGachaId(const std::string& gachaId) {
    for (std::size_t i = 0; i < bannerList.size(); ++i) {
        // Repeats share an id; the first match wins, and an unknown id leaves the carousel as it
        // is.
        if (bannerList[i]->GachaId() == gachaId) {
            Select(static_cast<int>(i));
            return;
        }
    }
}

void GachaBannerScroll::OnBeginDrag(engine::PointerEvent& /*event*/) {
    // Stops a slide in progress, which would otherwise go on moving the banners during the drag.
    snapBackValue = 0;
}

void GachaBannerScroll::OnDrag(engine::PointerEvent& event) {
    const float width = engine::RectTransform::Of(Owner()).GetRect().width;
    // The drag is measured as a share of the carousel's width, so a width of zero must not reach
    // the division.
    if (event.delta.x == 0 || width <= 0) {
        return;
    }
    moveBy(event.delta.x / width * dragScale);
}

void GachaBannerScroll::OnEndDrag(engine::PointerEvent& /*event*/) {
    if (const GachaBanner* nearest = nearestBanner()) {
        // A nearest banner 0.1 past the centre gives -0.1, the move that brings it back.
        snapBackValue = -(nearest->ScrollPos - centerScrollPos);
    }
}

void GachaBannerScroll::OnUpdate() {
    if (snapBackValue == 0) {
        return;
    }
    // The step is per call, not per second. With a velocity of 0.02, a value of 0.05 takes three
    // steps and moves 0.06.
    const float step = snapBackValue > 0 ? snapBackVelocity : -snapBackVelocity;
    const float left = snapBackValue - step;
    // The last step is a whole one, so a slide may end a step beyond its target. What rounding
    // leaves of a slide of whole steps is no further step.
    constexpr float kRounding = 1e-6f;
    snapBackValue = (snapBackValue > 0 ? left > kRounding : left < -kRounding) ? left : 0;
    moveBy(step);
}

void GachaBannerScroll::pressArrow(float slide) {
    // A press during a slide is ignored, so slides do not add up.
    if (Owner().ActiveInHierarchy() && snapBackValue == 0) {
        snapBackValue = slide;
    }
}

void GachaBannerScroll::moveBy(float distance) {
    for (const auto& banner : bannerList) {
        banner->ScrollPos = wrap(banner->ScrollPos + distance);
    }
    updateBannerPosition();
}

// Corrects by one loop at most, so a single move must be shorter than scrollPosMax. With a loop of
// 1.5, -0.1 becomes 1.4 and 1.6 becomes 0.1.
float GachaBannerScroll::wrap(float position) const {
    if (position < 0) {
        return position + scrollPosMax;
    }
    if (position > scrollPosMax) {
        return position - scrollPosMax;
    }
    return position;
}

void GachaBannerScroll::updateBannerPosition() {
    drawOrder.clear();
    for (const auto& banner : bannerList) {
        engine::SceneObject& object = banner->Owner();
        const float position = banner->ScrollPos;
        // Positions from 0 up to 1 match the curve's times 0 to 100; banners on the rest of the
        // loop are hidden.
        const bool shown = position >= 0 && position < 1;
        object.SetActive(shown);
        if (!shown) {
            continue;
        }
        const float t = position * 100;
        auto& transform = object.GetTransform();
        engine::Vec3 at = transform.LocalPosition();
        at.x = bannerCurve.Get(GachaBannerCurve::Type::PosX, t);
        transform.SetLocalPosition(at);
        // The depth scale is kept: a flat one would leave the banner's matrix without an
        // inverse, and touches on it could not be placed.
        transform.SetLocalScale({bannerCurve.Get(GachaBannerCurve::Type::ScaleX, t),
                                 bannerCurve.Get(GachaBannerCurve::Type::ScaleY, t),
                                 transform.LocalScale().z});
        drawOrder.push_back(banner.Get());
    }
    // Farthest first, so that making each the last sibling in turn leaves the nearest at the end.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [this](const GachaBanner* a, const GachaBanner* b) {
                         return std::fabs(a->ScrollPos - centerScrollPos) >
                                std::fabs(b->ScrollPos - centerScrollPos);
                     });
    for (GachaBanner* banner : drawOrder) {
        banner->Owner().SetAsLastSibling();
    }
    if (!Owner().ActiveInHierarchy()) {
        // An inactive carousel announces nothing; OnEnable runs this method again and can select
        // then.
        selectedBanner = {};
        return;
    }
    GachaBanner* nearest = nearestBanner();
    if (nearest && nearest != selectedBanner.Get()) {
        nearest->Owner().SetAsLastSibling();
        // Set before the callback, so a callback that moves the carousel without changing the
        // nearest banner does not trigger itself again.
        selectedBanner = engine::Ref<GachaBanner>(nearest);
        if (OnSelectChange) {
            OnSelectChange(*nearest);
        }
    }
}

GachaBanner* GachaBannerScroll::nearestBanner() const {
    GachaBanner* nearest = nullptr;
    float best = 0;
    for (const auto& banner : bannerList) {
        const float distance = std::fabs(banner->ScrollPos - centerScrollPos);
        // Strictly less, so of two equally near banners the earlier in the list wins.
        if (!nearest || distance < best) {
            nearest = banner.Get();
            best = distance;
        }
    }
    return nearest;
}

void GachaBannerScroll::OnEnable() {
    updateBannerPosition();
}

void GachaBannerScroll::OnDisable() {
    // Cleared so that the nearest banner is announced again on the next enable, even if it is the
    // same one.
    selectedBanner = {};
}

void GachaBannerScroll::OnCloned(const engine::CloneMap& map) {
    centerBanner = map.Remap(centerBanner);
    leftArrow = map.Remap(leftArrow);
    rightArrow = map.Remap(rightArrow);
    // Banners are made by SetupGachaBanner; a copy starts without any.
    bannerList.clear();
    selectedBanner = {};
}

}  // namespace Zavel::Scenes::Gacha::UI
