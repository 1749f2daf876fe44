#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/draw_mask.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;

// Cuts the renderers that interact with masks by its sprite's alpha. It draws nothing itself.
// Without a custom range it masks every such renderer; with one, those sorting after the back
// bound and up to the front bound (sorting layer position, then order).
class SpriteMask : public Component {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    float AlphaCutoff() const { return alphaCutoff; }
    void SetAlphaCutoff(float value) { alphaCutoff = value; }

    bool IsCustomRangeActive() const { return customRange; }
    void SetCustomRangeActive(bool value) { customRange = value; }
    int FrontSortingLayerId() const { return frontLayerId; }
    void SetFrontSortingLayerId(int id);  // throws RenderError for an unknown layer
    int FrontSortingOrder() const { return frontOrder; }
    void SetFrontSortingOrder(int order) { frontOrder = order; }
    int BackSortingLayerId() const { return backLayerId; }
    void SetBackSortingLayerId(int id);
    int BackSortingOrder() const { return backOrder; }
    void SetBackSortingOrder(int order) { backOrder = order; }

    // Whether a renderer sorting at `key` falls within this mask's range.
    bool Masks(const RenderKey& key) const;

    // The mask a renderer at `key`, drawn through `camera`, meets: every enabled mask whose
    // range holds it, in the order they were enabled. Null for SpriteMaskInteraction::None.
    // Renderers of one draw list that meet the same masks through the same camera share one.
    static std::shared_ptr<const DrawMask> Gather(const RenderKey& key, const Camera& camera,
                                                  SpriteMaskInteraction interaction);
    // Forgets the masks gathered for the last draw list: their objects may have moved since.
    static void NewDrawList();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite;
    float alphaCutoff = 0.2f;
    bool customRange = false;
    int frontLayerId = 0;
    int frontOrder = 0;
    int backLayerId = 0;
    int backOrder = 0;
};

}  // namespace engine
