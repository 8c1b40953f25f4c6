#include "UTF8OutputStream.h"

#include <wx/strconv.h>

wxUTF8OutputStream::wxUTF8OutputStream(wxOutputStream* outStream, bool withBOM) : m_stream(outStream)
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
    wxCSConv utf8("utf-8");
    const wxCharBuffer bytes = outputString.mb_str(utf8);
    // A string the converter rejects would otherwise vanish from the file
    // without a trace.
    if (bytes.length() == 0) {
        m_failed = true;
        return;
    }
    m_stream->Write(bytes.data(), bytes.length());
    if (m_stream->LastWrite() != bytes.length())
        m_failed = true;
}
