#pragma once

#include <memory>

#include "engine/crypto/bytes.h"

struct evp_md_ctx_st;

namespace engine {

// The MD5 of bytes that come piece by piece: the same 16 bytes as Md5 of them all.
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void Update(ByteView data);
    // Ends the digest; the object takes no more.
    Bytes Finish();

private:
    struct ContextFree {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextFree> context;
};

}  // namespace engine
