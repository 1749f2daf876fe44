/*
 * Runs the character-stage footer from values handed over once. Initialize finds the parts, fills
 * the clock, wires the buttons, draws the stamina and starts the picture loads. From then on
 * UpdateStamina moves the clock and rewrites the time text when its seconds change. The challenge
 * button reads its stamina from that same clock, while deck edit asks the server for its data
 * before changing scene.
 */
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"

#include <memory>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/core/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::StagecharaFooter {
namespace {

namespace Http = Zavel::Common::Network::Http;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::UIComponents::UIButton;

// Made once: a message id is too long for a string's own buffer, and the clock looks its
// format up on every change.
const std::string kStaminaRemainFormatId = "G_Cstage_Stamina_0001";

// Expects a value of 0 or more: 7 gives "07" and 42 stays "42". Both callers pass remainders of a
// time that Remaining keeps from going negative.
std::string TwoDigits(std::int64_t value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

// A failed load leaves the present picture alone, and an image that the template lacks is skipped.
// The sprite is taken by value, so moving it on does not empty the caller's pointer.
void ShowSprite(const engine::Ref<engine::Image>& image,
                std::shared_ptr<const engine::Sprite> sprite) {
    if (image && sprite) {
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

// A child that is not found, or lacks the wanted component, leaves its reference null. The other
// methods therefore test each part before using it, and a template may leave parts out.
void UIStagecharaFooter::findParts() {
    engine::SceneObject& root = Owner();
    const auto button = [&root](const char* name) -> UIButton* {
        engine::SceneObject* found = root.Find(name);
        return found ? found->GetComponent<UIButton>() : nullptr;
    };
    const auto image = [&root](const char* name) -> engine::Image* {
        engine::SceneObject* found = root.Find(name);
        return found ? found->GetComponent<engine::Image>() : nullptr;
    };
    buttonBack = button("Frame/ButtonBack");
    buttonDeckEdit = button("Frame/ButtonDeckEdit");
    buttonChallenge = button("Frame/ButtonChallenge");
    imageDeckEditCharaIcon = image("Frame/ButtonDeckEdit/ImageDeckEditCharaIcon");
    imageDeckEditFuboIcon = image("Frame/ButtonDeckEdit/ImageDeckEditFuboIcon");
    imageChallengeFuboIcon = image("Frame/ButtonChallenge/ImageChallengeFuboIcon");
    for (std::size_t i = 0; i < objectStaminaIcons.size(); ++i) {
        // The children are numbered from 1 while the array starts at 0, so index 0 takes
        // StaminaIcon1 and index 4 takes StaminaIcon5.
        objectStaminaIcons[i] = root.Find("Frame/StaminaIcon" + std::to_string(i + 1));
    }
    if (engine::SceneObject* text = root.Find("Frame/TextStaminaRemainTime")) {
        textStaminaRemainTime = text->GetComponent<Zavel::Common::UIComponents::UIText::UIText>();
    }
}

// The order matters: the parts must be found before buttons are wired or anything is drawn, and
// the clock must be filled before showStamina reads it.
void UIStagecharaFooter::Initialize(bool isShowButtonChallenge, const std::string& charaCardId,
                                    std::int32_t staminaQty, std::int64_t staminaUpdateTime,
                                    std::int64_t needStaminaUpdateTime, std::int32_t maxStaminaQty,
                                    std::function<void()> back, std::function<void()> reload) {
    findParts();
    // Filled by position, so these values must follow the order in which StagecharaStaminaClock
    // declares its fields.
    clock = {staminaQty, staminaUpdateTime, needStaminaUpdateTime, maxStaminaQty};
    actionBackButton = std::move(back);
    actionBackCurrentScene = std::move(reload);
    // The click actions hold this reference instead of `this`, so a tap that comes after the
    // footer is gone does nothing.
    engine::Ref<UIStagecharaFooter> self(this);
    if (buttonBack) {
        buttonBack->SetOnClickAction([self] {
            if (self && self->actionBackButton) {
                self->actionBackButton();
            }
        });
    }
    if (buttonDeckEdit) {
        buttonDeckEdit->SetOnClickAction([self] {
            if (self) {
                self->onToDeckEditScene();
            }
        });
    }
    if (buttonChallenge) {
        buttonChallenge->Owner().SetActive(isShowButtonChallenge);
        if (isShowButtonChallenge) {
            buttonChallenge->SetOnClickAction([self] {
                if (self) {
                    self->toPuzzleSetupScene();
                }
            });
        } else {
            // Drops the action that an earlier Initialize with the challenge shown may have set.
            buttonChallenge->ResetClickAction();
        }
    }
    showStamina();
    updateImages(charaCardId);
}

void UIStagecharaFooter::showStamina() {
    // A count of 3 lights the first three icons, 7 lights all five, and 0 lights none.
    const std::int32_t shown = std::min(clock.staminaQty, maxShowStaminaQty);
    for (std::size_t i = 0; i < objectStaminaIcons.size(); ++i) {
        if (objectStaminaIcons[i]) {
            objectStaminaIcons[i]->SetActive(static_cast<std::int32_t>(i) < shown);
        }
    }
    // The clock counts in seconds, hence the division. This call also writes the time text at
    // once, without waiting for the owner's next frame.
    UpdateStamina(Common::Utility::DateUtility::Now().UnixMilliseconds() / 1000);
}

void UIStagecharaFooter::UpdateStamina(std::int64_t nowUnixSeconds) {
    // Done before the early return below, because the challenge button needs a current count even
    // when the template has no time text.
    clock.CatchUp(nowUnixSeconds);
    const std::int64_t remaining = clock.Remaining(nowUnixSeconds);
    // The remembered value starts at -1, which Remaining cannot return, so the first call with a
    // text part gets through.
    if (remaining == shownRemaining || !textStaminaRemainTime) {
        return;
    }
    shownRemaining = remaining;
    const std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(
            kStaminaRemainFormatId);
    // The format receives minutes within the hour, then seconds: 754 seconds gives "12" and "34".
    textStaminaRemainTime->SetText(
        engine::Format(format, TwoDigits((remaining % 3600) / 60), TwoDigits(remaining % 60)));
}

int UIStagecharaFooter::ShownStaminaIcons() const {
    int shown = 0;
    for (const auto& icon : objectStaminaIcons) {
        shown += icon && icon->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// Empty when the template has no time text.
std::string UIStagecharaFooter::RemainTimeText() const {
    return textStaminaRemainTime ? textStaminaRemainTime->GetText() : std::string();
}

void UIStagecharaFooter::updateImages(const std::string& charaCardId) {
    // Nobody waits for the pictures: the footer works without them.
    engine::Ref<UIStagecharaFooter> self(this);
    // One block picture serves both buttons. The sprite is passed on as a shared pointer, copied
    // for each image, so the second call still has it.
    CharaCardIdLoader::LoadBlockBase(charaCardId, nullptr, [self](auto sprite) {
        if (self) {
            ShowSprite(self->imageDeckEditFuboIcon, sprite);
            ShowSprite(self->imageChallengeFuboIcon, sprite);
        }
    });
    CharaCardIdLoader::LoadCardMedium(charaCardId, nullptr, [self](auto sprite) {
        if (self) {
            ShowSprite(self->imageDeckEditCharaIcon, sprite);
        }
    });
}

void UIStagecharaFooter::onToDeckEditScene() {
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    // Copied out of the footer, because the answer, and later the end of deck editing, may come
    // when the footer no longer exists.
    auto reload = actionBackCurrentScene;
    Http::HttpManager::SendRequest<Protocol::DeckEditSceneLoadRequestData,
                                   Protocol::DeckEditSceneLoadResponseData>(
        {}, [reload](const Protocol::DeckEditSceneLoadResponseData& response) {
            // The response is copied into shared ownership, since the next scene needs it after
            // this handler has returned. Finishing the deck edit then runs the reload action, if
            // one was given.
            SceneManager::Instance()->LoadScene(
                SceneBuildIndex::DeckEdit,
                std::make_shared<DeckEdit::DeckEditSceneDataPack>(
                    std::make_shared<Protocol::DeckEditSceneLoadResponseData>(response),
                    [reload](const DeckEdit::DeckEditFinishData&) {
                        if (reload) {
                            reload();
                        }
                    },
                    std::nullopt),
                Zavel::Common::Transition::Pattern::Fade);
        });
}

// Decides by the count as the clock last left it and takes no stamina itself. The tap sound plays
// even when the challenge is refused.
void UIStagecharaFooter::toPuzzleSetupScene() {
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    if (clock.staminaQty < 1 || !actionChallenge) {
        return;
    }
    actionChallenge();
}

}  // namespace Zavel::Scenes::Common::StagecharaFooter
