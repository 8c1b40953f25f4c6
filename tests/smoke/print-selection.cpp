// Prints the text of the display's primary selection as UTF-8: what the
// program shows in a label that a person selected and could have copied.
// xdotool can select a text but cannot read it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "print-selection: cannot open the display\n");
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "KESTROM_SELECTION", False);
    XConvertSelection(display, XA_PRIMARY, utf8, property, window, CurrentTime);
    XFlush(display);

    int rc = 1;
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    // The owner answers at once; give up after 5 s without an answer.
    for (int waits = 0; waits < 50; ++waits) {
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionNotify)
            continue;
        if (event.xselection.property == None) {
            std::fprintf(stderr, "print-selection: nothing is selected\n");
            break;
        }
        Atom type;
        int format;
        unsigned long length, after;
        unsigned char* text = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, AnyPropertyType, &type, &format,
                               &length, &after, &text) == Success && text) {
            std::fwrite(text, 1, length, stdout);
            std::fputc('\n', stdout);
            XFree(text);
            rc = 0;
        }
        break;
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return rc;
}
