/*
 * Wires the overlay's buttons to the menu, the area list and the deck editor, and plays the frame
 * in and out. Initialize stores the scene data that the click actions read later and hides the
 * newest-map button until ShowPlayed. Menu and editor both receive ReturnToAreaMap as their way
 * back, and the menu also gets callbacks that refresh the badge and the header. Template
 * references may be missing; the setup then skips that part.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopup.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::AreaMap {

namespace Http = Zavel::Common::Network::Http;
using Common::Footer::FooterMenu;

void AreaMapFrame::Initialize(std::shared_ptr<ToAreaSceneDataPack> pack,
                              std::function<void()> headerUpdate) {
    dataPack = std::move(pack);
    headerUpdateAction = std::move(headerUpdate);
    // The click actions hold this reference and test it on each click, so a button that outlives
    // the frame does nothing.
    engine::Ref<AreaMapFrame> self(this);
    if (menuButton) {
        menuButton->SetOnClickAction([self] {
            if (self) {
                self->openMenu();
            }
        });
    }
    if (listButton) {
        listButton->SetOnClickAction([self] {
            if (self) {
                AreaMapListPopup::Open(self->dataPack->AreaMapInfo);
            }
        });
    }
    if (cardButton) {
        // A static function that uses no member, so it needs no such test.
        cardButton->SetOnClickAction(loadDeckEdit);
    }
    if (curStageButton) {
        // Only the object is hidden; SetOnCurStageButton can still give the button its action
        // before ShowPlayed brings it up.
        curStageButton->Owner().SetActive(false);
    }
    showBadge();
}

void AreaMapFrame::SetOnCurStageButton(std::function<void()> action) {
    if (curStageButton) {
        curStageButton->SetOnClickAction(std::move(action));
    }
}

engine::Task AreaMapFrame::PlayFrame(bool isShowAnimation) {
    // Without a player the task ends at once, so a caller waiting for the frame isn't held up.
    if (!animationPlayer) {
        co_return;
    }
    animationPlayer->Play(isShowAnimation ? "In" : "Out");
    // The condition gets its own copy of the reference and doesn't reach through `this`; a
    // destroyed player ends the wait.
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    co_await engine::WaitWhile{[player] { return player && player->IsPlay(); }};
}

void AreaMapFrame::ShowPlayed() {
    if (curStageButton) {
        curStageButton->Owner().SetActive(true);
    }
}

void AreaMapFrame::openMenu() {
    // An answer without the menu's part opens it with nothing unlocked.
    const auto& footer = dataPack->AreaMapInfo.footerMenu;
    engine::Ref<AreaMapFrame> self(this);
    FooterMenu::Open(
        footer ? *footer : FooterMenu::FooterMenuData{}, [] { ReturnToAreaMap(); },
        [self] {
            // The menu may report a change after this frame is gone, and the badge belongs to the
            // frame.
            if (self) {
                self->showBadge();
            }
        },
        headerUpdateAction);
}

void AreaMapFrame::showBadge() {
    if (menuBadgeIcon) {
        menuBadgeIcon->SetActive(FooterMenu::IsShowBadgeIcon());
    }
}

// The full editor on the default deck; leaving it comes home through "areaMap/info".
void AreaMapFrame::loadDeckEdit() {
    Http::HttpManager::SendRequest<Http::Protocol::DeckEditSceneLoadRequestData,
                                   Http::Protocol::DeckEditSceneLoadResponseData>(
        {}, [](const Http::Protocol::DeckEditSceneLoadResponseData& answer) {
            // The scene changes only once the answer is here. The answer is passed by reference,
            // so a copy is made for the data pack to share and keep beyond this callback.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::DeckEdit,
                std::make_shared<DeckEdit::DeckEditSceneDataPack>(
                    std::make_shared<Http::Protocol::DeckEditSceneLoadResponseData>(answer),
                    [](const DeckEdit::DeckEditFinishData&) { ReturnToAreaMap(); }, std::nullopt),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

// A cloned frame starts with references to the template's own parts. Remap swaps each for its
// counterpart in the clone; without it Initialize would wire the template's buttons and the
// visible ones would stay dead. A new template reference needs its line here as well.
void AreaMapFrame::OnCloned(const engine::CloneMap& map) {
    menuButton = map.Remap(menuButton);
    menuBadgeIcon = map.Remap(menuBadgeIcon);
    listButton = map.Remap(listButton);
    cardButton = map.Remap(cardButton);
    curStageButton = map.Remap(curStageButton);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::AreaMap
