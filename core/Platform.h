// Every value in which the Windows, macOS and Linux builds differ stands here.
// The build picks one column with KESTROM_PLATFORM; no other file tests the
// platform. Read this file to learn how the builds differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/textbuf.h>

#include "DataFiles.h"

#define KESTROM_PLATFORM_LINUX 1
#define KESTROM_PLATFORM_WINDOWS 2
#define KESTROM_PLATFORM_MACOS 3

#ifndef KESTROM_PLATFORM
#if defined(__WXMSW__)
#define KESTROM_PLATFORM KESTROM_PLATFORM_WINDOWS
#elif defined(__WXOSX__)
#define KESTROM_PLATFORM KESTROM_PLATFORM_MACOS
#else
#define KESTROM_PLATFORM KESTROM_PLATFORM_LINUX
#endif
#endif

#if KESTROM_PLATFORM == KESTROM_PLATFORM_MACOS
#include <wx/aui/auibook.h>
using ResultNotebook = wxAuiNotebook;
using ResultNotebookEvent = wxAuiNotebookEvent;
#define KESTROM_EVT_RESULT_PAGE_CHANGED(id, fn) EVT_AUINOTEBOOK_PAGE_CHANGED(id, fn)
namespace Platform::MainWindow {
// Tabs on top that can be split, moved and scrolled, without close buttons.
constexpr long resultNotebookStyle = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS;
} // namespace Platform::MainWindow
#else
#include <wx/notebook.h>
using ResultNotebook = wxNotebook;
using ResultNotebookEvent = wxNotebookEvent;
#define KESTROM_EVT_RESULT_PAGE_CHANGED(id, fn) EVT_NOTEBOOK_PAGE_CHANGED(id, fn)
namespace Platform::MainWindow {
constexpr long resultNotebookStyle = 0;
} // namespace Platform::MainWindow
#endif

namespace Platform {

enum class Kind { Linux, Windows, Macos };

#if KESTROM_PLATFORM == KESTROM_PLATFORM_WINDOWS
constexpr Kind kind = Kind::Windows;
#elif KESTROM_PLATFORM == KESTROM_PLATFORM_MACOS
constexpr Kind kind = Kind::Macos;
#else
constexpr Kind kind = Kind::Linux;
#endif

constexpr bool isWindows = kind == Kind::Windows;
constexpr bool isMacos = kind == Kind::Macos;

inline const char* name()
{
    return isWindows ? "windows" : isMacos ? "macos" : "linux";
}

// ---- Files -----------------------------------------------------------------

// The folder of the settings, languages, characters and start-up files,
// relative to the working directory.
inline wxString dataFolder()
{
    return isMacos ? wxString("Ulmik Kestrom.app/Contents/Resources") : wxString("data");
}

// A file of the data folder, such as dataFile(DataFiles::preferences).
inline wxString dataFile(const wxString& name)
{
    return dataFolder() + "/" + name;
}

// The help or about page for interface language 1 (English), 2 (Finnish)
// or any other value (Russian). kind is "help" or "about".
inline wxString helpPage(const wxString& kind, int language)
{
    const wxString suffix = language == 1 ? "eng" : language == 2 ? "fi" : "ru";
    if (isMacos)
        return dataFile(kind + "_mac_" + suffix + ".html");
    return dataFile(wxString(DataFiles::helpFolder) + "/" + kind + "_win_" + suffix + ".html");
}

// The folder the Open dialog starts in before one was ever chosen, and the
// folder of both file choosers of the settings dialog: the literal "data" on
// every platform.
inline wxString initialOpenFolder()
{
    return "data";
}

// The line end of every line the program writes.
inline const char* lineEnd()
{
    return isWindows ? "\r\n" : "\n";
}

inline wxTextFileType lineType()
{
    return isWindows ? wxTextFileType_Dos : wxTextFileType_Unix;
}

// The separator that ends a folder in a path: display names, the Open
// dialog's folder and the settings dialog's file fields cut there.
inline wxUniChar folderSeparator()
{
    return isWindows ? wxUniChar('\\') : wxUniChar('/');
}

// The text after the last folder separator, or the whole path without one.
inline wxString afterLastSeparator(const wxString& path)
{
    return path.AfterLast(folderSeparator());
}

// The text before the last folder separator, or "" without one.
inline wxString beforeLastSeparator(const wxString& path)
{
    const size_t pos = path.find_last_of(folderSeparator());
    return pos == wxString::npos ? wxString() : path.substr(0, pos);
}

// How word lists, collation, ignored-characters, languages and characters
// files are read. On Windows the C library's text mode turns CR LF into LF
// and ends the text at a Ctrl-Z byte. The Linux build reads CR LF as LF too,
// so that lists made on Windows search right, but knows no Ctrl-Z. macOS
// takes the bytes as they are. A lone CR stays a character everywhere.
constexpr bool readsCrLfAsLf = !isMacos;
constexpr bool ctrlZEndsText = isWindows;

// Settings files, the file list and the characters file are strict UTF-8,
// except that macOS recognises a byte-order mark, drops it, and reads UTF-16
// and UTF-32 behind theirs; elsewhere a mark stays as U+FEFF at the start of
// the first line, or of the first key. The characters file is read with
// the platform's line ends, as text is.
constexpr bool recognisesByteOrderMark = isMacos;

// ---- Window layout ---------------------------------------------------------
// Positions and sizes in pixels that differ between the builds. Linux takes
// the Windows figures, except where GTK draws a control larger than the
// Windows size allows (button and entry padding, check box indicators, taller
// notebook tabs): there it has figures of its own that keep the layout.

struct Box {
    int x, y, w, h;

    wxPoint position() const { return wxPoint(x, y); }
    wxSize size() const { return wxSize(w, h); }
};

constexpr Box byPlatform(Box windows, Box macos)
{
    return isMacos ? macos : windows;
}

constexpr Box byPlatform(Box windows, Box macos, Box linux)
{
    return isMacos ? macos : isWindows ? windows : linux;
}

namespace MainWindow {
constexpr int frameHeight = isMacos ? 705 : 735;
constexpr Box labelSearch = byPlatform({12, 25, 300, 14}, {12, 25, 300, 14}, {12, 25, 300, 18});
constexpr Box textSearch = byPlatform({12, 54, 170, 21}, {12, 54, 130, 21}, {12, 52, 168, 25});
constexpr Box buttonSearch = byPlatform({186, 52, 100, 25}, {146, 52, 129, 25}, {184, 52, 80, 25});
constexpr Box buttonKeyb = byPlatform({290, 52, 24, 25}, {279, 52, 35, 25}, {268, 52, 40, 25});
// GO is created (and reached by Tab) before VK on macOS, after it elsewhere.
constexpr bool searchButtonBeforeKeyb = isMacos;
constexpr Box labelPosition = byPlatform({11, 4, 300, 14}, {11, 4, 300, 14}, {11, 4, 280, 18});
constexpr Box checkBeginning = byPlatform({11, 25, 80, 17}, {11, 25, 95, 17}, {11, 25, 95, 20});
constexpr Box checkInside = byPlatform({91, 25, 80, 17}, {106, 25, 95, 17}, {106, 25, 85, 20});
constexpr Box checkEnd = byPlatform({171, 25, 80, 17}, {201, 25, 95, 17}, {191, 25, 90, 20});
constexpr Box regExListBox = byPlatform({11, 14, 263, 248}, {11, 14, 263, 248}, {11, 14, 263, 236});
constexpr Box buttonAdd = byPlatform({27, 590, 85, 25}, {17, 590, 95, 25}, {13, 590, 95, 25});
constexpr Box buttonRemove = byPlatform({117, 590, 85, 25}, {117, 590, 95, 25}, {113, 590, 95, 25});
constexpr Box buttonRemoveAll = byPlatform({207, 590, 85, 25}, {217, 590, 95, 25}, {213, 590, 95, 25});
constexpr Box buttonOpenFile = byPlatform({1, 249, 155, 25}, {7, 229, 155, 25}, {1, 225, 155, 25});
constexpr Box labelSetColumn = byPlatform({11, 75, 100, 14}, {11, 75, 100, 14}, {11, 79, 135, 18});
constexpr Box columnLeft = byPlatform({175, 75, 20, 21}, {155, 75, 40, 21}, {150, 75, 36, 27});
constexpr Box targetColumn = byPlatform({200, 75, 20, 21}, {200, 75, 20, 21}, {189, 75, 36, 27});
constexpr Box columnRight = byPlatform({225, 75, 20, 21}, {225, 75, 40, 21}, {228, 75, 36, 27});
// macOS sets the bold label font on the options notebook as well.
constexpr bool boldOptionsNotebook = isMacos;
// Four menus with File > Exit and a Settings menu, or the macOS three.
constexpr bool fourMenus = !isMacos;
} // namespace MainWindow

namespace ResultPage {
// The grid is created at (5, 5) with the client size less these margins.
constexpr int gridWidthMargin = isMacos ? 345 : 330;
constexpr int gridHeightMargin = 140;
constexpr const char* gridName = isMacos ? "grid" : "panel";
constexpr Box gridPlacement = isMacos ? Box{0, 20, 605, 525} : Box{0, 25, 605, 535};
// macOS gives the result notebook a bold font once a grid exists.
constexpr bool boldResultNotebook = isMacos;
// GTK puts a button's padding around its image, which a 17 x 17 close
// button cannot hold: the Linux build's fits its image, without a border.
constexpr bool closeButtonFitsImage = kind == Kind::Linux;
} // namespace ResultPage

namespace HelpDialogs {
constexpr int aboutCreateWidth = isMacos ? 450 : 380;
// macOS gives the about page a fixed width instead of its content's.
constexpr bool aboutFixedWidth = isMacos;
constexpr int aboutFixedWidthValue = 440;
} // namespace HelpDialogs

namespace PrefDialog {
// Page 1: collation options, their files and the interface language. GTK's
// check boxes and entries need more height than the Windows rows give, and
// its notebook tabs leave a shorter page: on linux the interface language
// moves to the free column on the right so that the radio box fits.
constexpr Box labelTabHeader = byPlatform({5, 5, 300, 14}, {5, 5, 300, 14}, {5, 5, 300, 18});
constexpr Box checkCollation = byPlatform({5, 30, 300, 17}, {5, 30, 300, 17}, {5, 28, 340, 20});
constexpr Box checkBegin = byPlatform({30, 50, 300, 15}, {30, 50, 300, 15}, {30, 50, 300, 20});
constexpr Box checkEnd = byPlatform({30, 65, 300, 15}, {30, 65, 300, 15}, {30, 70, 300, 20});
constexpr Box checkCase = byPlatform({30, 80, 300, 15}, {30, 80, 300, 15}, {30, 90, 300, 20});
constexpr Box labelAlphSelect = byPlatform({30, 105, 150, 15}, {30, 105, 150, 15}, {30, 118, 300, 18});
constexpr Box textPath = byPlatform({30, 120, 300, 21}, {30, 120, 300, 21}, {30, 136, 300, 25});
constexpr Box buttonSelect = byPlatform({350, 120, 70, 25}, {350, 120, 130, 25}, {340, 136, 90, 25});
constexpr Box labelIgnore = byPlatform({30, 145, 300, 15}, {30, 145, 300, 15}, {30, 170, 300, 18});
constexpr Box ignorePath = byPlatform({30, 160, 300, 21}, {30, 160, 300, 21}, {30, 188, 300, 25});
constexpr Box buttonIgnore = byPlatform({350, 160, 70, 25}, {350, 160, 130, 25}, {340, 188, 90, 25});
constexpr Box labelUIHeader = byPlatform({5, 190, 300, 14}, {5, 190, 300, 14}, {360, 5, 170, 18});
constexpr Box radioBox = byPlatform({5, 215, 160, 83}, {5, 205, 160, 83}, {360, 28, 160, 92});
// Page 2: the stored regular expressions.
constexpr Box predefRexex = byPlatform({5, 5, 300, 14}, {5, 5, 300, 14}, {5, 5, 300, 18});
constexpr Box insertRexEx = byPlatform({100, 30, 190, 21}, {100, 30, 190, 21}, {100, 28, 190, 25});
constexpr Box addRegEx = byPlatform({300, 30, 95, 25}, {300, 30, 95, 25}, {300, 28, 95, 25});
constexpr Box remRegEx = byPlatform({100, 228, 95, 25}, {100, 228, 95, 25});
constexpr Box remAllRegEx = byPlatform({210, 228, 95, 25}, {210, 228, 95, 25});
constexpr Box buttonVK = byPlatform({320, 228, 55, 25}, {320, 228, 55, 25});
constexpr Box regExBox = byPlatform({100, 58, 295, 160}, {100, 58, 295, 160});
// Below the notebook.
constexpr Box buttonOK = byPlatform({400, 335, 65, 25}, {350, 335, 80, 25}, {375, 335, 80, 25});
constexpr Box buttonClose = byPlatform({470, 335, 65, 25}, {450, 335, 80, 25}, {460, 335, 80, 25});
} // namespace PrefDialog

namespace Keyboard {
constexpr int windowHeight = isMacos ? 600 : 450;
constexpr int panelHeight = isMacos ? 600 : 450;
} // namespace Keyboard

// ---- Memory ----------------------------------------------------------------

// Memory for a large table of cells, or null. First touching fresh memory
// costs a page fault every 4 KiB; where the system offers huge pages for the
// asking (Linux), a large block asks for them. Free with freeLarge and the
// same size.
void* allocateLarge(size_t bytes);
void freeLarge(void* memory, size_t bytes);

// glibc raises the threshold above which it gives the free top of a heap
// back to the system up to 64 MiB once a large block has been freed, which
// every search does; the worker threads' heaps then keep tens of megabytes
// of a page's word lists after the page no longer holds them. This fixes the
// threshold, at no cost measured in reading, and with it the threshold from
// which blocks come straight from the system: call it first in main, before
// the toolkit frees a large block and raises that one. Elsewhere nothing.
void fixMemoryTrimThreshold();

// Hands the memory freed inside the process back to the system where the C
// library keeps it (glibc keeps what lies between live blocks); elsewhere
// nothing.
void releaseFreeMemory();

// The bytes the process can still take without making the system swap or
// end it: the least of the memory the system reports available, the room
// left under the process's own limits (address space, data) and under the
// memory limits of its control groups, cgroup v2's or the v1 memory
// controller's (see MemoryFiles.h). Free swap does not count: a table that
// lives partly in swap is filled and read again at the pace of the disk.
// Empty where the system does not tell (outside Linux); a table is then
// refused only when its memory cannot be allocated.
std::optional<uint64_t> availableMemory();

// ---- Start-up --------------------------------------------------------------

// A write past the process's file-size limit ends the process by a signal
// where the system has one (SIGXFSZ), before the writer can report or undo
// anything. Ignored, such a write fails as a write ("File too large").
// Call it first in main; elsewhere nothing.
void ignoreFileSizeSignal();

// Tells the macOS toolkit which menu items belong in the application menu and
// which menu is the system's Help menu. The other ports have no such menu.
void setApplicationMenuItems(int aboutId, int preferencesId, const wxString& helpMenuTitle);

// Makes the folder that holds the executable the working directory, so that
// the data folder beside the program is found wherever it was started from.
// On macOS the toolkit does this for a bundle; on GTK nothing else does.
void enterProgramFolder();

} // namespace Platform
