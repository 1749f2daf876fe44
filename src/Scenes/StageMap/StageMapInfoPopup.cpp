/*
 * Fills the stage map's info popup and switches between its map, star and hard tabs. Open makes
 * the popup from its template and has initialize bind the tabs, copy the template's reward parts
 * and lines, and set the hard mode's conditions. Lists that spread over several lines go through
 * FillLines, where each line returns how many entries it took and the next one starts after them.
 * The same three contents serve two tab bars, one with two tabs and one with three, and the answer
 * decides which bar shows. Closing destroys the popup and passes on the stored callback.
 */
#include "Scenes/StageMap/StageMapInfoPopup.h"

#include <algorithm>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/StageMap/StageMapMessageText.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {
namespace {

using Zavel::Common::UIComponents::UITouchArea;
using BonusSceneCardData = StageMapInfoData::BonusSceneCardData;

// Copies of `base` under its parent, each filling from where the one before stopped, until
// the list is used up: at least one line, also for an empty list. A line that fills nothing
// from a list not used up ends the loop, or a template without slots would copy for ever.
template <class Line, class Fill>
std::vector<engine::Ref<Line>> FillLines(const engine::Ref<Line>& base, std::size_t count,
                                         Fill fill) {
    std::vector<engine::Ref<Line>> lines;
    // Without a base there is nothing to copy, so the result is empty. This is the only case with
    // no line at all.
    if (!base) {
        return lines;
    }
    std::size_t start = 0;
    do {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(base->Owner(), base->Owner().Parent(), false);
        auto* line = copy->GetComponent<Line>();
        lines.emplace_back(line);
        // With 7 entries and lines of 3 slots, the calls fill 3, 3 and 1, so start goes 3, 6, 7
        // and the loop ends after three lines.
        const std::size_t filled = fill(*line, start);
        // The line that filled nothing is already in the list, so it stays on screen and is
        // returned with the others.
        if (filled == 0) {
            break;
        }
        start += filled;
    } while (start < count);
    // The base is only the pattern for the copies, so it is hidden once they are made.
    base->Owner().SetActive(false);
    return lines;
}

}  // namespace

StageMapInfoPopup* StageMapInfoPopup::Open(const StageMapInfoData& response,
                                           std::function<void()> onClose) {
    auto* popup = InstantiatePopupOrClose<StageMapInfoPopup>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageMapInfoPopup__UITemplates__StageMapInfoPopup,
        "info popup", onClose);
    // The callback is moved into the popup only after this test, so it is still whole when the
    // helper gets it.
    if (!popup) {
        return nullptr;
    }
    popup->initialize(response, std::move(onClose));
    return popup;
}

// Works on its own copy of the list and returns it. Higher rarity comes first, then higher bonus,
// then lower id: rarity 4 with bonus 50, rarity 5 with 10 and rarity 5 with 20 come out as 5 with
// 20, 5 with 10, 4 with 50. Cards equal in all three keep the order they came in.
std::vector<BonusSceneCardData> StageMapInfoPopup::SortedBonusSceneCards(
    std::vector<BonusSceneCardData> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const BonusSceneCardData& a, const BonusSceneCardData& b) {
                         if (a.rarity != b.rarity) {
                             return a.rarity > b.rarity;
                         }
                         if (a.bonusValue != b.bonusValue) {
                             return a.bonusValue > b.bonusValue;
                         }
                         return a.sceneCardId < b.sceneCardId;
                     });
    return list;
}

// Looks at the whole hierarchy, so no tab counts as shown while the popup or a parent of its
// contents is inactive. A template without that content gives false.
bool StageMapInfoPopup::IsTabShown(Tab tab) const {
    const engine::Ref<engine::SceneObject>& content = tab == Tab::map    ? mapContent
                                                      : tab == Tab::star ? starContent
                                                                         : hardContent;
    return content && content->ActiveInHierarchy();
}

void StageMapInfoPopup::initialize(const StageMapInfoData& response,
                                   std::function<void()> onClose) {
    onCloseCallback = std::move(onClose);
    setTabs(response.isShowHardTab);
    if (titleText) {
        // A map outside the story's parts (the ranking's, the secret one) has no part name:
        // its title is the map's name alone, without the space the title's text puts between.
        if (response.partNameMsgId.empty()) {
            titleText->SetText(MasterText(response.stageMapNameMsgId));
        } else {
            titleText->SetTextFromMessageMasterIdFormat("G_stageMap_info_title",
                                                        MasterText(response.partNameMsgId),
                                                        MasterText(response.stageMapNameMsgId));
        }
    }
    if (closeButton) {
        engine::Ref<StageMapInfoPopup> self(this);
        // The callback is moved out of the popup before the call, so it does not depend on the
        // object that is about to be destroyed.
        closeButton->SetOnClickAction([self] {
            if (!self) {
                return;
            }
            DestroyThenClose(self->Owner(), std::move(self->onCloseCallback));
        });
    }
    // Here each reward gets its own copy, so a missing or empty list makes none and just hides the
    // base. The lines made by FillLines differ: they keep one even for an empty list.
    if (areaRewardBase) {
        for (const auto& reward : response.stageMapClearRewardList.value_or(
                 std::vector<StageMapInfoData::StageMapClearRewardData>{})) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(
                areaRewardBase->Owner(), areaRewardBase->Owner().Parent(), false);
            copy->GetComponent<StageMapInfoPopupAreaReward>()->Initialize(reward);
        }
        areaRewardBase->Owner().SetActive(false);
    }
    if (starCountText) {
        starCountText->SetTextFromMessageMasterIdFormat(
            "G_stageMap_info_0003", response.nowStarCount, response.maxStarCount);
    }
    // Held in a local because value_or returns a temporary, while the lambda below reads the list
    // by reference on every call.
    const std::vector<StageMapStarRewardData> starRewards =
        response.starRewardList.value_or(std::vector<StageMapStarRewardData>{});
    starRewardLines =
        FillLines(starRewardLineBase, starRewards.size(),
                  [&](StageMapInfoPopupStarRewardLine& line, std::size_t start) {
                      return line.Initialize(starRewards, start, response.nowStarCount);
                  });
    // Sorted before the lines are filled, as each line's start index counts in the sorted order.
    const std::vector<BonusSceneCardData> cards = SortedBonusSceneCards(
        response.bonusSceneCardList.value_or(std::vector<BonusSceneCardData>{}));
    challengeBonusLines =
        FillLines(challengeBonusLineBase, cards.size(),
                  [&](StageMapInfoPopupChallengeBonusLine& line, std::size_t start) {
                      return line.Initialize(cards, start);
                  });
    Zavel::Common::Utility::SetActiveIfPresent(hardOpenCondition1ClearIconImage,
                                               response.isHardOpenCondition1Cleared);
    // The first condition comes as a ready flag, but the second is worked out here from its
    // counts: 10 of 10 or 12 of 10 shows the icon, 9 of 10 does not.
    Zavel::Common::Utility::SetActiveIfPresent(
        hardOpenCondition2ClearIconImage,
        response.hardOpenCondition2Numerator >= response.hardOpenCondition2Denominator);
    if (hardOpenConditionStageMapNameText) {
        hardOpenConditionStageMapNameText->SetTextFromMessageMasterIdFormat(
            "G_hardstage_open_description", MasterText(response.stageMapNameMsgId));
    }
    if (hardOpenCondition2ValueText) {
        hardOpenCondition2ValueText->SetTextFromMessageMasterIdFormat(
            "G_hardstage_open_condition", response.hardOpenCondition2Numerator,
            response.hardOpenCondition2Denominator);
    }
}

// Binds the touch areas of both bars, whichever one shows, then opens on the map tab.
void StageMapInfoPopup::setTabs(bool isShowHardTab) {
    Zavel::Common::Utility::SetActiveIfPresent(threeTabBar, isShowHardTab);
    Zavel::Common::Utility::SetActiveIfPresent(twoTabBar, !isShowHardTab);
    engine::Ref<StageMapInfoPopup> self(this);
    // Each handler keeps its own touch area, because showTab needs to know which one to bring to
    // the front. An area the template lacks is skipped.
    const auto bind = [self](const engine::Ref<UITouchArea>& area, Tab tab) {
        if (area) {
            area->SetClickAction([self, area, tab](const UITouchArea::InputData&) {
                if (self) {
                    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
                    self->showTab(tab, area);
                }
            });
        }
    };
    bind(twoTabStageMapInfoTabTouchArea, Tab::map);
    bind(twoTabStarRewardTabTouchArea, Tab::star);
    bind(threeTabStageMapInfoTabTouchArea, Tab::map);
    bind(threeTabStarRewardTabTouchArea, Tab::star);
    bind(threeTabHardTabTouchArea, Tab::hard);
    // Called directly and not through a tap, so the popup opens without the tap sound.
    showTab(Tab::map, threeTabStageMapInfoTabTouchArea);
    // The call above brought forward only the three-tab bar's area, so the two-tab bar's map tab
    // is brought forward here. Whichever bar is visible then starts with its map tab in front.
    if (twoTabStageMapInfoTabTouchArea) {
        twoTabStageMapInfoTabTouchArea->Owner().SetAsLastSibling();
    }
}

// The last sibling is drawn over the others, so the chosen tab overlaps its neighbours. Each
// content is set by comparing with the one chosen tab, so at most one of them is active.
void StageMapInfoPopup::showTab(Tab tab, const engine::Ref<UITouchArea>& area) {
    if (area) {
        area->Owner().SetAsLastSibling();
    }
    Zavel::Common::Utility::SetActiveIfPresent(mapContent, tab == Tab::map);
    Zavel::Common::Utility::SetActiveIfPresent(starContent, tab == Tab::star);
    Zavel::Common::Utility::SetActiveIfPresent(hardContent, tab == Tab::hard);
}

// The base class remaps its own references first, then each template reference here is pointed at
// the clone's part. A field left out would still refer to the original template. The line lists
// and the close callback are not here because initialize fills them on the clone.
void StageMapInfoPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    twoTabBar = map.Remap(twoTabBar);
    threeTabBar = map.Remap(threeTabBar);
    twoTabStageMapInfoTabTouchArea = map.Remap(twoTabStageMapInfoTabTouchArea);
    twoTabStarRewardTabTouchArea = map.Remap(twoTabStarRewardTabTouchArea);
    threeTabStageMapInfoTabTouchArea = map.Remap(threeTabStageMapInfoTabTouchArea);
    threeTabStarRewardTabTouchArea = map.Remap(threeTabStarRewardTabTouchArea);
    threeTabHardTabTouchArea = map.Remap(threeTabHardTabTouchArea);
    mapContent = map.Remap(mapContent);
    starContent = map.Remap(starContent);
    hardContent = map.Remap(hardContent);
    titleText = map.Remap(titleText);
    closeButton = map.Remap(closeButton);
    areaRewardBase = map.Remap(areaRewardBase);
    challengeBonusLineBase = map.Remap(challengeBonusLineBase);
    starCountText = map.Remap(starCountText);
    starRewardLineBase = map.Remap(starRewardLineBase);
    hardOpenCondition1ClearIconImage = map.Remap(hardOpenCondition1ClearIconImage);
    hardOpenCondition2ClearIconImage = map.Remap(hardOpenCondition2ClearIconImage);
    hardOpenConditionStageMapNameText = map.Remap(hardOpenConditionStageMapNameText);
    hardOpenCondition2ValueText = map.Remap(hardOpenCondition2ValueText);
}

}  // namespace Zavel::Scenes::StageMap
