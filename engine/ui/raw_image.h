#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A whole texture (or a rectangle of it, in 0–1 texture coordinates) drawn over the
// object's rectangle; for pictures that are not sprites, such as downloaded ones or movies.
class RawImage : public Graphic {
public:
    TexturePtr MainTexture() const override { return texture; }
    void SetTexture(TexturePtr value);
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value);

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
