#include "tools/localserver/recent_answers.h"

namespace localserver {

RecentAnswers::RecentAnswers(std::size_t capacity) : capacity(capacity) {}

void RecentAnswers::Remember(const std::string& envelopeDigest, const std::string& path,
                             const std::string& answer) {
    if (capacity == 0 || envelopeDigest.empty() || byDigest.contains(envelopeDigest)) {
        return;
    }
    if (order.size() >= capacity) {
        byDigest.erase(order.front());
        order.pop_front();
    }
    byDigest.emplace(envelopeDigest, Answered{path, answer});
    order.push_back(envelopeDigest);
}

std::optional<std::string> RecentAnswers::Find(const std::string& envelopeDigest,
                                               const std::string& path) const {
    const auto it = byDigest.find(envelopeDigest);
    if (it == byDigest.end() || it->second.path != path) {
        return std::nullopt;
    }
    return it->second.answer;
}

}  // namespace localserver
