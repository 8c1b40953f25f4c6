// Writes strings as UTF-8 to an output stream that it does not own.
#pragma once

#include <wx/strconv.h>
#include <wx/stream.h>
#include <wx/string.h>

class wxUTF8OutputStream {
public:
    // Writes the byte-order mark at once when withBOM is true.
    wxUTF8OutputStream(wxOutputStream* outStream, bool withBOM);

    // Writes the whole string, nothing added.
    void Write(const wxString& outputString);

    // False once a string could not be converted or the stream refused
    // bytes: the output is then incomplete.
    bool IsOk() const { return !m_failed && m_stream->IsOk(); }

private:
    wxOutputStream* m_stream;
    // Made once per writer: looking up the character set by name for every
    // string costs more than the conversion itself.
    wxCSConv m_conv;
    bool m_failed = false;
};
