// The fixed ids of the main window's controls and menu items.
// These numbers are part of the program's stored behaviour: the settings
// dialog calls back by them, and check box End shares its number with the
// keyboard menu item on purpose. Never renumber them.
#pragma once

enum MainWindowId {
    ID_STATUS_BAR = 0,
    ID_WXPANEL1 = 1008,
    ID_WXNOTEBOOK1 = 1011,
    ID_BUTTON_SEARCH = 1014,
    ID_TEXT_SEARCH = 1015,
    ID_CHECK_BEGINNING = 1016,
    ID_MENUBOOK = 1017,
    ID_PAGE_SEARCH = 1018,
    ID_PAGE_ADVANCED = 1019,
    ID_BUTTON_REMOVE_ALL = 1020,
    ID_BUTTON_REMOVE = 1021,
    ID_BUTTON_ADD = 1022,
    ID_MAIN_LIST = 1027,
    ID_MENU_HELP = 1039,
    ID_MENU_ABOUT = 1040,
    ID_MENU_SETTINGS = 1042,
    ID_MENU_OPEN = 1043,
    ID_MENU_SAVE_AS = 1045,
    ID_CHECK_INSIDE = 1047,
    ID_BUTTON_CLOSE_PAGE = 1048,
    ID_MENU_PRINT = 1049,
    ID_MENU_PAGE_SETUP = 1050,
    ID_CHECK_END = 1054,
    ID_MENU_KEYBOARD = 1054,
    ID_MENU_EXIT = 1072,
    ID_BUTTON_SHOW_ALL = 1100,
    ID_BUTTON_KEYB = 1111,
    ID_REGEX_LIST = 1122,
    ID_TARGET_COLUMN = 1133,
    ID_MENU_FONT = 1200,
    ID_COLUMN_LEFT = 1333,
    ID_COLUMN_RIGHT = 1334,
};

// The settings dialog numbers its controls from 0; its collation-file button
// carries the main window's Add number. Part of the stored behaviour too.
enum PrefDialogId {
    ID_PREF_PANEL = 0,
    ID_PREF_BOOK = 1,
    ID_PREF_PAGE1 = 2,
    ID_PREF_PAGE2 = 3,
    ID_PREF_CHECK_COLLATION = 5,
    ID_PREF_RADIO_LANGUAGE = 8,
    ID_PREF_BUTTON_OK = 9,
    ID_PREF_BUTTON_CLOSE = 10,
    ID_PREF_BUTTON_ADD_REGEX = 12,
    ID_PREF_BUTTON_REMOVE_REGEX = 13,
    ID_PREF_BUTTON_REMOVE_ALL_REGEX = 14,
    ID_PREF_BUTTON_VK = 15,
    ID_PREF_REGEX_BOX = 16,
    ID_PREF_BUTTON_IGNORE = 17,
    ID_PREF_CHECK_BEGIN = 18,
    ID_PREF_CHECK_END = 19,
    ID_PREF_BUTTON_SELECT = 1022,
};

// The keyboard window: its panel, its status bar and every one of its keys.
enum KeyboardId {
    ID_KEYB_PANEL = 0,
    ID_KEYB_STATUS_BAR = 0,
    ID_KEYB_KEY = 1,
};
