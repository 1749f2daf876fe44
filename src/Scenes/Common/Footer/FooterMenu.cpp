/*
 * Runs the slide-in menu from its creation to its removal. Open fills the badges, the banner and
 * the ranking, then starts a task that plays the opening clip and gives the buttons their actions
 * only afterwards. From then on a button either asks the current FooterMenuDestinations for a
 * screen, or sends a request whose response opens the gacha popup or becomes the data pack of the
 * next scene. Replies can arrive after the menu is gone, so their callbacks hold copies or a Ref
 * and not the bare object.
 */
#include "Scenes/Common/Footer/FooterMenu.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CollectionMenuInfoRequest.h"
#include "Common/Network/Http/Protocol/CollectionMenuInfoResponse.h"
#include "Common/Network/Http/Protocol/FriendListInfoRequest.h"
#include "Common/Network/Http/Protocol/FriendListInfoResponse.h"
#include "Common/Network/Http/Protocol/GachaBannerListRequest.h"
#include "Common/Network/Http/Protocol/GachaBannerListResponse.h"
#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"
#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Collection/CollectionSceneDataPack.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenuDestinations.h"
#include "Scenes/Friend/FriendSceneDataPack.h"
#include "Scenes/MyProfile/MyProfileSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Common::Footer {

using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIText::UIText;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

namespace {

// These names have to match the ones buildMenu gives its clips in AddClip, since the player finds
// a clip by name.
constexpr const char* kOpenClip = "open";
constexpr const char* kLoopClip = "loop";
constexpr const char* kCloseClip = "close";

void playTap() {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
}

void loadScene(SceneBuildIndex scene, std::shared_ptr<SceneDataPack> dataPack) {
    SceneManager::Instance()->LoadScene(scene, std::move(dataPack));
}

}  // namespace

FooterMenu* FooterMenu::Open(const FooterMenuData& footerMenuData,
                             std::function<void()> sceneReturnAction,
                             std::function<void()> menuButtonAction,
                             std::function<void()> headerUpdateAction) {
    engine::SceneObject* instance = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu);
    auto* menu = instance->GetComponent<FooterMenu>();
    // The instance is destroyed before the throw, because the caller gets no pointer through which
    // it could remove it.
    if (!menu) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the footer menu template holds no menu");
    }
    const auto& badges = *Zavel::Common::User::UserManager::Instance().BadgeData();
    setBadge(badges.mission(), menu->missionNewBadge, menu->missionNewCountText);
    setBadge(badges.collection(), menu->collectionNewBadge, menu->collectionNewCountText);
    setBadge(badges.friend_(), menu->friendNewBadge, menu->friendNewCountText);
    setBadge(badges.profile(), menu->profileNewBadge, menu->profileNewCountText);
    FooterMenuDestinations::Current().StartRotationBanner(*menu->rotationBanner,
                                                          footerMenuData.informationList);
    menu->pickupRanking->Initialize(&footerMenuData.rankingCharaRankList);
    // Presses are recorded from before the opening clip starts, so that wireButtons can later tell
    // an early press from one made on the open menu.
    menu->notePresses();
    // The three actions travel as the task's own parameters and reach the menu's fields only when
    // the opening has ended; until then the fields are empty.
    menu->StartTask(menu->opening(std::move(sceneReturnAction), std::move(menuButtonAction),
                                  std::move(headerUpdateAction)));
    return menu;
}

// Reads the same four counts that Open turns into badges, without needing a menu. A badge added to
// Open has to be added here too, or a screen's hint and the menu will disagree.
bool FooterMenu::IsShowBadgeIcon() {
    const auto& badges = *Zavel::Common::User::UserManager::Instance().BadgeData();
    return badges.collection() > 0 || badges.friend_() > 0 || badges.mission() > 0 ||
           badges.profile() > 0;
}

// Either Ref may be null and is then skipped. A count of 0 hides the badge though the text is
// still set to "0"; 99 shows as "99", and 100 or more as "99+", which keeps the label to three
// characters.
void FooterMenu::setBadge(std::int32_t count, const engine::Ref<engine::SceneObject>& badge,
                          const engine::Ref<UIText>& text) {
    if (badge) {
        badge->SetActive(count > 0);
    }
    if (text) {
        if (count > 99) {
            text->SetText("99+");
        } else {
            text->SetTextFormat("{0}", count);
        }
    }
}

// The buttons get their actions only once the menu has slid in, so a press during the
// opening does nothing.
engine::Task FooterMenu::opening(std::function<void()> sceneReturn,
                                 std::function<void()> menuButtonDone,
                                 std::function<void()> headerUpdate) {
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    // Play comes before the wait: with no clip running yet, IsPlay would be false and the wait
    // would end at once.
    player->Play(kOpenClip);
    co_await engine::WaitUntil{[player] { return !player || !player->IsPlay(); }};
    // The actions are stored before wireButtons, because the handlers it installs read these
    // fields when a button is pressed.
    sceneReturnAction = std::move(sceneReturn);
    menuButtonAction = std::move(menuButtonDone);
    headerUpdateAction = std::move(headerUpdate);
    wireButtons();
    // The loop clip starts last, once the opening clip is over and the buttons work.
    player->Play(kLoopClip);
}

engine::Task FooterMenu::closing() {
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    player->Play(kCloseClip);
    co_await engine::WaitUntil{[player] { return !player || !player->IsPlay(); }};
    // Destroying the owner ends the menu for good, so it waits for the closing clip; done earlier,
    // the slide-out would be cut off.
    engine::SceneObject::Destroy(&Owner());
}

void FooterMenu::wireButtons() {
    engine::Ref<FooterMenu> self = this;
    // Only a press on a later frame than this one counts. If a button goes down on frame 100,
    // wiring happens on frame 110 and the action fires on frame 115, then 100 > 110 is false and
    // nothing happens. A press on frame 110 itself is dropped as well, while one on frame 111
    // passes.
    wiredFrame = engine::Time::FrameCount();
    // Handlers take the menu as an argument, so none of them has to capture it; the wrapper tests
    // the Ref once for all of them.
    const auto wire = [self](const engine::Ref<UIButton>& button,
                             std::function<void(FooterMenu&)> handler) {
        button->SetOnClickAction([self, handler = std::move(handler)] {
            // A button acts 0.2 s after its release: a press made while the menu slid in
            // would otherwise act once it is open.
            if (self && self->lastPressFrame > self->wiredFrame) {
                // The sound is played behind the same check as the handler, so a press that is
                // dropped also stays silent.
                playTap();
                handler(*self);
            }
        });
    };
    // The menu's action is called right after the closing task is started, not when it has
    // finished, so it must not count on the menu being gone.
    wire(menuButton, [](FooterMenu& menu) {
        menu.StartTask(menu.closing());
        if (menu.menuButtonAction) {
            menu.menuButtonAction();
        }
    });
    wire(missionButton, [](FooterMenu& menu) { menu.onMission(); });
    // The return action is passed on as a copy. The field keeps its value, so it is still there
    // for the other buttons.
    wire(rankingButton, [](FooterMenu& menu) {
        FooterMenuDestinations::Current().LoadRankingScene(menu.sceneReturnAction);
    });
    wire(gachaButton, [](FooterMenu& menu) { menu.onGacha(); });
    wire(collectionButton, [](FooterMenu& menu) { menu.onCollection(); });
    wire(profileButton, [](FooterMenu& menu) { menu.onProfile(); });
    wire(friendButton, [](FooterMenu& menu) { menu.onFriend(); });
    wire(exchangeStageButton, [](FooterMenu& menu) {
        FooterMenuDestinations::Current().LoadExchangeScene(menu.sceneReturnAction);
    });
}

// All the buttons share one lastPressFrame, which starts at -1, below any frame count. A button
// added to wireButtons has to be listed here too: its own presses would otherwise leave the field
// unchanged, and its action would be dropped until some listed button had been pressed after the
// wiring. Each listed Ref must be set, since it is used without a test.
void FooterMenu::notePresses() {
    engine::Ref<FooterMenu> self = this;
    for (UIButton* button : {menuButton.Get(), missionButton.Get(), rankingButton.Get(),
                             gachaButton.Get(), collectionButton.Get(), profileButton.Get(),
                             friendButton.Get(), exchangeStageButton.Get()}) {
        button->OnDownAction = [self] {
            if (self) {
                self->lastPressFrame = engine::Time::FrameCount();
            }
        };
    }
}

// The menu stays while the popup is open, so the badge is brought up to date from the count the
// popup reports on closing, with no new request. The header action follows, so that the screen's
// header can update too. If the menu has gone in the meantime, neither is done.
void FooterMenu::onMission() {
    engine::Ref<FooterMenu> self = this;
    FooterMenuDestinations::Current().OpenMissionPopup([self](int completeMissionCount) {
        if (!self) {
            return;
        }
        setBadge(completeMissionCount, self->missionNewBadge, self->missionNewCountText);
        if (self->headerUpdateAction) {
            self->headerUpdateAction();
        }
    });
}

// The callback captures a copy of the return action and not the menu, which may no longer exist
// when the response comes. A response without a banner list is treated as an empty list and still
// opens the popup, with its close button shown.
void FooterMenu::onGacha() {
    HttpManager::SendRequest<Protocol::GachaBannerListRequest, Protocol::GachaBannerListResponse>(
        {}, [sceneReturn = sceneReturnAction](const Protocol::GachaBannerListResponse& response) {
            FooterMenuDestinations::Current().OpenGachaSelectionPopup(
                response.bannerGachaIdList.value_or(std::vector<std::string>{}), sceneReturn, true);
        });
}

// The scene is loaded only from the response callback, so it starts with its data already in the
// pack. The profile and friend handlers below work in the same way.
void FooterMenu::onCollection() {
    HttpManager::SendRequest<Protocol::CollectionMenuInfoRequest,
                             Protocol::CollectionMenuInfoResponse>(
        {},
        [sceneReturn = sceneReturnAction](const Protocol::CollectionMenuInfoResponse& response) {
            loadScene(SceneBuildIndex::Collection,
                      std::make_shared<Collection::CollectionSceneDataPack>(response, sceneReturn));
        });
}

void FooterMenu::onProfile() {
    // The request carries the current user's own number, so the profile shown is the player's.
    const std::int32_t userNo = Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    HttpManager::SendRequest<Protocol::ProfileInfoRequest, Protocol::ProfileInfoResponse>(
        Protocol::ProfileInfoRequest(userNo),
        [sceneReturn = sceneReturnAction](const Protocol::ProfileInfoResponse& response) {
            loadScene(SceneBuildIndex::MyProfile,
                      std::make_shared<MyProfile::MyProfileSceneDataPack>(response, sceneReturn));
        });
}

void FooterMenu::onFriend() {
    HttpManager::SendRequest<Protocol::FriendListInfoRequest, Protocol::FriendListInfoResponse>(
        {}, [sceneReturn = sceneReturnAction](const Protocol::FriendListInfoResponse& response) {
            loadScene(SceneBuildIndex::Friend,
                      std::make_shared<Friend::FriendSceneDataPack>(response, sceneReturn));
        });
}

// A Ref left out here would keep pointing at the template, and setBadge, for one, would then
// change the template instead of the open menu. The actions and frame numbers refer to nothing in
// the object tree and need no remapping.
void FooterMenu::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    menuButton = map.Remap(menuButton);
    missionButton = map.Remap(missionButton);
    rankingButton = map.Remap(rankingButton);
    gachaButton = map.Remap(gachaButton);
    collectionButton = map.Remap(collectionButton);
    profileButton = map.Remap(profileButton);
    friendButton = map.Remap(friendButton);
    exchangeStageButton = map.Remap(exchangeStageButton);
    missionNewCountText = map.Remap(missionNewCountText);
    collectionNewCountText = map.Remap(collectionNewCountText);
    friendNewCountText = map.Remap(friendNewCountText);
    profileNewCountText = map.Remap(profileNewCountText);
    missionNewBadge = map.Remap(missionNewBadge);
    collectionNewBadge = map.Remap(collectionNewBadge);
    friendNewBadge = map.Remap(friendNewBadge);
    profileNewBadge = map.Remap(profileNewBadge);
    rotationBanner = map.Remap(rotationBanner);
    pickupRanking = map.Remap(pickupRanking);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::Common::Footer
