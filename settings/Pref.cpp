// The settings dialog's window: its controls, filled from its files, and
// their texts in the interface language.
#include "Pref.h"

#include "ControlIds.h"
#include "LabelFont.h"
#include "MyTextCtrl.h"
#include "Platform.h"
#include "Preferences.h"
#include "main.h"
#include "mainFrm.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/filefn.h>
#include <wx/font.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Button and check box events are routed here by control id. A control made with wxID_ANY, such as
// checkCase or the two path fields, sends nothing to this table, and its value is only read.
// EVT_ACTIVATE reaches OnActivateKeyb each time the dialog gains or loses activation.
wxBEGIN_EVENT_TABLE(PelvarPref, wxDialog)
    // Buttons
    EVT_BUTTON   (ID_PREF_BUTTON_OK,               PelvarPref::OnButtonOK_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_CLOSE,            PelvarPref::OnButtonClose_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_SELECT,           PelvarPref::OnButtonAdd_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_ADD_REGEX,        PelvarPref::OnButtonAddRegEx_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_REMOVE_REGEX,     PelvarPref::OnButtonRemRegEx_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_REMOVE_ALL_REGEX, PelvarPref::OnButtonRemAllRegEx_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_IGNORE,           PelvarPref::OnButtonIgnore_Pushed)
    EVT_BUTTON   (ID_PREF_BUTTON_VK,               PelvarPref::OnButtonVK_Pushed)
    // Check boxes
    EVT_CHECKBOX (ID_PREF_CHECK_BEGIN,             PelvarPref::OnCheckboxBegin_Clicked)
    EVT_CHECKBOX (ID_PREF_CHECK_END,               PelvarPref::OnCheckboxEnd_Clicked)
    EVT_CHECKBOX (ID_PREF_CHECK_COLLATION,         PelvarPref::OnCheckboxCollation_Clicked)
    // Window
    EVT_CLOSE    (                                 PelvarPref::OnClose)
    EVT_ACTIVATE (                                 PelvarPref::OnActivateKeyb)
wxEND_EVENT_TABLE()

namespace Layout = Platform::PrefDialog;

namespace {

// The name of an existing file named by a settings line, for the read-only
// file fields; "" when the line is empty or its file is gone.
wxString shownFileName(const wxString& path)
{
    // An empty line skips the file check altogether. A line whose file has since been removed also
    // gives "", so the field is blank even though the settings line still holds a path.
    if (path.empty() || !wxFileExists(path))
        return wxString();
    // The field shows only what afterLastSeparator keeps of the path. The whole path stays in the
    // settings line.
    return Platform::afterLastSeparator(path);
}

} // namespace

// Controls stand at fixed pixel positions; within each parent, creation
// order is the order in which Tab moves the focus. Every text comes from
// the main window's interface texts, whatever parent the dialog was given.
PelvarPref::PelvarPref(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    // The base is default-constructed and made here, so the window exists before any child is
    // given it as a parent.
    Create(parent, wxID_ANY, title, pos, size, style, "dialog");

    // The controls show what the lines mean as start-up reads them, so that
    // OK without a change leaves every setting as it was.
    getPreferences();
    // This needs getPreferences to have filled prefArray first; fromLines only reads it.
    const Preferences stored = Preferences::fromLines(prefArray);

    // The order is needed. The pages must exist before any control is placed on them, and page 1
    // gets its collation controls before its language controls, so Tab visits them in that order.
    // The fonts come last because setLabelFonts uses controls from every earlier step.
    createNotebook();
    createCollationControls(stored);
    createLanguageControls();
    createExpressionControls();
    createDialogButtons();
    setLabelFonts();

    // This relies on checkCollation having just been set from stored.collation. With collation
    // off, the direction, case and file controls start disabled.
    if (!checkCollation->IsChecked())
        enableCollationControls(false);

    // The position the caller gave has no visible effect.
    Centre(wxBOTH);
}

// The arrays are members; the dialog's own tear-down destroys the panel,
// the notebook and every control.
PelvarPref::~PelvarPref() = default;

// The text is looked up at each call, so it is in whatever language the main window holds at that
// moment; refreshPref depends on this.
wxString PelvarPref::uiItem(UITextId item) const
{
    return parentFrame->getUIItem(item);
}

void PelvarPref::createNotebook()
{
    // The panel covers the whole dialog. The notebook takes its top 330 pixels, and the OK and
    // Close buttons sit on the panel below it.
    prefPanel = new wxPanel(this, ID_PREF_PANEL, wxPoint(0, 0), wxSize(550, 450), wxTAB_TRAVERSAL | wxNO_BORDER,
                            "panel");
    prefBook = new wxNotebook(prefPanel, ID_PREF_BOOK, wxPoint(5, 0), wxSize(540, 330), 0, "notebook");
    // AddPage fits each page to the notebook's client area, so the position and size given to the
    // pages do not last.
    prefBookPage1 = new wxPanel(prefBook, ID_PREF_PAGE1, wxPoint(5, 0), wxSize(540, 330),
                                wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    prefBookPage2 = new wxPanel(prefBook, ID_PREF_PAGE2, wxPoint(5, 0), wxSize(540, 330),
                                wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    // Page 0 is sorting and page 1 is expressions; refreshPref's SetPageText calls use these
    // indexes.
    prefBook->AddPage(prefBookPage1, uiItem(UI_PREF_TAB_SORTING), false, -1);
    prefBook->AddPage(prefBookPage2, uiItem(UI_PREF_TAB_EXPRESSIONS), false, -1);
}

void PelvarPref::createCollationControls(const Preferences& stored)
{
    labelTabHeader = new wxStaticText(prefBookPage1, wxID_ANY, uiItem(UI_PREF_SORTING_HEADER),
                                      Layout::labelTabHeader.position(), Layout::labelTabHeader.size(), 0, "");
    checkCollation = new wxCheckBox(prefBookPage1, ID_PREF_CHECK_COLLATION, uiItem(UI_PREF_CHECK_COLLATION),
                                    Layout::checkCollation.position(), Layout::checkCollation.size(), 0,
                                    wxDefaultValidator, "Collation checkbox");
    // The constructor reads this value to decide whether the collation controls start enabled.
    checkCollation->SetValue(stored.collation);
    checkBegin = new wxCheckBox(prefBookPage1, ID_PREF_CHECK_BEGIN, uiItem(UI_PREF_FROM_BEGINNING),
                                Layout::checkBegin.position(), Layout::checkBegin.size(), 0, wxDefaultValidator, "");
    checkEnd = new wxCheckBox(prefBookPage1, ID_PREF_CHECK_END, uiItem(UI_PREF_FROM_END), Layout::checkEnd.position(),
                              Layout::checkEnd.size(), 0, wxDefaultValidator, "");
    // Exactly one direction is checked.
    checkEnd->SetValue(stored.fromEnd);
    // For example, fromEnd false gives checkBegin checked and checkEnd unchecked.
    checkBegin->SetValue(!stored.fromEnd);
    checkCase = new wxCheckBox(prefBookPage1, wxID_ANY, uiItem(UI_PREF_CASE), Layout::checkCase.position(),
                               Layout::checkCase.size(), 0, wxDefaultValidator, "");
    // The box is the inverse of foldCase: foldCase true leaves it unchecked, so a checked box
    // means case is not folded.
    checkCase->SetValue(!stored.foldCase);
    labelAlphSelect = new wxStaticText(prefBookPage1, wxID_ANY, uiItem(UI_PREF_COLLATION_FILE),
                                       Layout::labelAlphSelect.position(), Layout::labelAlphSelect.size(), 0, "");
    // Read-only, so the field can't be typed into; it only ever shows what shownFileName gives.
    textPath = new wxTextCtrl(prefBookPage1, wxID_ANY, "", Layout::textPath.position(), Layout::textPath.size(),
                              wxTE_READONLY, wxDefaultValidator, "");
    // A missing collation file shows as an empty field, not as an error.
    textPath->SetValue(shownFileName(stored.collationPath));
    buttonSelect = new wxButton(prefBookPage1, ID_PREF_BUTTON_SELECT, uiItem(UI_PREF_BROWSE),
                                Layout::buttonSelect.position(), Layout::buttonSelect.size(), 0, wxDefaultValidator,
                                "Select button");
    labelIgnore = new wxStaticText(prefBookPage1, wxID_ANY, uiItem(UI_PREF_IGNORED_FILE),
                                   Layout::labelIgnore.position(), Layout::labelIgnore.size(), 0, "");
    // Built like textPath, for the ignored-words file.
    ignorePath = new wxTextCtrl(prefBookPage1, wxID_ANY, "", Layout::ignorePath.position(), Layout::ignorePath.size(),
                                wxTE_READONLY, wxDefaultValidator, "");
    // As with the collation file, a line naming a removed file leaves this field empty.
    ignorePath->SetValue(shownFileName(stored.ignoredPath));
    buttonIgnore = new wxButton(prefBookPage1, ID_PREF_BUTTON_IGNORE, uiItem(UI_PREF_BROWSE),
                                Layout::buttonIgnore.position(), Layout::buttonIgnore.size(), 0, wxDefaultValidator,
                                "Ignore button");
}

// The radio box shows the language in force; line 3 of the settings is not
// read here.
void PelvarPref::createLanguageControls()
{
    labelUIHeader = new wxStaticText(prefBookPage1, wxID_ANY, uiItem(UI_PREF_INTERFACE_HEADER),
                                     Layout::labelUIHeader.position(), Layout::labelUIHeader.size(), 0,
                                     "UI properties");
    // The order of these entries fixes the index of each language: English is 0, Finnish 1 and
    // Russian 2.
    arrayStringFor_WxRadioBox1.Add(uiItem(UI_LANGUAGE_ENGLISH));
    arrayStringFor_WxRadioBox1.Add(uiItem(UI_LANGUAGE_FINNISH));
    arrayStringFor_WxRadioBox1.Add(uiItem(UI_LANGUAGE_RUSSIAN));
    wxRadioBox1 = new wxRadioBox(prefBookPage1, ID_PREF_RADIO_LANGUAGE, uiItem(UI_PREF_LANGUAGE_BOX),
                                 Layout::radioBox.position(), Layout::radioBox.size(), arrayStringFor_WxRadioBox1, 0,
                                 wxRA_SPECIFY_ROWS, wxDefaultValidator, "WxRadioBox1");
    // Language numbers start at 1 and radio box indexes at 0. For example, language 1 selects
    // index 0, English.
    wxRadioBox1->SetSelection(parentFrame->getCurrentUILanguage() - 1);
}

void PelvarPref::createExpressionControls()
{
    predefRexex = new wxStaticText(prefBookPage2, wxID_ANY, uiItem(UI_PREF_TAB_EXPRESSIONS),
                                   Layout::predefRexex.position(), Layout::predefRexex.size(), 0, "");
    // getRegExpField hands this field out to code outside the dialog.
    insertRexEx = new MyTextCtrl(prefBookPage2, wxID_ANY, "", Layout::insertRexEx.position(),
                                 Layout::insertRexEx.size(), 0, wxDefaultValidator, "");
    addRegEx = new wxButton(prefBookPage2, ID_PREF_BUTTON_ADD_REGEX, uiItem(UI_BUTTON_ADD),
                            Layout::addRegEx.position(), Layout::addRegEx.size(), 0, wxDefaultValidator, "Add button");
    remRegEx = new wxButton(prefBookPage2, ID_PREF_BUTTON_REMOVE_REGEX, uiItem(UI_BUTTON_REMOVE),
                            Layout::remRegEx.position(), Layout::remRegEx.size(), 0, wxDefaultValidator,
                            "Remove rexEx");
    remAllRegEx = new wxButton(prefBookPage2, ID_PREF_BUTTON_REMOVE_ALL_REGEX, uiItem(UI_BUTTON_REMOVE_ALL),
                               Layout::remAllRegEx.position(), Layout::remAllRegEx.size(), 0, wxDefaultValidator,
                               "Remove all rexEx");
    buttonVK = new wxButton(prefBookPage2, ID_PREF_BUTTON_VK, uiItem(UI_BUTTON_KEYBOARD),
                            Layout::buttonVK.position(), Layout::buttonVK.size(), 0, wxDefaultValidator, "VK");
    // The list is created empty, and initRegexBox fills it right away, so the box must exist
    // before that call.
    regExBox = new wxCheckListBox(prefBookPage2, ID_PREF_REGEX_BOX, Layout::regExBox.position(),
                                  Layout::regExBox.size(), 0, nullptr, wxLB_SINGLE, wxDefaultValidator, "listBox");
    initRegexBox();
}

void PelvarPref::createDialogButtons()
{
    // Both buttons sit on prefPanel rather than on a page, so they stay visible whichever tab is
    // shown.
    buttonOK = new wxButton(prefPanel, ID_PREF_BUTTON_OK, uiItem(UI_PREF_OK), Layout::buttonOK.position(),
                            Layout::buttonOK.size(), 0, wxDefaultValidator, "OK button");
    buttonClose = new wxButton(prefPanel, ID_PREF_BUTTON_CLOSE, uiItem(UI_PREF_CLOSE), Layout::buttonClose.position(),
                               Layout::buttonClose.size(), 0, wxDefaultValidator, "Close button");
}

void PelvarPref::setLabelFonts()
{
    // The three headers are bold; the listed labels, check boxes and radio box get the normal
    // weight. Buttons, the path fields, the expression field and the list keep their default font.
    labelTabHeader->SetFont(labelFont(wxFONTWEIGHT_BOLD));
    predefRexex->SetFont(labelFont(wxFONTWEIGHT_BOLD));
    labelAlphSelect->SetFont(labelFont(wxFONTWEIGHT_NORMAL));
    labelUIHeader->SetFont(labelFont(wxFONTWEIGHT_BOLD));
    for (wxWindow* control : {static_cast<wxWindow*>(checkCollation), static_cast<wxWindow*>(labelIgnore),
                              static_cast<wxWindow*>(checkBegin), static_cast<wxWindow*>(checkEnd),
                              static_cast<wxWindow*>(checkCase), static_cast<wxWindow*>(wxRadioBox1)})
        control->SetFont(labelFont(wxFONTWEIGHT_NORMAL));
}

// The three language names of the radio box keep the language the dialog
// was built in.
void PelvarPref::refreshPref()
{
    // Every label is fetched again through uiItem, so a control added with a text needs a line
    // both in its create method and here.
    SetTitle(uiItem(UI_SETTINGS_TITLE));
    prefBook->SetPageText(0, uiItem(UI_PREF_TAB_SORTING));
    prefBook->SetPageText(1, uiItem(UI_PREF_TAB_EXPRESSIONS));
    labelTabHeader->SetLabel(uiItem(UI_PREF_SORTING_HEADER));
    checkCollation->SetLabel(uiItem(UI_PREF_CHECK_COLLATION));
    checkBegin->SetLabel(uiItem(UI_PREF_FROM_BEGINNING));
    checkEnd->SetLabel(uiItem(UI_PREF_FROM_END));
    checkCase->SetLabel(uiItem(UI_PREF_CASE));
    labelAlphSelect->SetLabel(uiItem(UI_PREF_COLLATION_FILE));
    buttonSelect->SetLabel(uiItem(UI_PREF_BROWSE));
    labelIgnore->SetLabel(uiItem(UI_PREF_IGNORED_FILE));
    buttonIgnore->SetLabel(uiItem(UI_PREF_BROWSE));
    labelUIHeader->SetLabel(uiItem(UI_PREF_INTERFACE_HEADER));
    wxRadioBox1->SetLabel(uiItem(UI_PREF_LANGUAGE_BOX));
    predefRexex->SetLabel(uiItem(UI_PREF_TAB_EXPRESSIONS));
    addRegEx->SetLabel(uiItem(UI_BUTTON_ADD));
    remRegEx->SetLabel(uiItem(UI_BUTTON_REMOVE));
    remAllRegEx->SetLabel(uiItem(UI_BUTTON_REMOVE_ALL));
    buttonVK->SetLabel(uiItem(UI_BUTTON_KEYBOARD));
    buttonOK->SetLabel(uiItem(UI_PREF_OK));
    buttonClose->SetLabel(uiItem(UI_PREF_CLOSE));
}

// The line comes from prefArray as getPreferences last read it, not from the controls' current
// state.
wxString PelvarPref::getPrefItem(unsigned int prefID)
{
    return Preferences::line(prefArray, prefID);
}

MyTextCtrl* PelvarPref::getRegExpField()
{
    return insertRexEx;
}

// checkCollation itself is left out of the list, so it stays enabled and can switch the other
// seven back on.
void PelvarPref::enableCollationControls(bool enable)
{
    for (wxWindow* control : {static_cast<wxWindow*>(checkBegin), static_cast<wxWindow*>(checkEnd),
                              static_cast<wxWindow*>(checkCase), static_cast<wxWindow*>(buttonSelect),
                              static_cast<wxWindow*>(buttonIgnore), static_cast<wxWindow*>(textPath),
                              static_cast<wxWindow*>(ignorePath)})
        control->Enable(enable);
}
