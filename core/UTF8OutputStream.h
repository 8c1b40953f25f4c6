// Writes strings as UTF-8 to an output stream that it does not own.
#pragma once

#include <string>

#include <wx/stream.h>
#include <wx/string.h>

class wxUTF8OutputStream {
public:
    // Writes the byte-order mark at once when withBOM is true.
    wxUTF8OutputStream(wxOutputStream* outStream, bool withBOM);
    // Passes on what is still held back (see Flush).
    ~wxUTF8OutputStream();

    wxUTF8OutputStream(const wxUTF8OutputStream&) = delete;
    wxUTF8OutputStream& operator=(const wxUTF8OutputStream&) = delete;

    // Writes the whole string, nothing added. The bytes are gathered and
    // passed on to the stream in large writes. A string that holds a
    // character UTF-8 cannot encode is not written, nor is any after it.
    void Write(const wxString& outputString);

    // Passes every byte gathered so far on to the stream; false when the
    // output is incomplete: a string could not be encoded, or the stream
    // refused bytes.
    bool Flush();

    // False once a string held a character that UTF-8 cannot encode. A
    // stream that refuses bytes says so itself.
    bool IsOk() const { return !m_failed; }

    // Whether what is written now still reaches the stream: every string so
    // far was encoded and the stream has refused nothing passed on to it.
    // A long output stops once this is false.
    bool CanWrite() const { return !m_failed && m_stream->IsOk(); }

private:
    wxOutputStream* m_stream;
    std::string m_pending;
    bool m_failed = false;
};
