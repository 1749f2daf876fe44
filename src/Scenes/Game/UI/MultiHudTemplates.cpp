/*
 * Builds the room play's part of the HUD as trees of named objects with fixed places and sizes.
 * Each public builder hangs its tree under the parent it is given, and the two canvas builders
 * also return their root. Only structure, colours, animators and digit components are set here; no
 * score, name or picture is filled in. Small helpers make the repeated pieces, and objects that
 * share a name are told apart by their parents. Positions are offsets from the parent, with y
 * growing upwards.
 */
#include "Scenes/Game/UI/MultiHudTemplates.h"

#include <string>
#include <utility>

#include "Common/UIComponents/UIDigitFixNumber/CountNumber.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Scenes/Game/UI/HudClips.h"
#include "Scenes/Game/UI/HudTemplateParts.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"

namespace Zavel::Scenes::Game::UI::MultiHudTemplates {
namespace {

namespace RoomParts = Zavel::Scenes::Common::Dialog::TemplateParts;
namespace RoomDigits = Zavel::Common::UIComponents::UIDigitFixNumber;
using HudTemplateParts::Art;
using HudTemplateParts::CanvasRoot;
using HudTemplateParts::TextDigits;

constexpr engine::Color kRoomPlate{0.05f, 0.06f, 0.1f, 1};
constexpr engine::Color kTeamPlate{0.12f, 0.3f, 0.5f, 1};
constexpr engine::Color kMemberFrame{0.25f, 0.28f, 0.4f, 1};
constexpr engine::Color kHolderFrame{0.95f, 0.55f, 0.15f, 1};
constexpr engine::Color kBigBlockPlate{0.35f, 0.12f, 0.4f, 1};
constexpr engine::Color kChestPlate{0.55f, 0.35f, 0.1f, 1};
constexpr engine::Color kBonusCoin{0.98f, 0.8f, 0.2f, 1};
constexpr engine::Color kBonusPoint{0.45f, 0.85f, 0.4f, 1};
constexpr engine::Color kAlert{0.95f, 0.1f, 0.1f, 1};

// The width of one member's place on the team panel's row; the Move clips travel by it.
constexpr float kPlaceWidth = 150;

// A block picture the widgets fill from the room's members.
engine::Image* blockPicture(engine::SceneObject& parent, engine::Vec2 at, float size) {
    // Two objects are made: an outer "Block" and, inside it, the "ChaBlock" that carries the
    // image, whose component is returned.
    auto* block = RoomParts::Child(parent, "Block", at, {size, size});
    auto* image =
        RoomParts::Panel(*block, "ChaBlock", {0, 0}, {size, size}, engine::Color::White());
    // The picture is decoration, so it must not catch touches meant for what lies under it.
    image->SetRaycastTarget(false);
    return image;
}

// A member's place on the row: its frame and its block.
void memberPlace(engine::SceneObject& row, const char* name, engine::Color frame) {
    // The place is left at {0, 0} because the row's layout group positions it. The frame is 10
    // narrower than the place, which leaves a gap of 10 between neighbouring frames.
    auto* place = RoomParts::Child(row, name, {0, 0}, {kPlaceWidth, 64});
    Art(*place, "Panel", {0, 0}, {kPlaceWidth - 10, 60}, frame);
    blockPicture(*place, {0, 0}, 48);
}

void buildTeamPanel(engine::SceneObject& fg) {
    auto* root = RoomParts::Child(fg, "MultiTeamPanel", {0, 385}, {600, 90});
    // The animator sits on the root, above both the row and the block that travels over it, so one
    // controller can reach both.
    root->AddComponent<engine::Animator>()->SetController(HudController("MultiTeamPanel"));
    root->AddComponent<engine::AnimationEventReceiver>();
    // Two objects below the root are called "BigBlock": the row at "TeamPanel/BigBlock" and the
    // travelling picture at "BigBlock". Keep the paths distinct when renaming.
    auto* panel = RoomParts::Child(*root, "TeamPanel", {0, 0}, {600, 90});
    // The holder's place is its sibling order in the row.
    auto* row = RoomParts::Child(*panel, "BigBlock", {0, 10}, {4 * kPlaceWidth, 64});
    // The group only positions the places. With size control and expansion off, each keeps its own
    // 150 by 64, and four of them fill the row's 600 exactly.
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::Alignment::MiddleCenter);
    // First in the row, so the holder starts leftmost, centred at x = -300 + 75 = -225. The
    // travelling block below starts at the same x and y.
    memberPlace(*row, "BigBlockPlayer", kHolderFrame);
    for (const char* name : {"Player1", "Player2", "Player3"}) {
        memberPlace(*row, name, kMemberFrame);
    }
    auto* names = Art(*panel, "PlayerNameTextPanel", {0, -34}, {600, 22}, kTeamPlate);
    for (int n = 1; n <= 4; ++n) {
        // Centres four columns on zero: n = 1 to 4 gives -225, -75, 75 and 225, matching the
        // places above. The names lie outside the row, so reordering the places doesn't move them.
        const float x = kPlaceWidth * (static_cast<float>(n) - 2.5f);
        const std::string name = "PlayerNameText" + std::to_string(n);
        RoomParts::Text(names->Owner(), name.c_str(), {x, 0}, {kPlaceWidth, 22}, 16)
            ->SetColor(engine::Color::White());
    }
    // Above the row, so that it passes over the places.
    RoomParts::Panel(*root, "BigBlock", {-225, 10}, {56, 56}, engine::Color::White())
        ->SetRaycastTarget(false);
}

void buildScore(engine::SceneObject& fg) {
    auto* root = RoomParts::Child(fg, "MultiScore", {0, 490}, {640, 140});
    auto* team = RoomParts::Child(*root, "LabelTeamScore", {-90, 30}, {400, 70});
    Art(*RoomParts::Child(*team, "Base", {0, 0}, {400, 70}), "PanTeamScoreBase01", {0, 0},
        {400, 70}, kTeamPlate);
    // Owner() leads from the returned digits component back to its object, so the counter lands on
    // the same object as the digits it belongs with.
    TextDigits<RoomDigits::UIDigitFixNumberTextLong>(*team, "ScoreText", {0, 0}, 12, 40)
        ->Owner()
        .AddComponent<RoomDigits::CountNumberLong>();
    auto* own = RoomParts::Child(*root, "LabelPlayerScore", {-170, -35}, {260, 44});
    auto* ownBase = RoomParts::Child(*own, "Base", {0, 0}, {260, 44});
    Art(*ownBase, "PanGameHeaderScoreBase01", {0, 0}, {260, 44}, kRoomPlate);
    // Centred at -20 and 4 high, the line covers -22 to -18, flush with the bottom of the 44-high
    // base.
    RoomParts::Panel(*ownBase, "PanGameHeaderScoreLine01", {0, -20}, {260, 4},
                     engine::Color::White());
    TextDigits<RoomDigits::UIDigitFixNumberTextLong>(*own, "ScoreText", {0, 0}, 10, 28)
        ->Owner()
        .AddComponent<RoomDigits::CountNumberLong>();
}

// The three parts sit side by side within the root's -160 to 160: the block spans -157 to -113,
// the counts -105 to 65 and the chests 75 to 155.
void buildBigBlockPanel(engine::SceneObject& fg) {
    auto* root = RoomParts::Child(fg, "MultiBigBlockPanel", {150, 455}, {320, 50});
    Art(*root, "OodamaBG", {0, 0}, {320, 50}, kBigBlockPlate);
    auto* big = RoomParts::Child(*root, "Block", {-135, 0}, {44, 44});
    RoomParts::Panel(*big, "BigChaBlock", {0, 0}, {44, 44}, engine::Color::White())
        ->SetRaycastTarget(false);
    auto* count = RoomParts::Child(*root, "OodamaCount", {-20, 0}, {170, 44});
    Art(*RoomParts::Child(*count, "Base", {0, 0}, {170, 44}), "PanCountBase01", {0, 0}, {170, 44},
        kRoomPlate);
    TextDigits<RoomDigits::UIDigitFixNumberTextInt>(*count, "SizeCountText", {-30, 0}, 4, 28)
        ->Owner()
        .AddComponent<RoomDigits::CountNumberInt>();
    // Unlike the size, the burst count and the chest count get digits without a counter component.
    TextDigits<RoomDigits::UIDigitFixNumberTextInt>(*count, "BurstCountText", {55, 0}, 2, 28);
    auto* chest = RoomParts::Child(*root, "ChestCount", {115, 0}, {80, 44});
    Art(*RoomParts::Child(*chest, "Base", {0, 0}, {80, 44}), "PanChestCountBase01", {0, 0},
        {80, 44}, kChestPlate);
    TextDigits<RoomDigits::UIDigitFixNumberTextInt>(*chest, "ChestCountText", {0, 0}, 2, 28);
}

// A bonus-time counter with its icon; shown only in the bonus game.
void bonusCounter(engine::SceneObject& fg, const char* name, const char* digits, engine::Vec2 at,
                  engine::Color icon) {
    // The caller names both the root and the digits object, so the two counters differ in their
    // paths as well as in place and icon colour.
    auto* root = RoomParts::Child(fg, name, at, {300, 60});
    Art(*root, "Base", {0, 0}, {300, 60}, kRoomPlate);
    Art(*root, "Icon", {-120, 0}, {40, 40}, icon);
    TextDigits<RoomDigits::UIDigitFixNumberTextInt>(*root, digits, {20, 0}, 7, 36)
        ->Owner()
        .AddComponent<RoomDigits::CountNumberInt>();
}

}  // namespace

void BuildForegroundWidgets(engine::SceneObject& fg) {
    buildBigBlockPanel(fg);
    buildTeamPanel(fg);
    buildScore(fg);
    // The bonus counters share places with other widgets: the coins are centred on the team score,
    // (0 - 90, 490 + 30) = (-90, 520), and the points on the team panel at (0, 385). Moving one of
    // a pair means checking the other.
    bonusCounter(fg, "MultiCoin", "CoinBonusText", {-90, 520}, kBonusCoin);
    bonusCounter(fg, "MultiPoint", "PointBonusText", {0, 385}, kBonusPoint);
}

void BuildLog(engine::SceneObject& moving) {
    auto* root = RoomParts::Child(moving, "MultiLog", {-150, 230}, {280, 224});
    root->AddComponent<engine::Animator>()->SetController(HudController("MultiLog"));
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "Log" + std::to_string(n);
        const float y = 84.0f - 56.0f * static_cast<float>(n - 1);
        auto* line = RoomParts::Child(*root, name.c_str(), {0, y}, {280, 50});
        auto* frame = RoomParts::Child(*line, "Frame", {0, 0}, {280, 50});
        Art(*frame, "Pan1", {0, 0}, {280, 50}, kRoomPlate);
        // The member's colour: a band along the line's left edge.
        RoomParts::Panel(*frame, "Pan2", {-132, 0}, {16, 50}, engine::Color::White());
        RoomParts::Panel(*line, "Block", {-100, 0}, {40, 40}, engine::Color::White())
            ->SetRaycastTarget(false);
        // This y is the text's offset within its line and hides the outer y, which placed the line
        // itself.
        for (const auto& [text, y] : {std::pair{"NameText", 11.0f}, std::pair{"LogText", -12.0f}}) {
            RoomParts::Text(*line, text, {30, y}, {190, 24}, 18)->SetColor(engine::Color::White());
        }
    }
}

engine::SceneObject* BuildStartCanvas(engine::SceneObject& parent) {
    auto* root = CanvasRoot(parent, "MultiStartCanvas");
    auto* panel = RoomParts::Child(*root, "MultiStartTeamPanel", {0, 100}, {560, 320});
    // The animator and its event receiver go on the panel rather than on the canvas root that is
    // returned.
    panel->AddComponent<engine::Animator>()->SetController(HudController("MultiStart"));
    panel->AddComponent<engine::AnimationEventReceiver>();
    Art(*panel, "Base", {0, 0}, {560, 320}, kTeamPlate);
    RoomParts::Panel(*panel, "BigBlock", {0, 60}, {140, 140}, engine::Color::White())
        ->SetRaycastTarget(false);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "Player" + std::to_string(n);
        // No layout group here, so the places are spaced by hand: the step is 150 * 0.8 = 120,
        // giving x of about -180, -60, 60 and 180, with 20 between the 100-wide places.
        auto* place = RoomParts::Child(*panel, name.c_str(),
                                       {kPlaceWidth * 0.8f * (static_cast<float>(n) - 2.5f), -90},
                                       {100, 100});
        Art(*place, "Panel", {0, 0}, {100, 100}, kMemberFrame);
        blockPicture(*place, {0, 0}, 72);
    }
    return root;
}

engine::SceneObject* BuildBigBlockAlertCanvas(engine::SceneObject& parent) {
    auto* root = CanvasRoot(parent, "BigBlockAlertCanvas");
    auto* screen = RoomParts::Child(*root, "AlertScreen", {0, 0}, {640, 1136});
    // A canvas group holds one alpha for everything below it, so the four edges can fade together.
    screen->AddComponent<engine::CanvasGroup>();
    // A red edge round the screen, leaving the board in sight.
    const struct {
        const char* name;
        engine::Vec2 at, size;
    } edges[] = {{"Top", {0, 556}, {640, 24}},
                 {"Bottom", {0, -556}, {640, 24}},
                 {"Left", {-308, 0}, {24, 1136}},
                 {"Right", {308, 0}, {24, 1136}}};
    // Each strip is 24 thick and lies just inside the 640 by 1136 screen: the top one spans y from
    // 544 to 568, which is half of 1136. None of them takes touches, so the board stays playable
    // beneath.
    for (const auto& edge : edges) {
        RoomParts::Panel(*screen, edge.name, edge.at, edge.size, kAlert)->SetRaycastTarget(false);
    }
    auto* player = screen->AddComponent<engine::ClipPlayer>();
    // Building the canvas must not start the warning; the clip waits under the default name until
    // it is played.
    player->SetAutoPlay(false);
    player->AddClip(std::string(engine::ClipPlayer::kDefaultClipName), HudClip("BigBlockAlert"));
    return root;
}

}  // namespace Zavel::Scenes::Game::UI::MultiHudTemplates
