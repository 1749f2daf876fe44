/*
 * Turns an integer into a row of sprites. buildPictures lists the sprites from the last digit to
 * the first, growPool makes sure there are enough image children, and SetNumber pairs the two from
 * opposite ends. Surplus images are hidden rather than destroyed, so a longer number can use them
 * again. The picture list is scratch space shared by SetNumber and ReservePlaces, and each
 * rebuilds it before reading it.
 */
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents {

UINumberTexture* UINumberTexture::Create(
    engine::SpritePtr number0Sprite, engine::SpritePtr number1Sprite,
    engine::SpritePtr number2Sprite, engine::SpritePtr number3Sprite,
    engine::SpritePtr number4Sprite, engine::SpritePtr number5Sprite,
    engine::SpritePtr number6Sprite, engine::SpritePtr number7Sprite,
    engine::SpritePtr number8Sprite, engine::SpritePtr number9Sprite, engine::SpritePtr commaSprite,
    engine::SpritePtr minusSprite) {
    auto* object = engine::SceneObject::Create("UINumberTexture");
    engine::RectTransform::Of(*object);
    auto* group = object->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto* number = object->AddComponent<UINumberTexture>();
    number->number0Sprite = std::move(number0Sprite);
    number->number1Sprite = std::move(number1Sprite);
    number->number2Sprite = std::move(number2Sprite);
    number->number3Sprite = std::move(number3Sprite);
    number->number4Sprite = std::move(number4Sprite);
    number->number5Sprite = std::move(number5Sprite);
    number->number6Sprite = std::move(number6Sprite);
    number->number7Sprite = std::move(number7Sprite);
    number->number8Sprite = std::move(number8Sprite);
    number->number9Sprite = std::move(number9Sprite);
    number->commaSprite = std::move(commaSprite);
    number->minusSprite = std::move(minusSprite);
    return number;
}

UINumberTexture* UINumberTexture::Create(const DigitSprites& sprites) {
    const auto& n = sprites.numbers;
    // The set is const, so its pointers are copied and it can serve further objects.
    return Create(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], sprites.comma,
                  sprites.minus);
}

void UINumberTexture::SetNumber(std::int64_t num) {
    if (currentNum == num) {
        return;
    }
    // Stored before the build, so a number that cannot be drawn logs its error once and not on
    // every repeated call.
    currentNum = num;
    if (!buildPictures(num)) {
        // The former number is hidden too, since leaving it up would show a wrong value.
        for (const ImageInfo& info : objectPool) {
            if (engine::Image* image = info.image.Get()) {
                image->Owner().SetActive(false);
            }
        }
        return;
    }
    growPool(pictures.size());
    const std::size_t size = objectPool.size();
    for (std::size_t i = 0; i < size; ++i) {
        // Filled from the back of the pool, because the pictures begin with the units while the
        // images run from left to right. With five images and the number 123, the last three show
        // 1, 2 and 3 and the first two are hidden.
        engine::Image* image = objectPool[size - 1 - i].image.Get();
        if (!image) {
            continue;
        }
        if (i >= pictures.size()) {
            image->Owner().SetActive(false);
            continue;
        }
        image->Owner().SetActive(true);
        image->SetSprite(pictures[i]);
        if (const engine::Sprite* sprite = pictures[i].get()) {
            // The sprite's bounds in world units, at the canvas's 100 texels per unit.
            const float scale = 100 / sprite->pixelsPerUnit;
            // A sprite of 50 by 80 texels at 200 pixels per unit gets a size of 25 by 40.
            image->GetRectTransform().SetSizeDelta(
                {sprite->rect.width * scale, sprite->rect.height * scale});
        }
    }
}

void UINumberTexture::ReservePlaces(std::int64_t widest) {
    if (!buildPictures(widest)) {
        return;
    }
    const std::size_t shown = objectPool.size();
    growPool(pictures.size());
    // Only the images added here are hidden; the earlier ones may be showing the current number.
    for (std::size_t i = shown; i < objectPool.size(); ++i) {
        objectPool[i].image->Owner().SetActive(false);
    }
}

void UINumberTexture::SetAlignment(engine::Alignment alignment) {
    if (engine::HorizontalLayoutGroup* group = layout()) {
        group->SetChildAlignment(alignment);
    }
}

void UINumberTexture::OnCloned(const engine::CloneMap& map) {
    layoutGroup = map.Remap(layoutGroup);
    for (ImageInfo& info : objectPool) {
        info.image = map.Remap(info.image);
        info.rectTransform = map.Remap(info.rectTransform);
    }
}

engine::HorizontalLayoutGroup* UINumberTexture::layout() {
    // Looked up at first use, and again if the reference no longer resolves.
    if (!layoutGroup.Get()) {
        layoutGroup = Owner().GetComponent<engine::HorizontalLayoutGroup>();
    }
    return layoutGroup.Get();
}

const engine::SpritePtr& UINumberTexture::getNumberSprite(int digit) const {
    // Pointers to members let a digit index the separately named sprite fields. The digit must be
    // 0 to 9, which the remainder by 10 in buildPictures ensures.
    static constexpr engine::SpritePtr UINumberTexture::*kDigits[] = {
        &UINumberTexture::number0Sprite, &UINumberTexture::number1Sprite,
        &UINumberTexture::number2Sprite, &UINumberTexture::number3Sprite,
        &UINumberTexture::number4Sprite, &UINumberTexture::number5Sprite,
        &UINumberTexture::number6Sprite, &UINumberTexture::number7Sprite,
        &UINumberTexture::number8Sprite, &UINumberTexture::number9Sprite};
    return this->*kDigits[digit];
}

bool UINumberTexture::buildPictures(std::int64_t num) {
    pictures.clear();
    if (num < 0 && !minusSprite) {
        engine::Log::Error("マイナス画像が設定されていません");
        return false;
    }
    // The magnitude in unsigned arithmetic: negating the smallest 64-bit value overflows.
    std::uint64_t v =
        num < 0 ? 0 - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
    int i = 0;
    // The test comes last so that 0 still yields one digit.
    do {
        // A separator is added only when another digit follows it, so none can lead the number:
        // 1234567 is listed as 7, 6, 5, comma, 4, 3, 2, comma, 1, while 123 gets none.
        if (i % CommaDigit == 0 && i != 0 && commaSprite) {
            pictures.push_back(commaSprite);
        }
        pictures.push_back(getNumberSprite(static_cast<int>(v % 10)));
        v /= 10;
        ++i;
    } while (v != 0);
    // Last in the list means leftmost on screen.
    if (num < 0) {
        pictures.push_back(minusSprite);
    }
    return true;
}

void UINumberTexture::growPool(std::size_t size) {
    while (objectPool.size() < size) {
        auto* object = engine::SceneObject::Create("Image");
        object->SetParent(&Owner(), false);
        auto* image = object->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        objectPool.push_back({image, &image->GetRectTransform()});
    }
}

}  // namespace Zavel::Common::UIComponents
