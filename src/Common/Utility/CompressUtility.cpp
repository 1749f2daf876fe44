#include "Common/Utility/CompressUtility.h"

#include "engine/crypto/gzip.h"

namespace Zavel::Common::Utility {

engine::Bytes CompressUtility::CompressGZip(engine::ByteView plainData) {
    return engine::Gzip(plainData);
}

void CompressUtility::AppendGZip(engine::ByteView plainData, engine::Bytes& out) {
    engine::AppendGzip(out, plainData);
}

engine::Bytes CompressUtility::DecompressGZip(engine::ByteView compressData,
                                              std::size_t maxOutputBytes) {
    return engine::Gunzip(compressData, maxOutputBytes);
}

void CompressUtility::DecompressGZip(engine::ByteView compressData, std::size_t maxOutputBytes,
                                     engine::Bytes& out) {
    engine::GunzipInto(compressData, maxOutputBytes, out);
}

}  // namespace Zavel::Common::Utility
