#include "mainFrm.h"

#include "ControlIds.h"
#include "UILanguage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

// Sets every relabelled text of the main window in the current language.
// The target column, "<", ">", the result pages and the banner keep theirs.
void PelvarFrm::refreshUI()
{
    buttonSearch->SetLabel(getUIItem(14));
    buttonOpenFile->SetLabel(getUIItem(44));
    buttonKeyb->SetLabel(getUIItem(48));
    checkBeginning->SetLabel(getUIItem(17));
    checkInside->SetLabel(getUIItem(18));
    checkEnd->SetLabel(getUIItem(19));
    buttonAdd->SetLabel(getUIItem(20));
    buttonRemove->SetLabel(getUIItem(21));
    buttonRemoveAll->SetLabel(getUIItem(22));
    labelSearch->SetLabel(getUIItem(13));
    labelPosition->SetLabel(getUIItem(16));
    MenuBook->SetPageText(0, getUIItem(49));
    MenuBook->SetPageText(1, getUIItem(15));

    if (Platform::MainWindow::fourMenus) {
        menuBar->SetMenuLabel(0, getUIItem(0));
        menuBar->SetMenuLabel(1, getUIItem(6));
        menuBar->SetMenuLabel(2, getUIItem(8));
        menuBar->SetMenuLabel(3, getUIItem(10));
        menuFile->SetLabel(ID_MENU_OPEN, getUIItem(1));
        menuFile->SetLabel(ID_MENU_SAVE_AS, getUIItem(2));
        menuFile->SetLabel(ID_MENU_PRINT, getUIItem(3));
        menuSettings->SetLabel(ID_MENU_SETTINGS, getUIItem(7));
        menuSettings->SetLabel(ID_MENU_FONT, getUIItem(75));
        menuView->SetLabel(ID_MENU_KEYBOARD, getUIItem(9));
        menuHelp->SetLabel(ID_MENU_HELP, getUIItem(11));
        menuHelp->SetLabel(ID_MENU_ABOUT, getUIItem(12));
        menuFile->SetLabel(ID_MENU_PAGE_SETUP, getUIItem(4));
        menuFile->SetLabel(ID_MENU_EXIT, getUIItem(5));
    } else {
        // The Help menu's title and the Preferences, Font, Help and About
        // items keep their creation labels in every language.
        menuBar->SetMenuLabel(0, getUIItem(0));
        menuBar->SetMenuLabel(1, getUIItem(8));
        menuFile->SetLabel(ID_MENU_OPEN, getUIItem(1) + "\tCtrl+O");
        menuFile->SetLabel(ID_MENU_SAVE_AS, getUIItem(2) + "\tCtrl+S");
        menuFile->SetLabel(ID_MENU_PRINT, getUIItem(3) + "\tCtrl+P");
        menuView->SetLabel(ID_MENU_KEYBOARD, getUIItem(9) + "\tCtrl+K");
        menuFile->SetLabel(ID_MENU_PAGE_SETUP, getUIItem(4));
    }

    labelSetColumn->SetLabel(getUIItem(61));
    SetStatusText(getUIItem(33), 0);
    if (MainList->GetCount() >= 1 && listStartsWithOldSearch)
        MainList->SetString(0, getUIItem(77));
}

void PelvarFrm::setUILanguage(int languageID)
{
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
