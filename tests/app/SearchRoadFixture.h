// The main window with word lists in its file list, the search form filled
// and its controls pressed as a user would, and the result pages read back.
#pragma once

#include "ControlIds.h"
#include "FrameFixture.h"
#include "FrameTestAccess.h"
#include "GuiTest.h"
#include "MyTextCtrl.h"
#include "PlatformColumns.h"
#include "UITextIds.h"

#include <string>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/grid.h>
#include <wx/statusbr.h>

// Cells as UTF-8, so that failures print readably.
using Rows = std::vector<std::vector<std::string>>;

class SearchRoadFixture : public FrameFixture {
protected:
    // A word list in the test folder: the byte-order mark, then text (UTF-8).
    wxString wordList(const wxString& name, const std::string& text)
    {
        const wxString path = dir.file(name);
        EXPECT_TRUE(writeBytes(path, "\xEF\xBB\xBF" + text)) << name;
        return path;
    }

    // A word list in a folder named in the Windows way, inside the test
    // folder: on this system a backslash is an ordinary character of a file
    // name, so only the windows build cuts the display name there.
    wxString windowsStyleList(const wxString& name, const std::string& text)
    {
        return wordList(windowsFolder + name, text);
    }
    // The display name of that list on this platform, as UTF-8.
    static std::string shown(const wxString& name)
    {
        const PerPlatform<wxString> cut{windowsFolder + name, name, windowsFolder + name};
        return cut.here().utf8_string();
    }
    // The display name of a path: after its last separator, "\\" on Windows
    // and "/" elsewhere.
    static std::string shownName(const wxString& path)
    {
        return Expected::afterSeparator(path).utf8_string();
    }
    static constexpr const char* windowsFolder = "C:\\lists\\";

    // The list file before the window is built: the old search, then paths.
    void listFiles(const std::vector<wxString>& paths)
    {
        std::string text = Expected::oldSearchLine();
        for (const wxString& path : paths)
            text += path.utf8_string() + Expected::eol();
        seed("settings_openfiles", text);
    }

    wxCheckListBox* list() { return find<wxCheckListBox>(ID_MAIN_LIST); }
    // The result notebook: a wxNotebook, or on macOS a wxAuiNotebook.
    wxBookCtrlBase* notebook() { return find<wxBookCtrlBase>(ID_WXNOTEBOOK1); }
    FrameTestAccess access() { return FrameTestAccess(frame); }
    wxString status() { return frame->GetStatusBar()->GetStatusText(0); }

    // Ticks exactly these entries of the file list.
    void tick(const std::vector<unsigned>& entries)
    {
        for (unsigned k = 0; k < list()->GetCount(); ++k)
            list()->Check(k, false);
        for (unsigned k : entries)
            list()->Check(k, true);
    }

    // The search field and the Beginning, Inside and End boxes.
    void form(const wxString& text, bool beginning, bool inside, bool end)
    {
        find<MyTextCtrl>(ID_TEXT_SEARCH)->ChangeValue(text);
        find<wxCheckBox>(ID_CHECK_BEGINNING)->SetValue(beginning);
        find<wxCheckBox>(ID_CHECK_INSIDE)->SetValue(inside);
        find<wxCheckBox>(ID_CHECK_END)->SetValue(end);
    }

    // The event that a click on the button, Enter in the search field or
    // the menu item sends, from the control itself.
    void press(int id)
    {
        if (id == ID_TEXT_SEARCH) {
            auto* field = find<MyTextCtrl>(ID_TEXT_SEARCH);
            wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
            enter.SetEventObject(field);
            enter.SetString(field->GetValue());
            field->ProcessWindowEvent(enter);
        } else if (id == ID_MENU_OPEN) {
            wxCommandEvent item(wxEVT_MENU, id);
            item.SetEventObject(frame);
            frame->ProcessWindowEvent(item);
        } else {
            auto* button = find<wxButton>(id);
            wxCommandEvent click(wxEVT_BUTTON, id);
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
        }
    }

    static Rows cells(wxGrid* grid)
    {
        Rows rows;
        for (int r = 0; r < grid->GetNumberRows(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < grid->GetNumberCols(); ++c)
                rows.back().push_back(grid->GetCellValue(r, c).utf8_string());
        }
        return rows;
    }

    // The cells of result page i's grid.
    Rows pageCells(int i) { return cells(access().grid(i)); }
    std::string pageTitle(int i) { return notebook()->GetPageText(static_cast<size_t>(i)).utf8_string(); }
    std::string text(UITextId item) { return frame->getUIItem(item).utf8_string(); }
};
