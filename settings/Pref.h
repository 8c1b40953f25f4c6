// The settings dialog: the collation options, the two files of the user
// collation and the interface language on its first page, the stored regular
// expressions on its second. It is made once, as a child of the main window,
// and afterwards only hidden and shown.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include "ShownLines.h"
#include "UITextIds.h"

class MyTextCtrl;
struct Preferences;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

class PelvarPref : public wxDialog {
public:
    // Builds the dialog, filled from data/settings_pref and
    // data/settings_regex, and leaves it hidden.
    PelvarPref(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    virtual ~PelvarPref();

    void OnButtonOK_Pushed(wxCommandEvent& event);
    void OnButtonClose_Pushed(wxCommandEvent& event);
    // Chooses the collation file.
    void OnButtonAdd_Pushed(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnButtonAddRegEx_Pushed(wxCommandEvent& event);
    void OnButtonRemRegEx_Pushed(wxCommandEvent& event);
    void OnButtonRemAllRegEx_Pushed(wxCommandEvent& event);
    // Chooses the ignored-characters file.
    void OnButtonIgnore_Pushed(wxCommandEvent& event);
    void OnButtonVK_Pushed(wxCommandEvent& event);
    void OnActivateKeyb(wxActivateEvent& event);
    void initRegexBox();
    void refreshPref();
    void OnCheckboxBegin_Clicked(wxCommandEvent& event);
    void OnCheckboxEnd_Clicked(wxCommandEvent& event);
    void OnCheckboxCollation_Clicked(wxCommandEvent& event);
    void clearPrefArray();
    void setPreferences();
    // Appends prefValue to the lines; prefID does not choose a place.
    void setPrefItem(unsigned int prefID, wxString prefValue);
    void getPreferences();
    // Line prefID of data/settings_pref as read, counted from 1; "" for 0
    // and for a line the file lacks.
    wxString getPrefItem(unsigned int prefID);
    // The field for a new expression, where keyboard text may go. Borrowed.
    MyTextCtrl* getRegExpField();

private:
    // Steps of the constructor (Pref.cpp): the order they run in is the Tab
    // order. The collation controls show the stored preferences.
    void createNotebook();
    void createCollationControls(const Preferences& stored);
    void createLanguageControls();
    void createExpressionControls();
    void createDialogButtons();
    void setLabelFonts();

    // Interface text item, from the main window, in its current language.
    wxString uiItem(UITextId item) const;
    // Enables or disables the controls that only matter with collation on.
    void enableCollationControls(bool enable);
    // Lists the non-empty lines, all unchecked, and remembers them.
    void fillRegexBox(const wxArrayString& lines);
    // The shared part of the two file choosers: shows the chooser titled
    // with interface text titleItem and, when a file is confirmed, puts its
    // name in field and returns its full path; "" when cancelled.
    wxString chooseFile(UITextId titleItem, wxTextCtrl* field);

    // Controls: child windows, owned by the toolkit.
    wxPanel* prefPanel = nullptr;
    wxNotebook* prefBook = nullptr;
    wxPanel* prefBookPage1 = nullptr;
    wxPanel* prefBookPage2 = nullptr;
    wxArrayString arrayStringFor_WxRadioBox1;
    wxArrayString prefArray;
    wxRadioBox* wxRadioBox1 = nullptr;
    wxButton* buttonOK = nullptr;
    wxButton* buttonClose = nullptr;
    wxButton* buttonSelect = nullptr;
    wxTextCtrl* textPath = nullptr;
    wxStaticText* labelTabHeader = nullptr;
    wxStaticText* labelAlphSelect = nullptr;
    wxStaticText* labelUIHeader = nullptr;
    wxCheckBox* checkCollation = nullptr;
    wxStaticText* predefRexex = nullptr;
    MyTextCtrl* insertRexEx = nullptr;
    wxButton* addRegEx = nullptr;
    wxButton* remRegEx = nullptr;
    wxButton* remAllRegEx = nullptr;
    wxCheckListBox* regExBox = nullptr;
    // The expression that each entry of regExBox shows.
    ShownLines shownExpressions;
    wxButton* buttonVK = nullptr;
    wxCheckBox* checkBegin = nullptr;
    wxCheckBox* checkEnd = nullptr;
    wxCheckBox* checkCase = nullptr;
    wxStaticText* labelIgnore = nullptr;
    wxTextCtrl* ignorePath = nullptr;
    wxButton* buttonIgnore = nullptr;

    wxDECLARE_EVENT_TABLE();
};
