// Times a whole search through the main window, from the GO event to the
// result page painted with its grid, against the result page's own search
// (reading the file and seeking) of the same file, and measures the memory
// that the finished page holds.
//
//   search_road_bench generate PATH ROWS
//   search_road_bench whole PATH      (in a folder that holds the data folder)
//   search_road_bench core PATH
//
// Each run is one process, so that memory freed by an earlier run cannot
// hide what a later one takes. "whole" prints
//   "whole SECONDS SEARCH_SECONDS ROWS HELD_MIB PEAK_MIB PEAK_RISE_MIB"
// (SEARCH_SECONDS until OnSearch returned, SECONDS until the grid was
// painted, PEAK_RISE_MIB the peak above the memory before the search);
// "memory" prints "memory BEFORE_MIB AFTER_1 ... AFTER_5 ROWS_OF_PAGE_1"
// (resident memory before and after each of five 1 % searches); "save"
// prints "save SECONDS COPY_SECONDS ROWS OK" for Save as of a page of every
// row; "edit" prints "edit SECONDS OPENED PEAK_MIB" for starting to edit
// cell A1 of the page as a double-click does (OPENED 1 when the editor
// opened); "core" prints
//   "core SECONDS READ_SECONDS ROWS TABLE_MIB HELD_MIB PEAK_MIB"
// (TABLE_MIB: the file's table alone, one copy of the cells).
#include "BenchUtil.h"
#include "ControlIds.h"
#include "FileListPaths.h"
#include "Platform.h"
#include "Save.h"
#include "Search.h"
#include "Toolkit.h"
#include "WordListGenerator.h"
#include "main.h"
#include "mainFrm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

namespace {

constexpr double mib = 1024.0 * 1024.0;

// The resident memory of the process now, in bytes.
double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void pump()
{
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

template <class T>
T* child(wxWindow* frame, int id)
{
    return dynamic_cast<T*>(wxWindow::FindWindowById(id, frame));
}

PelvarFrm* startWindow(const char* path)
{
    // The file list holds the old search and the word list; the run is not
    // a first run, so no message appears.
    {
        std::ofstream list(FileListPaths::listFile().utf8_string(), std::ios::binary);
        list << FileListPaths::oldSearchFile().utf8_string() << "\n" << path << "\n";
    }
    PelvarFrm* const frame = openMainWindow(*wxTheApp);
    pump();
    child<wxCheckListBox>(frame, ID_MAIN_LIST)->Check(1);
    return frame;
}

// GO with the search field and the Beginning box set; the others clear.
void search(PelvarFrm* frame, const wxString& text, bool beginning)
{
    child<wxTextCtrl>(frame, ID_TEXT_SEARCH)->ChangeValue(text);
    child<wxCheckBox>(frame, ID_CHECK_BEGINNING)->SetValue(beginning);
    child<wxCheckBox>(frame, ID_CHECK_INSIDE)->SetValue(false);
    child<wxCheckBox>(frame, ID_CHECK_END)->SetValue(false);
    auto* go = child<wxButton>(frame, ID_BUTTON_SEARCH);
    wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON_SEARCH);
    click.SetEventObject(go);
    go->ProcessWindowEvent(click);
}

wxGrid* gridOf(PelvarFrm* frame, size_t page)
{
    auto* notebook = child<ResultNotebook>(frame, ID_WXNOTEBOOK1);
    for (wxWindow* w : notebook->GetPage(page)->GetChildren())
        if (auto* g = dynamic_cast<wxGrid*>(w))
            return g;
    return nullptr;
}

int whole(const char* path)
{
    PelvarFrm* frame = startWindow(path);
    const double before = residentBytes();
    const Bench::Stopwatch watch;
    // An empty field with only Beginning ticked matches every row.
    search(frame, "", true);
    const double searched = watch.seconds();

    // Shown: the grid has painted its cells once.
    wxGrid* grid = gridOf(frame, 0);
    bool painted = false;
    grid->GetGridWindow()->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
    grid->GetGridWindow()->Refresh();
    while (!painted) {
        wxYield();
        grid->GetGridWindow()->Update();
    }
    const double shown = watch.seconds();
    const double held = residentBytes() - before;

    std::printf("whole %.3f %.3f %d %.1f %.1f %.1f\n", shown, searched, grid->GetNumberRows(), held / mib,
                Bench::peakResidentBytes() / mib, (Bench::peakResidentBytes() - before) / mib);
    frame->Destroy();
    pump();
    return 0;
}

// Five searches, each matching about 1.3 % of the rows (two letters of
// three each at the start of column A), each page left open.
int memory(const char* path)
{
    PelvarFrm* frame = startWindow(path);
    const double before = residentBytes();
    std::printf("memory %.1f", before / mib);
    for (const char* pattern : {"[a-c][d-f]", "[d-f][g-i]", "[g-i][j-l]", "[j-l][m-o]", "[m-o][p-r]"}) {
        search(frame, pattern, true);
        pump();
        std::printf(" %.1f", residentBytes() / mib);
    }
    std::printf(" %d\n", gridOf(frame, 0)->GetNumberRows());
    frame->Destroy();
    pump();
    return 0;
}

// A page of every row saved as Save as saves it: the copy of the grid,
// then the file.
int save(const char* path, const char* out)
{
    PelvarFrm* frame = startWindow(path);
    search(frame, "", true);
    wxGrid* grid = gridOf(frame, 0);
    const Bench::Stopwatch watch;
    wxString** cells = frame->getSaveArray(0);
    const double copied = watch.seconds();
    PelvarSave saver;
    saver.setRows(grid->GetNumberRows());
    saver.setColumns(grid->GetNumberCols());
    saver.setFilePath(wxString::FromUTF8(out));
    saver.setArray(cells);
    const bool saved = cells && saver.saveFile();
    std::printf("save %.3f %.3f %d %d\n", watch.seconds(), copied, grid->GetNumberRows(), saved ? 1 : 0);
    frame->Destroy();
    pump();
    return saved ? 0 : 1;
}

// Starting to edit cell A1 as a double-click on it does, until the editor
// is on screen or has declined.
int edit(const char* path)
{
    PelvarFrm* frame = startWindow(path);
    search(frame, "", true);
    wxGrid* grid = gridOf(frame, 0);
    pump();
    grid->SetGridCursor(0, 0);
    const Bench::Stopwatch watch;
    grid->EnableCellEditControl();
    pump();
    const double seconds = watch.seconds();
    const bool opened = grid->IsCellEditControlShown();
    std::printf("edit %.3f %d %.1f\n", seconds, opened ? 1 : 0, Bench::peakResidentBytes() / mib);
    grid->DisableCellEditControl();
    frame->Destroy();
    pump();
    return 0;
}

int core(const char* path)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "search benchmark");
    auto* notebook = new ResultNotebook(frame, wxID_ANY);
    wxString paths[] = {wxString::FromUTF8(path)};

    const double before = residentBytes();
    const Bench::Stopwatch watch;
    auto* page = new Search(notebook, -1, wxDefaultPosition, wxDefaultSize);
    page->setRegex("^");
    page->openFile(paths, 1);
    const double read = watch.seconds();
    const double table = residentBytes() - before;
    page->setCollationPath(wxString());
    page->setIgnorePath(wxString());
    page->seek(0);
    const double seconds = watch.seconds();
    const double held = residentBytes() - before;

    std::printf("core %.3f %.3f %d %.1f %.1f %.1f\n", seconds, read, page->getNumberOfResults(), table / mib,
                held / mib, Bench::peakResidentBytes() / mib);
    delete frame;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Platform::fixMemoryTrimThreshold();
    Platform::ignoreFileSizeSignal();
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return Bench::writeWordList(argv[2], std::strtoul(argv[3], nullptr, 10), 3) ? 0 : 1;
    const std::string mode = argc >= 3 ? argv[1] : "";
    const bool known = (argc == 3 && (mode == "whole" || mode == "core" || mode == "memory" || mode == "edit"))
                       || (argc == 4 && mode == "save");
    if (!known) {
        std::fprintf(stderr,
                     "usage: %s generate PATH ROWS | whole PATH | core PATH | memory PATH | edit PATH | save PATH OUT\n",
                     argv[0]);
        return 2;
    }
    return Bench::withToolkit(argc, argv, [&mode, argv] {
        return mode == "whole"    ? whole(argv[2])
               : mode == "core"   ? core(argv[2])
               : mode == "memory" ? memory(argv[2])
               : mode == "edit"   ? edit(argv[2])
                                  : save(argv[2], argv[3]);
    });
}
