#include "shown_windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Playtest {
namespace {

/// Among the window and its descendants.
bool IsShownUnder(Display* display, Window window, std::string_view title) {
    // The title's bytes as they stand, whatever their encoding says: a title in UTF-8 is not given as text otherwise.
    if (XTextProperty name{}; XGetWMName(display, window, &name) && name.value) {
        const bool named = title == std::string_view(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
        XWindowAttributes attributes{};
        if (named && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
            return true;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned child = 0; child < count && !found; ++child) found = IsShownUnder(display, children[child], title);
    if (children) XFree(children);
    return found;
}

/// A window may close while it is looked at; the X library would end the program over that.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

} // namespace

struct ShownWindows::Connection {};

ShownWindows::ShownWindows() : _display(reinterpret_cast<Connection*>(XOpenDisplay(nullptr))) {
    XSetErrorHandler(IgnoreError);
}

ShownWindows::~ShownWindows() {
    if (_display) XCloseDisplay(reinterpret_cast<Display*>(_display));
}

bool ShownWindows::Has(std::string_view title) const {
    auto* display = reinterpret_cast<Display*>(_display);
    return display && IsShownUnder(display, DefaultRootWindow(display), title);
}

} // namespace Playtest
