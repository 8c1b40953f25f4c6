// A fresh temporary working directory for one test, removed afterwards.
#pragma once

#include <string>

#include <wx/string.h>

class TempWorkDir {
public:
    // Creates the directory and makes it the working directory. With
    // withData, the program's built data folder (languages, characters,
    // start-up and help pages) is copied into it, where the program looks.
    // With inMemory it lies in /dev/shm where the machine has one, for a
    // test of thousands of writes that would otherwise wait for the disk.
    explicit TempWorkDir(bool withData = false, bool inMemory = false);
    ~TempWorkDir();

    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    // The absolute path of the directory.
    const wxString& path() const { return path_; }
    // An absolute path inside it.
    wxString file(const wxString& relative) const { return path_ + "/" + relative; }

private:
    wxString path_;
    wxString previous_;
};

// Writes bytes to a file, creating its folders; returns false on failure.
bool writeBytes(const wxString& path, const std::string& bytes);
// The whole file as bytes, or "" when it cannot be read.
std::string readBytes(const wxString& path);
bool fileExists(const wxString& path);

// UTF-8 bytes of a wide literal, for writing test files: u8(L"ä,ö\n").
std::string u8(const wxString& text);
