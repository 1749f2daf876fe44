/*
 * Builds the popup's object tree in code and registers the builder under the popup's asset path.
 * The root builder makes the frame, title, two alternative tab bars and close button, and hands
 * the root to one builder for each tab's content. These attach the row, line and slot components
 * and store references to the parts in their fields, which is how the popup later reaches them.
 * One reward row, one bonus line and one star line are made as bases for copying.
 */
#include "Scenes/StageMap/StageMapInfoPopupTemplate.h"

#include <string>

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapInfoPopup.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;
using Zavel::Common::UIComponents::UITouchArea;

constexpr engine::Color kTab{0.95f, 0.75f, 0.35f, 1};
constexpr engine::Color kRow{0.93f, 0.9f, 0.84f, 1};
constexpr engine::Color kGot{0.9f, 0.25f, 0.3f, 1};
constexpr engine::Color kIcon{1, 1, 1, 1};
constexpr engine::Color kOwned{0.6f, 0.35f, 0.85f, 1};
constexpr engine::Color kNotOwned{0.55f, 0.55f, 0.58f, 1};
constexpr engine::Color kEmpty{0.85f, 0.85f, 0.85f, 1};
// The slot counts are tied to the centring offsets and the spacing in the loops below; changing
// one means recomputing the others.
constexpr int kStarSlots = 5;
constexpr int kBonusSlots = 4;

// Used for plates that are only decoration, so that they do not catch touches meant for something
// else. Plates that carry a touch area or a button themselves are not passed through here.
void NoTouch(engine::Image* image) {
    image->SetRaycastTarget(false);
}

// The mark starts visible. A caller whose slot may stay unfilled has to hide it, as the star slots
// do.
engine::SceneObject* Mark(engine::SceneObject& parent, engine::Vec2 at, engine::Vec2 size) {
    auto* mark = Parts::Panel(parent, "ReceivedMark", at, size, kGot);
    NoTouch(mark);
    Parts::Text(mark->Owner(), "Label", {0, 0}, size, 18)->SetText("GET");
    return &mark->Owner();
}

UITouchArea* Tab(engine::SceneObject& bar, const char* name, float x, float width,
                 const char* labelId) {
    auto* plate = Parts::Panel(bar, name, {x, 0}, {width, 60}, kTab);
    Parts::Text(plate->Owner(), "Label", {0, 0}, {width, 40}, 22)
        ->SetTextFromMessageMasterId(labelId);
    // The touch area sits on the plate's own object, which is why the plate stays a raycast
    // target. The popup tells the tabs apart by the reference returned here, so each result must
    // go to its own field.
    return plate->Owner().AddComponent<UITouchArea>();
}

void BuildMapContent(engine::SceneObject& root, StageMapInfoPopup& popup) {
    auto* content = Parts::Child(root, "MapContent", {0, -20}, {560, 600});
    popup.mapContent = content;
    auto* rewards = Parts::Child(*content, "AreaRewards", {0, 220}, {560, 100});
    auto* row = Parts::Panel(*rewards, "AreaReward", {0, 0}, {540, 90}, kRow);
    // The row has no press action of its own, unlike the star slots further down.
    NoTouch(row);
    auto* reward = row->Owner().AddComponent<StageMapInfoPopupAreaReward>();
    reward->itemIconHolder = Parts::Child(row->Owner(), "ItemIcon", {-220, 0}, {80, 80});
    reward->itemNameText = Parts::Text(row->Owner(), "ItemNameText", {0, 0}, {300, 40}, 22);
    // Left visible here, because initializing the row sets the mark from the record's flag.
    reward->receivedMark = Mark(row->Owner(), {220, 0}, {80, 40});
    popup.areaRewardBase = reward;

    auto* bonuses = Parts::Child(*content, "ChallengeBonuses", {0, -60}, {560, 300});
    auto* line = Parts::Child(*bonuses, "ChallengeBonusLine", {0, 0}, {540, 150})
                     ->AddComponent<StageMapInfoPopupChallengeBonusLine>();
    // Four slots are centred with 1.5, half of the count minus one: x is -195, -65, 65 and 195. At
    // 120 wide and 130 apart they leave gaps of 10, and the outer edges at 255 either side stay
    // inside the line's width of 540.
    for (int i = 0; i < kBonusSlots; ++i) {
        const std::string name = "ChallengeBonus" + std::to_string(i);
        auto* slot = Parts::Child(line->Owner(), name.c_str(),
                                  {(static_cast<float>(i) - 1.5f) * 130, 0}, {120, 140});
        auto* bonus = slot->AddComponent<StageMapInfoPopupChallengeBonus>();
        // This plate stays visible under both looks, so a slot that gets no scene card shows as
        // empty.
        auto* empty = Parts::Panel(*slot, "Empty", {0, 0}, {120, 140}, kEmpty);
        NoTouch(empty);
        bonus->emptyObject = &empty->Owner();
        // Builds the owned and the not owned look in the same place with the same parts; the flag
        // picks the name, the colour and the fields that receive them.
        for (const bool owned : {true, false}) {
            auto* look = Parts::Panel(*slot, owned ? "Possession" : "Disable", {0, 0}, {110, 130},
                                      owned ? kOwned : kNotOwned);
            NoTouch(look);
            auto* percent = Parts::Text(look->Owner(), "BonusPercentText", {0, -40}, {100, 30}, 20);
            // Hidden until the slot is initialized, which switches one look on. The percent text
            // is a child of the look and is shown or hidden with it.
            look->Owner().SetActive(false);
            (owned ? bonus->possessionObject : bonus->disableObject) = &look->Owner();
            (owned ? bonus->possessionBonusPercentText : bonus->disableBonusPercentText) = percent;
        }
        // Added after the looks and placed higher than the percent text: the button covers y from
        // -10 to 50 and the text from -55 to -25, so the number is not covered.
        bonus->button = Parts::Button(*slot, "Button", {0, 20}, {100, 60}, kIcon, "");
        // The order of adding is the order of filling, so the leftmost slot takes the first scene
        // card.
        line->bonusSceneCardList.emplace_back(bonus);
    }
    popup.challengeBonusLineBase = line;
}

void BuildStarContent(engine::SceneObject& root, StageMapInfoPopup& popup) {
    auto* content = Parts::Child(root, "StarContent", {0, -20}, {560, 600});
    popup.starContent = content;
    popup.starCountText = Parts::Text(*content, "StarCountText", {0, 250}, {400, 44}, 30);
    auto* lines = Parts::Child(*content, "StarRewardLines", {0, 60}, {560, 300});
    auto* line = Parts::Child(*lines, "StarRewardLine", {0, 0}, {540, 190})
                     ->AddComponent<StageMapInfoPopupStarRewardLine>();
    // Five slots are centred with 2, half of the count minus one: x runs from -212 to 212 in steps
    // of 106, leaving gaps of 6 between plates 100 wide.
    for (int i = 0; i < kStarSlots; ++i) {
        const std::string name = "StarReward" + std::to_string(i);
        auto* plate = Parts::Panel(line->Owner(), name.c_str(),
                                   {(static_cast<float>(i) - 2) * 106, 0}, {100, 180}, kRow);
        auto* slot = plate->Owner().AddComponent<StageMapInfoPopupStarReward>();
        slot->starNeedCountText =
            Parts::Text(plate->Owner(), "StarNeedCountText", {0, 70}, {100, 28}, 20);
        slot->itemIconHolder = Parts::Child(plate->Owner(), "ItemIcon", {0, 0}, {60, 60});
        slot->itemCountText = Parts::Text(plate->Owner(), "ItemCountText", {0, -70}, {100, 28}, 20);
        slot->receivedMark = Mark(plate->Owner(), {0, 0}, {90, 36});
        // A line may have fewer rewards than slots, and an unfilled slot keeps this look. A
        // visible mark would claim a reward that is not there as received.
        slot->receivedMark->SetActive(false);
        // The whole plate is the button, so it keeps catching touches and needs no separate button
        // object.
        slot->button = plate->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
        line->rewardList.emplace_back(slot);
    }
    popup.starRewardLineBase = line;
}

void BuildHardContent(engine::SceneObject& root, StageMapInfoPopup& popup) {
    auto* content = Parts::Child(root, "HardContent", {0, -20}, {560, 600});
    popup.hardContent = content;
    // Both condition rows have the same layout and differ in height and in the fields they fill.
    // The rows are 100 high and 120 apart, which leaves a gap of 20.
    for (const int condition : {1, 2}) {
        const float y = condition == 1 ? 150.0f : 30.0f;
        auto* row = Parts::Panel(*content, condition == 1 ? "Condition1" : "Condition2", {0, y},
                                 {540, 100}, kRow);
        NoTouch(row);
        auto* icon = Parts::Panel(row->Owner(), "ClearIcon", {-220, 0}, {70, 70}, kGot);
        NoTouch(icon);
        auto* text = Parts::Text(row->Owner(), "Text", {40, 0}, {420, 40}, 22);
        if (condition == 1) {
            popup.hardOpenCondition1ClearIconImage = &icon->Owner();
            popup.hardOpenConditionStageMapNameText = text;
        } else {
            popup.hardOpenCondition2ClearIconImage = &icon->Owner();
            popup.hardOpenCondition2ValueText = text;
        }
    }
}

engine::SceneObject* BuildInfoPopup(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "StageMapInfoPopup", {0, 0}, {600, 840}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<StageMapInfoPopup>();
    popup->titleText = Parts::Text(root, "TitleText", {0, 380}, {540, 48}, 30);
    // Both tab bars are built at the same position, and so are the three contents. Nothing here
    // hides any of them; the popup has to choose one bar and one content before it is shown.
    auto* two = Parts::Child(root, "TwoTab", {0, 310}, {560, 60});
    popup->twoTabBar = two;
    // Two tabs 270 wide with centres 280 apart leave a gap of 10.
    popup->twoTabStageMapInfoTabTouchArea =
        Tab(*two, "StageMapInfoTab", -140, 270, "G_stageMap_info_tab_map");
    popup->twoTabStarRewardTabTouchArea =
        Tab(*two, "StarRewardTab", 140, 270, "G_stageMap_info_tab_star");
    auto* three = Parts::Child(root, "ThreeTab", {0, 310}, {560, 60});
    popup->threeTabBar = three;
    // Three tabs 180 wide with centres 186 apart leave a gap of 6, so this bar fills nearly the
    // same width as the one with two tabs.
    popup->threeTabStageMapInfoTabTouchArea =
        Tab(*three, "StageMapInfoTab", -186, 180, "G_stageMap_info_tab_map");
    popup->threeTabStarRewardTabTouchArea =
        Tab(*three, "StarRewardTab", 0, 180, "G_stageMap_info_tab_star");
    popup->threeTabHardTabTouchArea = Tab(*three, "HardTab", 186, 180, "G_stageMap_info_tab_hard");
    BuildMapContent(root, *popup);
    BuildStarContent(root, *popup);
    BuildHardContent(root, *popup);
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -370}, {220, 72}, Parts::CancelColor, "閉じる");
    return &root;
}

}  // namespace

// Has to run before the popup is opened, since opening gives null when no template is found. Only
// the builder function is handed over here; no objects are made yet.
void RegisterStageMapInfoPopupTemplate(engine::TemplateRegistry& templates) {
    templates.Register(Common::Dialog::AssetPath(
                           Common::Dialog::AssetBundleItem::
                               Scenes__StageMap__StageMapInfoPopup__UITemplates__StageMapInfoPopup),
                       BuildInfoPopup);
}

}  // namespace Zavel::Scenes::StageMap
