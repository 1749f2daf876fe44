#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_input.h"

namespace engine {

// A sprite drawn over the object's rectangle: stretched (simple), nine-sliced by the
// sprite's borders, or filled part-way for gauges.
class Image : public Graphic, public LayoutInput {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: Horizontal left 0, right 1; Vertical bottom 0, top 1;
    // Radial360 bottom 0, right 1, top 2, left 3.
    using FillOrigin = int;

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);
    Type GetType() const { return type; }
    void SetType(Type value);
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    float FillAmount() const { return fillAmount; }
    // Clamped to 0–1.
    void SetFillAmount(float value);

    // Sprite texels per UI unit (the canvas counts 100 texels per world unit).
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's texels; nothing without a sprite.
    void SetNativeSize();

    TexturePtr MainTexture() const override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Rect spriteUv() const;

    SpritePtr sprite;
    Type type = Type::Simple;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
};

}  // namespace engine
