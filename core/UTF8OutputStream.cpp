#include "UTF8OutputStream.h"

#include "Utf8.h"

#include <cstdint>

namespace {

// Gathered bytes are passed on once there are this many: a file stream
// costs a system call a write.
constexpr size_t flushSize = 1 << 16;

} // namespace

wxUTF8OutputStream::wxUTF8OutputStream(wxOutputStream* outStream, bool withBOM) : m_stream(outStream)
{
    if (withBOM)
        for (const char byte : Utf8::byteOrderMarkBytes)
            m_stream->Write(&byte, 1);
    m_pending.reserve(flushSize + 64);
}

wxUTF8OutputStream::~wxUTF8OutputStream()
{
    Flush();
}

// The characters are encoded here, without a converter: a cell costs what
// its bytes cost.
void wxUTF8OutputStream::Write(const wxString& outputString)
{
    if (m_failed)
        return;
    const size_t before = m_pending.size();
    const wchar_t* const text = outputString.wc_str();
    const size_t length = outputString.length();
    for (size_t i = 0; i < length; ++i) {
        // A string that cannot be encoded would otherwise vanish from the
        // file without a trace.
        if (!Utf8::appendUtf8(m_pending, static_cast<uint32_t>(text[i]))) {
            m_pending.resize(before);
            m_failed = true;
            return;
        }
    }
    if (m_pending.size() >= flushSize)
        Flush();
}

bool wxUTF8OutputStream::Flush()
{
    // A file may take only part of a write; what is left is offered again
    // until the stream takes it or reports why it cannot.
    const char* rest = m_pending.data();
    size_t left = m_pending.size();
    while (left > 0) {
        const size_t taken = m_stream->Write(rest, left).LastWrite();
        if (taken == 0)
            break;
        rest += taken;
        left -= taken;
    }
    m_pending.clear();
    return left == 0 && IsOk() && m_stream->IsOk();
}
