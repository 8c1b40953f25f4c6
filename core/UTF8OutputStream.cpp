#include "UTF8OutputStream.h"

#include <wx/strconv.h>

wxUTF8OutputStream::wxUTF8OutputStream(wxOutputStream* outStream, bool withBOM)
    : m_stream(outStream), m_conv("utf-8")
{
    if (withBOM) {
        static const unsigned char mark[] = {0xEF, 0xBB, 0xBF};
        for (unsigned char byte : mark)
            m_stream->Write(&byte, 1);
    }
}

void wxUTF8OutputStream::Write(const wxString& outputString)
{
    if (outputString.empty())
        return;
    const wxCharBuffer bytes = outputString.mb_str(m_conv);
    // A string the converter rejects would otherwise vanish from the file
    // without a trace.
    if (bytes.length() == 0) {
        m_failed = true;
        return;
    }
    // A file may take only part of a write; what is left is offered again
    // until the stream takes it or reports why it cannot.
    const char* rest = bytes.data();
    size_t left = bytes.length();
    while (left > 0) {
        const size_t taken = m_stream->Write(rest, left).LastWrite();
        if (taken == 0) {
            m_failed = true;
            return;
        }
        rest += taken;
        left -= taken;
    }
}
