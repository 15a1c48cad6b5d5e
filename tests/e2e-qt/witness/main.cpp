// x11_witness TITLE X Y WIDTH HEIGHT: a plain X window that takes the keyboard like any application's and
// writes on its output, one a line, every press it gets: "button N" and "key NAME". A case puts it beside the
// ruler and reads what reached it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: x11_witness TITLE X Y WIDTH HEIGHT\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x11_witness: no display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    XSizeHints place{};
    place.flags = USPosition | USSize;
    place.x = std::atoi(argv[2]);
    place.y = std::atoi(argv[3]);
    place.width = std::atoi(argv[4]);
    place.height = std::atoi(argv[5]);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), place.x, place.y,
                                              static_cast<unsigned>(place.width), static_cast<unsigned>(place.height),
                                              0, BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, argv[1]);
    XSetWMNormalHints(display, window, &place);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XSelectInput(display, window, KeyPressMask | ButtonPressMask);
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress) {
            std::printf("button %u\n", event.xbutton.button);
        } else if (event.type == KeyPress) {
            const char* name = XKeysymToString(XLookupKeysym(&event.xkey, 0));
            std::printf("key %s\n", name != nullptr ? name : "?");
        }
        std::fflush(stdout);
    }
}
