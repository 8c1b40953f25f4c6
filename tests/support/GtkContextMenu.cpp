// The Paste item of a GTK text field's own context menu, chosen without the
// menu: the item emits the field's "paste-clipboard" signal, and so does this.
#include "GuiTest.h"

#include <gtk/gtk.h>

#include <wx/textctrl.h>

void pasteFromContextMenu(wxTextCtrl* field)
{
    g_signal_emit_by_name(field->GetHandle(), "paste-clipboard");
}
