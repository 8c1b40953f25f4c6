/*
 * Gives each test a fresh, unique working directory and raw file access for checking what the
 * program wrote. The constructor creates the directory with mkdtemp, changes into it and can copy
 * the built data folder there. The destructor changes back to the previous directory before
 * deleting the new one with everything in it.
 */
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

namespace {

// Copies what the program ships. The settings files that a run of the built
// program left beside it are not copied: each test starts from its own.
void copyFolder(const wxString& from, const wxString& to)
{
    wxFileName::Mkdir(to, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxDir dir(from);
    // ASSERT_TRUE leaves only this call, so an unreadable subfolder is skipped while the parent's
    // copy goes on.
    ASSERT_TRUE(dir.IsOpened()) << "cannot open " << from;
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name)) {
        const wxString source = from + "/" + name;
        if (name.StartsWith("settings_"))
            continue;
        if (wxDirExists(source))
            copyFolder(source, to + "/" + name);
        else
            ASSERT_TRUE(wxCopyFile(source, to + "/" + name));
    }
}

} // namespace

TempWorkDir::TempWorkDir(bool withData, bool inMemory) : previous_(wxGetCwd())
{
    // /dev/shm is used only when it is writable; otherwise /tmp.
    std::string pattern = inMemory && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    pattern += "/kestrom-test-XXXXXX";
    // mkdtemp fills in the XXXXXX inside pattern's own buffer, so made points into pattern.
    const char* made = mkdtemp(&pattern[0]);
    // path_ stays empty and the working directory is unchanged, so the destructor deletes nothing.
    if (!made) {
        ADD_FAILURE() << "mkdtemp failed";
        return;
    }
    path_ = wxString::FromUTF8(made);
    wxSetWorkingDirectory(path_);
#ifdef KESTROM_BUILT_DATA
    if (withData)
        copyFolder(wxString::FromUTF8(KESTROM_BUILT_DATA), path_ + "/" + KESTROM_DATA_FOLDER);
#else
    if (withData)
        ADD_FAILURE() << "this test binary has no data folder to copy";
#endif
}

TempWorkDir::~TempWorkDir()
{
    // Changing back first means the process is no longer inside the folder it deletes.
    wxSetWorkingDirectory(previous_);
    if (!path_.empty())
        wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

bool writeBytes(const wxString& path, const std::string& bytes)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream out(path.utf8_string(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state is false when the open or the write failed.
    return static_cast<bool>(out);
}

std::string readBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    // A file that cannot be opened gives an empty stream, so this returns "".
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool fileExists(const wxString& path)
{
    return wxFileName::FileExists(path);
}

std::string u8(const wxString& text)
{
    return text.utf8_string();
}
