// Choosing several files at once in GTK's file chooser, which the toolkit's
// SetPath cannot do.
#include "GuiTest.h"

#include <gtk/gtk.h>

#include <wx/dir.h>

int ExpectFileDialogPaths::OnInvoked(wxFileDialog* dlg) const
{
    if (inspect_)
        inspect_(dlg);
    if (paths_.empty())
        return wxID_CANCEL;

    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dlg->GetHandle());
    EXPECT_TRUE(gtk_file_chooser_get_select_multiple(chooser)) << "the dialog does not allow several files";
    const wxString folder = paths_[0].BeforeLast('/');
    gtk_file_chooser_set_current_folder(chooser, folder.utf8_str());

    // Selecting a file moves the chooser's cursor to it, which drops the
    // files selected before; selecting the whole folder and unselecting the
    // others does not. The folder loads in the background, so this is
    // retried until it holds the files.
    wxArrayString others;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_DEFAULT); more; more = dir.GetNext(&name)) {
        if (paths_.Index(folder + "/" + name) == wxNOT_FOUND)
            others.Add(folder + "/" + name);
    }
    wxArrayString chosen;
    pumpUntil([&] {
        gtk_file_chooser_select_all(chooser);
        for (const wxString& other : others)
            gtk_file_chooser_unselect_filename(chooser, other.utf8_str());
        dlg->GetPaths(chosen);
        return chosen.size() == paths_.size();
    }, 5000);
    EXPECT_EQ(paths_, chosen) << "the file dialog did not take the paths";
    return wxID_OK;
}
