#pragma once

namespace Zavel::Common::Constants {

// Texts shown at start-up and by the request pipeline before the message master has any.
struct BootMessage {
    static constexpr const char* TitleInfoFaildDialogMessage =
        "サーバーエラーが発生しました\n時間をおいてから再度お試しください";
    static constexpr const char* ServerErrorGotoTitleDialogMessage =
        "通信エラー\nタイトルに戻ります\n\n[code:{0}]";
    static constexpr const char* ServerErrorVersionUpDialogMessage =
        "更新データがあります\nタイトルに戻ります\n\n[code:{0}]";
    static constexpr const char* NetworkErrorManualRetryDialogMessage =
        "通信エラー\nリトライしますか？\n\n[code:{0}]";
    static constexpr const char* NetworkErrorDialogMessage = "通信エラー\n\n[code:{0}]";
    static constexpr const char* AppVersionFormat = "Ver{0}";
};

}  // namespace Zavel::Common::Constants
