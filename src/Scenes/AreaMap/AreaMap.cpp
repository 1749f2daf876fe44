/*
 * Builds the area map from the arrival's data, plays the arrival and then opens the map to
 * touches. LoadResources makes the managers for the layers that the template has, and Play works
 * with whichever of them exist, so loading has to come first. Two load counters are nested: the
 * inner one covers the objects whose rectangles make up the extent, and its end starts the
 * background tiles while the scene's own counter is still held open. The load callbacks test a
 * reference to the map before they use it, because they can run after the map has gone.
 */
#include "Scenes/AreaMap/AreaMap.h"

#include <algorithm>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Area/AreaMapAreaManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuilding.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Building/AreaMapBuildingManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFuboManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Introduction/AreaMapIntroductionManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIconManager.h"
#include "Scenes/AreaMap/Implement/Hierarchy/RoadName/AreaMapRoadName.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIconManager.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& layer, bool shown) {
    if (layer) {
        layer->SetActive(shown);
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// managers, and unique_ptr cannot delete an incomplete type.
AreaMap::AreaMap() = default;
AreaMap::~AreaMap() = default;

// Compares edges, not widths: x 0 with width 10 and x 5 with width 20 give x 0 and width 25. A
// rectangle of zero size still counts by its position, so one at 0, 0 keeps the origin inside the
// result.
engine::Rect AreaMap::mergeAreaSize(const engine::Rect& size, const engine::Rect& calculatedSize) {
    const float xMin = std::min(size.x, calculatedSize.x);
    const float yMin = std::min(size.y, calculatedSize.y);
    const float xMax = std::max(size.XMax(), calculatedSize.XMax());
    const float yMax = std::max(size.YMax(), calculatedSize.YMax());
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void AreaMap::LoadResources(
    std::shared_ptr<ToAreaSceneDataPack> areaSceneDataPack,
    const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& sceneChecker) {
    Zavel::Common::Utility::LoadChecker* loadChecker = sceneChecker.get();
    // Asked once: the arrival's end saves it completed.
    hasIntroduction = AreaMapIntroductionManager::HasIntroduction();
    using Common::Dialog::AssetBundleItem;
    using Common::Dialog::AssetPath;
    const auto badges = Zavel::Common::User::UserManager::Instance().BadgeData();
    if (layerHeader) {
        // The scene does not wait for the header and its row.
        Common::Header::Header::Create(nullptr, *layerHeader);
        engine::Ref<AreaMap> self(this);
        Common::PlaceTemplate<Common::Header::HeaderOutsideButton>(
            AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
            nullptr, *layerHeader, [self, badges](Common::Header::HeaderOutsideButton& outside) {
                // The row starts hidden even if its template arrives late;
                // showOutsideButtonsWhenPlayed below then decides whether it may appear.
                outside.Owner().SetActive(false);
                const bool contentToCome =
                    Zavel::Common::AssetBundle::AssetBundleDownloader::Instance()
                        .GetAddDownloadFileCount() > 0;
                outside.Initialize(true, badges->information() > 0, true, badges->presentbox(),
                                   true, contentToCome, [] { ReturnToAreaMap(); });
                if (self) {
                    self->headerOutsideButton = &outside;
                    self->showOutsideButtonsWhenPlayed();
                }
            });
    }
    loadFrame(areaSceneDataPack, loadChecker);
    // Without either of these layers the map stops at its header and frame and no manager is made,
    // which is why Play tests each manager before using it.
    if (!layerArea || !layerStageMapIcon) {
        return;
    }
    areaManager = std::make_unique<AreaMapAreaManager>(*layerArea);
    // The scene also waits for the extent and the tiles under it.
    loadChecker->LoadStart();
    extent = {};
    // The icons' loads may end after the scene has gone (a change to the Error scene): their
    // actions hold the checker and ask whether the map is still there.
    extentChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<AreaMap> self(this);
    // Runs when the inner count drops to 0. The tiles are started before the LoadFinish that
    // answers the LoadStart above, so whatever they count on the scene's checker is in place
    // before that hold is released.
    extentChecker->SetOnAllFinish([self, loadChecker] {
        if (self) {
            self->areaManager->LoadResources(self->extent, loadChecker);
            if (self->areaMapScroll) {
                self->areaMapScroll->SetScrollArea(self->extent);
            }
            loadChecker->LoadFinish();
        }
    });
    // Holds the inner count above 0 while the managers start their loads. Without it, a first
    // manager whose loads ended at once would take the count from 1 to 0 and run the action before
    // the others had added their rectangles.
    extentChecker->LoadStart();
    const auto& info = areaSceneDataPack->AreaMapInfo;
    if (layerBuilding) {
        buildingManager = std::make_unique<AreaMapBuildingManager>(*layerBuilding);
        buildingManager->LoadResources(
            info.buildingList, areaMapScroll.Get(), extentChecker.get(), sceneChecker,
            [self, keep = extentChecker] {
                if (self) {
                    // Merging only widens the extent, so the order in which the managers finish
                    // does not matter. Each merge has to come before the inner count reaches 0,
                    // because the action run there reads the extent.
                    self->extent =
                        mergeAreaSize(self->extent, self->buildingManager->CalculateAreaSize());
                }
            });
    }
    // Play icons share a layer with the stage-map icons, so hiding that layer in Play hides both
    // kinds.
    playIconManager = std::make_unique<AreaMapPlayIconManager>(*layerStageMapIcon);
    playIconManager->LoadResources(
        info.playIconList, info.currentCharaCardId, areaMapScroll.Get(), extentChecker.get(),
        [self, keep = extentChecker] {
            if (self) {
                self->extent =
                    mergeAreaSize(self->extent, self->playIconManager->CalculateAreaSize());
            }
        });
    stageMapIconManager = std::make_unique<AreaMapStageMapIconManager>(*layerStageMapIcon);
    stageMapIconManager->LoadResources(
        info.stageMapIconList, info.newStageMapId, info.lastPlayedStageMapId,
        info.currentCharaCardId, info.profileIconId, areaMapScroll.Get(), extentChecker.get(),
        [self, keep = extentChecker] {
            if (self) {
                self->extent =
                    mergeAreaSize(self->extent, self->stageMapIconManager->CalculateAreaSize());
            }
        });
    // Releases the hold taken before the managers. With loads pending this only lowers the count;
    // with none left the action runs right here, inside LoadResources.
    extentChecker->LoadFinish();
    // The backdrop only for its cuts.
    if (layerIntroduction && hasIntroduction) {
        introductionManager = std::make_unique<AreaMapIntroductionManager>(*layerIntroduction);
        introductionManager->LoadResources(*loadChecker);
    }
    if (layerRoadName) {
        roadNameManager = std::make_unique<AreaMapRoadNameManager>(*layerRoadName);
        roadNameManager->LoadResources(info.stageMapIconList, loadChecker);
    }
    if (layerFubo) {
        fuboManager = std::make_unique<AreaMapFuboManager>(*layerFubo);
        fuboManager->LoadResources(info.fuboList, hasIntroduction, *loadChecker);
    }
}

// Has to run after loadFrame's template has been placed: a frame that is still unset is passed
// over, and its button gets no action from here.
void AreaMap::Initialize() {
    if (!frame) {
        return;
    }
    engine::Ref<AreaMap> self(this);
    frame->SetOnCurStageButton([self] {
        if (self && self->stageMapIconManager) {
            self->StartTask(self->stageMapIconManager->LatestStageMapFocus());
        }
    });
}

engine::Task AreaMap::Play() {
    using CutType = AreaMapIntroductionManager::CutType;
    if (touchStopper) {
        touchStopper->SetActive(true);
    }
    // All three lists are taken first because the choice of arrival depends on them together. A
    // manager that was not made counts as having nothing new.
    auto newBuildings = buildingManager ? buildingManager->makePlayNewOpenList()
                                        : std::vector<engine::Ref<AreaMapBuilding>>{};
    auto newIcons = stageMapIconManager ? stageMapIconManager->makePlayNewOpenList()
                                        : std::vector<engine::Ref<AreaMapStageMapIcon>>{};
    auto newPlayIcons = playIconManager ? playIconManager->makePlayNewOpenList()
                                        : std::vector<engine::Ref<AreaMapPlayIcon>>{};
    if (newBuildings.empty() && newIcons.empty() && newPlayIcons.empty()) {
        if (stageMapIconManager) {
            co_await stageMapIconManager->LastPlayedFocus();
        }
    } else {
        // The introduction's end has the map to itself: no header, no frame.
        if (hasIntroduction) {
            SetShown(layerHeader, false);
            if (frame) {
                co_await frame->PlayFrame(false);
            }
        }
        if (areaMapScroll) {
            auto scaled = std::make_shared<bool>(false);
            // The callback may come before the wait is reached or some frames later. The flag
            // covers both cases, since the wait reads its value and does not depend on catching
            // the call.
            areaMapScroll->ToDefaultPinchScale([scaled] { *scaled = true; });
            // The frame keeps `scaled` alive; the wait's condition holds a plain pointer.
            const bool* done = scaled.get();
            co_await engine::WaitUntil{[done] { return *done; }};
        }
        if (buildingManager) {
            // The buildings open on their own: the icons and mascots come after them.
            SetShown(layerStageMapIcon, false);
            SetShown(layerFubo, false);
            // This list may be empty when only icons are new; the layers are hidden and shown
            // again around the call all the same.
            co_await buildingManager->PlayNewOpen(std::move(newBuildings));
            SetShown(layerStageMapIcon, true);
            SetShown(layerFubo, true);
        }
        if (stageMapIconManager) {
            engine::Ref<AreaMap> self(this);
            // Links two managers: the icon manager reports a stage-map id and the road-name
            // manager is handed it. The latter is null when the template has no road-name layer,
            // so it is tested on each report.
            co_await stageMapIconManager->PlayNewOpen(
                std::move(newIcons), [self](const std::string& stageMapId) {
                    if (self && self->roadNameManager) {
                        self->roadNameManager->ShowNewOpen(stageMapId);
                    }
                });
        }
        if (introductionManager) {
            co_await introductionManager->ShowBg();
            co_await introductionManager->playIntroduction(CutType::AtAreamapAfterFirstBuildingOpen,
                                                           {});
            AreaMapIntroductionManager* introduction = introductionManager.get();
            // Only the second cut is given the action that hides the backdrop, so the backdrop is
            // not taken away between the two.
            co_await introductionManager->playIntroduction(
                CutType::AtAreamapFinishIntroduction, [introduction] { introduction->HideBg(); });
        }
        if (playIconManager) {
            co_await playIconManager->PlayNewOpen(std::move(newPlayIcons));
        }
        // What was put out of view comes back, whatever the cuts did.
        if (hasIntroduction) {
            // Uses the same condition that hid the header and frame. A test of introductionManager
            // would not do, as it stays null when the template has no introduction layer, and the
            // two would then remain hidden.
            if (frame) {
                co_await frame->PlayFrame(true);
            }
            SetShown(layerHeader, true);
        }
    }
    // Set before showOutsideButtonsWhenPlayed, which tests it. A row whose template arrives later
    // finds it already true and is shown on placement.
    isPlayed = true;
    if (frame) {
        frame->ShowPlayed();
    }
    showOutsideButtonsWhenPlayed();
    if (hasIntroduction) {
        co_await saveIntroductionCompleted();
    }
    // Comes after the save, so the map stays closed to touches until that call has ended as well.
    if (touchStopper) {
        touchStopper->SetActive(false);
    }
}

engine::Task AreaMap::saveIntroductionCompleted() {
    namespace Http = Zavel::Common::Network::Http;
    // Any end of the call ends the wait: a save that failed must not leave the map behind its
    // touch stopper. The progress stays below completed, so the next arrival saves again.
    auto waiting = std::make_shared<bool>(true);
    Http::RequestOption option;
    option.ErrorCallback = [waiting] { *waiting = false; };
    Http::HttpManager::SendRequest<Http::Protocol::IntroductionSaveRequest,
                                   Http::Protocol::IntroductionSaveResponse>(
        Http::Protocol::IntroductionSaveRequest(IntroductionProgress::completed, "", 0),
        [waiting](const Http::Protocol::IntroductionSaveResponse&) {
            *waiting = false;
            // Reported only when the save succeeded, so a failed save that is repeated on the next
            // arrival does not report the completion twice.
            Zavel::Common::User::UserManager::Instance()
                .UserEventForAttribution()
                .CompletedIntroduction();
        },
        std::move(option));
    // The frame keeps `waiting` alive; the wait's condition holds a plain pointer to it.
    const bool* open = waiting.get();
    // If a callback has already run by the time SendRequest returns, the flag is false and the
    // wait ends at its first test.
    co_await engine::WaitWhile{[open] { return *open; }};
}

void AreaMap::loadFrame(std::shared_ptr<ToAreaSceneDataPack> areaSceneDataPack,
                        Zavel::Common::Utility::LoadChecker* loadChecker) {
    if (!layerFrame) {
        return;
    }
    using Common::Dialog::AssetBundleItem;
    using Common::Dialog::AssetPath;
    engine::Ref<AreaMap> self(this);
    // The callback holds the data pack by value, which keeps it alive until the template is
    // placed, possibly long after LoadResources has returned.
    Common::PlaceTemplate<AreaMapFrame>(
        AssetPath(AssetBundleItem::Scenes__AreaMap__AreaFrame__UITemplates__AreaFrame), loadChecker,
        *layerFrame, [self, areaSceneDataPack](AreaMapFrame& placed) {
            if (!self) {
                return;
            }
            self->frame = &placed;
            placed.Initialize(areaSceneDataPack, [self] {
                // The frame and the outside row load independently, so the row may not exist yet
                // when this action runs.
                if (self && self->headerOutsideButton) {
                    self->headerOutsideButton->SetPresentCount(
                        Zavel::Common::User::UserManager::Instance().BadgeData()->presentbox());
                }
            });
        });
}

// Reached both from the row's placement and from the end of Play. The earlier of the two calls
// finds the other half missing and does nothing.
void AreaMap::showOutsideButtonsWhenPlayed() {
    // Whichever comes last, the row's template or the end of the arrival, shows it.
    if (isPlayed && headerOutsideButton) {
        headerOutsideButton->Owner().SetActive(true);
    }
}

}  // namespace Zavel::Scenes::AreaMap
