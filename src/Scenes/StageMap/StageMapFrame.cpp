/*
 * Connects the stage map's fixed buttons to their actions and moves the map between its normal
 * frame and replay mode. Initialize must run first: the menu, the info popup, the mode buttons and
 * replay mode all read the data pack it stores, and it leaves the frame inactive until
 * PlayInAnimation shows it. ChangeReplayMode puts a replay frame in this one's place, and the
 * reference it keeps to that frame is also what tells which mode is on. Callbacks that need the
 * frame hold an engine::Ref and test it, because a tap or an answer can come after the frame has
 * gone.
 */
#include "Scenes/StageMap/StageMapFrame.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Network/Http/Protocol/StageMapInfoPopupRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoPopupResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloader.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapInfoPopup.h"
#include "Scenes/StageMap/StageMapReplayFrame.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapReturn.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

namespace {

namespace Http = Zavel::Common::Network::Http;
using Common::Footer::FooterMenu;

// A null part is skipped, so a template that lacks one of the optional parts needs no test at the
// call.
void SetShown(engine::SceneObject* part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// Turns an empty button reference into null, which SetShown then skips, so a missing button never
// has its Owner() read.
template <class Button>
engine::SceneObject* ObjectOf(const engine::Ref<Button>& button) {
    return button ? &button->Owner() : nullptr;
}

// Deck edit is a stand-in until its feature lands: its request is sent and its scene entered.
void LoadDeckEdit() {
    // The answer's content is not read. It only gates the move: the scene is loaded from the
    // answer's callback, not when the request is sent.
    Http::HttpManager::SendRequest<Http::Protocol::DeckEditSceneLoadRequestData,
                                   Http::Protocol::DeckEditSceneLoadResponseData>(
        {}, [](const Http::Protocol::DeckEditSceneLoadResponseData&) {
            SceneManager::Instance()->LoadScene(SceneBuildIndex::DeckEdit, nullptr,
                                                Zavel::Common::Transition::Pattern::Fade);
        });
}

}  // namespace

void StageMapFrame::Initialize(std::shared_ptr<StageMapDataPack> pack, engine::SceneObject* header,
                               std::function<void()> headerUpdate, std::function<void()> onReplay) {
    // The pack is dereferenced further down without a test, so the caller must pass one that is
    // set.
    dataPack = std::move(pack);
    layerHeader = header;
    headerUpdateAction = std::move(headerUpdate);
    engine::Ref<StageMapFrame> self(this);
    if (backButton) {
        backButton->SetOnClickAction([] { AreaMap::ReturnToAreaMap(); });
    }
    if (menuButton) {
        menuButton->SetOnClickAction([self] {
            if (self) {
                self->openMenu();
            }
        });
    }
    if (cardButton) {
        cardButton->SetOnClickAction(LoadDeckEdit);
    }
    if (infoButton) {
        infoButton->SetOnClickAction([self] {
            if (self) {
                self->openInfo();
            }
        });
    }
    if (replayButton) {
        // This is the last use of onReplay, so it can be moved into the button.
        replayButton->SetOnClickAction(std::move(onReplay));
    }
    // The other mode's content may not be on the device yet: without it its map shows no
    // stages. It is brought the way the area map brings a map's content; nothing to fetch
    // goes on at once, and a refused download stays here.
    const std::string otherMap = dataPack->StageMapResponse.modeChangeStagemapId;
    // Both buttons get the same action, since either one leads to the single other map named in
    // the answer. The id is captured by value, so the download's callback needs neither this frame
    // nor its data pack to be alive.
    for (auto* button : {toHardModeButton.Get(), toNormalModeButton.Get()}) {
        if (button) {
            button->SetOnClickAction([otherMap] {
                AreaMap::AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
                    {otherMap}, [otherMap] { LoadStageMap(otherMap); }, nullptr);
            });
        }
    }
    setModeButtons();
    showBadge();
    Owner().SetActive(false);
}

// At most one of the three parts shows. With an id and the switch enabled, a hard map shows the
// button to normal and another map the button to hard. With an id but the switch disabled only the
// locked image shows, and with an empty id none of them does.
void StageMapFrame::setModeButtons() {
    const auto& response = dataPack->StageMapResponse;
    const bool isHard =
        response.stageMapType == Zavel::Common::Network::Http::Protocol::Data::StageMapType::hard;
    // The flag alone is not enough: without an id the button would have no map to download or
    // load.
    const bool enabled = response.isModeChangeEnable && !response.modeChangeStagemapId.empty();
    SetShown(ObjectOf(toNormalModeButton), enabled && isHard);
    SetShown(ObjectOf(toHardModeButton), enabled && !isHard);
    // The other mode exists but is still locked.
    SetShown(disableToHardModeButtonImage.Get(),
             !enabled && !response.modeChangeStagemapId.empty());
}

engine::Task StageMapFrame::PlayInAnimation() {
    Owner().SetActive(true);
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    if (player && player->HasClip("Default")) {
        player->Play("Default");
        // The wait tests its own copy of the player's reference, so it ends when the clip does or
        // when the player goes away.
        co_await engine::WaitWhile{[player] { return player && player->IsPlay(); }};
    } else if (player) {
        ReportOnce("the stage map frame has no clip Default");
    }
    if (layerHeader) {
        layerHeader->SetActive(true);
    }
}

// The frame is hidden before the replay frame is made, so the failure path below has to show both
// the frame and the header again.
bool StageMapFrame::ChangeReplayMode(std::function<void()> onFinish) {
    if (replayFrame) {
        ReportOnce("StageMap playStateChangeError toReplay from =[Replay]");
        return false;
    }
    if (layerHeader) {
        layerHeader->SetActive(false);
    }
    if (animationPlayer && animationPlayer->HasClip("Out")) {
        animationPlayer->Play("Out");
    } else if (animationPlayer) {
        ReportOnce("the stage map frame has no clip Out");
    }
    Owner().SetActive(false);
    engine::Ref<StageMapFrame> self(this);
    const auto& response = dataPack->StageMapResponse;
    // The replay frame is made under this frame's parent, not under the frame itself, which has
    // just been set inactive and would hide its children with it.
    replayFrame = StageMapReplayFrame::Create(Owner().Parent(), response.stageMapNameMsgId,
                                              [self, finish = std::move(onFinish)] {
                                                  if (self) {
                                                      // Cleared before anything else, so IsReplayMode is
                                                      // already false when the finish callback runs, and
                                                      // that callback may enter replay mode again.
                                                      self->replayFrame = nullptr;
                                                      self->Owner().SetActive(true);
                                                      self->StartTask(self->PlayInAnimation());
                                                  }
                                                  // Runs even when the frame has gone. It does not
                                                  // wait for the animation started above, which goes
                                                  // on as its own task.
                                                  if (finish) {
                                                      finish();
                                                  }
                                              });
    if (!replayFrame) {
        // Without its template replay mode has no way out: the map stays as it was.
        Owner().SetActive(true);
        if (layerHeader) {
            layerHeader->SetActive(true);
        }
        return false;
    }
    return true;
}

// Read from the reference itself, so there is no separate flag to keep in step with it.
bool StageMapFrame::IsReplayMode() const {
    return replayFrame.Get() != nullptr;
}

// An answer without footer data opens the menu with default data. The map's id is copied, so the
// callback that loads this map again works without the frame, while the badge callback needs the
// frame and tests for it.
void StageMapFrame::openMenu() {
    const auto& footer = dataPack->StageMapResponse.footerMenu;
    engine::Ref<StageMapFrame> self(this);
    const std::string stageMapId = dataPack->StageMapResponse.stageMapId;
    FooterMenu::Open(
        footer ? *footer : FooterMenu::FooterMenuData{}, [stageMapId] { LoadStageMap(stageMapId); },
        [self] {
            if (self) {
                self->showBadge();
            }
        },
        headerUpdateAction);
}

// The answer's info when it holds it; else the server's, kept in the answer for the next tap.
void StageMapFrame::openInfo() {
    auto& response = dataPack->StageMapResponse;
    if (response.stageMapInfo) {
        StageMapInfoPopup::Open(*response.stageMapInfo, nullptr);
        return;
    }
    if (isInfoRequesting) {
        return;
    }
    // Set before the request goes out, so that whichever callback comes, its reset is the later
    // write.
    isInfoRequesting = true;
    engine::Ref<StageMapFrame> self(this);
    Http::RequestOption option;
    // A failed request must clear the flag too, or later taps on the info button would be ignored
    // for as long as this frame lives.
    option.ErrorCallback = [self] {
        if (self) {
            self->isInfoRequesting = false;
        }
    };
    Http::HttpManager::SendRequest<Http::Protocol::StageMapInfoPopupRequest,
                                   Http::Protocol::StageMapInfoPopupResponse>(
        Http::Protocol::StageMapInfoPopupRequest(response.stageMapId),
        [self](const Http::Protocol::StageMapInfoPopupResponse& answer) {
            if (!self) {
                return;
            }
            self->isInfoRequesting = false;
            // An answer without popup data opens nothing and stores nothing, so the next tap asks
            // the server again.
            if (answer.stagemapInfoPopupData) {
                self->dataPack->StageMapResponse.stageMapInfo = answer.stagemapInfoPopupData;
                StageMapInfoPopup::Open(*answer.stagemapInfoPopupData, nullptr);
            }
        },
        std::move(option));
}

// Asks the footer menu anew on each call: once when the frame is set up and again from the menu's
// callback, as the state may have changed in between.
void StageMapFrame::showBadge() {
    SetShown(menuNewBadge.Get(), FooterMenu::IsShowBadgeIcon());
}

// Points the template's references at the clone's own parts instead of the original's. A new
// template field must be added here, or the clone would go on driving the original's part. What
// Initialize sets is not remapped, so it is to be called on the clone.
void StageMapFrame::OnCloned(const engine::CloneMap& map) {
    animationPlayer = map.Remap(animationPlayer);
    backButton = map.Remap(backButton);
    menuButton = map.Remap(menuButton);
    cardButton = map.Remap(cardButton);
    infoButton = map.Remap(infoButton);
    replayButton = map.Remap(replayButton);
    toHardModeButton = map.Remap(toHardModeButton);
    toNormalModeButton = map.Remap(toNormalModeButton);
    disableToHardModeButtonImage = map.Remap(disableToHardModeButtonImage);
    menuNewBadge = map.Remap(menuNewBadge);
}

}  // namespace Zavel::Scenes::StageMap
