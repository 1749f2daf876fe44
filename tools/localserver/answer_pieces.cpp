/*
 * Prepares a shared text's digest and gzip member once, at construction, and joins an answer's
 * pieces on demand.
 */
#include "tools/localserver/answer_pieces.h"

#include "engine/crypto/digest.h"
#include "engine/crypto/gzip.h"
#include "engine/crypto/hex.h"

namespace localserver {

// `this->text` is the member; the parameter has been moved from. `text` must stay declared before
// the two members made from it.
SharedAnswerPart::SharedAnswerPart(std::string text)
    : text(std::move(text)),
      digest(engine::ToHex(engine::Sha1(engine::BytesFromString(this->text)))),
      gzipped(engine::Gzip(engine::AsBytes(this->text))) {}

std::string AnswerPieces::Joined() const {
    std::string joined;
    joined.reserve(head.size() + (part != nullptr ? part->text.size() : 0) + tail.size());
    joined += head;
    if (part != nullptr) {
        joined += part->text;
    }
    joined += tail;
    return joined;
}

}  // namespace localserver
