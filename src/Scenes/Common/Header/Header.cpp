/*
 * Keeps the top bar in step with the signed-in player's data by comparing it each frame with the
 * values last drawn. OnCreate draws the starting values once, and from then on Poll redraws the
 * parts that differ. Pending differences for coins and gems are added inside Poll, so setting or
 * animating one needs no drawing of its own beyond the text colour. The extra heart of
 * PlayStaminaAnimation works in a like way through a count added to the player's stamina.
 */
#include "Scenes/Common/Header/Header.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "engine/animation/tweens.h"

namespace Zavel::Scenes::Common::Header {

using Zavel::Common::UIComponents::UIText::UIText;

namespace {

constexpr float kHeartAfterClipSeconds = 0.3f;

// Lets the enable setters be called on a header whose template lacks the button.
void setInteractable(const engine::Ref<Zavel::Common::UIComponents::UIButton>& button,
                     bool isEnable) {
    if (button) {
        button->SetInteractable(isEnable);
    }
}

}  // namespace

void Header::Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject& parent,
                    std::function<void(Header&)> onPlaced) {
    PlaceTemplate<Header>(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header),
        checker, parent, std::move(onPlaced));
}

// Draws the zeros the fields start with before the first Poll. Poll skips values equal to the
// fields, so a player with 0 gems would otherwise keep the template's placeholder text.
void Header::OnCreate() {
    levelText->SetTextFormat("{0}", level);
    drawGauge();
    drawCoins();
    fuboGemText->SetTextFormat("{0}", fuboGemCount);
    drawHearts(staminaCount);
    // This text stands until Poll sees a stamina, maximum or remaining time other than the initial
    // zeros.
    staminaText->SetTextFromMessageMasterId("G_header_stamina_001");
    Poll();
    staminaPlusButton->SetOnClickAction([] { HeaderShops::Current().OpenHeartTradeShopDialog(); });
    fuboCoinPlusButton->SetOnClickAction([] { HeaderShops::Current().OpenCoinTradeShopDialog(); });
    fuboGemPlusButton->SetOnClickAction([] { HeaderShops::Current().OpenFuboGemShop(); });
}

void Header::OnUpdate() {
    Poll();
}

void Header::Poll() {
    auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    if (user.Level() != level) {
        level = user.Level();
        levelText->SetTextFormat("{0}", level);
    }
    // All three values shape the gauge, so a change in any one of them redraws it.
    if (user.StartExp() != playerStartExp || user.EndExp() != playerEndExp ||
        user.NowExp() != playerNowExp) {
        playerStartExp = user.StartExp();
        playerEndExp = user.EndExp();
        playerNowExp = user.NowExp();
        drawGauge();
    }
    // The sum is compared, not the player's total: with 500 coins and a shown difference of -120
    // it draws 380, and each step of a count animation is picked up by the next frame.
    const std::int64_t coins = user.GetTotalFuboCoin() + fuboCoinDifference.shown;
    if (coins != fuboCoinNowCount || user.MaxFuboCoin() != fuboCoinMaxCount) {
        fuboCoinNowCount = coins;
        fuboCoinMaxCount = user.MaxFuboCoin();
        drawCoins();
    }
    const std::int64_t gems = user.GetTotalFuboGem() + fuboGemDifference.shown;
    if (gems != fuboGemCount) {
        fuboGemCount = gems;
        fuboGemText->SetTextFormat("{0}", fuboGemCount);
    }
    const int stamina = user.Stamina();
    // A changed stamina redraws hearts and text. If it is unchanged, the text still needs a look
    // when the maximum or the remaining time has moved; otherwise the frame ends here.
    if (stamina != staminaCount) {
        staminaCount = stamina;
        drawHearts(staminaCount + staminaDifferenceCount);
    } else if (user.StaminaMax() == staminaMaxCount &&
               user.StaminaRemainingTime() == staminaRemainingTime) {
        return;
    }
    staminaMaxCount = user.StaminaMax();
    staminaRemainingTime = user.StaminaRemainingTime();
    drawStaminaText();
}

void Header::drawGauge() {
    // A level whose end equals its start has nothing left to fill: it shows full.
    const float span = static_cast<float>(playerEndExp - playerStartExp);
    // With a level running from 100 to 300 and 150 gained, the fill is 50 / 200 = 0.25. The zero
    // test also avoids a division by zero.
    levelExpGauge->SetFillAmount(
        span == 0 ? 1.0f : static_cast<float>(playerNowExp - playerStartExp) / span);
}

void Header::drawCoins() {
    fuboCoinText->SetTextFromMessageMasterIdFormat("G_header_fubocoin_001", fuboCoinNowCount,
                                                   fuboCoinMaxCount);
}

// Icon i stands for heart i + 1: a count of 3 lights icons 0 to 2. A count above the number of
// icons lights them all, and empty entries are skipped.
void Header::drawHearts(int shown) {
    for (std::size_t i = 0; i < staminaIconList.size(); ++i) {
        if (auto* heart = staminaIconList[i].Get()) {
            heart->Owner().SetActive(shown >= static_cast<int>(i) + 1);
        }
    }
}

void Header::drawStaminaText() {
    const int shown = staminaCount + staminaDifferenceCount;
    using Kind = StaminaTextShown::Kind;
    // At a maximum of 5, five hearts are Full, seven are Surplus with value 2 (at most
    // displayHeartMax), and three are Countdown. There 125400 ms becomes 125 whole seconds, drawn
    // as 2 and 5.
    const StaminaTextShown now =
        shown == staminaMaxCount ? StaminaTextShown{Kind::Full, 0}
        : shown > staminaMaxCount
            ? StaminaTextShown{Kind::Surplus, std::min(shown - staminaMaxCount, displayHeartMax)}
            : StaminaTextShown{Kind::Countdown, staminaRemainingTime / 1000};
    // The optional starts empty, so the first call always writes the text. Later calls write only
    // when the kind or value differs, which makes a countdown redraw once a second and not every
    // frame.
    if (staminaTextShown == now) {
        return;
    }
    staminaTextShown = now;
    switch (now.kind) {
        case Kind::Full:
            staminaText->SetText("");
            break;
        case Kind::Surplus:
            staminaText->SetTextFromMessageMasterIdFormat("G_header_stamina_002",
                                                          static_cast<int>(now.value));
            break;
        case Kind::Countdown:
            staminaText->SetTextFromMessageMasterIdFormat("G_header_stamina_003", now.value / 60,
                                                          now.value % 60);
            break;
    }
}

void Header::SetFuboGemButtonEnable(bool isEnable) {
    setInteractable(fuboGemPlusButton, isEnable);
}

void Header::SetStaminaButtonEnable(bool isEnable) {
    setInteractable(staminaPlusButton, isEnable);
}

void Header::SetFuboCoinButtonEnable(bool isEnable) {
    setInteractable(fuboCoinPlusButton, isEnable);
}

void Header::SetDiffFuboGemCount(std::int64_t diffCount, bool isCountAnimation) {
    setDiff(fuboGemDifference, fuboGemText, diffCount, isCountAnimation);
}

void Header::SetDiffFuboCoinCount(std::int64_t diffCount, bool isCountAnimation) {
    setDiff(fuboCoinDifference, fuboCoinText, diffCount, isCountAnimation);
}

// Changes the shown difference at once or counts it to the new value. The number itself is not
// written here: Poll sees the changed sum and redraws it.
void Header::setDiff(Pending& pending, engine::Ref<UIText> text, std::int64_t diffCount,
                     bool isCountAnimation) {
    pending.target = diffCount;
    // The difference is held by reference, so each call sees its current value: a count from -50
    // back to 0 keeps the spending colour until it reaches 0. The text is tested each time because
    // it may be gone by then.
    const auto colour = [text, &pending] {
        if (text) {
            text->SetColor(pending.shown < 0 ? ColorConstants::ConsumeItemColor
                                             : engine::Color::White());
        }
    };
    if (!isCountAnimation) {
        pending.shown = diffCount;
        colour();
        return;
    }
    // Earlier count tweens run on; the last one started ends last and its value stays.
    engine::Tweens::Value<std::int64_t>([&pending] { return pending.shown; },
                                        [&pending, colour](std::int64_t value) {
                                            pending.shown = value;
                                            colour();
                                        },
                                        diffCount, CountUpAnimationTime, &Owner())
        ->SetEasing(engine::Ease::OutQuart);
}

// The difference is raised before the count is worked out, so the new heart is included. Poll adds
// the same difference when it redraws the hearts.
void Header::PlayStaminaAnimation(std::function<void()> finishAnimationCallback) {
    ++staminaDifferenceCount;
    StartTask(playStaminaAnimation(staminaCount + staminaDifferenceCount,
                                   std::move(finishAnimationCallback)));
}

// The heart to play is clamped to the icons the template has: the server's maximum may
// exceed them, and a scene change waits on this callback.
engine::Task Header::playStaminaAnimation(int count, std::function<void()> finish) {
    drawHearts(count);
    // From 3 hearts of 5 the count is 4 and icon 3 plays. A count of 6 with a maximum of 5 plays
    // icon 4, and a maximum of 0 gives -1, which the clamp below lifts to 0.
    const int index = std::min(count, staminaMaxCount) - 1;
    // An empty list would give the clamp an upper bound below its lower one, which std::clamp does
    // not allow.
    if (!staminaIconList.empty()) {
        const std::size_t at = static_cast<std::size_t>(
            std::clamp(index, 0, static_cast<int>(staminaIconList.size()) - 1));
        // The reference is copied into the task because it is used across the waits, where the
        // icon can disappear.
        if (engine::Ref<Zavel::Common::Animation::AnimationPlayer> heart = staminaIconList[at];
            heart && heart->HasClip(Zavel::Common::Animation::AnimationPlayer::DefaultClipName)) {
            heart->Play(Zavel::Common::Animation::AnimationPlayer::DefaultClipName);
            // The answer's stamina may hide the heart before its clip ends (the player held
            // fewer than the most): a hidden heart's clip never plays on, so it is not waited for.
            const auto gone = [heart] { return !heart || !heart->Owner().ActiveInHierarchy(); };
            // Waits for the clip to start, then for it to end. With the second wait alone, a
            // player not yet reporting the clip as running would look finished at once.
            co_await engine::WaitUntil{[heart, gone] { return gone() || heart->IsPlay(); }};
            co_await engine::WaitUntil{[heart, gone] { return gone() || !heart->IsPlay(); }};
        }
    }
    // Every path comes through here, so without a playable heart the callback still follows after
    // this pause alone.
    co_await engine::WaitSeconds{kHeartAfterClipSeconds};
    if (finish) {
        finish();
    }
}

// The heart icons are remapped one by one because the vector holds separate references. The counts
// and differences hold none and need no step here.
void Header::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    staminaText = map.Remap(staminaText);
    fuboGemText = map.Remap(fuboGemText);
    fuboCoinText = map.Remap(fuboCoinText);
    levelText = map.Remap(levelText);
    staminaPlusButton = map.Remap(staminaPlusButton);
    fuboCoinPlusButton = map.Remap(fuboCoinPlusButton);
    fuboGemPlusButton = map.Remap(fuboGemPlusButton);
    for (auto& heart : staminaIconList) {
        heart = map.Remap(heart);
    }
    levelExpGauge = map.Remap(levelExpGauge);
}

}  // namespace Zavel::Scenes::Common::Header
