// The platform value this test binary is built for, and the column of a
// table of cases that holds what the program must do on it. A test writes
// down what each platform must do in its own table and picks its column
// here; it never asks the code under test what to expect.
#pragma once

#ifndef KESTROM_PLATFORM
#error "KESTROM_PLATFORM is set by the build: 1 linux, 2 windows, 3 macos"
#endif

enum class Column { linux, windows, macos };

constexpr Column builtFor = KESTROM_PLATFORM == 2   ? Column::windows
                            : KESTROM_PLATFORM == 3 ? Column::macos
                                                    : Column::linux;

// Of one value per platform, given in the order linux, windows, macos, the
// one in this build's column.
template <class T>
const T& inThisColumn(const T& linux, const T& windows, const T& macos)
{
    return builtFor == Column::windows ? windows : builtFor == Column::macos ? macos : linux;
}

// One value per platform, in the order linux, windows, macos.
template <class T>
struct PerPlatform {
    T linux;
    T windows;
    T macos;

    const T& here() const { return inThisColumn(linux, windows, macos); }
};

// One value that every platform shares.
template <class T>
PerPlatform<T> onEveryPlatform(const T& value)
{
    return PerPlatform<T>{value, value, value};
}

// A Windows and a macOS value, where the linux build takes the Windows one.
template <class T>
PerPlatform<T> asWindowsOrMacos(const T& windows, const T& macos)
{
    return PerPlatform<T>{windows, windows, macos};
}

inline const char* builtForName()
{
    return builtFor == Column::windows ? "windows" : builtFor == Column::macos ? "macos" : "linux";
}

#include <initializer_list>
#include <string>

// Where and how the program reads and writes its files, per platform.
namespace Expected {

// The data folder, relative to the working directory.
inline const PerPlatform<std::string> dataFolder{"data", "data", "Ulmik Kestrom.app/Contents/Resources"};

inline std::string dataFile(const std::string& name)
{
    return dataFolder.here() + "/" + name;
}

// The line end of every line the program writes.
inline const PerPlatform<std::string> lineEnds{"\n", "\r\n", "\n"};

inline const std::string& eol()
{
    return lineEnds.here();
}

// Lines as the program writes them, each ended by the platform's line end.
inline std::string lines(std::initializer_list<std::string> texts)
{
    std::string out;
    for (const std::string& text : texts)
        out += text + eol();
    return out;
}

// The file list's first line: the old search, with the platform's line end.
inline std::string oldSearchLine()
{
    return dataFile("settings_oldsearch") + eol();
}

// Where display names, the Open dialog's folder and the settings dialog's
// file fields cut a path.
inline const PerPlatform<char> folderSeparator{'/', '\\', '/'};

// The text after a path's last separator, or the whole path without one.
template <class Text>
Text afterSeparator(const Text& path)
{
    const size_t at = path.find_last_of(folderSeparator.here());
    return at == Text::npos ? path : path.substr(at + 1);
}

} // namespace Expected
