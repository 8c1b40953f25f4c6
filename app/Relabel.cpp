/*
 * Rewrites the main window's texts in the user-interface language held by lang. setUILanguage
 * stores the language id there and then calls refreshUI, which fetches each label again through
 * getUIItem, so every text comes from the same lookup. fileDialogFilter and showMessage build
 * their texts through getUIItem as well. Which menu titles and items are relabelled follows
 * Platform::MainWindow::fourMenus: four menus, or two menus with shortcuts.
 */
#include "mainFrm.h"

#include "ControlIds.h"
#include "UILanguage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

// Sets every relabelled text of the main window in the current language.
// The target column, "<", ">", the result pages and the banner keep theirs.
void PelvarFrm::refreshUI()
{
    buttonSearch->SetLabel(getUIItem(UI_BUTTON_GO));
    buttonOpenFile->SetLabel(getUIItem(UI_BUTTON_SHOW_ALL));
    buttonKeyb->SetLabel(getUIItem(UI_BUTTON_KEYBOARD));
    checkBeginning->SetLabel(getUIItem(UI_CHECK_BEGINNING));
    checkInside->SetLabel(getUIItem(UI_CHECK_INSIDE));
    checkEnd->SetLabel(getUIItem(UI_CHECK_END));
    buttonAdd->SetLabel(getUIItem(UI_BUTTON_ADD));
    buttonRemove->SetLabel(getUIItem(UI_BUTTON_REMOVE));
    buttonRemoveAll->SetLabel(getUIItem(UI_BUTTON_REMOVE_ALL));
    labelSearch->SetLabel(getUIItem(UI_LABEL_SEARCH));
    labelPosition->SetLabel(getUIItem(UI_LABEL_POSITION));
    MenuBook->SetPageText(0, getUIItem(UI_TAB_SEARCH));
    MenuBook->SetPageText(1, getUIItem(UI_TAB_ADVANCED));

    // With four menus, every menu title and item gets its text; the second menu's title is the
    // settings dialog's title text.
    if (Platform::MainWindow::fourMenus) {
        menuBar->SetMenuLabel(0, getUIItem(UI_MENU_FILE));
        menuBar->SetMenuLabel(1, getUIItem(UI_SETTINGS_TITLE));
        menuBar->SetMenuLabel(2, getUIItem(UI_MENU_VIEW));
        menuBar->SetMenuLabel(3, getUIItem(UI_MENU_HELP));
        menuFile->SetLabel(ID_MENU_OPEN, getUIItem(UI_MENU_OPEN));
        menuFile->SetLabel(ID_MENU_SAVE_AS, getUIItem(UI_MENU_SAVE_AS));
        menuFile->SetLabel(ID_MENU_PRINT, getUIItem(UI_MENU_PRINT));
        menuSettings->SetLabel(ID_MENU_SETTINGS, getUIItem(UI_MENU_SETTINGS));
        menuSettings->SetLabel(ID_MENU_FONT, getUIItem(UI_MENU_FONT));
        menuView->SetLabel(ID_MENU_KEYBOARD, getUIItem(UI_KEYBOARD_TITLE));
        menuHelp->SetLabel(ID_MENU_HELP, getUIItem(UI_HELP_TITLE));
        menuHelp->SetLabel(ID_MENU_ABOUT, getUIItem(UI_ABOUT_TITLE));
        menuFile->SetLabel(ID_MENU_PAGE_SETUP, getUIItem(UI_MENU_PAGE_SETUP));
        menuFile->SetLabel(ID_MENU_EXIT, getUIItem(UI_MENU_EXIT));
    } else {
        // The Help menu's title and the Preferences, Font, Help and About
        // items keep their creation labels in every language.
        menuBar->SetMenuLabel(0, getUIItem(UI_MENU_FILE));
        menuBar->SetMenuLabel(1, getUIItem(UI_MENU_VIEW));
        // The text after the tab is the item's shortcut, and SetLabel replaces the whole label, so
        // the shortcut is written again with each new text.
        menuFile->SetLabel(ID_MENU_OPEN, getUIItem(UI_MENU_OPEN) + "\tCtrl+O");
        menuFile->SetLabel(ID_MENU_SAVE_AS, getUIItem(UI_MENU_SAVE_AS) + "\tCtrl+S");
        menuFile->SetLabel(ID_MENU_PRINT, getUIItem(UI_MENU_PRINT) + "\tCtrl+P");
        menuView->SetLabel(ID_MENU_KEYBOARD, getUIItem(UI_KEYBOARD_TITLE) + "\tCtrl+K");
        menuFile->SetLabel(ID_MENU_PAGE_SETUP, getUIItem(UI_MENU_PAGE_SETUP));
    }

    labelSetColumn->SetLabel(getUIItem(UI_LABEL_TARGET_COLUMN));
    SetStatusText(getUIItem(UI_STATUS_READY), 0);
    // Entry 0 is renamed only when the list begins with the previous-search entry; an empty list
    // is left as it is.
    if (MainList->GetCount() >= 1 && listStartsWithOldSearch)
        MainList->SetString(0, getUIItem(UI_PREVIOUS_SEARCH));
}

void PelvarFrm::setUILanguage(int languageID)
{
    // The language is stored before refreshUI runs, because refreshUI reads every text back
    // through getUIItem from it.
    lang->setCurrentUILanguage(languageID);
    refreshUI();
}

int PelvarFrm::getCurrentUILanguage()
{
    return lang->getCurrentUILanguage();
}

// A negative number turns into a huge unsigned one and so answers the
// error text of a number out of range.
wxString PelvarFrm::getUIItem(int itemID)
{
    return lang->getUIItem(static_cast<unsigned int>(itemID));
}

wxString PelvarFrm::fileDialogFilter()
{
    // The filter alternates descriptions and patterns, separated by "|", as the file dialog
    // expects: a translated text-files description with *.txt, then a translated all-files
    // description with *.*.
    return getUIItem(UI_FILTER_TEXT_FILES) + "|*.txt|" + getUIItem(UI_FILTER_ALL_FILES) + "|*.*";
}

void PelvarFrm::showMessage(UITextId item)
{
    // Only the message is translated; the caption is always "Message".
    wxMessageBox(getUIItem(item), "Message", wxOK | wxCENTRE);
}
