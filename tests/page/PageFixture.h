// A result notebook in a frame of its own, a fresh working directory, and
// helpers to write word lists and read a page's results.
#pragma once

#include "LogCapture.h"
#include "Platform.h"
#include "Search.h"
#include "SearchPattern.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>

using Rows = std::vector<std::vector<std::string>>;

class PageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "result pages");
        notebook = new ResultNotebook(frame, wxID_ANY);
        LogCapture::instance().clear();
    }

    void TearDown() override
    {
        Search::setCollation(false);
        delete frame;
    }

    // A page in the notebook, as the main window adds it.
    Search* newPage()
    {
        auto* page = new Search(notebook, -1, wxDefaultPosition, wxDefaultSize);
        notebook->AddPage(page, "page");
        return page;
    }

    // A word list holding the byte-order mark and then text (UTF-8).
    wxString wordList(const wxString& name, const std::string& text)
    {
        const wxString path = dir.file(name);
        EXPECT_TRUE(writeBytes(path, "\xEF\xBB\xBF" + text));
        return path;
    }

    // A search page over paths, run as the search driver runs one, with a
    // plain pattern or with one placed by the position boxes.
    Search* search(std::vector<wxString> paths, const wxString& pattern, int column,
                   const wxString& collation = wxString())
    {
        Search* page = newPage();
        page->setRegex(pattern);
        return seek(page, paths, column, collation);
    }
    Search* search(std::vector<wxString> paths, const SearchPattern& pattern, int column)
    {
        Search* page = newPage();
        page->setRegex(pattern);
        return seek(page, paths, column, wxString());
    }

    // The steps after the pattern.
    static Search* seek(Search* page, std::vector<wxString>& paths, int column, const wxString& collation)
    {
        page->openFile(paths.data(), static_cast<int>(paths.size()));
        page->setCollationPath(collation);
        page->setIgnorePath(wxString());
        page->seek(column);
        return page;
    }

    // Every result cell, read as the driver reads them for its grid.
    static Rows resultsOf(Search& page)
    {
        Rows rows;
        for (int r = 0; r < page.getNumberOfResults(); ++r) {
            rows.emplace_back();
            for (unsigned long c = 0; c < page.getNumberOfColumns(); ++c)
                rows.back().push_back(page.getMatchRow(r, static_cast<int>(c)).utf8_string());
        }
        return rows;
    }

    TempWorkDir dir;
    wxFrame* frame = nullptr;
    ResultNotebook* notebook = nullptr;
};
