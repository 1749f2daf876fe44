/*
 * Factory calls for the general dialog, in two families: an OK notice with one callback, and a
 * Yes/No question with two. Each family takes either finished texts or message master ids, and
 * each of those comes with or without a title. All are static and return nothing, so the callbacks
 * are the caller's only way to learn of the press.
 */
#pragma once

#include <functional>

#include "Common/Dialog/DialogBase.h"

namespace Zavel::Common::Dialog {

// The two standard layouts of the general dialog: one OK button, or No and Yes. Null texts
// and null ids show as empty; every press closes the dialog.
class SystemDialog : public DialogBase {
public:
    using Callback = std::function<void()>;

    static void CreateOkDialog(const char* bodyText, Callback onOkCallback);
    // With a title the title comes first; both are plain strings, so the compiler accepts them
    // swapped.
    static void CreateOkDialog(const char* titleText, const char* bodyText, Callback onOkCallback);
    // Takes an id where CreateOkDialog takes the text itself; the types are the same, so only the
    // name tells them apart.
    static void CreateOkDialogFromMessageMasterId(const char* bodyTextMsgMasterId,
                                                  Callback onOkCallback);
    static void CreateOkDialogFromMessageMasterId(const char* titleTextMsgMasterId,
                                                  const char* bodyTextMsgMasterId,
                                                  Callback onOkCallback);
    // The callback for Yes comes before the one for No, in all four forms.
    static void CreateYesNoDialog(const char* bodyText, Callback onYesCallback,
                                  Callback onNoCallback);
    static void CreateYesNoDialog(const char* titleText, const char* bodyText,
                                  Callback onYesCallback, Callback onNoCallback);
    static void CreateYesNoDialogFromMessageMasterId(const char* bodyTextMsgMasterId,
                                                     Callback onYesCallback, Callback onNoCallback);
    static void CreateYesNoDialogFromMessageMasterId(const char* titleTextMsgMasterId,
                                                     const char* bodyTextMsgMasterId,
                                                     Callback onYesCallback, Callback onNoCallback);
};

}  // namespace Zavel::Common::Dialog
