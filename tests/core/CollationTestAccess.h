// Reaches the private comparison and the process-wide table of the
// collation class, and resets the process-wide state between tests.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Collation.h"
#include "TempDir.h"

struct CollationTestAccess {
    // The comparison that the ordering uses under the current switches.
    static int compare(PelvarCollation& collation, const wxString& a, const wxString& b)
    {
        return PelvarCollation::isReversedCollationOn() ? collation.reversedCompare2(a, b)
                                                        : collation.compare2(a, b);
    }

    static std::vector<CharsToBeIgnored> table() { return PelvarCollation::ignoredChars; }
};

// Each test starts with both switches off and an empty ignored-characters
// table, in a working directory of its own, and leaves them so.
class CollationTest : public ::testing::Test {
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
