// What tests need of GTK itself, beneath the toolkit.
#include "GuiTest.h"

#include <gtk/gtk.h>

#include <wx/textctrl.h>

// The Paste item of a field's context menu emits the field's
// "paste-clipboard" signal, and so does this.
void pasteFromContextMenu(wxTextCtrl* field)
{
    g_signal_emit_by_name(field->GetHandle(), "paste-clipboard");
}

wxSize gtkMinimumSize(wxWindow* win)
{
    GtkRequisition minimum;
    gtk_widget_get_preferred_size(win->GetHandle(), &minimum, nullptr);
    return wxSize(minimum.width, minimum.height);
}

int gtkHorizontalBorder(wxWindow* win)
{
    GtkStyleContext* style = gtk_widget_get_style_context(win->GetHandle());
    GtkBorder border;
    gtk_style_context_get_border(style, gtk_style_context_get_state(style), &border);
    return border.left + border.right;
}
