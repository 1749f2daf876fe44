#include "Common/Utility/CompressUtility.h"

#include "engine/crypto/gzip.h"

namespace Zavel::Common::Utility {

engine::Bytes CompressUtility::CompressGZip(engine::ByteView plainData) {
    return engine::Gzip(plainData);
}

engine::Bytes CompressUtility::DecompressGZip(engine::ByteView compressData,
                                              std::size_t maxOutputBytes) {
    return engine::Gunzip(compressData, maxOutputBytes);
}

}  // namespace Zavel::Common::Utility
