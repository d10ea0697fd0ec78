/*
 * Decodes one length-prefixed string; a bad prefix moves the shared reader to its end, which stops
 * the readers after it too.
 */
#include "framework/savable/IByteReader.h"

namespace Template::Scripts::Savable {

std::string StringReader::Read() {
    if (!IsAbleToRead()) {
        return {};
    }
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five bytes; a sixth is refused.
        if (shift > 28 || _reader.GetRemaining() == 0) {
            _reader.SkipToEnd();  // malformed or cut-off length prefix
            return {};
        }
        auto byte = _reader.ReadNumber<std::uint8_t>();
        // Low 7 bits come first: bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= static_cast<std::uint64_t>(byte & 0x7Fu) << shift;
        if ((byte & 0x80u) == 0) {
            break;
        }
    }
    // Checked before ReadBytes, which requires that many bytes to remain.
    if (length > _reader.GetRemaining()) {
        _reader.SkipToEnd();
        return {};
    }
    auto bytes = _reader.ReadBytes(static_cast<std::size_t>(length));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace Template::Scripts::Savable
