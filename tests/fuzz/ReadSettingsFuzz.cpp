// Feeds arbitrary bytes to the readers of the settings files, each input read
// as each file: the file list, settings_pref, settings_regex, settings_font,
// settings_filenum and settings_openpath.
//
// A file is either refused, with exactly one error that says it is not
// UTF-8 text, and left byte for byte as it was; or read without a word, and
// then whatever the program writes back from what it read is written, with
// no error and no temporary file left, and reads back as what was written.
// Lines written back unchanged give the file's own bytes again (less a
// byte-order mark that macOS dropped). No toolkit assertion, no undefined
// behaviour: the font is made from whatever the file holds, the counter
// moved on from whatever number it holds.
#include "FileListPaths.h"
#include "Platform.h"
#include "SaveCounter.h"
#include "SettingsFile.h"
#include "SettingsValues.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <unistd.h>

#include <wx/init.h>
#include <wx/log.h>

namespace {

std::string folder;
wxString path;

[[noreturn]] void fail(const char* what)
{
    fprintf(stderr, "read_settings_fuzz: %s\n", what);
    abort();
}

void failOnAssert(const wxString&, int, const wxString& func, const wxString& cond, const wxString& msg)
{
    fprintf(stderr, "wx assert in %s: %s %s\n", func.utf8_string().c_str(), cond.utf8_string().c_str(),
            msg.utf8_string().c_str());
    fail("the toolkit asserted");
}

// Keeps what was logged since the last clear().
class KeepLog : public wxLog {
public:
    void clear()
    {
        count = 0;
        last.clear();
    }
    int count = 0;
    wxString last;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override
    {
        ++count;
        last = msg;
    }
};

KeepLog* logged = nullptr;

void put(const std::string& bytes)
{
    FILE* f = fopen(path.fn_str(), "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0)
        fail("cannot write the input file");
}

std::string bytesOf(const wxString& file)
{
    std::string bytes;
    FILE* f = fopen(file.fn_str(), "rb");
    if (!f)
        fail("cannot read the file back");
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.append(chunk, got);
    fclose(f);
    return bytes;
}

// Only the settings file itself may be in the folder.
void checkNothingLeftBehind()
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        fail("cannot list the folder");
    int names = 0;
    while (const dirent* entry = readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            ++names;
    closedir(dir);
    if (names != 1)
        fail("a temporary file was left behind");
}

void requireQuiet(const char* step)
{
    if (logged->count != 0) {
        fprintf(stderr, "%s logged: %s\n", step, logged->last.utf8_string().c_str());
        fail("a readable file gave a message");
    }
}

// Reads the input as the program opens a settings file. False when it is
// refused, which must happen in the one way.
bool openInput(const std::string& bytes, SettingsLines& lines)
{
    put(bytes);
    logged->clear();
    if (!SettingsFile::open(lines, path)) {
        if (logged->count != 1 || !logged->last.Contains("not UTF-8 text") || !logged->last.Contains(path))
            fail("a refused file is not reported once as not UTF-8 text");
        if (bytesOf(path) != bytes)
            fail("a refused file was changed");
        if (!SettingsFile::readLines(path).empty())
            fail("readLines gives lines of a refused file");
        return false;
    }
    requireQuiet("reading");
    return true;
}

void write(const SettingsLines& lines, const char* step)
{
    logged->clear();
    if (!SettingsFile::write(lines, path))
        fail(step);
    requireQuiet(step);
    checkNothingLeftBehind();
}

void replace(const wxArrayString& lines, const char* step)
{
    logged->clear();
    if (!SettingsFile::replaceLines(path, lines))
        fail(step);
    requireQuiet(step);
    checkNothingLeftBehind();
    if (SettingsFile::readLines(path) != lines)
        fail("replaced lines read back otherwise");
}

// Lines written back as they were read give the same bytes, less a mark
// that the platform recognised and dropped.
void checkUnchangedWriteBack(const std::string& bytes, const SettingsLines& lines)
{
    write(lines, "writing back what was read failed");
    const std::string back = bytesOf(path);
    const bool markDropped = Platform::recognisesByteOrderMark && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const bool otherForm = Platform::recognisesByteOrderMark && !markDropped
                           && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0
                               || bytes.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0);
    // A text that itself begins with U+FEFF is written behind a mark.
    const bool markKept = markDropped && bytes.compare(3, 3, "\xEF\xBB\xBF") == 0;
    if (!otherForm && back != (markDropped && !markKept ? bytes.substr(3) : bytes))
        fail("lines written back unchanged give other bytes");
    if (SettingsFile::readLines(path) != lines.texts())
        fail("lines written back read otherwise");
}

// The reload puts the old-search line first when it is missing; Add
// appends a path; Remove all leaves no line.
void fileList(const std::string& bytes)
{
    SettingsLines list;
    if (!openInput(bytes, list))
        return;
    checkUnchangedWriteBack(bytes, list);
    if (list.empty() || !FileListPaths::isOldSearch(list[0])) {
        list.insert(FileListPaths::oldSearchFile(), 0);
        write(list, "the reload could not write the old-search line");
    }
    wxArrayString expected = list.texts();
    list.add("/w/added.txt");
    expected.Add("/w/added.txt");
    write(list, "an added path could not be written");
    if (SettingsFile::readLines(path) != expected)
        fail("the list file does not read back with the added path");
    list.clear();
    write(list, "Remove all could not be written");
    if (!bytesOf(path).empty())
        fail("Remove all left bytes");
}

// OK writes six lines, the paths of lines 2 and 6 as start-up read them.
void preferences(const std::string& bytes)
{
    SettingsLines read;
    if (!openInput(bytes, read))
        return;
    checkUnchangedWriteBack(bytes, read);
    const wxArrayString items = read.texts();
    const auto item = [&items](size_t n) { return n <= items.size() ? items[n - 1] : wxString(); };
    wxArrayString six;
    six.Add(item(1) == "TRUE" ? "TRUE" : "FALSE");
    six.Add(item(2));
    six.Add(item(3) == "FI" ? "FI" : item(3) == "RU" ? "RU" : "ENG");
    six.Add(item(4) == "FALSE" ? "FALSE" : "TRUE");
    six.Add(item(5) == "TRUE" ? "TRUE" : "FALSE");
    six.Add(item(6));
    replace(six, "OK could not write the settings lines");
}

// The dialog's clean-up keeps the lines that are not empty, and what it
// writes reads back as those lines; Add appends one more.
void expressions(const std::string& bytes)
{
    SettingsLines file;
    if (!openInput(bytes, file))
        return;
    wxArrayString kept;
    for (size_t i = file.count(); i-- > 0;)
        if (file[i].empty())
            file.remove(i);
    for (size_t i = 0; i < file.count(); ++i)
        kept.Add(file[i]);
    write(file, "the clean-up could not be written");
    if (SettingsFile::readLines(path) != kept)
        fail("what the clean-up wrote reads back otherwise");
    file.add("x");
    kept.Add("x");
    write(file, "Add could not be written");
    if (SettingsFile::readLines(path) != kept)
        fail("an added expression does not read back");
}

// The font made from the file, written as saveFontData writes it, makes
// the same size, style, weight and underline again. The face is the
// toolkit's to tidy (a face holding NUL comes back as the default one).
void font(const std::string& bytes)
{
    SettingsLines read;
    if (!openInput(bytes, read))
        return;
    const wxFont made = SettingsValues::resultFont(read.texts());
    if (!made.IsOk())
        fail("no font");
    const wxArrayString lines = SettingsValues::fontLines(made);
    replace(lines, "the font could not be written");
    wxArrayString again = SettingsValues::fontLines(SettingsValues::resultFont(SettingsFile::readLines(path)));
    again[0] = lines[0];
    if (again != lines)
        fail("the written font reads back as another");
}

// The counter moves on by one from whatever number the file holds.
void counter(const std::string& bytes)
{
    SettingsLines read;
    if (!openInput(bytes, read))
        return;
    SaveCounter next(SettingsValues::saveCounter(read.texts()));
    ++next;
    replace(wxArrayString(1, wxString::Format("%d", static_cast<int>(next))), "the counter could not be written");
    if (SettingsValues::saveCounter(SettingsFile::readLines(path)) != next)
        fail("the written counter reads back as another number");
}

// The Open dialog's folder is the first line, written back as it was.
void openPath(const std::string& bytes)
{
    SettingsLines read;
    if (!openInput(bytes, read))
        return;
    replace(wxArrayString(1, read.empty() ? wxString() : read[0]), "the folder could not be written back");
}

void removeFolder()
{
    unlink(path.fn_str());
    rmdir(folder.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer wx;
    if (!wx.IsOk())
        fail("cannot start wxWidgets");
    wxSetAssertHandler(failOnAssert);
    // GLib ends the process on an error with a breakpoint trap, which
    // libFuzzer does not catch; as an abort the input is kept.
    signal(SIGTRAP, [](int) { abort(); });
    logged = new KeepLog;
    wxLog::SetActiveTarget(logged);

    // Every write is synced to the disk; in memory that costs nothing, and
    // the fuzzer tries far more inputs.
    const char* tmp = getenv("TMPDIR");
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp && *tmp ? tmp : "/tmp";
    std::string pattern = base + "/kestrom-settings-fuzz-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        fail("cannot make the folder");
    folder = pattern;
    path = wxString::FromUTF8(folder + "/settings");
    atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fileList(bytes);
    preferences(bytes);
    expressions(bytes);
    font(bytes);
    counter(bytes);
    openPath(bytes);
    return 0;
}
