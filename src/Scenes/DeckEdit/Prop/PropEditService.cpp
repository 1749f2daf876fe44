/*
 * Runs one enhancement as a chain of callbacks: the confirmation's OK checks the coins and sends
 * the request, the answer goes to the view controller, and the model it returns is compared with
 * the old one for the result effect. The view, the confirmation and the result picture may each
 * disappear between two steps, so they are held as engine::Ref and tested before use. Touches are
 * stopped when the answer arrives, and every path from there has to cancel that stop.
 */
#include "Scenes/DeckEdit/Prop/PropEditService.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PropEnhanceRequest.h"
#include "Common/Network/Http/Protocol/PropEnhanceResponse.h"
#include "Common/Touch/TouchStopper.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Prop/UIPropImage.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropSkillParamManager.h"
#include "Scenes/DeckEdit/Prop/PropTextDataFactory.h"

namespace Zavel::Scenes::DeckEdit::Prop {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Scenes::Common::DeckEdit::CardResultEffectData;
using Scenes::Common::DeckEdit::GrowthConfirmDialog;
using Zavel::Common::Dialog::SystemDialog;

// One skill's change as a result line; none when its value text stays the same.
std::optional<std::string> makeSkillParamUpText(
    const std::optional<PropSkillParamManager::PropSkillData>& before,
    const std::optional<PropSkillParamManager::PropSkillData>& after) {
    // A missing skill is rendered from default data, so a skill that exists on one side only still
    // gets a text to compare.
    const auto empty = PropSkillParamManager::PropSkillData{};
    const std::string beforeText = PropSkillParamManager::GetParamText(before.value_or(empty));
    const std::string afterText = PropSkillParamManager::GetParamText(after.value_or(empty));
    if (beforeText == afterText) {
        return std::nullopt;
    }
    const auto& texts = PropTextDataFactory::Instance();
    const engine::FormatArg change[] = {beforeText, afterText};
    // The name comes from the enhanced prop, so a skill gained by the enhancement is named too.
    const engine::FormatArg pair[] = {texts.CreateText(after ? after->nameMsgId : ""),
                                      texts.CreateText("G_deckEdit_levelup_after_0001", change)};
    return texts.CreateText(PropMsgId::G_prop_text_pair, pair);
}

// The main skill's line first; the sub skill's alone takes the first place.
std::optional<CardResultEffectData::ExtraTextData> extraLines(const PropModel& before,
                                                              const PropModel& after) {
    const auto main = makeSkillParamUpText(before.Data->mainSkill, after.Data->mainSkill);
    const auto sub = makeSkillParamUpText(before.Data->subSkill, after.Data->subSkill);
    if (!main && !sub) {
        return std::nullopt;
    }
    CardResultEffectData::ExtraTextData extra;
    // The return above leaves at least one of the two set, so `sub` has a value whenever `main`
    // has none.
    extra.DisplayText1 = main ? *main : *sub;
    if (main && sub) {
        extra.DisplayText2 = *sub;
    }
    return extra;
}

// The enhanced prop large under the result effect; the touches stay stopped until it is up.
void showResult(const PropModel& before, const PropModel& after) {
    const ExpGaugeData start = before.GetCurrentRankExpGaugeData();
    const ExpGaugeData result = after.GetCurrentRankExpGaugeData();
    const auto extra = extraLines(before, after);
    CardResultEffectData data = CardResultEffectData::CreateAsRank(
        start, result, "G_prop_enhance_result_title", {start.Level, result.Level},
        extra.value_or(CardResultEffectData::ExtraTextData{}), "");
    // CreateAsRank needs a plain value and gets an empty one when no skill changed. Storing the
    // optional itself afterwards keeps "no lines" distinct from "empty lines".
    data.ExtraData = extra;
    // The stopper is looked up when the touches are released, not captured, because the redraw
    // callback may run later and there may be no stopper by then.
    const auto stopTouchesCancel = [] {
        if (auto* stopper = Zavel::Common::Touch::TouchStopper::Existing()) {
            stopper->TouchStopCancel();
        }
    };
    engine::SceneObject* image =
        Scenes::Common::InstantiateTemplate(Scenes::Common::Prop::UIPropImage::LoadLargeTemplate());
    auto* picture =
        image != nullptr ? image->GetComponent<Scenes::Common::Prop::UIPropImage>() : nullptr;
    if (picture == nullptr) {
        // Without the picture the result still shows, on nothing.
        Scenes::Common::DeckEdit::CardResultEffectPopup::Create(image, data, {});
        stopTouchesCancel();
        return;
    }
    // The image may be destroyed before its redraw ends. The callback then skips the popup but
    // still releases the touches, since that call stands outside the test.
    engine::Ref<engine::SceneObject> shown = image;
    picture->Redraw(*after.Data, [shown, data, stopTouchesCancel] {
        if (shown) {
            Scenes::Common::DeckEdit::CardResultEffectPopup::Create(shown.Get(), data, {});
        }
        stopTouchesCancel();
    });
}

}  // namespace

// Returns as soon as the confirmation is created; all that follows happens in its callbacks.
// `onError` is for a failed request only: it does not run for an empty material list or a shortage
// of coins.
void PropEditService::StartEnhancePropFlow(const PropUserModel& user,
                                           std::shared_ptr<PropModel> baseProp,
                                           std::vector<std::int64_t> materialPropSeqs,
                                           std::int64_t costCoin, const ExpGainData& gainData,
                                           std::function<void()> onError) {
    const auto& texts = PropTextDataFactory::Instance();
    if (materialPropSeqs.empty()) {
        SystemDialog::CreateOkDialog(
            texts.CreateText(PropMsgId::G_prop_enhance_no_material_msg).c_str(), nullptr);
        return;
    }
    Scenes::Common::DeckEdit::GrowthConfirmDialogTextData confirmTexts =
        texts.CreateEnhanceConfirmTextData(static_cast<std::int64_t>(materialPropSeqs.size()),
                                           costCoin);
    // The rank before and after, in words: the confirmation's content.
    const auto rank = texts.CreateBeforeAfterTextData(gainData);
    confirmTexts.bottom = rank.beforeText + " " + rank.afterText;
    // The seqs are moved away here, so their count for the confirmation has to be read above. The
    // price is capped to fit the request's 32-bit field: 3,000,000,000 would go out as
    // 2,147,483,647.
    const Protocol::PropEnhanceRequest request(
        baseProp->Data->propSeq, std::move(materialPropSeqs), gainData.GainExp,
        static_cast<std::int32_t>(
            std::min<std::int64_t>(costCoin, std::numeric_limits<std::int32_t>::max())));
    // Both members are copied into locals, so the callbacks capture no `this` and do not need the
    // service to outlive the dialog.
    engine::Ref<engine::Component> view = caller;
    // A raw pointer cannot tell that its view is gone, so each use below comes after a test of
    // `view`.
    IPropEnhanceViewController* controller = viewController;
    // One request per confirmation, however often OK is tapped.
    auto sent = std::make_shared<bool>(false);
    GrowthConfirmDialog::Create(
        confirmTexts, nullptr,
        [view, controller, sent, user, baseProp, costCoin, request,
         onError = std::move(onError)](GrowthConfirmDialog& dialog) {
            if (!view || *sent) {
                return;
            }
            // Short of coins the confirmation stays, for after a visit to the trade shop.
            if (user.GetTotalFuboCoin() < costCoin) {
                SystemDialog::CreateYesNoDialog(
                    PropTextDataFactory::Instance()
                        .CreateText(PropMsgId::G_prop_buyCoin_confirm_msg)
                        .c_str(),
                    [] {
                        Scenes::Common::Header::HeaderShops::Current().OpenCoinTradeShopDialog();
                    },
                    nullptr);
                return;
            }
            *sent = true;
            // Called before the request goes out, so the view is already holding back other
            // actions when an answer or an error comes.
            controller->OnStartService();
            engine::Ref<GrowthConfirmDialog> confirm = &dialog;
            Zavel::Common::Network::Http::RequestOption option;
            option.ErrorCallback = [view, confirm, onError] {
                // The confirmation closes even when the view is gone; only `onError` depends on
                // the view.
                if (confirm) {
                    confirm->Destroy();
                }
                if (view && onError) {
                    onError();
                }
            };
            Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::PropEnhanceRequest,
                                                                   Protocol::PropEnhanceResponse>(
                request,
                [view, controller, confirm, baseProp](const Protocol::PropEnhanceResponse& answer) {
                    if (confirm) {
                        confirm->Destroy();
                    }
                    if (!view) {
                        return;
                    }
                    // Touches stop before the view applies the answer, so no tap can land between
                    // the changed view and the result effect.
                    auto* stopper = Zavel::Common::Touch::TouchStopper::Existing();
                    if (stopper != nullptr) {
                        stopper->TouchStop();
                    }
                    const std::shared_ptr<PropModel> updated =
                        controller->OnEnhanceComplete(answer);
                    if (updated) {
                        // From here showResult owes the cancel. With no updated model there is no
                        // effect to wait for, and the branch below releases the touches itself.
                        showResult(*baseProp, *updated);
                    } else if (stopper != nullptr) {
                        stopper->TouchStopCancel();
                    }
                },
                std::move(option));
        },
        {});
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
