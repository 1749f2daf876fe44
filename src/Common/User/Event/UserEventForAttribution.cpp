#include "Common/User/Event/UserEventForAttribution.h"

#include <utility>

namespace Zavel::Common::User::Event {
namespace {

UserEventForAttribution::Sink& CurrentSink() {
    static UserEventForAttribution::Sink sink;
    return sink;
}

}  // namespace

void UserEventForAttribution::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void UserEventForAttribution::Login() const {
    Send("login", {});
}

void UserEventForAttribution::CompletedIntroduction() const {
    Send("tutorial_completion", {{"success", "completed"}, {"content_id", "introduction"}});
}

void UserEventForAttribution::Purchase(const std::string& product_id, std::int32_t price) const {
    Send("purchase", {{"revenue", std::to_string(price)},
                      {"content_id", product_id},
                      {"content_type", product_id},
                      {"currency", "JPY"}});
}

void UserEventForAttribution::Send(std::string_view eventName,
                                   const std::map<std::string, std::string>& values) const {
    if (isInitialized && CurrentSink()) {
        CurrentSink()(eventName, values);
    }
}

}  // namespace Zavel::Common::User::Event
