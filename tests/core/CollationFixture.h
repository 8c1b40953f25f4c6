// The fixture of the collation tests, which reset the process-wide state
// of the collation class between tests.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "CollationTestAccess.h"
#include "TempDir.h"

// Each test starts with both switches off and an empty ignored-characters
// table, in a working directory of its own, and leaves them so.
class CollationFixture : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }

    // Loads the ignored-characters table from a file holding bytes.
    void loadIgnored(const std::string& bytes)
    {
        const wxString path = dir.file("ignored-" + std::to_string(++files) + ".txt");
        ASSERT_TRUE(writeBytes(path, bytes));
        PelvarCollation::readIgnoredCharsFile(path);
    }

    TempWorkDir dir;

private:
    void resetState()
    {
        PelvarCollation::setReversedCollation(false);
        PelvarCollation::setIgnoreCase(false);
        loadIgnored("");
    }

    int files = 0;
};
