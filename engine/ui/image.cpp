/*
 * Builds the triangles of a sprite drawn whole, partly filled, or sliced into nine cells, and
 * derives its native and preferred sizes. The setters store a value and mark the vertices dirty;
 * the mesh is then built in PopulateMesh when the base class next needs it. Positions come from
 * the object's rectangle and texture coordinates from the sprite's part of its texture, and both
 * are cut together so that a partial fill does not squeeze the picture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Maps a point of `r` to the matching point of `uv`, so part-drawn images keep their texels.
Vec2 UvAt(Vec2 p, const Rect& r, const Rect& uv) {
    // A rectangle without width or height maps to the near edge of `uv` instead of dividing by
    // zero.
    float tx = r.width == 0 ? 0 : (p.x - r.x) / r.width;
    float ty = r.height == 0 ? 0 : (p.y - r.y) / r.height;
    return {uv.x + uv.width * tx, uv.y + uv.height * ty};
}

void AddRectQuad(UiMesh& out, const Rect& r, const Rect& uv, Color c) {
    AddQuad(out, {{{r.x, r.y, 0}, c, {uv.x, uv.y}},
                  {{r.x, r.YMax(), 0}, c, {uv.x, uv.YMax()}},
                  {{r.XMax(), r.YMax(), 0}, c, {uv.XMax(), uv.YMax()}},
                  {{r.XMax(), r.y, 0}, c, {uv.XMax(), uv.y}}});
}

// Where the ray from the centre at `degrees` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float dx = std::cos(radians), dy = std::sin(radians);
    float hw = r.width / 2, hh = r.height / 2;
    // The ray leaves through whichever side it meets first, hence the smaller distance. A
    // direction almost parallel to a pair of sides never meets them, so infinity takes that pair
    // out. For a 200 by 100 rectangle at 0 degrees only the vertical sides count, and t is 100.
    float t = std::min(std::fabs(dx) < 1e-6f ? INFINITY : hw / std::fabs(dx),
                       std::fabs(dy) < 1e-6f ? INFINITY : hh / std::fabs(dy));
    Vec2 c = r.Center();
    return {c.x + dx * t, c.y + dy * t};
}

// A pie over the rectangle: a fan from the centre through the rectangle's edge, from the
// start direction through every corner the sweep passes.
void AddRadial(UiMesh& out, const Rect& r, const Rect& uv, Color c, int origin, bool clockwise,
               float amount) {
    // Start directions by origin, in degrees counterclockwise from the right: bottom, right, top,
    // left.
    const float starts[] = {270, 0, 90, 180};
    float start = starts[std::clamp(origin, 0, 3)];
    float sweep = 360 * amount;
    // The angle of the upper right corner; the other three follow by symmetry. It is 45 only for a
    // square.
    float corner = std::atan2(r.height, r.width) * 180 / std::numbers::pi_v<float>;
    std::vector<float> offsets{0};
    for (float a : {corner, 180 - corner, 180 + corner, 360 - corner}) {
        // Turns a corner's angle into its distance from the start along the sweep. Adding 720
        // keeps the value positive, since fmod would keep a negative sign. On a square, clockwise
        // from the bottom with an amount of 0.25, the lower left corner gets 270 - 225 = 45 and
        // lies inside the sweep of 90; the other corners get 135, 225 and 315 and are left out.
        float offset = std::fmod((clockwise ? start - a : a - start) + 720, 360.0f);
        if (offset > 0 && offset < sweep) {
            offsets.push_back(offset);
        }
    }
    std::sort(offsets.begin(), offsets.end());
    // Goes in after the sort because it exceeds every corner kept. Each neighbouring pair of
    // offsets then makes one triangle: 0, 45, 90 gives two.
    offsets.push_back(sweep);
    Vec2 centre = r.Center();
    UiVertex middle{{centre.x, centre.y, 0}, c, UvAt(centre, r, uv)};
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        UiVertex v[2];
        for (int k = 0; k < 2; ++k) {
            float offset = offsets[i + k];
            Vec2 p = EdgePoint(r, clockwise ? start - offset : start + offset);
            v[k] = {{p.x, p.y, 0}, c, UvAt(p, r, uv)};
        }
        out.insert(out.end(), {middle, v[0], v[1]});
    }
}

}  // namespace

void Image::SetSprite(SpritePtr value) {
    // Setting the same sprite again costs neither a mesh rebuild nor a layout change.
    if (value == sprite) {
        return;
    }
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetType(Type value) {
    type = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    fillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    SetVerticesDirty();
}

// The number is read according to the fill method: a linear fill treats 1 as the far end, while a
// radial fill uses it to pick the start direction.
void Image::SetFillOrigin(FillOrigin value) {
    fillOrigin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so setting 1.2 on a full image changes nothing.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == fillAmount) {
        return;
    }
    fillAmount = value;
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    // Texels per layout unit, with 100 as the base: a sprite at 200 gives 2, so 64 texels cover 32
    // units. The fallback of 1 keeps the result usable as a divisor.
    return sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / 100 : 1;
}

void Image::SetNativeSize() {
    if (!sprite) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    // Joining the anchors makes the size delta the full size, independent of the parent's size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(
        {sprite->rect.width / PixelsPerUnit(), sprite->rect.height / PixelsPerUnit()});
}

TexturePtr Image::MainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

float Image::PreferredWidth() const {
    if (!sprite) {
        return 0;
    }
    // A sliced sprite asks only for its borders, as its middle can stretch: borders of 10 and 12
    // at a scale of 1 prefer 22, whatever the sprite's width.
    float texels =
        type == Type::Sliced ? sprite->borderLeft + sprite->borderRight : sprite->rect.width;
    return texels / PixelsPerUnit();
}

float Image::PreferredHeight() const {
    if (!sprite) {
        return 0;
    }
    float texels =
        type == Type::Sliced ? sprite->borderBottom + sprite->borderTop : sprite->rect.height;
    return texels / PixelsPerUnit();
}

Rect Image::spriteUv() const {
    if (!sprite || !sprite->texture || sprite->texture->Width() == 0 ||
        sprite->texture->Height() == 0) {
        // With no texture size to divide by, the whole texture range is used.
        return {0, 0, 1, 1};
    }
    float w = static_cast<float>(sprite->texture->Width());
    float h = static_cast<float>(sprite->texture->Height());
    return {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w,
            sprite->rect.height / h};
}

void Image::PopulateMesh(UiMesh& out) {
    Rect r = GetRectTransform().GetRect();
    Rect uv = spriteUv();
    Color c = GetColor();
    // Slicing reads the sprite's borders, so a sliced image without a sprite is drawn as a plain
    // quad.
    if (type == Type::Simple || (type == Type::Sliced && !sprite)) {
        AddRectQuad(out, r, uv, c);
        return;
    }
    if (type == Type::Filled) {
        if (fillAmount <= 0) {
            return;
        }
        if (fillMethod == FillMethod::Radial360) {
            AddRadial(out, r, uv, c, fillOrigin, fillClockwise, fillAmount);
            return;
        }
        // The rectangle and its texture part shrink by the same fraction. At 0.25 from the far
        // end, a width of 200 leaves the last 50 units, showing the last quarter of the sprite.
        Rect part = r, partUv = uv;
        bool far = fillOrigin == 1;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * fillAmount;
            partUv.width = uv.width * fillAmount;
            if (far) {
                part.x = r.XMax() - part.width;
                partUv.x = uv.XMax() - partUv.width;
            }
        } else {
            part.height = r.height * fillAmount;
            partUv.height = uv.height * fillAmount;
            if (far) {
                part.y = r.YMax() - part.height;
                partUv.y = uv.YMax() - partUv.height;
            }
        }
        AddRectQuad(out, part, partUv, c);
        return;
    }
    // Sliced: borders keep their size; they shrink together when the rectangle is smaller.
    float ppu = PixelsPerUnit();
    float left = sprite->borderLeft / ppu, right = sprite->borderRight / ppu;
    float bottom = sprite->borderBottom / ppu, top = sprite->borderTop / ppu;
    // Both borders scale by one factor, keeping their proportion: 30 and 10 in a width of 20
    // become 15 and 5. Without this the inner cuts would cross.
    if (left + right > r.width && left + right > 0) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    float texW = sprite->texture ? static_cast<float>(sprite->texture->Width()) : 1;
    float texH = sprite->texture ? static_cast<float>(sprite->texture->Height()) : 1;
    const float xs[] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
    const float ys[] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
    // The texture cuts use the borders' full texel size, so a border that was shrunk above still
    // shows all its texels.
    const float us[] = {uv.x, uv.x + sprite->borderLeft / texW,
                        uv.XMax() - sprite->borderRight / texW, uv.XMax()};
    const float vs[] = {uv.y, uv.y + sprite->borderBottom / texH,
                        uv.YMax() - sprite->borderTop / texH, uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) {
                continue;
            }
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Drops cells with no area, such as those of a zero border or a middle squeezed out by
            // the borders.
            if (cell.width <= 0 || cell.height <= 0) {
                continue;
            }
            Rect cellUv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            AddRectQuad(out, cell, cellUv, c);
        }
    }
}

}  // namespace engine
