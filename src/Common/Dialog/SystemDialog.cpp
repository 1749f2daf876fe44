/*
 * Opens the two stock dialogs, one with OK and one with Yes and No, from given texts or from
 * message master ids. The public methods only sort out the texts: ids are looked up by
 * messageText, and everything ends in okDialog or yesNoDialog, which fill the options for
 * ButtonReplaceDialog. Absent texts travel as null and show as empty. Auto-close keeps its
 * default, so any press closes the dialog after its callback, even when that callback is empty.
 */
#include "Common/Dialog/SystemDialog.h"

#include <optional>
#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Master/MasterManager.h"

namespace Zavel::Common::Dialog {

namespace {

// A null id skips the lookup and gives no text, so callers may leave out a title or body.
std::optional<std::string> messageText(const char* id) {
    if (!id) {
        return std::nullopt;
    }
    return Master::MasterManager::Instance().GetMessageMasterText(id);
}

// The pointer reaches into `text` and lasts only as long as it, so the optional has to live until
// the dialog has been made.
const char* cString(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

// Only the bottom centre gets a sprite, so the other three places are hidden.
void okDialog(const char* title, const char* body, SystemDialog::Callback onOk) {
    ButtonReplaceDialog::CreateOption option;
    option.BottomCenterButtonSprite = ButtonReplaceDialog::CreateOkButtonSprite();
    option.OnBottomCenterButton = std::move(onOk);
    ButtonReplaceDialog::CreateDialog(title, body, option);
}

// No goes on the left and Yes on the right; each callback has to be set for the same place as its
// sprite.
void yesNoDialog(const char* title, const char* body, SystemDialog::Callback onYes,
                 SystemDialog::Callback onNo) {
    ButtonReplaceDialog::CreateOption option;
    option.BottomLeftButtonSprite = ButtonReplaceDialog::CreateNoButtonSprite();
    option.OnBottomLeftButton = std::move(onNo);
    option.BottomRightButtonSprite = ButtonReplaceDialog::CreateYesButtonSprite();
    option.OnBottomRightButton = std::move(onYes);
    ButtonReplaceDialog::CreateDialog(title, body, option);
}

}  // namespace

// With a single text, that text is the body and the title stays empty; the same holds for the
// other short overloads.
void SystemDialog::CreateOkDialog(const char* bodyText, Callback onOkCallback) {
    okDialog(nullptr, bodyText, std::move(onOkCallback));
}

void SystemDialog::CreateOkDialog(const char* titleText, const char* bodyText,
                                  Callback onOkCallback) {
    okDialog(titleText, bodyText, std::move(onOkCallback));
}

void SystemDialog::CreateOkDialogFromMessageMasterId(const char* bodyTextMsgMasterId,
                                                     Callback onOkCallback) {
    // The looked-up text is a temporary that lives to the end of this whole statement, so the
    // pointer holds while okDialog runs. Taking the pointer in a statement of its own would leave
    // it dangling.
    okDialog(nullptr, cString(messageText(bodyTextMsgMasterId)), std::move(onOkCallback));
}

void SystemDialog::CreateOkDialogFromMessageMasterId(const char* titleTextMsgMasterId,
                                                     const char* bodyTextMsgMasterId,
                                                     Callback onOkCallback) {
    // Both texts are kept in locals, which outlive the call that uses their pointers.
    const auto title = messageText(titleTextMsgMasterId);
    const auto body = messageText(bodyTextMsgMasterId);
    okDialog(cString(title), cString(body), std::move(onOkCallback));
}

void SystemDialog::CreateYesNoDialog(const char* bodyText, Callback onYesCallback,
                                     Callback onNoCallback) {
    yesNoDialog(nullptr, bodyText, std::move(onYesCallback), std::move(onNoCallback));
}

void SystemDialog::CreateYesNoDialog(const char* titleText, const char* bodyText,
                                     Callback onYesCallback, Callback onNoCallback) {
    yesNoDialog(titleText, bodyText, std::move(onYesCallback), std::move(onNoCallback));
}

void SystemDialog::CreateYesNoDialogFromMessageMasterId(const char* bodyTextMsgMasterId,
                                                        Callback onYesCallback,
                                                        Callback onNoCallback) {
    // The temporary text lasts here too until yesNoDialog has returned.
    yesNoDialog(nullptr, cString(messageText(bodyTextMsgMasterId)), std::move(onYesCallback),
                std::move(onNoCallback));
}

void SystemDialog::CreateYesNoDialogFromMessageMasterId(const char* titleTextMsgMasterId,
                                                        const char* bodyTextMsgMasterId,
                                                        Callback onYesCallback,
                                                        Callback onNoCallback) {
    const auto title = messageText(titleTextMsgMasterId);
    const auto body = messageText(bodyTextMsgMasterId);
    yesNoDialog(cString(title), cString(body), std::move(onYesCallback), std::move(onNoCallback));
}

}  // namespace Zavel::Common::Dialog
