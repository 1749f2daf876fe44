/*
 * Supplies the image side of the glyph row: init collects the places under imageRoot, and each
 * redraw moves a place by its anchored position and resizes it. Without a root the row stays
 * empty.
 */
#pragma once

#include <concepts>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberGlyph.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UIDigitFixNumber {

// Places drawn as UI images, each sized to its glyph's texels.
template <std::signed_integral T>
class UIDigitFixNumberImage : public UIDigitFixNumberGlyph<T, engine::Image> {
    using Base = UIDigitFixNumberGlyph<T, engine::Image>;

public:
    using ImageInfo = typename Base::Info;

    // Editor values.
    engine::Ref<engine::RectTransform> imageRoot;
    // Extra gap that moves the header left, also counted in the text width.
    float headerOffsetX = 0;

protected:
    void init() override {
        this->places.clear();
        if (engine::RectTransform* root = imageRoot.Get()) {
            this->places = BuildPlaces<engine::Image>(root->Owner(), Base::checkCommaDigits);
        }
    }
    float pixelWidth(const engine::SpritePtr& sprite) const override {
        // An unset digit glyph takes no width.
        return sprite ? sprite->rect.width : 0;
    }
    float headerOffset() const override { return headerOffsetX; }
    void placeAt(const ImageInfo& info, float x) override {
        if (engine::RectTransform* rect = info.rectTrans.Get()) {
            rect->SetAnchoredPosition({x, 0});
        }
        if (engine::Image* image = info.number.Get()) {
            image->SetNativeSize();
        }
    }
    void OnCloned(const engine::CloneMap& map) override {
        Base::OnCloned(map);
        imageRoot = map.Remap(imageRoot);
        // Places refer to one row's objects, so a clone has none until init collects its own.
        this->places.clear();
    }
};

}  // namespace Zavel::Common::UIComponents::UIDigitFixNumber
