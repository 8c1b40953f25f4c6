/*
 * Models how a reader turns file bytes into text. First come the platform steps: text is cut at
 * the first Ctrl-Z and CR LF pairs are folded into LF. Then the bytes are decoded strictly as
 * UTF-8, and any zero byte makes the whole input not text. readText can also drop one leading
 * byte-order mark. decodeCharacter is the one step that both strict and lenient decoding share.
 * Lenient decoding turns any bytes into text.
 */
#include "FileModel.h"

namespace FileModel {

// When there is no Ctrl-Z, find returns npos and substr(0, npos) keeps the whole string. For
// example, "a\x1Ab\x1A" becomes "a".
std::string upToFirstCtrlZ(const std::string& bytes)
{
    return bytes.substr(0, bytes.find('\x1A'));
}

std::string crLfAsLf(const std::string& bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only a CR directly followed by LF is skipped, so a lone CR or a CR at the end stays. For
        // example, "\r\r\n" becomes "\r\n".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        out += bytes[i];
    }
    return out;
}

// Requires at < bytes.size(). Worked example for E2 82 AC: the lead gives 2, then (2<<6)|0x02 =
// 0x82, then (0x82<<6)|0x2C = 0x20AC, which is at least 0x800, so the length is 3.
size_t decodeCharacter(const std::string& bytes, size_t at, char32_t& value)
{
    // RFC 3629: the lead byte gives the length; every other byte is
    // 10xxxxxx; the value is in the range of its length (no overlong
    // form), at most U+10FFFF and no surrogate.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    size_t length;
    char32_t smallest;
    if (lead < 0x80) {
        value = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        smallest = 0x80;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        smallest = 0x800;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        smallest = 0x10000;
        value = lead & 0x07;
    } else {
        // Continuation bytes 0x80–0xBF and bytes 0xF8–0xFF cannot start a character.
        return 0;
    }
    // A sequence cut short by the end of the input starts no character.
    if (at + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // The overlong form C0 80 gives the value 0, which is below 0x80, so it is rejected.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

bool decodeStrict(const std::string& bytes, wxString& text)
{
    wxString decoded;
    for (size_t at = 0; at < bytes.size();) {
        char32_t value;
        const size_t length = decodeCharacter(bytes, at, value);
        if (length == 0)
            return false;
        decoded += wxUniChar(static_cast<wxUint32>(value));
        at += length;
    }
    // text is assigned only on success, so on failure the caller's string is left untouched.
    text = decoded;
    return true;
}

namespace {

// The bytes as the platform reads them.
std::string asThePlatformReads(std::string bytes)
{
    // The Ctrl-Z cut comes first, so a CR before the cut can no longer pair with an LF after it.
    if (endsAtCtrlZ)
        bytes = upToFirstCtrlZ(bytes);
    if (readsCrLfAsLf)
        bytes = crLfAsLf(bytes);
    return bytes;
}

// The text of the bytes as the platform reads them; false when they are
// not UTF-8 or hold a zero byte.
bool decodeText(const std::string& fileBytes, wxString& text)
{
    const std::string bytes = asThePlatformReads(fileBytes);
    // The zero-byte test short-circuits, so input holding a zero byte is never decoded.
    return bytes.find('\0') == std::string::npos && decodeStrict(bytes, text);
}

} // namespace

bool readsAsText(const std::string& bytes)
{
    wxString text;
    return decodeText(bytes, text);
}

wxString readText(const std::string& fileBytes, FirstCharacter first)
{
    wxString text;
    if (!decodeText(fileBytes, text))
        return wxString();
    // Only one mark is dropped, and only when it is the first decoded character.
    if (first == FirstCharacter::Dropped && !text.empty() && dropsAsFirstCharacter(text[0]))
        text.erase(0, 1);
    return text;
}

wxString decodeLeniently(const std::string& bytes)
{
    wxString text;
    for (size_t at = 0; at < bytes.size();) {
        char32_t value;
        const size_t length = decodeCharacter(bytes, at, value);
        if (length == 0) {
            // A byte that starts no character becomes the code point of its value, so 0xFF becomes
            // U+00FF. Advancing one byte lets the next byte start a character.
            text += wxUniChar(static_cast<wxUint32>(static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            text += wxUniChar(static_cast<wxUint32>(value));
            at += length;
        }
    }
    return text;
}

} // namespace FileModel
