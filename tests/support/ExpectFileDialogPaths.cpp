// Choosing several files at once in GTK's file chooser, which the toolkit's
// SetPath cannot do.
#include "GuiTest.h"

#include <gtk/gtk.h>

int ExpectFileDialogPaths::OnInvoked(wxFileDialog* dlg) const
{
    if (inspect_)
        inspect_(dlg);
    if (paths_.empty())
        return wxID_CANCEL;

    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dlg->GetHandle());
    EXPECT_TRUE(gtk_file_chooser_get_select_multiple(chooser)) << "the dialog does not allow several files";
    gtk_file_chooser_unselect_all(chooser);
    const wxString folder = paths_[0].BeforeLast('/');
    gtk_file_chooser_set_current_folder(chooser, folder.utf8_str());
    // The chooser loads the folder in the background and selects the files
    // once it has them.
    for (const wxString& path : paths_)
        gtk_file_chooser_select_filename(chooser, path.utf8_str());

    wxArrayString chosen;
    pumpUntil([&] {
        dlg->GetPaths(chosen);
        return chosen.size() == paths_.size();
    }, 5000);
    EXPECT_EQ(paths_.size(), chosen.size()) << "the file dialog did not take every path";
    return wxID_OK;
}
