/*
 * Builds two reusable widget trees in code: a play button and a ticket count plate. Each function
 * creates the root through the shared Parts helpers, adds the component to the root's scene
 * object, hangs the child texts and images under it and stores pointers to them in the component's
 * fields. The returned component belongs to a scene object under the given parent, and the caller
 * still has to fill it with content.
 */
#include "Scenes/Gacha/UI/GachaWidgetTemplates.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::UI {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kTicketMark{0.95f, 0.75f, 0.3f, 1};
constexpr engine::Color kMoveButton{0.35f, 0.6f, 0.9f, 1};
constexpr engine::Color kPaidGemMark{0.85f, 0.3f, 0.85f, 1};
constexpr engine::Color kDisabledCover{0.5f, 0.5f, 0.5f, 0.85f};

}  // namespace

GachaPlayButton* BuildGachaPlayButton(engine::SceneObject& parent, const char* name,
                                      engine::Vec2 at, engine::Vec2 size, bool isPlayMore) {
    auto* button = Parts::Button(parent, name, at, size, Parts::OkColor, "");
    auto* play = button->Owner().AddComponent<GachaPlayButton>();
    play->button = button;
    play->drawText = Parts::Text(button->Owner(), "DrawText", {0, 20}, {size.x - 20, 40}, 26);
    play->priceText = Parts::Text(button->Owner(), "PriceText", {0, -28}, {size.x - 20, 36}, 22);
    // Positions count from the parent's centre, so 30 - size.x / 2 puts the icon's centre 30 units
    // inside the left edge; a 300 wide button gives -120.
    play->itemIconImage = Parts::Panel(button->Owner(), "ItemIconImage", {30 - size.x / 2, -28},
                                       {36, 36}, engine::Color::White());
    play->itemIconImage->Owner().SetActive(false);
    play->paidGemIconSprite = Parts::PlainSprite(kPaidGemMark);
    // Created after the texts and the icon, and as large as the button, so that it covers them all
    // once it is activated.
    auto* cover = Parts::Panel(button->Owner(), "DisableImage", {0, 0}, size, kDisabledCover);
    play->disableImage = &cover->Owner();
    play->disableText =
        Parts::Text(cover->Owner(), "DisableText", {0, 0}, {size.x - 20, size.y - 20}, 20);
    cover->Owner().SetActive(false);
    play->isPlayMore = isPlayMore;
    return play;
}

GachaTicketCountPanel* BuildGachaTicketCountPanel(engine::SceneObject& parent, const char* name,
                                                  engine::Vec2 at, bool withMoveButton) {
    auto* plate = Parts::Panel(parent, name, at, {560, 80}, Parts::FrameColor);
    auto* ticket = plate->Owner().AddComponent<GachaTicketCountPanel>();
    ticket->ticketImage =
        Parts::Panel(plate->Owner(), "TicketImage", {-240, 0}, {60, 60}, kTicketMark);
    // The text's left edge stays at -190 in both cases. With the button the text is 260 wide,
    // centred at -60, and ends at 70, short of the button's left edge at 100; without it the text
    // runs to 250 on a plate that ends at 280.
    const float textWidth = withMoveButton ? 260.0f : 440.0f;
    ticket->ticketCountText = Parts::Text(plate->Owner(), "TicketCountText",
                                          {-190 + textWidth / 2, 0}, {textWidth, 70}, 20);
    if (withMoveButton) {
        ticket->moveGachaButton = Parts::Button(plate->Owner(), "MoveGachaButton", {185, 0},
                                                {170, 64}, kMoveButton, "ガチャへ");
    }
    // Built hidden; whoever fills the plate has to activate it.
    plate->Owner().SetActive(false);
    return ticket;
}

}  // namespace Zavel::Scenes::Gacha::UI
