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
#include "FileModel.h"
#include "FuzzTarget.h"
#include "Preferences.h"
#include "SaveCounter.h"
#include "SettingsFile.h"
#include "SettingsValues.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <dirent.h>


namespace {

using FuzzTarget::fail;

std::string folder;
std::string pathBytes;
wxString path;

// These readers may log one error; the harness's own target fails on any.
FuzzTarget::KeptLog* logged = nullptr;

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
    logged->check(false, {}, std::string("a readable file gave a message; ") + step);
}

// Reads the input as the program opens a settings file. False when it is
// refused, which must happen in the one way.
bool openInput(const std::string& bytes, SettingsLines& lines)
{
    FuzzTarget::writeFile(pathBytes, bytes);
    logged->clear();
    if (!SettingsFile::open(lines, path)) {
        logged->check(true, {"not UTF-8 text", pathBytes}, "a refused file");
        if (FuzzTarget::readFile(pathBytes) != bytes)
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
// that the platform's settings readers drop.
void checkUnchangedWriteBack(const std::string& bytes, const SettingsLines& lines)
{
    write(lines, "writing back what was read failed");
    const std::string back = FuzzTarget::readFile(pathBytes);
    const bool markDropped = FileModel::settingsDropByteOrderMark && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const bool otherForm = FileModel::settingsDropByteOrderMark && !markDropped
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
void fileList(const std::string& bytes, SettingsLines& list)
{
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
    if (!FuzzTarget::readFile(pathBytes).empty())
        fail("Remove all left bytes");
}

// OK without a change writes six lines that mean what start-up read: only
// "TRUE" turns collation on, only "FALSE" turns comparison from the end or
// case folding on, and the paths stand as they were read.
void preferences(const std::string& bytes, SettingsLines& read)
{
    checkUnchangedWriteBack(bytes, read);
    const wxArrayString items = read.texts();
    const auto item = [&items](size_t n) { return n <= items.size() ? items[n - 1] : wxString(); };
    wxArrayString six;
    six.Add(item(1) == "TRUE" ? "TRUE" : "FALSE");
    six.Add(item(2));
    six.Add(item(3) == "FI" ? "FI" : item(3) == "RU" ? "RU" : "ENG");
    six.Add(item(4) == "FALSE" ? "FALSE" : "TRUE");
    six.Add(item(5) == "FALSE" ? "FALSE" : "TRUE");
    six.Add(item(6));
    if (Preferences::fromLines(items).toLines() != six)
        fail("the lines OK writes back from the settings read are not the model's");
    replace(six, "OK could not write the settings lines");
    if (Preferences::fromLines(SettingsFile::readLines(path)).toLines() != six)
        fail("the settings OK wrote read back as other settings");
}

// The dialog's clean-up keeps the lines that are not empty, and what it
// writes reads back as those lines; Add appends one more.
void expressions(const std::string&, SettingsLines& file)
{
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
void font(const std::string&, SettingsLines& read)
{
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
void counter(const std::string&, SettingsLines& read)
{
    SaveCounter next(SettingsValues::saveCounter(read.texts()));
    ++next;
    replace(wxArrayString(1, wxString::Format("%d", static_cast<int>(next))), "the counter could not be written");
    if (SettingsValues::saveCounter(SettingsFile::readLines(path)) != next)
        fail("the written counter reads back as another number");
}

// The Open dialog's folder is the first line, written back as it was.
void openPath(const std::string&, SettingsLines& read)
{
    replace(wxArrayString(1, read.empty() ? wxString() : read[0]), "the folder could not be written back");
}

// Each reader, given the input as it opened.
using Reader = void (*)(const std::string& bytes, SettingsLines& lines);
const Reader readers[] = {fileList, preferences, expressions, font, counter, openPath};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTarget::start("read_settings_fuzz");
    // GLib ends the process on an error with a breakpoint trap, which
    // libFuzzer does not catch; as an abort the input is kept.
    signal(SIGTRAP, [](int) { abort(); });
    logged = new FuzzTarget::KeptLog;

    folder = FuzzTarget::scratchPath("settings-folder");
    pathBytes = folder + "/settings";
    path = wxString::FromUTF8(pathBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = FuzzTarget::bytesOf(data, size);
    for (const Reader reader : readers) {
        SettingsLines lines;
        if (openInput(bytes, lines))
            reader(bytes, lines);
    }
    return 0;
}
