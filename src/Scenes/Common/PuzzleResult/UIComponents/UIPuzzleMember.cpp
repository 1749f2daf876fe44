/*
 * Presents one party member and runs its animations for the list that owns the row. Init sorts the
 * growth entries, derives the view from the lowest level, and sets up the score, gauge, use points
 * and images to match. While the gauge animates, it reports each level back through
 * updateFuboLevel, which changes the score and may play a voice. The three Play methods wait for a
 * child's animation, forward skips to it and finish by running the caller's endCallback.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIPuzzleMember.h"

#include <algorithm>
#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Zavel::Common::Utility::LoadChecker;
using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

namespace {

template <class T>
void setActive(const engine::Ref<T>& part, bool active) {
    if (part) {
        part->Owner().SetActive(active);
    }
}

// The sprite lands only while the row is still there.
auto setSprite(const engine::Ref<engine::Image>& image) {
    // Captures the image Ref, not the row, and ignores a null sprite, so the picture already there
    // stays.
    return [image](engine::SpritePtr sprite) {
        if (image && sprite) {
            image->SetSprite(std::move(sprite));
        }
    };
}

}  // namespace

void UIPuzzleMember::Init(MemberData& puzzleCharaData, bool isMainFubo, LoadChecker* checker,
                          const std::optional<UsePointUpData>& charaCardUsePointUpData) {
    auto& growth = puzzleCharaData.growthDataList;
    if (growth) {
        // Puts the lowest level first, which the view and starting score below depend on. Levels
        // 3, 1, 2 become 1, 2, 3. Being stable, it keeps entries of equal level in their given
        // order, and showScoreOf uses the first of them.
        std::stable_sort(growth->begin(), growth->end(),
                         [](const auto& a, const auto& b) { return a.level < b.level; });
    }
    // Copied after the sort, so the row's own record is in the same order as the caller's.
    this->puzzleCharaData = puzzleCharaData;
    this->isMainFubo = isMainFubo;
    this->charaCardUsePointUpData = charaCardUsePointUpData;
    const bool hasGrowth = growth && !growth->empty();
    // The lowest level decides. A first entry of level 1 gives Owned, even with isSupport set. A
    // first entry of level 0 gives Support if isSupport is set, otherwise NotOwned. An empty list
    // gives NotOwned whatever isSupport says.
    if (hasGrowth && growth->front().level != 0) {
        view = View::Owned;
    } else if (hasGrowth && puzzleCharaData.isSupport) {
        view = View::Support;
    } else {
        view = View::NotOwned;
    }

    if (scoreText) {
        // The score of the lowest level is the starting point; updateFuboLevel replaces it as
        // levels are gained. Without entries the text is cleared, so no template text is left
        // showing.
        scoreText->SetText(hasGrowth ? std::to_string(growth->front().score) : std::string());
    }
    setActive(unacquiredImage, view == View::NotOwned);
    setActive(supportImage, view == View::Support);
    bool showsUsePoint = false;
    if (view == View::Owned) {
        engine::Ref<UIPuzzleMember> self = this;
        fuboExp->InitAcquiredFubo(this->puzzleCharaData,
                                  [self](std::int32_t level, bool isFirstLevelUp) {
                                      if (self) {
                                          self->updateFuboLevel(level, isFirstLevelUp);
                                      }
                                  });
        // Points that did not change are not worth a gauge: 120 to 120 hides it, 120 to 150 shows
        // it. Support and NotOwned rows never show it, even when data was passed.
        showsUsePoint = charaCardUsePointUpData && charaCardUsePointUpData->fromUsePoint !=
                                                       charaCardUsePointUpData->toUsePoint;
    } else {
        fuboExp->InitUnacquiredFubo();
    }
    setActive(charaCardUsePoint, showsUsePoint);
    if (showsUsePoint) {
        charaCardUsePoint->Init(charaCardUsePointUpData->fromUsePoint,
                                charaCardUsePointUpData->usePointGainDetatils);
    }
    loadImages(checker);
}

void UIPuzzleMember::loadImages(LoadChecker* checker) {
    const std::string& id = puzzleCharaData.charaCardId;
    CharaCardIdLoader::LoadCardMedium(id, checker, setSprite(charaCardImage));
    CharaCardFrameLoader::LoadCharaCardFrame(CharaCardFrameLoader::FrameType::PuzzleResult,
                                             puzzleCharaData.frameType, checker,
                                             setSprite(charaCardFrameImage));
    CharaCardIdLoader::LoadBlockBase(id, checker, setSprite(blockImage));
}

void UIPuzzleMember::showScoreOf(std::int32_t level) {
    // Dereferenced without a check: the level callback leading here is handed out only in the
    // Owned view, which requires a non-empty growth list.
    const auto& growth = *puzzleCharaData.growthDataList;
    const auto it = std::find_if(growth.begin(), growth.end(),
                                 [level](const auto& entry) { return entry.level == level; });
    // A level the answer carries no entry for keeps the score shown last.
    if (it != growth.end() && scoreText) {
        scoreText->SetText(std::to_string(it->score));
    }
}

void UIPuzzleMember::updateFuboLevel(std::int32_t level, bool isFirstLevelUp) {
    showScoreOf(level);
    // Limited to the main member and its first level-up, so several rows levelling together do not
    // talk over each other.
    if (isMainFubo && isFirstLevelUp) {
        Voice::VoiceManager::Instance().PlayVoice(puzzleCharaData.charaCardId, VoiceType::lvup);
    }
}

// Shared by both gauge animations; the member pointer selects which one fuboExp runs. The checker
// is local to this task, so the task has to stay alive until the gauge has finished reporting to
// it.
engine::Task UIPuzzleMember::runGauge(engine::Task (UIFuboExp::*play)(LoadChecker*),
                                      std::function<void()> endCallback) {
    LoadChecker gauge;
    if (fuboExp && fuboExp->Owner().ActiveInHierarchy()) {
        fuboExp->StartTask((fuboExp.Get()->*play)(&gauge));
    }
    while (!gauge.IsFinish()) {
        // Polled every frame, so a skip made halfway reaches the gauge by the next pass. The row
        // never clears its flag, so the following animation is skipped too.
        if (isSkipAnimation) {
            fuboExp->SkipAnimation();
        }
        co_await engine::NextFrame();
    }
    if (endCallback) {
        endCallback();
    }
}

engine::Task UIPuzzleMember::PlayGetFuboExpAnimation(std::function<void()> endCallback) {
    return runGauge(&UIFuboExp::PlayGaugeUpAnimation, std::move(endCallback));
}

engine::Task UIPuzzleMember::PlayLevelUpResultAnimation(std::function<void()> endCallback) {
    return runGauge(&UIFuboExp::PlayLevelUpResultAnimation, std::move(endCallback));
}

engine::Task UIPuzzleMember::PlayCharaCardUsePointAnimation(std::function<void()> endCallback) {
    // Init deactivates this part when there is nothing to show, and then no animation is started.
    if (charaCardUsePoint && charaCardUsePoint->Owner().ActiveInHierarchy()) {
        charaCardUsePoint->PlayUsePointAnimation();
    }
    // The body runs before the condition, so at least one frame passes. A row without this part
    // still reaches endCallback, which the list needs to stop waiting.
    do {
        if (isSkipAnimation && charaCardUsePoint) {
            charaCardUsePoint->SkipAnimation();
        }
        co_await engine::NextFrame();
    } while (charaCardUsePoint && charaCardUsePoint->IsAnimation());
    if (endCallback) {
        endCallback();
    }
}

// The list makes its rows by cloning, so every part reference must be remapped here; one left out
// would keep pointing at the template's part.
void UIPuzzleMember::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    blockImage = map.Remap(blockImage);
    scoreText = map.Remap(scoreText);
    charaCardUsePoint = map.Remap(charaCardUsePoint);
    fuboExp = map.Remap(fuboExp);
    unacquiredImage = map.Remap(unacquiredImage);
    supportImage = map.Remap(supportImage);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
