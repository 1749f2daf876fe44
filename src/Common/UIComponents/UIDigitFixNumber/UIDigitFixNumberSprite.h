/*
 * Supplies the sprite renderer side of the glyph row: init collects the places under spriteRoot
 * and reads the text height, and each redraw moves the places by local position. Glyph widths are
 * converted from texels to units, while numberWidth and commaWidth are used as they stand.
 */
#pragma once

#include <concepts>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberGlyph.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// Places drawn as sprite renderers of the 2D scene, spaced in world units.
template <std::signed_integral T>
class UIDigitFixNumberSprite : public UIDigitFixNumberGlyph<T, engine::SpriteRenderer> {
    using Base = UIDigitFixNumberGlyph<T, engine::SpriteRenderer>;

public:
    using SpriteInfo = typename Base::Info;

    engine::SceneObject* SpriteRoot() const { return spriteRoot.Get(); }
    float TextHeight() const { return textHeight; }

    // Editor value; without it the row has no places and draws nothing.
    engine::Ref<engine::SceneObject> spriteRoot;

protected:
    void init() override {
        this->places.clear();
        engine::SceneObject* root = spriteRoot.Get();
        if (!root) {
            return;
        }
        this->places = BuildPlaces<engine::SpriteRenderer>(*root, Base::checkCommaDigits);
        if (!this->places.empty()) {
            if (engine::SpriteRenderer* first = this->places[0].number.Get()) {
                // Taken in init from the sprite place 0 has then; redraws leave it as it is.
                textHeight = first->Bounds().height;
            }
        }
    }
    float pixelWidth(const engine::SpritePtr& sprite) const override {
        // 32 texels at 100 per unit give 0.32.
        return sprite ? sprite->rect.width / sprite->pixelsPerUnit : 0;
    }
    float headerOffset() const override { return 0; }
    void placeAt(const SpriteInfo& info, float x) override {
        if (engine::SpriteRenderer* renderer = info.number.Get()) {
            // Sets y and z to 0 as well, so an offset authored on a place is lost.
            renderer->Owner().GetTransform().SetLocalPosition({x, 0, 0});
        }
    }
    void OnCloned(const engine::CloneMap& map) override {
        Base::OnCloned(map);
        spriteRoot = map.Remap(spriteRoot);
        // The clone's row stays empty until init runs for it.
        this->places.clear();
    }

private:
    float textHeight = 0;
};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
