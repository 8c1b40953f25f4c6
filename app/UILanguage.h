// The interface texts: every label, title and message of the program by its
// fixed number (named in UITextIds.h), in the current interface language.
#pragma once

#include <memory>

#include <wx/arrstr.h>
#include <wx/string.h>

// The languages file holds one line per number: a label for its reader, then
// the English, Finnish and Russian texts, separated by "|". Its first
// character (the byte-order mark) is never read, nor is text after the last
// line feed.
class PelvarUILanguage {
public:
    PelvarUILanguage();
    ~PelvarUILanguage();

    PelvarUILanguage(const PelvarUILanguage&) = delete;
    PelvarUILanguage& operator=(const PelvarUILanguage&) = delete;

    // 1 English, 2 Finnish, 3 Russian.
    void setCurrentUILanguage(int newLanguageID);
    int getCurrentUILanguage();

    void parseUILanguages();

    // Text itemID in the current language, or one of the three error texts
    // that stand in for a missing one.
    wxString getUIItem(unsigned int itemID);

private:
    std::unique_ptr<wxArrayString> UITexts;
    int UILanguage;
};
