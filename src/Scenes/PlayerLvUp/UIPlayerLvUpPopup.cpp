/*
 * Opens the level-up popup and runs it until OK. Open fills a hidden instance with the level, the
 * party's blocks and the reward lines, and requests sprites and sound through one checker.
 * showWhenLoaded waits on that checker, reveals the popup and starts playAnimation, which plays
 * the first timeline once and then the looping one. onClickOk releases the sound, destroys the
 * popup and calls the caller back.
 */
#include "Scenes/PlayerLvUp/UIPlayerLvUpPopup.h"

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PlayerLvUp {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// Open loads this list and onClickOk unloads the same one, so a cue added here is covered at both
// ends.
constexpr std::array<SoundCueName, 1> kSoundCueNames{SoundCueName::zvl_se_menu_playerlvup};

}  // namespace

UIPlayerLvUpPopup* UIPlayerLvUpPopup::Open(const std::vector<PartyMember>& partyMemberList,
                                           const RewardData& playerLevelupRewardData,
                                           std::function<void()> closePopupCallback) {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::Scenes__PlayerLvUp__UITemplates__PlayerLvUp);
    auto* popup = instance->GetComponent<UIPlayerLvUpPopup>();
    if (!popup) {
        // The instance is already in the scene, so it is removed before the throw.
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the level-up template holds no popup");
    }
    auto* group = instance->GetComponent<engine::CanvasGroup>();
    // Hidden and closed to input until showWhenLoaded sets both back.
    group->SetAlpha(0);
    group->SetInteractable(false);
    popup->closePopupCallback = std::move(closePopupCallback);
    engine::Ref<UIPlayerLvUpPopup> self = popup;
    popup->okButton->SetOnClickAction([self] {
        if (self) {
            self->onClickOk();
        }
    });
    // The finish answer has already raised the level.
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Without user data the level is shown as 0.
    popup->levelNumImage->SetValue(user ? user->Level() : 0, true);
    popup->levelNumImage->UpdateDisp(user ? user->Level() : 0);
    popup->setFuboImages(partyMemberList);
    popup->setRewardText(playerLevelupRewardData);
    // The first timeline shows what it needs.
    for (std::size_t i = 0; i < instance->ChildCount(); ++i) {
        instance->Child(i)->SetActive(false);
    }
    // Requested before the wait starts, so the popup is not shown until its sound has loaded too.
    SoundManager::Instance()->LoadCueSheets({}, kSoundCueNames, popup->checker);
    popup->StartTask(popup->showWhenLoaded());
    return popup;
}

// Fills the scatter in party order, then the two jumping blocks. With four images, three members
// use the first three and hide the fourth, five members show indices 1 to 4, and a sixth member is
// not scattered.
void UIPlayerLvUpPopup::setFuboImages(const std::vector<PartyMember>& members) {
    // A party larger than the scatter leaves its first member out of it.
    std::size_t member = members.size() > scatteredFuboImageList.size() ? 1 : 0;
    for (const engine::Ref<engine::Image>& image : scatteredFuboImageList) {
        if (member < members.size()) {
            loadFuboImage(image, members[member++].charaCardId);
        } else {
            image->Owner().SetActive(false);
        }
    }
    // front() below needs at least one member. For an empty party the whole scatter is already
    // hidden, and the jumping images are left as the template made them.
    if (members.empty()) {
        return;
    }
    loadFuboImage(jumpFuboImage1, members.front().charaCardId);
    // Picks the second jumping block: the first support member if there is one, otherwise a random
    // member other than the first. Index 0 stays for a party of one.
    std::size_t second = 0;
    const auto support =
        std::find_if(members.begin(), members.end(), [](const auto& m) { return m.isSupport; });
    if (support != members.end()) {
        second = static_cast<std::size_t>(support - members.begin());
    } else if (members.size() > 1) {
        // Seeded once and reused between popups. Both bounds are inclusive, so five members give
        // an index from 1 to 4; the size check above keeps the range from turning upside down.
        static std::mt19937 random{std::random_device{}()};
        second = std::uniform_int_distribution<std::size_t>(1, members.size() - 1)(random);
    }
    // A party of one non-support member shows that member twice.
    loadFuboImage(jumpFuboImage2, members[second].charaCardId);
}

void UIPlayerLvUpPopup::loadFuboImage(const engine::Ref<engine::Image>& fuboImage,
                                      const std::string& charaCardId) {
    // The sprite comes later, through the arrival handler; passing the checker makes
    // showWhenLoaded wait for it.
    Scenes::Common::ChromeLoads::Current().Sprite(
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::GetBlockBaseName(
            charaCardId),
        checker.get(), Scenes::Common::SetSpriteOnArrival(fuboImage));
}

// Adds one line per benefit, in a fixed order. A scorePercent of 2, a coinLimit of 0, a
// friendNumMax of 5 and one gem item of quantity 10 give three lines: messages 003, 005 and 001,
// the last with 10.
void UIPlayerLvUpPopup::setRewardText(const RewardData& reward) {
    engine::SceneObject& line = rewardListItem->Owner();
    // The template line only serves as a model and stays off, so each copy has to be switched on.
    line.SetActive(false);
    const auto add = [&line](const char* messageId, const auto&... args) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(line, line.Parent(), false);
        copy->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
            ->SetTextFromMessageMasterIdFormat(messageId, args...);
        copy->SetActive(true);
    };
    // This message and the next two take no argument: the amounts decide whether a line appears
    // but are not passed to its text.
    if (reward.scorePercent >= 1) {
        add("G_Player_LevelUp_RewardMsg_003");
    }
    if (reward.coinLimit > 0) {
        add("G_Player_LevelUp_RewardMsg_004");
    }
    if (reward.friendNumMax > 0) {
        add("G_Player_LevelUp_RewardMsg_005");
    }
    // An absent item list counts as empty. value_or returns a copy, which the loop keeps alive
    // until it ends.
    for (const auto& item : reward.itemList.value_or(decltype(reward.itemList)::value_type{})) {
        if (item.itemType == ItemType::heart) {
            add("G_Player_LevelUp_RewardMsg_002", item.qty);
        } else if (item.itemType == ItemType::gem) {
            add("G_Player_LevelUp_RewardMsg_001", item.qty);
        } else {
            // The rest of the popup still tells the level; only this line is left out.
            engine::Log::Error(
                "想定されたアイテムではないため,該当するメッセージIDがありません。 " +
                std::to_string(static_cast<int>(item.itemType)));
        }
    }
}

engine::Task UIPlayerLvUpPopup::showWhenLoaded() {
    co_await checker->AllLoadWait();
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    // The children are still off when the group becomes visible; the timeline, or the fallback in
    // playAnimation, brings them on.
    group->SetAlpha(1);
    group->SetInteractable(true);
    StartTask(playAnimation());
}

engine::Task UIPlayerLvUpPopup::playAnimation() {
    SoundManager::Instance()->PlaySe(SoundCueName::zvl_se_menu_playerlvup);
    if (!playableDirector || !firstTimeline || !loopTimelineAsset) {
        // Without its timelines the popup still shows all it holds and takes its OK.
        engine::Log::Warning("the level-up popup has no timelines");
        // Undoes the switching off done in Open. Unused scatter images sit one level deeper in the
        // built template, so they stay hidden.
        for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
            Owner().Child(i)->SetActive(true);
        }
        co_return;
    }
    playableDirector->Play(firstTimeline, engine::TimelineWrap::Once);
    // Checked once a frame, so the loop starts only after the first timeline has stopped.
    while (playableDirector->IsPlaying()) {
        co_await engine::NextFrame();
    }
    playableDirector->Play(loopTimelineAsset, engine::TimelineWrap::Loop);
}

void UIPlayerLvUpPopup::onClickOk() {
    SoundManager::Instance()->UnloadCueSheets({}, kSoundCueNames);
    // Taken out of the popup before it is destroyed, because the member goes with it. The callback
    // runs last, so it may open something else without this popup still needing attention.
    std::function<void()> callback = std::move(closePopupCallback);
    engine::SceneObject::Destroy(&Owner());
    if (callback) {
        callback();
    }
}

void UIPlayerLvUpPopup::OnCloned(const engine::CloneMap& map) {
    // References to parts of the template are redirected to the copy's own parts. The two
    // timelines are assets, not parts of the tree, and are left as they are.
    PopupBase::OnCloned(map);
    playableDirector = map.Remap(playableDirector);
    levelNumImage = map.Remap(levelNumImage);
    for (auto& image : scatteredFuboImageList) {
        image = map.Remap(image);
    }
    jumpFuboImage1 = map.Remap(jumpFuboImage1);
    jumpFuboImage2 = map.Remap(jumpFuboImage2);
    rewardListItem = map.Remap(rewardListItem);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::PlayerLvUp
