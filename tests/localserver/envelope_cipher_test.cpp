// Answers open to the text sealed, whether their pieces went compressed or stored as they are.
#include <gtest/gtest.h>

#include <string>

#include "tools/localserver/answer_pieces.h"
#include "tools/localserver/envelope_cipher.h"

namespace localserver::testing {
namespace {

// Seals generated text under one key and expects DecipherText to give back the same bytes, once
// through EncipherText and once through EncipherAnswer with a SharedAnswerPart in the middle.
const std::string kSealingKey = "0123456789abcdef";
constexpr std::size_t kOpenedCap = 1 << 24;

// JSON-like text that compresses, as answers do.
std::string AnswerLikeText(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += "{\"id\":" + std::to_string(i % 97) + ",\"name\":\"カード\"},";
    }
    // The cut may fall inside a multi-byte character, so the text is compared as bytes and need
    // not be valid UTF-8.
    text.resize(size);
    return text;
}

TEST(EnvelopeCipherTest, TextsEitherSideOfTheStoredBoundOpenUnchanged) {
    // 4095, 4096 and 4097 straddle the bound, and 0 covers an empty text.
    for (std::size_t size : {0, 1, 1300, 4095, 4096, 4097, 200'000}) {
        const std::string plain = AnswerLikeText(size);
        EXPECT_EQ(DecipherText(EncipherText(plain, kSealingKey), kSealingKey, kOpenedCap), plain)
            << size;
    }
}

TEST(EnvelopeCipherTest, AnAnswerAroundASharedPartOpensWhateverItsPiecesSizes) {
    const SharedAnswerPart part(AnswerLikeText(20'000));
    for (std::size_t head : {0, 60, 5000}) {
        for (std::size_t tail : {0, 1300, 9000}) {
            // The shared part starts right after the head, so the head's size is also its offset
            // in the answer.
            const std::string answer = AnswerLikeText(head) + part.text + AnswerLikeText(tail);
            EXPECT_EQ(DecipherText(EncipherAnswer(answer, part, head, kSealingKey), kSealingKey,
                                   kOpenedCap),
                      answer)
                << head << " " << tail;
        }
    }
}

}  // namespace
}  // namespace localserver::testing
