#pragma once

namespace engine {

// The codes of the store's billing answers: the store's own 0 to 8, and the plug-in's -1 for
// a call it cannot make (the service is not bound).
namespace billing_response {

inline constexpr int kLogicError = -1;
inline constexpr int kOk = 0;
inline constexpr int kUserCanceled = 1;
inline constexpr int kServiceUnavailable = 2;
inline constexpr int kBillingUnavailable = 3;
inline constexpr int kItemUnavailable = 4;
inline constexpr int kDeveloperError = 5;
inline constexpr int kError = 6;
inline constexpr int kItemAlreadyOwned = 7;
inline constexpr int kItemNotOwned = 8;

}  // namespace billing_response
}  // namespace engine
