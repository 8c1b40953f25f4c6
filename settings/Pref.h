// The settings dialog: the collation options, the two files of the user
// collation and the interface language on its first page, the stored regular
// expressions on its second. It is made once, as a child of the main window,
// and afterwards only hidden and shown.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class MyTextCtrl;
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
    // Enables or disables the controls that only matter with collation on.
    void enableCollationControls(bool enable);
    // Lists the non-empty lines, all unchecked.
    void fillRegexBox(const wxArrayString& lines);
    // The shared part of the two file choosers: shows the chooser titled
    // with interface text titleItem and, when a file is confirmed, puts its
    // name in field and returns its full path; "" when cancelled.
    wxString chooseFile(int titleItem, wxTextCtrl* field);

    // Controls: child windows, owned by the toolkit.
    wxPanel* prefPanel;
    wxNotebook* prefBook;
    wxPanel* prefBookPage1;
    wxPanel* prefBookPage2;
    wxArrayString arrayStringFor_WxRadioBox1;
    wxArrayString prefArray;
    wxRadioBox* wxRadioBox1;
    wxButton* buttonOK;
    wxButton* buttonClose;
    wxButton* buttonSelect;
    wxTextCtrl* textPath;
    wxStaticText* labelTabHeader;
    wxStaticText* labelAlphSelect;
    wxStaticText* labelUIHeader;
    wxCheckBox* checkCollation;
    wxStaticText* predefRexex;
    MyTextCtrl* insertRexEx;
    wxButton* addRegEx;
    wxButton* remRegEx;
    wxButton* remAllRegEx;
    wxCheckListBox* regExBox;
    wxButton* buttonVK;
    wxCheckBox* checkBegin;
    wxCheckBox* checkEnd;
    wxCheckBox* checkCase;
    wxStaticText* labelIgnore;
    wxTextCtrl* ignorePath;
    wxButton* buttonIgnore;

    wxDECLARE_EVENT_TABLE();
};
