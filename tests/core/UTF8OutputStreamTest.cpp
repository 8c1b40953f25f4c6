// The UTF-8 writer over a stream: the byte-order mark on request, strings
// as they are, and which failures are its own.
#include "UTF8OutputStream.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/mstream.h>

namespace {

const std::string bom = "\xEF\xBB\xBF";

TEST(UTF8OutputStream, WritesMarkOnRequestAndNothingBetweenStrings)
{
    for (const bool withBOM : {true, false}) {
        wxMemoryOutputStream memory;
        {
            wxUTF8OutputStream out(&memory, withBOM);
            out.Write(L"a\u00e4");
            out.Write("");
            out.Write(L"\u20ac");
            EXPECT_TRUE(out.IsOk());
        }
        std::string bytes(memory.GetLength(), '\0');
        memory.CopyTo(&bytes[0], bytes.size());
        EXPECT_EQ((withBOM ? bom : "") + "a\xC3\xA4\xE2\x82\xAC", bytes);
    }
}

// A character UTF-8 cannot encode marks the output incomplete instead of
// vanishing; what came before it is kept.
TEST(UTF8OutputStream, CharacterThatCannotBeEncodedFailsTheOutput)
{
    for (const wchar_t bad : {wchar_t(0xD800), wchar_t(0xDFFF), wchar_t(0x110000)}) {
        wxMemoryOutputStream memory;
        wxUTF8OutputStream out(&memory, false);
        out.Write("ok");
        wxString text("x");
        text += wxUniChar(static_cast<wxUint32>(bad));
        out.Write(text);
        EXPECT_FALSE(out.IsOk());
        EXPECT_FALSE(out.Flush());
    }
}

// A stream that takes no byte, as a full disk does.
class RefusingStream : public wxOutputStream {
protected:
    size_t OnSysWrite(const void*, size_t) override
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
};

// The writer's own failure is a string it cannot encode: that string and
// every later one are left out, the earlier ones kept. Bytes the stream
// refuses are the stream's failure; they only stop the output.
TEST(UTF8OutputStream, ItsOwnFailureIsOnlyTextItCannotEncode)
{
    struct Case {
        const char* name;
        bool streamRefuses;
        wxString middle; // written between "ok" and "!"
        bool isOk, canWrite;
        std::string bytes; // what a stream that takes all gets
    };
    const Case cases[] = {
        {"encoded", false, L"\u00e4", true, true, "ok\xC3\xA4!"},
        {"unencodable", false, wxString("x") + wxUniChar(0xD800), false, false, "ok"},
        {"refused by the stream", true, L"\u00e4", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxMemoryOutputStream memory;
        RefusingStream refusing;
        wxOutputStream& stream = c.streamRefuses ? static_cast<wxOutputStream&>(refusing) : memory;
        wxUTF8OutputStream out(&stream, false);
        out.Write("ok");
        out.Write(c.middle);
        out.Write("!");
        EXPECT_EQ(c.isOk && !c.streamRefuses, out.Flush());
        EXPECT_EQ(c.isOk, out.IsOk());
        EXPECT_EQ(c.canWrite, out.CanWrite());
        std::string bytes(memory.GetLength(), '\0');
        memory.CopyTo(&bytes[0], bytes.size());
        EXPECT_EQ(c.bytes, bytes);
    }
}

} // namespace
