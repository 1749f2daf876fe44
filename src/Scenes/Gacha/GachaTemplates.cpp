/*
 * Builds the Gacha scene's screens in code from plain panels, texts and buttons, and registers
 * each builder under the asset path by which the screen is requested. A builder creates a root
 * under the given parent, adds the component that runs the screen, and stores the parts it makes
 * in that component's fields, so the component need not search for them by name. Siblings made
 * later lie above earlier ones, which makes the order of creation part of the layout. Parts that
 * must not show at first are switched off here. Animation clips come from files that are opened
 * once and shared.
 */
#include "Scenes/Gacha/GachaTemplates.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Scene/ClipFile.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Gacha/Detail/GachaDetailTemplates.h"
#include "Scenes/Gacha/Performance/CharaCardImage.h"
#include "Scenes/Gacha/Performance/CharaGachaResultPerformance.h"
#include "Scenes/Gacha/Performance/FlickChecker.h"
#include "Scenes/Gacha/Performance/SceneCardGrowthPerformance.h"
#include "Scenes/Gacha/Performance/SceneCardImage.h"
#include "Scenes/Gacha/Performance/SceneGachaResultPerformance.h"
#include "Scenes/Gacha/Performance/TapChecker.h"
#include "Scenes/Gacha/Result/GachaResultTemplates.h"
#include "Scenes/Gacha/UI/GachaBanner.h"
#include "Scenes/Gacha/UI/GachaBannerCurve.h"
#include "Scenes/Gacha/UI/GachaBannerScroll.h"
#include "Scenes/Gacha/UI/GachaFooter.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "Scenes/Gacha/UI/GachaWidgetTemplates.h"
#include "Scenes/Gacha/UI/OwnItemHeader.h"
#include "Scenes/Gacha/UI/PageControl.h"
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "engine/core/scene_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// kCharaColor tints the chara button of the selection, the footer's mark and the chara draw's
// background; kSceneColor tints the scene button, the scene draw's background and also the ticket
// of the chara draw.
constexpr engine::Color kCharaColor{0.93f, 0.45f, 0.55f, 1};
constexpr engine::Color kSceneColor{0.35f, 0.6f, 0.9f, 1};
constexpr engine::Color kBackdrop{0.98f, 0.93f, 0.82f, 1};
constexpr engine::Color kBanner{0.95f, 0.75f, 0.3f, 1};

// Fills a GachaSelectionPopup with its header, banner template and buttons. It returns the root
// object and not the popup, because that is the form in which the registry takes a builder. The
// header's wording is not set here.
engine::SceneObject* buildSelection(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "GachaSelectionDialog", {0, 0}, {600, 700});
    auto* popup = root.AddComponent<UI::GachaSelectionPopup>();
    Parts::Panel(root, "Frame", {0, 0}, {600, 700}, Parts::FrameColor);
    popup->headerText = Parts::Text(root, "HeaderText", {0, 300}, {560, 60}, 30);
    popup->templateBannerButton =
        Parts::Button(root, "TemplateBanner", {0, 120}, {180, 200}, kBanner, "");
    // The two choices mirror each other about the centre: 240 wide at -140 and 140, they cover
    // -260 to -20 and 20 to 260, which leaves a gap of 40 inside the 600 wide frame.
    popup->charaGachaButton =
        Parts::Button(root, "CharaGachaButton", {-140, -120}, {240, 100}, kCharaColor, "キャラ");
    popup->sceneGachaButton =
        Parts::Button(root, "SceneGachaButton", {140, -120}, {240, 100}, kSceneColor, "シーン");
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -280}, {220, 80}, Parts::CancelColor, "閉じる");
    return &root;
}

// Fully transparent, for plates that are there to take touches, to mark a place or to hold other
// parts without being seen.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kArrow{0.2f, 0.2f, 0.25f, 0.85f};
constexpr engine::Color kDetailButton{0.3f, 0.3f, 0.38f, 1};

// A type's panel: its carousel, whose clear plate takes the drags, on the path authored in
// content/gacha, and the arrows above the banners.
UI::GachaBannerScroll* buildBannerPanel(engine::SceneObject& root, const char* name) {
    auto* panel = Zavel::Common::Extensions::CreateStretchedChild(name, root);
    // The surface must stay a direct child of the panel: buildCharaPanel and buildScenePanel find
    // the panel again as the parent of the scroll's owner.
    auto* surface = Parts::Panel(*panel, "BannerScroll", {0, 180}, {640, 300}, kClear);
    auto* scroll = surface->Owner().AddComponent<UI::GachaBannerScroll>();
    scroll->bannerCurve = UI::GachaBannerCurve::Authored();
    auto* plate = Parts::Panel(surface->Owner(), "BannerTemplate", {0, 0}, {420, 260}, kBanner);
    auto* banner = plate->Owner().AddComponent<UI::GachaBanner>();
    banner->bannerImage = plate;
    banner->salesEndText = Parts::Text(plate->Owner(), "SalesEndText", {0, -110}, {400, 32}, 20);
    // The template banner starts hidden, although the scroll receives it as centerBanner just
    // below.
    plate->Owner().SetActive(false);
    scroll->centerBanner = banner;
    // The arrows belong to the panel and not to the scroll surface, so they stay in place when
    // banners move. At 70 wide around -270 and 270 they begin 235 from the centre, 25 beyond the
    // edge of a centred 420 wide banner.
    scroll->leftArrow = Parts::Button(*panel, "LeftArrow", {-270, 180}, {70, 120}, kArrow, "<");
    scroll->rightArrow = Parts::Button(*panel, "RightArrow", {270, 180}, {70, 120}, kArrow, ">");
    return scroll;
}

// The footer: the type switch, whose mark takes the colour of the type it leads to in the
// clips of content/animation/gacha_main.anim, and the way back.
UI::GachaFooter* buildFooter(engine::SceneObject& root) {
    auto* object = Parts::Child(root, "Footer", {0, -420}, {640, 100});
    auto* footer = object->AddComponent<UI::GachaFooter>();
    footer->switchButton =
        Parts::Button(*object, "SwitchButton", {150, 0}, {240, 80}, kArrow, "切り替え");
    // The mark is a child of the switch button and so moves with it. It has the chara colour until
    // a clip changes it.
    Parts::Panel(footer->switchButton->Owner(), "Mark", {-95, 0}, {30, 30}, kCharaColor);
    footer->backButton =
        Parts::Button(*object, "BackButton", {-150, 0}, {240, 80}, Parts::CancelColor, "戻る");
    // Static, so the file is opened on the first call and serves each later footer as well.
    static const Zavel::Common::Scene::ClipFile clips("animation/gacha_main.anim");
    auto* player = object->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Without this a clip could start by itself; the footer is to choose which of the two plays.
    player->SetAutoPlay(false);
    for (const char* name : {"switch_chara", "switch_scene"}) {
        // A clip that the file does not have is left out, and the footer is still built and usable
        // without that animation.
        if (engine::ClipPtr clip = clips.Get(name)) {
            player->AddClip(name, clip);
        }
    }
    footer->animationPlayer = player;
    return footer;
}

constexpr engine::Color kDot{0.55f, 0.5f, 0.45f, 1};

// Below the carousel: a dot per gacha, and the flick hint.
void buildPanelBase(engine::SceneObject& object, UI::UIGachaPanelBase& panel) {
    // The row fits under the banner: a 260 high banner centred at 180 ends at 50, and the 24 high
    // dots centred at 32 reach up to 44. The hint below starts at 10, under the dots' lower edge
    // at 20.
    auto* dots = Parts::Child(object, "PageControl", {0, 32}, {400, 24});
    auto* pages = dots->AddComponent<UI::PageControl>();
    // Both dots are white images whose colour comes from their sprite, so code that exchanges the
    // sprites need not touch the tint.
    pages->selectedImage = Parts::Panel(*dots, "Selected", {0, 0}, {18, 18}, {1, 1, 1, 1});
    pages->selectedImage->SetSprite(Parts::PlainSprite(kBanner));
    pages->unselectedImage = Parts::Panel(*dots, "Unselected", {0, 0}, {18, 18}, {1, 1, 1, 1});
    pages->unselectedImage->SetSprite(Parts::PlainSprite(kDot));
    // The two dots are patterns for the PageControl and are hidden, so that they do not show as
    // extra pages.
    pages->selectedImage->Owner().SetActive(false);
    pages->unselectedImage->Owner().SetActive(false);
    panel.pageControl = pages;
    panel.flickDescText = Parts::Text(object, "FlickDescText", {0, -8}, {560, 36}, 20);
}

// The chara panel's buttons side by side on their backing, sized by how many show.
UI::UICharaGachaPanel* buildCharaPanel(UI::GachaBannerScroll& scroll) {
    // Puts the panel component on the object that holds the carousel, so switching that one object
    // on or off takes banners, dots and buttons together.
    engine::SceneObject& object = *scroll.Owner().Parent();
    auto* panel = object.AddComponent<UI::UICharaGachaPanel>();
    buildPanelBase(object, *panel);
    auto* back = Parts::Panel(object, "ButtonBackPanel", {0, -150}, {580, 140}, kClear);
    // The layout only places the buttons in a centred row. With child control and forced expansion
    // off it neither resizes nor spreads them, so their widths and heights have to be set
    // elsewhere.
    auto* layout = back->Owner().AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(engine::Alignment::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    panel->buttonBackPanel = &back->Owner();
    panel->buttonLayout = layout;
    // All three buttons are created at the same point, because the layout group decides where each
    // one goes. Their order of creation is their order from left to right: single, multi, daily.
    panel->playButtonSingle =
        UI::BuildGachaPlayButton(back->Owner(), "PlayButtonSingle", {0, 0}, {260, 110}, false);
    panel->playButtonMulti =
        UI::BuildGachaPlayButton(back->Owner(), "PlayButtonMulti", {0, 0}, {260, 110}, false);
    panel->playButtonDaily =
        UI::BuildGachaPlayButton(back->Owner(), "PlayButtonDaily", {0, 0}, {260, 110}, false);
    // One row for each possible count of visible buttons, with the count first. A fourth button
    // would need a row of its own.
    panel->buttonArrangementList = {
        {1, 300, 120, 340, 0}, {2, 270, 110, 580, 20}, {3, 190, 110, 620, 10}};
    return panel;
}

// Unlike the chara panel, this one has exactly two play buttons at fixed positions, so it needs no
// layout group and no arrangement list.
UI::UISceneGachaPanel* buildScenePanel(UI::GachaBannerScroll& scroll) {
    engine::SceneObject& object = *scroll.Owner().Parent();
    auto* panel = object.AddComponent<UI::UISceneGachaPanel>();
    buildPanelBase(object, *panel);
    panel->playButtonSingle =
        UI::BuildGachaPlayButton(object, "PlayButtonSingle", {-150, -150}, {260, 110}, false);
    panel->playButtonMulti =
        UI::BuildGachaPlayButton(object, "PlayButtonMulti", {150, -150}, {260, 110}, false);
    // The balloon sits just over the multi button and shares its centre at x 150: its lower edge
    // is at -92, and the button's upper edge is at -95.
    auto* balloon = Parts::Panel(object, "FixedRareBalloon", {150, -70}, {220, 44}, kBanner);
    Parts::Text(balloon->Owner(), "Text", {0, 0}, {210, 40}, 20)->SetText("★4以上1枚確定");
    panel->fixedRareCardPopup = &balloon->Owner();
    // Hidden at first, since the guarantee it announces does not hold for every gacha; the panel
    // shows it through fixedRareCardPopup.
    balloon->Owner().SetActive(false);
    panel->ticketCountPanel =
        UI::BuildGachaTicketCountPanel(object, "TicketCountPanel", {0, -270}, false);
    return panel;
}

// Paid and free gems after the paid gem's icon, and the selected gacha's tickets.
UI::OwnItemHeader* buildOwnItemHeader(engine::SceneObject& root) {
    // At y 360 and 56 high the plate covers 332 to 388, between the top of the banners at 310 and
    // the top of the background at 410.
    auto* plate = Parts::Panel(root, "OwnItemHeader", {0, 360}, {620, 56}, Parts::FrameColor);
    auto* header = plate->Owner().AddComponent<UI::OwnItemHeader>();
    // An invisible 44 by 44 holder that only marks where the icon goes; the icon itself is not
    // made here.
    header->fuboGemIconPos =
        &Parts::Panel(plate->Owner(), "GemIconPos", {-280, 0}, {44, 44}, kClear)->Owner();
    // The four texts stand edge to edge: paid label -250 to -180, paid count -180 to -70, free
    // label -70 to 0, free count 0 to 110. Widening one of them means moving those after it.
    header->paidText = Parts::Text(plate->Owner(), "PaidText", {-215, 0}, {70, 44}, 20);
    header->paidGemText = Parts::Text(plate->Owner(), "PaidGemText", {-125, 0}, {110, 44}, 24);
    header->freeText = Parts::Text(plate->Owner(), "FreeText", {-35, 0}, {70, 44}, 20);
    header->freeGemText = Parts::Text(plate->Owner(), "FreeGemText", {55, 0}, {110, 44}, 24);
    // Image and count share one parent, so one switch hides both when there are no tickets to
    // show. The block starts hidden.
    auto* block = Parts::Child(plate->Owner(), "TicketBlock", {220, 0}, {160, 50});
    header->ticketImage = Parts::Panel(*block, "TicketImage", {-50, 0}, {44, 44}, kBanner);
    header->ticketText = Parts::Text(*block, "TicketText", {30, 0}, {100, 44}, 24);
    header->ticketBlock = block;
    block->SetActive(false);
    return header;
}

// Stacks the main view from back to front: background, chara panel, scene panel, then the parts
// common to both types. Both type panels are left active here, so choosing the visible one is up
// to the view.
engine::SceneObject* buildMain(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("GachaMain", parent);
    auto* view = root->AddComponent<UI::UIGachaMainView>();
    // Centred at -40 and 900 high, the background covers -490 to 410 and so leaves the strip above
    // 410 free for the shared header. The performances use the same rectangle.
    Parts::Panel(*root, "Background", {0, -40}, {640, 900}, kBackdrop);
    view->charaBannerScroll = buildBannerPanel(*root, "CharaPanel");
    view->charaPanel = buildCharaPanel(*view->charaBannerScroll);
    view->sceneBannerScroll = buildBannerPanel(*root, "ScenePanel");
    view->scenePanel = buildScenePanel(*view->sceneBannerScroll);
    // The name lies on the root and is created after both panels, so one text serves both types
    // and is drawn over whichever banner is in the centre.
    view->gachaNameText = Parts::Text(*root, "GachaNameText", {0, 180}, {400, 60}, 30);
    view->ownItemHeader = buildOwnItemHeader(*root);
    view->gachaFooter = buildFooter(*root);
    // Below the carousel's right arrow, clear of the banners.
    view->gachaDetailButton =
        Parts::Button(*root, "GachaDetailButton", {260, 80}, {100, 50}, kDetailButton, "詳細");
    return root;
}

constexpr engine::Color kNewMark{0.95f, 0.25f, 0.3f, 1};

// Looks up a clip in the one file that both draws share. The file is opened on the first call, and
// a null result means that it has no clip of that name.
engine::ClipPtr performanceClip(std::string_view name) {
    static const Zavel::Common::Scene::ClipFile file("animation/gacha_performance.anim");
    return file.Get(name);
}

// The parts both draws share: the backdrop, the tap and flick areas (which come to the front
// of their own layer only while they wait, so the skip button above them stays reachable),
// the present box's backdrop and the skip button.
template <class P>
P* buildPerformanceBase(engine::SceneObject& root, engine::Color color) {
    // P must derive its fields from the common performance, because this template writes
    // presentBoxBGImage and finishPerformance writes the checkers and the skip button. Call this
    // one first and finishPerformance last, with the draw's own parts between them.
    auto* performance = root.AddComponent<P>();
    Parts::Panel(root, "Background", {0, -40}, {640, 900}, color);
    // Made before the cards, so it lies behind them, but it covers the full 640 by 960 and thus
    // also the strip that the background leaves free.
    performance->presentBoxBGImage =
        &Parts::Panel(root, "PresentBoxBG", {0, 0}, {640, 960}, Parts::FrameColor)->Owner();
    return performance;
}

// `clips`: the name the sequence plays, and the clip of the file it stands for.
template <class P>
void finishPerformance(engine::SceneObject& root, P& performance,
                       const std::vector<std::pair<std::string, std::string>>& clips) {
    // The layer comes after the draw's own parts so that its touch areas lie over them, and the
    // skip button is added to the root after the layer. Creating another full-size part later
    // would cover the button.
    auto* input = Zavel::Common::Extensions::CreateStretchedChild("InputLayer", root);
    auto* flick = Parts::Panel(*input, "FlickArea", {0, 0}, {640, 960}, kClear);
    performance.flickChecker = flick->Owner().AddComponent<Performance::FlickChecker>();
    // Both areas start off, otherwise the invisible plates would catch touches while nothing waits
    // for them.
    flick->Owner().SetActive(false);
    auto* tap = Parts::Panel(*input, "TapArea", {0, 0}, {640, 960}, kClear);
    performance.tapChecker = tap->Owner().AddComponent<Performance::TapChecker>();
    tap->Owner().SetActive(false);
    performance.skipButton =
        Parts::Button(root, "SkipButton", {220, 420}, {160, 70}, Parts::CancelColor, "スキップ");
    auto* player = root.AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // The sequence has to start the clips itself, in its own order.
    player->SetAutoPlay(false);
    // Names without data are skipped, so a missing clip does not keep the screen from being built.
    for (const auto& [name, clip] : clips) {
        if (engine::ClipPtr data = performanceClip(clip)) {
            player->AddClip(name, data);
        }
    }
}

// Builds the chara draw: a machine with a door and a ticket, and over it the card, which stays
// hidden until the sequence reveals it.
engine::SceneObject* buildCharaPerformance(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("GachaCharaAnime", parent);
    auto* performance =
        buildPerformanceBase<Performance::CharaGachaResultPerformance>(*root, kCharaColor);
    auto* machine = Parts::Child(*root, "Machine", {0, 0}, {420, 520});
    Parts::Panel(*machine, "Door", {0, 0}, {420, 520}, kBanner);
    // Stands below the door, whose lower edge is at -260 while the ticket's upper edge is at -260
    // too, and is hidden at first.
    auto* ticket = Parts::Panel(*machine, "Ticket", {0, -300}, {200, 80}, kSceneColor);
    ticket->Owner().SetActive(false);

    auto* card = Parts::Child(*root, "CardImage", {0, 40}, {460, 640});
    auto* image = card->AddComponent<Performance::CharaCardImage>();
    Parts::Panel(*card, "CardPlate", {0, 0}, {460, 640}, Parts::FrameColor);
    image->cardNameText = Parts::Text(*card, "CardName", {0, 0}, {420, 80}, 32);
    image->newCtrl = &Parts::Panel(*card, "NewMark", {-170, 280}, {100, 50}, kNewMark)->Owner();
    image->fuboPiecePosition = Parts::Child(*card, "MedalIcons", {0, -200}, {120, 120});
    image->medalAcquiredText = Parts::Text(*card, "MedalText", {0, -300}, {440, 50}, 24);
    image->charaAcquiredTextCtrl =
        &Parts::Panel(*card, "AcquiredPlate", {0, -250}, {440, 60}, Parts::FrameColor)->Owner();
    image->charaAcquiredText =
        Parts::Text(*image->charaAcquiredTextCtrl, "AcquiredText", {0, 0}, {420, 50}, 24);
    // This plate has the same place and size as the one for the acquired text. If both were on,
    // this later one would cover the other.
    image->bgmCtrl =
        &Parts::Panel(*card, "BgmPlate", {0, -250}, {440, 60}, Parts::FrameColor)->Owner();
    image->bgmAcquiredText = Parts::Text(*image->bgmCtrl, "BgmText", {0, 0}, {420, 50}, 24);
    card->SetActive(false);
    performance->cardImage = image;

    // Each name is its own clip here; the pairs matter for the scene draw, where a name and its
    // clip can differ.
    finishPerformance(*root, *performance,
                      {{"Start", "Start"},
                       {"Flick", "Flick"},
                       {"ConsumeTicket", "ConsumeTicket"},
                       {"AppearCard1", "AppearCard1"},
                       {"AppearCard2", "AppearCard2"},
                       {"MedalChange", "MedalChange"}});
    return root;
}

// Builds the scene draw from back to front: card backs, glow, the opened card, the growth display,
// and the ticket award. The order matters because these parts overlap in the middle of the screen.
engine::SceneObject* buildScenePerformance(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("GachaSceneAnime", parent);
    auto* performance =
        buildPerformanceBase<Performance::SceneGachaResultPerformance>(*root, kSceneColor);
    // The three backs differ by rarity only in sprite, so the white images below can take any of
    // them without a change of tint.
    performance->normalSceneCardBackSprite = Parts::PlainSprite({0.55f, 0.55f, 0.6f, 1});
    performance->rareSceneCardBackSprite = Parts::PlainSprite({0.95f, 0.75f, 0.2f, 1});
    performance->superRareSceneCardBackSprite = Parts::PlainSprite({0.9f, 0.3f, 0.8f, 1});
    performance->singleSceneCardImage =
        Parts::Panel(*root, "SingleCardBack", {0, 0}, {240, 340}, engine::Color{1, 1, 1, 1});
    performance->singleSceneCardImage->Owner().SetActive(false);
    auto* backs = Parts::Child(*root, "CardBacks", {0, 0}, {600, 500});
    // The list gets its entries in reading order, so index 0 is the upper left back and index 9
    // the lower right one.
    constexpr int kCardBacks = 10;
    for (int i = 0; i < kCardBacks; ++i) {
        // Two rows of five. The x values run from -232 to 232 in steps of 116, which leaves 16
        // between backs 100 wide. For i = 7 the column is 2, so x is 232 - 232 = 0 and y is -110,
        // the middle of the lower row.
        const engine::Vec2 at{(i % 5) * 116.0f - 232, i < 5 ? 110.0f : -110.0f};
        performance->multiSceneCardImageList.push_back(
            Parts::Panel(*backs, "CardBack", at, {100, 150}, engine::Color{1, 1, 1, 1}));
    }
    // Hides the ten backs through their parent; the backs themselves stay active and appear
    // together when the parent does.
    backs->SetActive(false);
    auto* glow = Parts::Panel(*root, "Glow", {0, 40}, {500, 500}, engine::Color{1, 1, 1, 1});
    glow->Owner().SetActive(false);

    auto* card = Parts::Child(*root, "CardImage", {0, 40}, {460, 640});
    auto* image = card->AddComponent<Performance::SceneCardImage>();
    Parts::Panel(*card, "CardPlate", {0, 20}, {440, 320}, Parts::FrameColor);
    image->cardNameText = Parts::Text(*card, "CardName", {0, 20}, {420, 80}, 30);
    image->newCtrl = &Parts::Panel(*card, "NewMark", {-170, 160}, {100, 50}, kNewMark)->Owner();
    image->sceneAcquiredCtrl =
        &Parts::Panel(*card, "AcquiredPlate", {0, -200}, {440, 60}, Parts::FrameColor)->Owner();
    image->sceneAcquiredText =
        Parts::Text(*image->sceneAcquiredCtrl, "AcquiredText", {0, 0}, {420, 50}, 24);
    // Icon and text share this parent so that one switch hides both, as with the ticket block of
    // the header.
    auto* wildcard = Parts::Child(*card, "WildcardText", {0, -270}, {440, 60});
    image->wildcardIconPos = Parts::Child(*wildcard, "WildcardIcon", {-180, 0}, {80, 80});
    image->wildcardAcquiredText = Parts::Text(*wildcard, "Text", {40, 0}, {360, 50}, 22);
    wildcard->SetActive(false);
    card->SetActive(false);
    performance->cardImage = image;

    auto* growthRoot = Parts::Child(*root, "Growth", {0, -330}, {560, 160});
    auto* growth = growthRoot->AddComponent<Performance::SceneCardGrowthPerformance>();
    Parts::Panel(*growthRoot, "GaugeBack", {0, 40}, {380, 24}, engine::Color{0.2f, 0.2f, 0.2f, 1});
    auto* gauge = growthRoot->AddComponent<Performance::ExpGauge>();
    // The fill starts with no width, so the gauge is empty until it is set. The back's left edge
    // is at -190, so the fill begins 2 inside it.
    auto* fill = Parts::Panel(*growthRoot, "GaugeFill", {-188, 40}, {0, 20}, kBanner);
    // With the pivot on the left edge, a change of width extends the fill to the right only; a
    // centred pivot would make it grow both ways.
    engine::RectTransform::Of(fill->Owner()).SetPivot({0, 0.5f});
    gauge->gaugeImage = &fill->Owner();
    growth->expGauge = gauge;
    // The two signs share one spot beside the gauge, and the rank sign, made second, lies over the
    // other if both are on.
    growth->expUp = &Parts::Panel(*growthRoot, "ExpUp", {220, 40}, {100, 40}, kNewMark)->Owner();
    growth->rankUp = &Parts::Panel(*growthRoot, "RankUp", {220, 40}, {100, 40}, kBanner)->Owner();
    auto* badge = Parts::Child(*growthRoot, "RankBadge", {-240, 40}, {60, 60});
    auto* rank = badge->AddComponent<Performance::SceneCardRankBadge>();
    rank->normalStarSprite = Parts::PlainSprite(kBanner);
    rank->maxRankStarSprite = Parts::PlainSprite(kNewMark);
    rank->startImage = Parts::Panel(*badge, "Star", {0, 0}, {60, 60}, engine::Color{1, 1, 1, 1});
    rank->rankText = Parts::Text(*badge, "RankText", {0, 0}, {60, 60}, 28);
    growth->rankBadge = rank;
    auto* limits = Parts::Child(*growthRoot, "UsePointLimits", {0, -30}, {540, 60});
    growth->description = Parts::Text(*limits, "Description", {-150, 0}, {240, 50}, 22);
    growth->beforeUsePointMax = Parts::Text(*limits, "Before", {60, 0}, {120, 50}, 22);
    growth->afterUsePointMax = Parts::Text(*limits, "After", {200, 0}, {120, 50}, 22);
    growth->maxUsePointChangeBlock = limits;
    // Comes after all fields of the growth display are set, because it works on the parts they
    // refer to.
    growth->HideAllItems();
    // The root is switched off as well, so both it and the item wanted have to be on before
    // anything shows.
    growthRoot->SetActive(false);
    performance->growthPerformance = growth;

    // Made last of the draw's own parts, so the award covers the card. The counts before and after
    // stand left and right under the message.
    auto* award = Parts::Panel(*root, "TicketAward", {0, 0}, {560, 360}, Parts::FrameColor);
    performance->gotGachaTicketMessageText =
        Parts::Text(award->Owner(), "Message", {0, 80}, {520, 120}, 24);
    performance->gotGachaTicketBeforeNumText =
        Parts::Text(award->Owner(), "Before", {-120, -60}, {200, 60}, 30);
    performance->gotGachaTicketAfterNumText =
        Parts::Text(award->Owner(), "After", {120, -60}, {200, 60}, 30);
    award->Owner().SetActive(false);

    // Start maps to SceneStart because the chara draw already uses the clip named Start in the
    // same file. The other names match their clips.
    std::vector<std::pair<std::string, std::string>> clips{{"Start", "SceneStart"},
                                                           {"Single", "Single"},
                                                           {"Continuing", "Continuing"},
                                                           {"GetItem", "GetItem"},
                                                           {"GetTicket", "GetTicket"}};
    // Adds nine more names, each a stage followed by a rarity suffix, such as Anime01N, Anime01R
    // and Anime01SR, for fourteen pairs in all.
    for (const char* stage : {"Anime01", "Anime02", "Anime03"}) {
        for (const char* suffix : {"N", "R", "SR"}) {
            const std::string name = std::string(stage) + suffix;
            clips.emplace_back(name, name);
        }
    }
    finishPerformance(*root, *performance, clips);
    return root;
}

}  // namespace

// The paths must be the ones the users ask for: CharaGachaMachine requests GachaCharaAnime for its
// performance, which leads to buildCharaPerformance. A new screen needs both a path and a builder
// whose root carries the expected component.
void RegisterGachaTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSelectionDialog),
                       buildSelection);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaMain),
                       buildMain);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime),
                       buildCharaPerformance);
    Result::RegisterGachaResultTemplates(templates);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneAnime),
                       buildScenePerformance);
    Detail::RegisterGachaDetailTemplate(templates);
}

}  // namespace Zavel::Scenes::Gacha
