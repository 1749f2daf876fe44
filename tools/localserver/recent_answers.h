#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace localserver {

// The answers of the latest calls by their envelope digest, so that a re-sent envelope (the
// same bytes once more) is answered as before. Holds at most `capacity`, dropping the oldest.
// Not locked: the game API holds the lock.
class RecentAnswers {
public:
    explicit RecentAnswers(std::size_t capacity);

    void Remember(const std::string& envelopeDigest, const std::string& path,
                  const std::string& answer);
    // The answer of that envelope on that path, if it is still held.
    std::optional<std::string> Find(const std::string& envelopeDigest,
                                    const std::string& path) const;

private:
    struct Answered {
        std::string path;
        std::string answer;
    };
    std::size_t capacity;
    std::map<std::string, Answered> byDigest;
    std::deque<std::string> order;  // oldest first
};

}  // namespace localserver
