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
//   "whole SECONDS SEARCH_SECONDS ROWS HELD_MIB PEAK_MIB"
// (SEARCH_SECONDS until OnSearch returned, SECONDS until the grid was
// painted); "core" prints
//   "core SECONDS READ_SECONDS ROWS TABLE_MIB HELD_MIB PEAK_MIB"
// (TABLE_MIB: the file's table alone, one copy of the cells).
#include "BenchUtil.h"
#include "ControlIds.h"
#include "Platform.h"
#include "Search.h"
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
#include <wx/init.h>
#include <wx/textctrl.h>

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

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

int whole(const char* path)
{
    // The file list holds the old search and the word list; the run is not
    // a first run, so no message appears.
    {
        std::ofstream list(Platform::dataFile("settings_openfiles").utf8_string(), std::ios::binary);
        list << Platform::dataFile("settings_oldsearch").utf8_string() << "\n" << path << "\n";
    }
    auto* frame = new PelvarFrm(nullptr, "Ulmik Kestrom", wxDefaultPosition, wxDefaultSize,
                                wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX);
    parentFrame = frame;
    wxTheApp->SetTopWindow(frame);
    frame->Show(true);
    pump();

    // An empty field with only Beginning ticked searches with "^": every row.
    child<wxCheckListBox>(frame, ID_MAIN_LIST)->Check(1);
    child<wxTextCtrl>(frame, ID_TEXT_SEARCH)->ChangeValue("");
    child<wxCheckBox>(frame, ID_CHECK_BEGINNING)->SetValue(true);
    child<wxCheckBox>(frame, ID_CHECK_INSIDE)->SetValue(false);
    child<wxCheckBox>(frame, ID_CHECK_END)->SetValue(false);
    auto* go = child<wxButton>(frame, ID_BUTTON_SEARCH);
    pump();

    const double before = residentBytes();
    const Bench::Stopwatch watch;
    wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON_SEARCH);
    click.SetEventObject(go);
    go->ProcessWindowEvent(click);
    const double searched = watch.seconds();

    // Shown: the grid has painted its cells once.
    auto* notebook = child<ResultNotebook>(frame, ID_WXNOTEBOOK1);
    wxGrid* grid = nullptr;
    for (wxWindow* w : notebook->GetPage(0)->GetChildren())
        if (auto* g = dynamic_cast<wxGrid*>(w))
            grid = g;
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

    std::printf("whole %.3f %.3f %d %.1f %.1f\n", shown, searched, grid->GetNumberRows(), held / mib,
                Bench::peakResidentBytes() / mib);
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

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "generate") == 0)
        return Bench::writeWordList(argv[2], std::strtoul(argv[3], nullptr, 10), 3) ? 0 : 1;
    const bool isWhole = argc == 3 && std::strcmp(argv[1], "whole") == 0;
    if (!isWhole && !(argc == 3 && std::strcmp(argv[1], "core") == 0)) {
        std::fprintf(stderr, "usage: %s generate PATH ROWS | whole PATH | core PATH\n", argv[0]);
        return 2;
    }
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    const int rc = isWhole ? whole(argv[2]) : core(argv[2]);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
