#include "Utf8.h"

#include "ParallelSlices.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Utf8 {

namespace {

inline bool continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence that starts with the non-ASCII
// byte at s (Unicode table 3-7), or 0.
inline size_t sequenceLength(const unsigned char* s, const unsigned char* end)
{
    const unsigned char b0 = s[0];
    const size_t avail = static_cast<size_t>(end - s);
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return avail >= 2 && continuation(s[1]) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (avail < 3)
            return 0;
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        return s[1] >= lo && s[1] <= hi && continuation(s[2]) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (avail < 4)
            return 0;
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return s[1] >= lo && s[1] <= hi && continuation(s[2]) && continuation(s[3]) ? 4 : 0;
    }
    return 0;
}

bool isUtf8Slice(const unsigned char* s, const unsigned char* end)
{
    while (s < end) {
        // Word lists are mostly ASCII: skip it eight bytes at a time.
        uint64_t eight;
        if (end - s >= 8 && (std::memcpy(&eight, s, 8), (eight & 0x8080808080808080ull) == 0)) {
            s += 8;
            continue;
        }
        if (*s < 0x80) {
            ++s;
            continue;
        }
        const size_t len = sequenceLength(s, end);
        if (len == 0)
            return false;
        s += len;
    }
    return true;
}

// A slice is worth a thread of its own from this many bytes on.
constexpr size_t bytesPerSlice = 1 << 20;

} // namespace

bool isUtf8(const char* bytes, size_t length)
{
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    const size_t slices = ParallelSlices::sliceCount(length, bytesPerSlice);
    if (slices == 1)
        return isUtf8Slice(text, text + length);
    // A slice begins where a character can: its first bytes that continue a
    // character belong to the slice before, which judges that character.
    auto startOf = [&](size_t at) {
        while (at < length && continuation(text[at]))
            ++at;
        return at;
    };
    std::vector<char> valid(slices, 1);
    ParallelSlices::run(length, slices, [&](size_t k, size_t begin, size_t end) {
        valid[k] = isUtf8Slice(text + startOf(begin), text + startOf(end));
    });
    return std::all_of(valid.begin(), valid.end(), [](char v) { return v != 0; });
}

size_t decodeValidUtf8(const char* bytes, size_t length, wchar_t* out)
{
    static_assert(sizeof(wchar_t) == 4, "characters are 32-bit code points here");
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = s + length;
    wchar_t* w = out;
    while (s < end) {
        const unsigned char b0 = *s;
        switch (validSequenceLength(b0)) {
        case 1:
            *w++ = b0;
            s += 1;
            break;
        case 2:
            *w++ = static_cast<wchar_t>(((b0 & 0x1F) << 6) | (s[1] & 0x3F));
            s += 2;
            break;
        case 3:
            *w++ = static_cast<wchar_t>(((b0 & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
            s += 3;
            break;
        default:
            *w++ = static_cast<wchar_t>(((b0 & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6)
                                        | (s[3] & 0x3F));
            s += 4;
            break;
        }
    }
    return static_cast<size_t>(w - out);
}

} // namespace Utf8
