// Test main for binaries that need only wxWidgets' base library.
#include "LogCapture.h"
#include "Platform.h"

#include <gtest/gtest.h>

#include <wx/init.h>

namespace {

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assert in " << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does, so that the tests of a file-size limit
    // see its writes fail as the program's do.
    Platform::ignoreFileSizeSignal();
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk())
        return 2;
    wxSetAssertHandler(failOnAssert);
    wxLog::SetActiveTarget(&LogCapture::instance());
    return RUN_ALL_TESTS();
}
