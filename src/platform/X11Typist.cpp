#include "platform/X11Typist.h"

#include "platform/X11Windows.h"

#include <algorithm>
#include <thread>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace orvandel {

namespace {

using namespace std::chrono_literals;

constexpr auto activationTime = 500ms;

constexpr std::pair<Keystroke::Modifier, KeySym> modifierKeys[] = {
    {Keystroke::Shift, XK_Shift_L}, {Keystroke::Control, XK_Control_L}, {Keystroke::Alt, XK_Alt_L}};

template <class Condition>
bool waitUntil(std::chrono::milliseconds patience, Condition holds)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// A connection of its own to the display, on which a window that vanishes is no fatal error.
class Typist {
public:
    Typist(Display* display, std::function<bool(std::int64_t)> isTarget)
        : m_display(display)
        , m_isTarget(std::move(isTarget))
        , m_oldHandler(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }))
    {
    }
    Typist(const Typist&) = delete;
    Typist& operator=(const Typist&) = delete;

    ~Typist()
    {
        XCloseDisplay(m_display);
        XSetErrorHandler(m_oldHandler);
    }

    bool activate(std::chrono::milliseconds patience) const
    {
        int unused = 0;
        if (!XTestQueryExtension(m_display, &unused, &unused, &unused, &unused))
            return false;
        // The program may be showing a dialog, which must keep the focus.
        if (hasFocus())
            return true;
        Window window = None;
        if (!waitUntil(patience, [&] { return (window = findWindow(root())) != None; }))
            return false;
        requestFocus(window);
        return waitUntil(activationTime, [this] { return hasFocus(); });
    }

    bool type(const Keystroke& stroke) const
    {
        // While the server is held, no other program can take the focus between the check and the key.
        XGrabServer(m_display);
        const bool isSafe = hasFocus();
        if (isSafe)
            press(stroke);
        XUngrabServer(m_display);
        XSync(m_display, False);
        return isSafe;
    }

private:
    struct Family {
        Window parent = None;
        /// The topmost last.
        std::vector<Window> children;
    };

    Window root() const { return DefaultRootWindow(m_display); }

    Family familyOf(Window window) const
    {
        Family family;
        Window unused = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(m_display, window, &unused, &family.parent, &children, &count) && children) {
            family.children.assign(children, children + count);
            XFree(children);
        }
        return family;
    }

    bool belongsToTarget(Window window) const
    {
        const auto process =
            propertyItems(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), XA_CARDINAL, 1);
        return process.size() == 1 && m_isTarget(process.front());
    }

    Window findWindow(Window parent) const
    {
        const auto children = familyOf(parent).children;
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, *child, &attributes) || attributes.map_state != IsViewable ||
                attributes.override_redirect)
                continue;
            if (const Window found = belongsToTarget(*child) ? *child : findWindow(*child))
                return found;
        }
        return None;
    }

    bool hasFocus() const
    {
        Window window = None;
        int unused = 0;
        XGetInputFocus(m_display, &window, &unused);
        for (; window != None && window != PointerRoot; window = familyOf(window).parent) {
            if (belongsToTarget(window))
                return true;
        }
        return false;
    }

    /// Asks the window manager, and sets the focus too in case there is none.
    void requestFocus(Window window) const
    {
        constexpr long onBehalfOfUser = 2;
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = onBehalfOfUser;
        XSendEvent(m_display, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    }

    /// A character that the keyboard's layout lacks is left out.
    void press(const Keystroke& stroke) const
    {
        const KeyCode key = XKeysymToKeycode(m_display, stroke.keysym);
        const auto isAt = [&](int level) {
            return XkbKeycodeToKeysym(m_display, key, 0, level) == stroke.keysym;
        };
        if (key == 0)
            return;

        const unsigned modifiers = stroke.modifiers | (!isAt(0) && isAt(1) ? Keystroke::Shift : 0U);
        std::vector<KeyCode> chord;
        for (const auto& [modifier, keysym] : modifierKeys) {
            if (modifiers & modifier)
                chord.push_back(XKeysymToKeycode(m_display, keysym));
        }
        if (!isAt(0) && !isAt(1) && isAt(2))
            chord.push_back(XKeysymToKeycode(m_display, XK_ISO_Level3_Shift));
        chord.push_back(key);

        for (const KeyCode code : chord)
            XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        for (auto code = chord.rbegin(); code != chord.rend(); ++code)
            XTestFakeKeyEvent(m_display, *code, False, CurrentTime);
    }

    Display* m_display;
    std::function<bool(std::int64_t)> m_isTarget;
    XErrorHandler m_oldHandler;
};

} // namespace

bool typeThroughX11(const std::function<bool(std::int64_t)>& isTarget, const std::vector<Keystroke>& keys,
                    std::chrono::milliseconds patience)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Typist typist(display, isTarget);
    return typist.activate(patience) &&
           std::ranges::all_of(keys, [&](const Keystroke& key) { return typist.type(key); });
}

} // namespace orvandel
