#pragma once

#include <string>

#include "engine/crypto/bytes.h"

namespace localserver {

// A long text that many answers hold alike (the title's message master), made once: named by
// the digest of its bytes, and gzipped once as a member of its own, which follows the gzip
// member of the text before it in an answer's envelope.
struct SharedAnswerPart {
    explicit SharedAnswerPart(std::string text);

    std::string text;
    std::string digest;
    engine::Bytes gzipped;
};

// An answer as `head`, then the shared part's text (if any), then `tail`; so that a part many
// answers hold is neither copied, compressed nor stored with each of them.
struct AnswerPieces {
    std::string head;
    const SharedAnswerPart* part = nullptr;
    std::string tail;

    std::string Joined() const;
};

}  // namespace localserver
