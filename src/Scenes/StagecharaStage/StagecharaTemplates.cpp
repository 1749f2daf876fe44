/*
 * Builds the object trees of the character select and board screens in code: backdrops, buttons,
 * texts, the footer, the mass, the line and the mass popup. Each builder takes a parent, hangs a
 * named tree under it, adds the component that will run it and returns the root. The names are the
 * contract, because components such as the mass find their parts by path, so a renamed part is no
 * longer found there. Parts that depend on state start hidden. The board's places come from two
 * tables, and RegisterStagecharaTemplates ties every builder to its content path.
 */
#include "Scenes/StagecharaStage/StagecharaTemplates.h"

#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaCharaCardButton.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"
#include "Scenes/StagecharaStage/StagecharaLooks.h"
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaLine.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaMassPopup.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaScroll.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaStageMain.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StagecharaStage {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
namespace Looks = StagecharaLooks;
using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;
using engine::Vec2;

// A plate takes no raycasts, so a picture lying over a button, such as a mass's looks over
// ButtonMass, does not catch the tap meant for the button.
engine::Image* Plate(engine::SceneObject& parent, const char* name, Vec2 at, Vec2 size,
                     engine::Color color) {
    engine::Image* image = Parts::Panel(parent, name, at, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// Switches the part off and hands it back, so the call can wrap a builder expression. The part
// stays in the tree, where its component can find it by name and switch it on.
engine::SceneObject* Hidden(engine::SceneObject* part) {
    part->SetActive(false);
    return part;
}

engine::SceneObject* Stretched(const char* name, engine::SceneObject& parent) {
    return Zavel::Common::Extensions::CreateStretchedChild(name, parent);
}

// With child control and forced expansion off, the row only places its children, centred and
// spaced, and leaves their sizes alone. Five children 100 wide at spacing 16 take 5 * 100 + 4 * 16
// = 564 of a 640 wide row.
engine::HorizontalLayoutGroup* Row(engine::SceneObject& row, float spacing) {
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(engine::Alignment::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return layout;
}

// The select scene's view: the selected character's picture and name over the two rows.
engine::SceneObject* buildCharaSelect(engine::SceneObject& parent) {
    auto* root = Stretched("CharaSelect", parent);
    root->AddComponent<StagecharaSelectStage::UIStagecharaSelectStageMain>();
    Plate(*root, "BgCharaStageSelect", {0, 0}, {640, 1136}, Looks::SelectBack);
    Plate(*root, "ImageSelectCharaIcon", {0, 250}, {260, 260}, engine::Color::White());
    Parts::Text(*root, "TextSelectCharaName", {0, 90}, {500, 44}, 30);
    Plate(*root, "PanCharaSelectBase", {0, -20}, {640, 130}, Looks::RowBase);
    // Both rows are built empty, with only their layout set; the buttons have templates of their
    // own.
    Row(*Parts::Child(*root, "ScrollChara", {0, -20}, {640, 120}), 16);
    Row(*Parts::Child(*root, "ScrollCharaCard", {0, -250}, {640, 260}), 20);
    return root;
}

// The button's own object is the template's root, so the component sits beside the button it
// serves and the pictures are its children.
engine::SceneObject* buildCharaButton(engine::SceneObject& parent) {
    auto* button =
        Parts::Button(parent, "BtnCharaSelect", {0, 0}, {100, 100}, Looks::CharaButton, "");
    auto& root = button->Owner();
    root.AddComponent<StagecharaSelectStage::UIStagecharaCharaButton>();
    // A strip just outside the button: centred at -56 and 10 high, it runs from -51 to -61, while
    // the 100 high button ends at -50.
    Hidden(&Plate(root, "ActiveFrame", {0, -56}, {100, 10}, Looks::ActiveFrame)->Owner());
    Plate(root, "ImageChara", {0, 0}, {88, 88}, engine::Color::White());
    return &root;
}

engine::SceneObject* buildStageButton(engine::SceneObject& parent) {
    auto* button = Parts::Button(parent, "BtnStageSelect", {0, 0}, {180, 250}, Looks::CardBase, "");
    auto& root = button->Owner();
    root.AddComponent<StagecharaSelectStage::UIStagecharaCharaCardButton>();
    // The card starts in the locked tone. The value comes from the component that runs the card,
    // so the two cannot drift apart.
    const auto tone = StagecharaSelectStage::UIStagecharaCharaCardButton::kLockedTone;
    // The frame's colour is its picture's, so that the tone alone comes and goes.
    Plate(root, "ImageFrame", {0, 0}, {170, 240}, tone)
        ->SetSprite(Parts::PlainSprite(Looks::CardFrame));
    Plate(root, "ImageChara", {0, 30}, {150, 150}, tone);
    Plate(root, "ImageFubo", {55, -50}, {50, 50}, engine::Color::White());
    Hidden(&Plate(root, "ImageNew", {-55, 108}, {60, 26}, Looks::NewMark)->Owner());
    Parts::Text(root, "TextClearValue", {0, -95}, {170, 30}, 20);
    Hidden(&Plate(root, "ImageLockIcon", {0, 30}, {60, 60}, Looks::LockIcon)->Owner());
    // The condition's text is a child of its backing, so switching the backing on or off takes the
    // text along.
    auto* condition = Hidden(
        &Plate(root, "ObjectOpenConditionBg", {0, -70}, {176, 64}, Looks::ConditionBack)->Owner());
    Parts::Text(*condition, "TextOpenCondition", {0, 0}, {170, 60}, 16);
    auto* gacha = Hidden(
        &Parts::Button(root, "ButtonGacha", {0, -108}, {120, 30}, Looks::GachaButton, "")->Owner());
    Parts::Text(*gacha, "TextGacha", {0, 0}, {110, 28}, 18);
    return &root;
}

// The footer: back, deck edit with the card's pictures, five stamina places with the time to
// the next recovery, and the challenge.
engine::SceneObject* buildFooter(engine::SceneObject& parent) {
    auto* root = Stretched("CharaStageFrame", parent);
    root->AddComponent<Common::StagecharaFooter::UIStagecharaFooter>();
    // The bar is centred at -500 and is 136 high, so its lower edge lies at -568, the bottom of a
    // 1136 high screen. Everything below hangs from the bar and is placed from the bar's centre,
    // not the screen's.
    auto* bar = &Parts::Panel(*root, "Frame", {0, -500}, {640, 136}, Looks::FooterBase)->Owner();
    Parts::Button(*bar, "ButtonBack", {-255, 0}, {100, 90}, Looks::BackButton, "");
    auto& deck =
        Parts::Button(*bar, "ButtonDeckEdit", {-125, 0}, {130, 116}, Looks::CardBase, "")->Owner();
    Plate(deck, "ImageDeckEditCharaIcon", {0, 8}, {96, 96}, engine::Color::White());
    Plate(deck, "ImageDeckEditFuboIcon", {40, -36}, {40, 40}, engine::Color::White());
    for (int i = 0; i < Common::StagecharaFooter::UIStagecharaFooter::maxShowStaminaQty; ++i) {
        // The places stand 40 apart, from x = 10 for the first to x = 170 for the fifth.
        const Vec2 at{10 + 40.0f * static_cast<float>(i), 28};
        // Names count from 1 while the loop counts from 0: the first pair is StaminaSlot1 and
        // StaminaIcon1.
        const std::string index = std::to_string(i + 1);
        Plate(*bar, ("StaminaSlot" + index).c_str(), at, {32, 32}, Looks::StaminaOff);
        // The lit icon has the same place and size as the slot, so the slot is what remains to be
        // seen when the icon is switched off.
        Plate(*bar, ("StaminaIcon" + index).c_str(), at, {32, 32}, Looks::StaminaOn);
    }
    Parts::Text(*bar, "TextStaminaRemainTime", {90, -26}, {200, 36}, 24);
    auto& challenge =
        Parts::Button(*bar, "ButtonChallenge", {250, 0}, {120, 110}, Looks::ChallengeButton, "")
            ->Owner();
    Plate(challenge, "ImageChallengeFuboIcon", {0, 0}, {56, 56}, engine::Color::White());
    return root;
}

// A board's layout: where each mass and each line stands, named by the server's ids. A line's
// place spans the box between its two masses.
struct MassPlace {
    const char* massId;
    Vec2 position;
};
// The ends may be given in either order, since buildStageMap uses only their middle and their
// distance.
struct LinePlace {
    const char* lineId;
    Vec2 from;
    Vec2 to;
};
// The ids mass_101 and mass_201 share one spot, and no line in the table below ends there.
const std::vector<MassPlace> kMasses = {
    {"mass_001", {0, -220}},   {"mass_002", {-170, -40}}, {"mass_003", {170, -40}},
    {"mass_004", {-170, 160}}, {"mass_005", {170, 160}},  {"mass_101", {0, -60}},
    {"mass_201", {0, -60}},
};
// The ends repeat the positions in kMasses by value. Moving a mass means changing its lines too:
// mass_002 at (-170, -40) appears in both line_001 and line_003.
const std::vector<LinePlace> kLines = {
    {"line_001", {0, -220}, {-170, -40}},   {"line_002", {0, -220}, {170, -40}},
    {"line_003", {-170, -40}, {-170, 160}}, {"line_004", {170, -40}, {170, 160}},
    {"line_005", {-170, 160}, {170, 160}},
};

engine::SceneObject* buildStageMap(engine::SceneObject& parent) {
    auto* root = Stretched("CharaStageMap", parent);
    root->AddComponent<UIComponent::UIStagecharaStageMain>();
    Plate(*root, "ImageCharaBg", {0, 0}, {640, 1136}, Looks::BoardBack);
    // Made with Panel and not with Plate, which would switch its raycasts off. Its colour is fully
    // transparent, so the backdrop shows through.
    auto& viewport = Parts::Panel(*root, "Viewport", {0, 0}, {640, 1136}, {0, 0, 0, 0})->Owner();
    viewport.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    // The centre picture, lines, masses and mission detail area all hang from this object and move
    // with it. The all-clear parts hang from the root and stay where they are.
    auto* scroll = Parts::Child(viewport, "ScrollArea", {0, 0}, {640, 640});
    scroll->AddComponent<UIComponent::UIStagecharaScroll>();
    Plate(*scroll, "ImageCharaCenter", {0, 60}, {150, 150}, engine::Color::White());
    // The container has no offset from the scroll area, so the table's coordinates can be used for
    // its children unchanged. The same holds for ObjectMass.
    auto* lines = Parts::Child(*scroll, "ObjectLine", {0, 0}, {0, 0});
    for (const LinePlace& line : kLines) {
        // For line_001, from (0, -220) to (-170, -40), the middle is (-85, -130) and the box 170
        // by 180. The box drops the direction: line_002 gets the same size, though it runs along
        // the other diagonal. A straight line has one side of 0, as line_005 with 340 by 0.
        const Vec2 middle{(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
        const Vec2 box{std::abs(line.to.x - line.from.x), std::abs(line.to.y - line.from.y)};
        // Only an empty place named by the line's id; the dots belong to the line templates.
        Parts::Child(*lines, line.lineId, middle, box);
    }
    auto* masses = Parts::Child(*scroll, "ObjectMass", {0, 0}, {0, 0});
    for (const MassPlace& mass : kMasses) {
        // The place needs no size, because the mass template brings its own 120 by 120. Its
        // position matters beyond the layout: a tapped mass reads it from its parent to know where
        // to scroll.
        Parts::Child(*masses, mass.massId, mass.position, {0, 0});
    }
    Parts::Child(*scroll, "ObjectMissionDetailArea", {0, 0}, {0, 0});
    // ObjectAllClear and ObjectAllCleared cover the same spot, and the board starts with the first
    // shown and the second hidden.
    auto& allClear =
        Plate(*root, "ObjectAllClear", {0, 380}, {320, 60}, Looks::AllClearBase)->Owner();
    Plate(allClear, "ImageAllClearRewardItem", {-120, 0}, {44, 44}, engine::Color::White());
    Parts::Text(allClear, "TextAllClearMassQty", {30, 0}, {220, 40}, 26);
    Hidden(&Plate(*root, "ObjectAllCleared", {0, 380}, {320, 60}, Looks::AllCleared)->Owner());
    return root;
}

engine::SceneObject* buildMass(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "Mass", {0, 0}, {120, 120});
    Parts::Button(root, "ButtonMass", {0, 0}, {120, 120}, {0, 0, 0, 0}, "");
    // All three mission components sit on the one object and share its parts. GetUIBaseMass picks
    // the one that fits the record's mission type.
    root.AddComponent<UIComponent::UIMass::UIStagecharaOnePlayMass>();
    root.AddComponent<UIComponent::UIMass::UIStagecharaTotalPlayMass>();
    root.AddComponent<UIComponent::UIMass::UIStagecharaUsePointMass>();
    // Every look has to start hidden: updateStateUI switches on what a state needs but switches
    // off only what the state before it left, so a look shown here could stay on under another.
    Hidden(&Plate(root, "Frame", {0, 0}, {128, 128}, Looks::MassFrame)->Owner());
    Hidden(&Plate(root, "Inactive", {0, 0}, {116, 116}, Looks::MassInactive)->Owner());
    Hidden(&Plate(root, "Active", {0, 0}, {116, 116}, Looks::MassActive)->Owner());
    Hidden(&Plate(root, "Clear", {0, 0}, {116, 116}, Looks::MassClear)->Owner());
    auto* meter = Hidden(&Plate(root, "Meter", {0, -44}, {100, 14}, Looks::MeterBack)->Owner());
    // The fill amount cuts the bar along its width: at 0.25, a quarter of the 100 shows.
    auto* fill = Plate(*meter, "MeterFill", {0, 0}, {100, 14}, Looks::MeterFill);
    fill->SetSprite(Parts::PlainSprite(engine::Color::White()));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Two switches guard the reward icon: the container, and one of the two icons in it. Both must
    // be on before anything is seen.
    auto* icons = Hidden(Parts::Child(root, "ItemIconContainer", {0, 8}, {60, 60}));
    auto* active = Hidden(Parts::Child(*icons, "ItemIconActive", {0, 0}, {60, 60}));
    Plate(*active, "ItemIcon", {0, 0}, {48, 48}, engine::Color::White());
    Parts::Text(*active, "ItemNum", {20, -22}, {60, 24}, 18);
    auto* inactive = Hidden(Parts::Child(*icons, "ItemIconInactive", {0, 0}, {60, 60}));
    Plate(*inactive, "ItemIcon", {0, 0}, {48, 48}, engine::Color::White());
    Hidden(&Plate(root, "EasyIcon", {42, 42}, {28, 28}, Looks::EasyMark)->Owner());
    Hidden(&Plate(root, "StatusClose", {-42, 42}, {24, 24}, Looks::StatusClose)->Owner());
    Hidden(&Plate(root, "StatusOpen", {-42, 42}, {24, 24}, Looks::StatusOpen)->Owner());
    return &root;
}

// A line: dots for the diagonal of its place, falling (`Border01`) or rising (`Border02`).
engine::SceneObject* buildLine(engine::SceneObject& parent, bool falling) {
    auto* root = Stretched(falling ? "Border01" : "Border02", parent);
    root->AddComponent<UIComponent::UIStagecharaLine>();
    // Both looks are built whole and neither is hidden here, unlike the looks of a mass.
    for (const bool active : {true, false}) {
        auto* look = Stretched(active ? "Active" : "Inactive", *root);
        constexpr int kDots = 9;
        // The line lays its dots out along its place once it stands there.
        for (int i = 0; i < kDots; ++i) {
            // The dots share one name and one starting point, so only their order under the look
            // tells them apart.
            Plate(*look, "Dot", {0, 0}, {14, 14}, active ? Looks::LineOn : Looks::LineOff);
        }
    }
    return root;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "Popup", {0, 0}, {380, 210}, Parts::FrameColor)->Owner();
    root.AddComponent<UIComponent::UIStagecharaMassPopup>();
    // One row for each mission type. Base and label are separate plates, and all of them start
    // hidden, so a kind's two plates have to be switched on together.
    const struct {
        const char* base;
        const char* label;
        engine::Color color;
    } kinds[] = {{"OnePlayBase", "OnePlayLabel", Looks::OnePlay},
                 {"TotalPlayBase", "TotalPlayLabel", Looks::TotalPlay},
                 {"UsePointBase", "UsePointLabel", Looks::UsePoint}};
    for (const auto& kind : kinds) {
        // Centred at 75 and 60 high, the base reaches from 45 to 105, flush with the top of the
        // 210 high popup.
        Hidden(&Plate(root, kind.base, {0, 75}, {380, 60}, kind.color)->Owner());
        // The label's colour is derived from its base's, so a changed kind colour carries over to
        // both.
        Hidden(
            &Plate(root, kind.label, {-150, 75}, {60, 40}, kind.color * Looks::LabelTone)->Owner());
    }
    // The number has the same place and size as the three labels, so it fits whichever of them is
    // shown.
    Parts::Text(root, "TextMassNo", {-150, 75}, {60, 40}, 26);
    Parts::Text(root, "TextMissionType", {30, 75}, {300, 40}, 24);
    Parts::Text(root, "TextDescription", {0, 10}, {360, 64}, 20);
    Parts::Text(root, "TextRecord", {-60, -72}, {240, 36}, 20);
    Parts::Button(root, "ButtonEasy", {110, -72}, {130, 44}, Looks::EasyButton, "EASY");
    return &root;
}

}  // namespace

// The builders are only handed over here; none of them is called.
void RegisterStagecharaTemplates(engine::TemplateRegistry& templates) {
    using Common::Dialog::AssetPath;
    templates.Register(AssetPath(Item::Scenes__StageChara__CharaSelect__UITemplates__CharaSelect),
                       buildCharaSelect);
    templates.Register(
        AssetPath(Item::Scenes__StageChara__CharaSelect__UITemplates__BtnCharaSelect),
        buildCharaButton);
    templates.Register(
        AssetPath(Item::Scenes__StageChara__CharaSelect__UITemplates__BtnStageSelect),
        buildStageButton);
    templates.Register(
        AssetPath(Item::Scenes__StageChara__CharaFooter__UITemplates__CharaStageFrame),
        buildFooter);
    templates.Register(
        AssetPath(Item::Scenes__StageChara__CharaStageMap__UITemplates__CharaStageMap),
        buildStageMap);
    templates.Register(AssetPath(Item::Scenes__StageChara__CharaStageMap__UITemplates__Mass),
                       buildMass);
    // A builder receives nothing but the parent, so the line's direction is fixed by a small
    // lambda for each path.
    templates.Register(AssetPath(Item::Scenes__StageChara__CharaStageMap__UITemplates__Border01),
                       [](engine::SceneObject& parent) { return buildLine(parent, true); });
    templates.Register(AssetPath(Item::Scenes__StageChara__CharaStageMap__UITemplates__Border02),
                       [](engine::SceneObject& parent) { return buildLine(parent, false); });
    templates.Register(AssetPath(Item::Scenes__StageChara__CharaStageMap__UITemplates__Popup),
                       buildPopup);
}

}  // namespace Zavel::Scenes::StagecharaStage
