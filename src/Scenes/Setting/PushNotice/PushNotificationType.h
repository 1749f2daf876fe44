/*
 * Names the notice types that switches and status maps are keyed by.
 */
#pragma once

namespace Zavel::Scenes::Setting::PushNotice {

enum class PushNotificationType { All = 0, Event = 1 };

}  // namespace Zavel::Scenes::Setting::PushNotice
