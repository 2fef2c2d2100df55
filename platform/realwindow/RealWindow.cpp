/*
 * Drives GUI programs under test on a real X screen and reads back what they show. A shared Screen
 * either joins the display named by REALWINDOW_DISPLAY or starts its own Xvfb, then fakes pointer
 * and key input through XTest and grabs pixels; WindowManager runs openbox on that display.
 * Program copies a program's folder into a fresh work folder and starts it with SUITE_WINDOW_MAP
 * naming a map file. It then parses the tab-separated windows and items from that map, waiting on
 * the map's sequence number to know a step has been drawn. Every public Program call records the
 * caller's source location through Step, so gtest failures and ends the test did not ask for are
 * reported at the test's own line. Free helpers extract PDF text, compare images and measure text
 * widths.
 */
#include "platform/realwindow/RealWindow.h"

#include "platform/core/Patience.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

// X11 after Qt: its macros (Bool, None, Status) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace realwindow {

namespace {

using platform::Patience;
using platform::Slowness;
using platform::WaitUntil;

// The connection is held untyped; every Xlib call goes through this cast to get Xlib's Display
// back.
Display* Dpy(void* p) { return static_cast<Display*>(p); }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The folder in which this test program keeps the programs' fresh folders and maps.
const fs::path& WorkRoot() {
    // Built once, on first use; the process id in the name keeps parallel test processes apart,
    // and a leftover folder with the same name is wiped first.
    static const fs::path root = [] {
        fs::path p = fs::temp_directory_path() / ("realwindow-" + std::to_string(::getpid()));
        fs::remove_all(p);
        fs::create_directories(p);
        return p;
    }();
    return root;
}

// A lone '&' is dropped and "&&" becomes one '&': "Save && &Quit" gives "Save & Quit". A trailing
// '&' is dropped too.
std::string Plain(std::string text) {
    // Qt's mnemonic marks: "&Kyllä" is "Kyllä", "&&" is one '&'.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

// A wanted text that starts with '~' matches when the plain text contains the rest, so "~" alone
// matches every item. Any other wanted text must equal the plain text exactly. Only `have` is
// stripped of mnemonics; `want` is compared as given.
bool TextMatches(const std::string& have, const std::string& want) {
    if (!want.empty() && want[0] == '~') return Plain(have).find(want.substr(1)) != std::string::npos;
    return Plain(have) == want;
}

// Reads the whole file as bytes; a file that cannot be opened yields an empty string rather than
// an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts a virtual X screen (Xvfb, 1280x800, no window manager) on a display number that is free:
// its process id and the display's name, or -1 and why not.
int StartXvfb(std::string& display, std::string& error) {
    // Xvfb picks the display itself and writes its number, ended by a newline, to the write end
    // named by -displayfd; the parent reads it from the other end.
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "no pipe for Xvfb";
        return -1;
    }
    const pid_t pid = ::fork();
    // In the child, stdout and stderr go to /dev/null, but the pipe's write end stays open across
    // exec so that Xvfb can report through it.
    if (pid == 0) {
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        // No window manager; a white desktop where no window reaches.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-wr",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Reading ends at the newline or when every write end is closed. If Xvfb exits early, or exec
    // fails and the child leaves with 127, nothing arrives and the number stays empty.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    // Without a number the child has ended or will end, so it is reaped here to leave no zombie.
    if (number.empty()) {
        error = "Xvfb did not start (is it installed? scripts/install-deps.sh installs it)";
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    // A reported "99" gives the display ":99".
    display = ":" + number;
    return pid;
}

}  // namespace

// --- Item ---------------------------------------------------------------------------------------

bool Item::Has(const std::string& flag) const {
    // Flags are words separated by blanks, and a flag must equal a whole word: "current" does not
    // match "currently".
    std::istringstream in(flags);
    std::string f;
    while (in >> f)
        if (f == flag) return true;
    return false;
}

namespace {
// The first word that starts with key followed by '=' gives the number after it. For flags "row=3
// col=7 current", key "row" gives 3. The result is -1 when no such word exists, and 0 when the
// value is not a number, because atoi returns 0.
int FlagNumber(const std::string& flags, const std::string& key) {
    std::istringstream in(flags);
    std::string f;
    while (in >> f)
        if (f.rfind(key + "=", 0) == 0) return std::atoi(f.c_str() + key.size() + 1);
    return -1;
}
}  // namespace

// Row and Col are -1 for items whose flags carry no row= or col= word.
int Item::Row() const { return FlagNumber(flags, "row"); }
int Item::Col() const { return FlagNumber(flags, "col"); }

// --- Screen -------------------------------------------------------------------------------------

Screen& Screen::Get() {
    // Function-local static: the first call starts or joins the screen, later calls share it, and
    // it is destroyed at process exit, which also ends its Xvfb.
    static Screen screen;
    return screen;
}

Screen::Screen() { Start(); }

// DISPLAY is set in this process, so every program forked afterwards inherits the screen. A
// display named by REALWINDOW_DISPLAY is used as it is: no Xvfb is started and XTest is not
// checked.
void Screen::Start() {
    // A person may watch the journeys on a screen of their own.
    if (const char* own = std::getenv("REALWINDOW_DISPLAY"); own && *own) {
        display_ = own;
        ::setenv("DISPLAY", display_.c_str(), 1);
        display_connection_ = XOpenDisplay(display_.c_str());
        if (!display_connection_) error_ = "cannot connect to the screen " + display_;
        return;
    }
    // On failure error_ already holds the reason and display_connection_ stays null, so every
    // input call returns early.
    xvfb_pid_ = StartXvfb(display_, error_);
    if (xvfb_pid_ < 0) return;
    ::setenv("DISPLAY", display_.c_str(), 1);
    // Xvfb reports its number before it necessarily accepts clients, so the connection is retried
    // for up to 5000 ms, every 50 ms.
    WaitUntil([this] { return (display_connection_ = XOpenDisplay(display_.c_str())) != nullptr; }, 5000, 50);
    if (!display_connection_) {
        error_ = "cannot connect to the virtual screen " + display_;
        return;
    }
    // Every faked event needs XTest; without it the connection is closed and nulled, so the screen
    // counts as unusable.
    int ev, er, major, minor;
    if (!XTestQueryExtension(Dpy(display_connection_), &ev, &er, &major, &minor)) {
        error_ = "the virtual screen has no XTest extension";
        XCloseDisplay(Dpy(display_connection_));
        display_connection_ = nullptr;
    }
}

// The connection is closed before Xvfb is ended. Xvfb is signalled only when StartXvfb gave a
// process id, never for a display named by REALWINDOW_DISPLAY.
Screen::~Screen() {
    if (display_connection_) XCloseDisplay(Dpy(display_connection_));
    if (xvfb_pid_ > 0) {
        ::kill(xvfb_pid_, SIGTERM);
        ::waitpid(xvfb_pid_, nullptr, 0);
    }
}

void Screen::Pause() const {
    // REALWINDOW_PAUSE_MS slows every step down for a person watching.
    static const int pause = [] {
        const char* ms = std::getenv("REALWINDOW_PAUSE_MS");
        // Read once for the whole process. Unset gives 40 ms and smaller values are raised to 40:
        // "250" gives 250 ms, while "10" gives 40 ms.
        return ms && *ms ? std::max(40, std::atoi(ms)) : 40;
    }();
    Sleep(pause);
}

void Screen::MoveTo(QPoint p) {
    if (!Ready()) return;
    // Screen -1 means the screen the pointer is currently on.
    XTestFakeMotionEvent(Dpy(display_connection_), -1, p.x(), p.y(), CurrentTime);
    // Each step waits until the X server has passed it on to the programs, however busy it is.
    XSync(Dpy(display_connection_), False);
    Pause();
}

void Screen::Button(QPoint p, int button, bool down) {
    if (!Ready()) return;
    // The pointer moves first, so the press or release lands at p even if something else moved it
    // since.
    MoveTo(p);
    XTestFakeButtonEvent(Dpy(display_connection_), static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XSync(Dpy(display_connection_), False);
    Pause();
}

void Screen::Press(QPoint p, int button) { Button(p, button, true); }
void Screen::Release(QPoint p, int button) { Button(p, button, false); }

void Screen::Click(QPoint p, int button) {
    if (!Ready()) return;
    MoveTo(p);
    // Press and release reach the X server together, as a quick click: on a busy machine a gap
    // between them would let a list that opens on the press (a drop-down list) take the late
    // release as the choice of the item under the pointer.
    XTestFakeButtonEvent(Dpy(display_connection_), static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(Dpy(display_connection_), static_cast<unsigned>(button), False, CurrentTime);
    // One sync for both events, after the release is queued.
    XSync(Dpy(display_connection_), False);
    Pause();
}

void Screen::DoubleClick(QPoint p) {
    if (!Ready()) return;
    MoveTo(p);
    // Always button 1. Each click is flushed and followed by a 20 ms gap, and the final XSync
    // waits until the X server has handled both clicks.
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(Dpy(display_connection_), 1, True, CurrentTime);
        XTestFakeButtonEvent(Dpy(display_connection_), 1, False, CurrentTime);
        XFlush(Dpy(display_connection_));
        Sleep(20);
    }
    XSync(Dpy(display_connection_), False);
    Pause();
}

void Screen::Drag(QPoint from, QPoint to) {
    Press(from);
    // Five evenly spaced moves: dragging from (0,0) to (100,50) passes (20,10), (40,20), (60,30)
    // and (80,40) before reaching (100,50). Release then moves to `to` once more.
    for (int i = 1; i <= 5; ++i) MoveTo(from + (to - from) * i / 5);
    Release(to);
}

// bound_ holds (keysym, keycode) pairs that SendKey itself bound, most recently used first. The
// pressed key is released later by a second call with down false; that call finds the same pair,
// now at the front.
void Screen::SendKey(unsigned long sym, bool down) {
    Display* d = Dpy(display_connection_);
    KeyCode code = 0;
    bool shift = false;
    // A symbol bound earlier keeps its key, and moving it to the front keeps the list in
    // least-recently-used order for reuse.
    const auto own = std::find_if(bound_.begin(), bound_.end(), [sym](const auto& b) { return b.first == sym; });
    if (own != bound_.end()) {
        code = static_cast<KeyCode>(own->second);
        std::rotate(bound_.begin(), own, own + 1);  // the most recently used first
    } else {
        code = XKeysymToKeycode(d, sym);
        if (code != 0)
            shift = XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
    }
    if (code == 0) {
        // Bind the symbol to a key that has none, as the keyboard of a Finnish user would have it,
        // and keep it bound: a key never changes its meaning while a program may still be reading
        // an earlier press of it, so no step has to wait until the program has read the new map
        // (it gets the change before the press). Only when every spare key is taken does the one
        // used longest ago get a new symbol.
        int minCode, maxCode, perCode;
        XDisplayKeycodes(d, &minCode, &maxCode);
        KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
        int spare = 0;
        // Searches down from the highest keycode for a key with no symbol at any level. spare 0
        // means none was found; X keycodes start at 8, so 0 is never a real key.
        for (int k = maxCode; k >= minCode && !spare; --k) {
            bool empty = true;
            for (int j = 0; j < perCode; ++j)
                if (map[(k - minCode) * perCode + j] != NoSymbol) empty = false;
            if (empty) spare = k;
        }
        XFree(map);
        // With no empty key left, the key that SendKey bound longest ago, at the back of bound_,
        // is rebound.
        const bool reused = !spare && !bound_.empty();
        if (reused) {
            spare = bound_.back().second;
            bound_.pop_back();
        }
        // With no empty key and nothing bound before, the symbol cannot be typed and the event is
        // skipped without notice.
        if (!spare) return;
        // Both levels get the same symbol, so the key gives it whether or not Shift is held. Here
        // shift stays false, so no Shift is sent.
        std::array<::KeySym, 2> syms{sym, sym};
        XChangeKeyboardMapping(d, spare, 2, syms.data(), 1);
        XSync(d, False);
        // A key that meant something else: give the programs time to read its earlier presses.
        for (Patience read(100); reused && !read.Over();) Sleep(10);
        bound_.insert(bound_.begin(), {sym, spare});
        code = static_cast<KeyCode>(spare);
    }
    // Shift goes down before the key and up after it, so the program sees the shifted symbol on
    // the press.
    const KeyCode shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    if (down) {
        if (shift) XTestFakeKeyEvent(d, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
    } else {
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        if (shift) XTestFakeKeyEvent(d, shiftCode, False, CurrentTime);
    }
}

void Screen::Type(const std::string& utf8) {
    if (!Ready()) return;
    // Each code point becomes a key symbol. Newline and tab become Return and Tab, Latin-1 code
    // points are used as they are, and every other code point takes X's Unicode form 0x01000000 |
    // cp. For example, 'ä' (0xE4) stays 0xE4 and '€' (0x20AC) becomes 0x010020AC.
    for (const uint cp : QString::fromStdString(utf8).toUcs4()) {
        unsigned long sym;
        if (cp == '\n')
            sym = XK_Return;
        else if (cp == '\t')
            sym = XK_Tab;
        else if (cp < 0x100)
            sym = cp;  // Latin-1 key symbols are the code points
        else
            sym = 0x01000000UL | cp;
        // Press and release go to the X server together: a busy moment between them must not
        // hold the key down long enough to repeat it.
        SendKey(sym, true);
        SendKey(sym, false);
        XSync(Dpy(display_connection_), False);
        // A short gap after each character, on top of the sync, before the next key is bound or
        // pressed.
        Sleep(15);
    }
    Pause();
}

void Screen::Key(const std::string& combo) {
    if (!Ready()) return;
    Display* d = Dpy(display_connection_);
    std::vector<std::string> parts;
    std::string part;
    // Splits at '+', but a '+' that would start a part is kept as text. "ctrl+shift+s" gives ctrl,
    // shift and s, while "ctrl++" gives ctrl and "+".
    for (char c : combo) {
        if (c == '+' && !part.empty()) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    std::vector<KeyCode> held;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string& m = parts[i];
        // Every part before the last is a modifier; any word other than "ctrl" or "alt" is taken
        // as Shift.
        const unsigned long sym = m == "ctrl" ? XK_Control_L : m == "alt" ? XK_Alt_L : XK_Shift_L;
        const KeyCode code = XKeysymToKeycode(d, sym);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        held.push_back(code);
    }
    // The last part is first looked up as a key name such as "Escape", "F5" or "a". A single
    // character that is not a name, such as "+", falls back to its byte value, which is its
    // Latin-1 key symbol.
    unsigned long sym = XStringToKeysym(parts.back().c_str());
    if (sym == NoSymbol && parts.back().size() == 1) sym = static_cast<unsigned char>(parts.back()[0]);
    const KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    // Modifiers are released in reverse order of pressing, after the key's own release.
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(d, *it, False, CurrentTime);
    XSync(d, False);
    Pause();
}

QImage Screen::Grab(QRect r) const {
    if (!Ready()) return QImage();
    Display* d = Dpy(display_connection_);
    const ::Window root = DefaultRootWindow(d);
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    const QRect screen(0, 0, a.width, a.height);
    // A null rectangle means the whole screen; any other is clipped to the screen. A rectangle
    // wholly off the screen, or a failed XGetImage, yields a null image.
    r = r.isNull() ? screen : r.intersected(screen);
    if (r.isEmpty()) return QImage();
    XImage* x = XGetImage(d, root, r.x(), r.y(), static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()),
                          AllPlanes, ZPixmap);
    if (!x) return QImage();
    QImage out(r.width(), r.height(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Each X pixel value is used as the RGB part, with the alpha byte forced to opaque.
        for (int xx = 0; xx < r.width(); ++xx) line[xx] = 0xFF000000u | static_cast<QRgb>(XGetPixel(x, xx, y));
    }
    XDestroyImage(x);
    return out;
}

Screen::Pointer Screen::PointerShape() const {
    Pointer pointer;
    if (!Ready()) return pointer;
    Display* d = Dpy(display_connection_);
    // A screen that is not ready, or an XFixes call that fails, leaves the default Pointer.
    XFixesCursorImage* image = XFixesGetCursorImage(d);
    if (!image) return pointer;
    if (image->name) pointer.name = image->name;
    pointer.hotSpot = QPoint(image->xhot, image->yhot);
    pointer.image = QImage(image->width, image->height, QImage::Format_ARGB32);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pointer.image.setPixel(x, y, static_cast<QRgb>(image->pixels[y * image->width + x]));
    XFree(image);
    return pointer;
}

bool Screen::Pointer::Waits() const {
    if (image.isNull()) return false;
    // The hot spot must lie in the middle half of the image. For a 32x32 image the inner rectangle
    // is (8,8) with size 16x16, so a hot spot at (15,15) counts and one at (0,0) does not. A null
    // image never counts.
    const QRect inner(image.width() / 4, image.height() / 4, image.width() / 2, image.height() / 2);
    return inner.contains(hotSpot);
}

// --- WindowManager ------------------------------------------------------------------------------

WindowManager::WindowManager() {
    // Uses the shared screen's display but a connection of its own, which is closed once openbox
    // is up or has failed.
    Screen& screen = Screen::Get();
    if (!screen.Ready()) {
        error_ = screen.Error();
        return;
    }
    Display* d = XOpenDisplay(screen.DisplayName().c_str());
    if (!d) {
        error_ = "cannot connect to the screen " + screen.DisplayName();
        return;
    }
    // The child's output goes to /dev/null and it runs openbox on the shared display; if exec
    // fails it exits with 127, which the polling loop sees as an early end.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::setenv("DISPLAY", screen.DisplayName().c_str(), 1);
        ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    pid_ = pid;
    // The window manager is up once it names itself on the root window.
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    // Polls every 50 ms for up to 10 s until the root window's _NET_SUPPORTING_WM_CHECK property
    // holds exactly one window.
    Patience patience(10000);
    while (!ready_ && !patience.Over()) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success && data) {
            ready_ = count == 1;
            XFree(data);
        }
        int status = 0;
        // A non-blocking reap shows whether openbox has already exited, including an exec failure.
        // pid_ becomes -1 so that the destructor does not signal a process id that may have been
        // reused.
        if (!ready_ && ::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error_ = "openbox ended at once (is it installed? scripts/install-deps.sh installs it)";
            break;
        }
        if (!ready_) Sleep(50);
    }
    // The timeout message is set only when no earlier reason was recorded.
    if (!ready_ && error_.empty()) error_ = "openbox did not come up within 10 s";
    XCloseDisplay(d);
}

WindowManager::~WindowManager() {
    // Nothing to end when openbox never started or has already been reaped.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

// --- Program ------------------------------------------------------------------------------------

FileSizeLimited::FileSizeLimited(const std::string& program, long long bytes, Program::Prepare then)
    : exe(program + ".limited") {
    // The prepare step writes a shell starter named "<program>.limited" that sets the file size
    // limit and then execs the program with all its arguments. The chained step `then` runs first.
    // The limit is rounded up to whole 512-byte blocks so it never falls below `bytes`: 1000 bytes
    // give 2 blocks, or 1024 bytes.
    prepare = [program, bytes, then, starter = exe](const std::string& folder) {
        if (then) then(folder);
        // The shell's ulimit counts blocks of 512 bytes.
        const fs::path path = fs::path(folder) / starter;
        std::ofstream(path) << "#!/bin/sh\nulimit -f " << (bytes + 511) / 512 << "\nexec ./" << program << " \"$@\"\n";
        // The starter must be executable; these permissions replace the file's earlier ones.
        fs::permissions(path, fs::perms::owner_all);
    };
}

OwnScreen::OwnScreen(const std::string& program, Program::Prepare then) : exe(program + ".display") {
    // The second screen is started at construction, and its name is captured by value, so starters
    // written later all point at it.
    pid_ = StartXvfb(display_, error_);
    prepare = [program, then, starter = exe, display = display_](const std::string& folder) {
        if (then) then(folder);
        const fs::path path = fs::path(folder) / starter;
        // DISPLAY is set only in the starter's exec, so just this program uses the other screen
        // while the test process keeps its own.
        std::ofstream(path) << "#!/bin/sh\nDISPLAY='" << display << "' exec ./" << program << " \"$@\"\n";
        fs::permissions(path, fs::perms::owner_all);
    };
}

OwnScreen::~OwnScreen() { Lose(); }

// Ends this screen's Xvfb ahead of time. pid_ becomes -1, so repeated calls and the destructor do
// nothing more.
void OwnScreen::Lose() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// Both roots come from compile-time macros; screenshots are kept under the source tree's
// build/screenshots.
std::string InstallRoot() { return SUITE_INSTALL_ROOT; }
std::string ScreenshotRoot() { return std::string(SUITE_SOURCE_DIR) + "/build/screenshots"; }

// Only the outermost public call records its caller's location. When MenuOpens calls Click, which
// calls Find, a failure still points at the test line that called MenuOpens. The destructor
// restores the depth even when the call returns early.
class Program::Step {
public:
    Step(Program& p, const std::source_location& where) : p_(p) {
        if (p_.stepDepth_++ == 0) p_.step_ = where;
    }
    ~Step() { --p_.stepDepth_; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    Program& p_;
};

void Program::Fail(const std::string& message) const {
    // A non-fatal gtest failure: the test goes on after it.
    ADD_FAILURE_AT(step_.file_name(), static_cast<int>(step_.line())) << message;
}

Program Program::Installed(const std::string& folder, const std::string& exe, std::vector<std::string> args,
                           std::string shots, const Prepare& prepare, std::source_location where) {
    // With no folder given for screenshots, the program folder's name in lower case is used:
    // "Editor" becomes "editor".
    if (shots.empty()) {
        shots = folder;
        std::transform(shots.begin(), shots.end(), shots.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return Start((fs::path(InstallRoot()) / folder).string(), exe, std::move(args), shots, prepare, where);
}

Program Program::Start(const std::string& sourceFolder, const std::string& exe, std::vector<std::string> args,
                       const std::string& shots, const Prepare& prepare, std::source_location where) {
    Screen& screen = Screen::Get();
    Program p;
    p.step_ = where;
    static std::atomic<int> counter{0};
    const fs::path source(sourceFolder);
    const std::string folder = source.filename().string();
    // The counter is shared by every start in the process, so each start gets its own work folder.
    // For example, the second start of "Editor" uses WorkRoot()/2-Editor/Editor, and map.txt,
    // output.txt and runtime sit beside that copy.
    const fs::path work = WorkRoot() / (std::to_string(++counter) + "-" + folder);
    const fs::path copy = work / folder;
    fs::create_directories(copy);
    // The executables are linked (they are never written), everything else copied.
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path target = copy / fs::relative(it->path(), source);
        if (it->is_directory()) {
            fs::create_directories(target);
        } else if (it->is_regular_file()) {
            std::error_code ec;
            const bool executable = (it->status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            // When the hard link fails, for example across file systems, the file is copied
            // instead.
            if (executable) fs::create_hard_link(it->path(), target, ec);
            if (!executable || ec) fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
        }
    }
    // The copy is complete before prepare runs, so prepare can add files such as the starters
    // written by FileSizeLimited and OwnScreen.
    if (prepare) prepare(copy.string());
    p.shots_ = ScreenshotRoot() + "/" + shots;
    fs::create_directories(p.shots_);
    p.folder_ = copy.string();
    p.map_ = (work / "map.txt").string();
    p.log_ = (work / "output.txt").string();
    const fs::path runtime = work / "runtime";
    fs::create_directories(runtime);
    // Owner-only access, as XDG_RUNTIME_DIR requires.
    fs::permissions(runtime, fs::perms::owner_all);

    p.exe_ = exe;
    const std::string program = (copy / exe).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // In the child, a failed chdir exits with 126 and a failed exec with 127; stdout and
        // stderr both go to output.txt, and stdin is /dev/null.
        if (::chdir(p.folder_.c_str()) != 0) ::_exit(126);
        const int log = ::open(p.log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        const int devnull = ::open("/dev/null", O_RDONLY);
        if (devnull >= 0) ::dup2(devnull, 0);
        ::setenv("DISPLAY", screen.DisplayName().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("SUITE_WINDOW_MAP", p.map_.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        // args was taken by value and lives until exec, so pointers to its strings stay valid for
        // argv.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    // The parent does not wait for a window; callers use WaitWindow or WaitFor for that.
    p.pid_ = pid;
    p.started_ = true;
    return p;
}

Program::Program(Program&& o) noexcept
    : exe_(std::move(o.exe_)), started_(o.started_), endExpected_(o.endExpected_), endReported_(o.endReported_),
      pid_(o.pid_), exitStatus_(o.exitStatus_), signal_(o.signal_), cpuSeconds_(o.cpuSeconds_),
      collectedFaults_(o.collectedFaults_), folder_(std::move(o.folder_)), map_(std::move(o.map_)),
      log_(std::move(o.log_)), shots_(std::move(o.shots_)), step_(o.step_) {
    // With pid -1 and started false, the moved-from object's destructor neither checks nor stops
    // the program.
    o.pid_ = -1;
    o.started_ = false;
}

Program::~Program() {
    // Never-started and moved-from objects skip every check and only clean up.
    if (started_) {
        // What the last step did has been drawn: a program that falls over on it has ended now.
        if (Running()) Settle();
        if (!Running()) {
            if (!endExpected_ && !endReported_)
                Fail(exe_ + " ended without being told to (" + Ending() + ")\n" + LastOutput());
        } else {
            Stop();
            // A program that the end of the journey ends goes by that signal; anything else (a
            // fault while it ends, a leak report) is a failure of the journey.
            if (signal_ != SIGTERM && exitStatus_ != 0)
                Fail(exe_ + " did not end cleanly at the end of the journey (" + Ending() + ")\n" + LastOutput());
        }
    }
    // Removes the whole work folder, which holds the copy, map, log and runtime folder, unless
    // REALWINDOW_KEEP is set; errors are ignored.
    if (!folder_.empty() && !std::getenv("REALWINDOW_KEEP")) {
        std::error_code ec;
        fs::remove_all(fs::path(folder_).parent_path(), ec);
    }
}

namespace {
double CpuSecondsOf(const rusage& usage) {
    // User plus system time: 1 s 500000 µs of user time and 250000 µs of system time give 1.75 s.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
}  // namespace

bool Program::Running() {
    if (pid_ <= 0) return false;
    int status;
    rusage usage{};
    // A non-blocking reap: once the program has ended, its status and CPU time are recorded and
    // pid_ becomes -1, so later calls return false at once. Any other result of wait4 counts as
    // still running.
    if (::wait4(pid_, &status, WNOHANG, &usage) == pid_) {
        pid_ = -1;
        signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        // An end by signal gets the shell's convention, 128 + signal: SIGTERM (15) gives 143.
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + signal_;
        cpuSeconds_ = CpuSecondsOf(usage);
        return false;
    }
    return true;
}

void Program::End(std::source_location where) {
    // Step is created first so that any failure reported below points at the caller's line.
    const Step step(*this, where);
    if (!started_) return;
    if (!Running()) {
        // Ended before the step that ends it: a crash is not hidden by a step that would have ended it.
        if (!endExpected_ && !endReported_)
            Fail(exe_ + " had ended (" + Ending() + ") before the step that ends it\n" + LastOutput());
        // Both flags are set, so neither Answers nor the destructor reports this end again.
        endExpected_ = endReported_ = true;
        return;
    }
    endExpected_ = true;
    Stop();
    // Passes when the program exits with 0 or goes by SIGTERM. One that Stop had to kill with
    // SIGKILL fails, with signal 9 and status 137.
    if (signal_ != SIGTERM && exitStatus_ != 0)
        Fail(exe_ + " did not end cleanly when told to (" + Ending() + ")\n" + LastOutput());
}

void Program::Stop() {
    if (!Running()) return;
    ::kill(pid_, SIGTERM);
    // Waits up to 2000 ms for SIGTERM to end the program, then sends SIGKILL and waits up to 10000
    // ms more.
    if (!WaitUntil([this] { return !Running(); }, 2000, 20)) {
        ::kill(pid_, SIGKILL);
        WaitUntil([this] { return !Running(); }, 10000, 20);
    }
}

::testing::AssertionResult Program::Exits(int status, int ms, std::source_location where) {
    const Step step(*this, where);
    // Set before any check, so the ending this call waits for is never reported as one the test
    // did not ask for.
    endExpected_ = true;
    if (!started_) return ::testing::AssertionFailure() << "no program was started";
    if (WaitUntil([this] { return !Running(); }, ms, 20) == false)
        return ::testing::AssertionFailure() << exe_ << " still runs after the step that should end it\n"
                                             << LastOutput();
    // An end by signal fails even if 128 + signal equals `status`: expecting 143 does not accept
    // SIGTERM.
    if (signal_ == 0 && exitStatus_ == status) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << exe_ << " ended with " << Ending() << ", not with exit status " << status
                                         << "\n" << LastOutput();
}

std::string Program::Ending() const {
    // Empty while the program runs or when it was never started.
    if (!started_ || pid_ > 0) return {};
    if (signal_ != 0) return "signal " + std::to_string(signal_) + " (" + ::strsignal(signal_) + ")";
    return "exit status " + std::to_string(exitStatus_);
}

bool Program::Answers() {
    // Reports the end only once, through endReported_; later calls just return false.
    if (Running()) return true;
    if (!endReported_) {
        endReported_ = true;
        Fail(exe_ + " has ended (" + Ending() + ")" + (endExpected_ ? "" : " without being told to") +
             ": its windows are read no more\n" + LastOutput());
    }
    return false;
}

std::string Program::LastOutput() const {
    const std::string all = Output();
    constexpr size_t kShown = 3000;
    if (all.empty()) return "(it wrote nothing)";
    // Keeps only the last 3000 bytes, marked with a leading "..." when the output was longer.
    return all.size() <= kShown ? all : "..." + all.substr(all.size() - kShown);
}

namespace {
// The fields of /proc/<pid>/stat after the command (which may hold blanks and parentheses): the
// state first; empty when the process is not there.
std::vector<std::string> StatFields(const fs::path& stat) {
    // The command name is in parentheses and may itself contain ')', so the last ')' marks its
    // end. After it, index 0 is the state, index 1 the parent's id and index 8 the minor faults of
    // collected children.
    const std::string text = ReadFile(stat);
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream in(text.substr(close + 1));
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

// The processes whose parent is `parent`, ended or not: one that has ended stays until its parent
// has collected its end.
std::vector<int> ChildrenOf(int parent) {
    std::vector<int> children;
    std::error_code ec;
    // The error_code overload never throws; an entry that vanishes mid-scan just reads as empty
    // fields and is skipped.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        // Only the numeric entries of /proc are processes.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::vector<std::string> f = StatFields(entry.path() / "stat");
        if (f.size() > 1 && std::atoi(f[1].c_str()) == parent) children.push_back(std::stoi(name));
    }
    return children;
}

// A count that grows whenever the process collects the end of a program it started: the minor
// page faults of its collected children (every program that runs makes some).
long CollectedChildrenFaults(int pid) {
    // Index 8 is the count of minor faults of collected children; it is -1 when the process is
    // gone.
    const std::vector<std::string> f = StatFields("/proc/" + std::to_string(pid) + "/stat");
    return f.size() > 8 ? std::atol(f[8].c_str()) : -1;
}
}  // namespace

bool Program::WaitStartedProgramsEnded(int ms, std::source_location where) {
    const Step step(*this, where);
    // The program the click started may not even have been started yet, or may have ended
    // already: the wait is for one collected since the click.
    const bool ended = WaitUntil(
        [this] {
            if (!Running()) return true;
            return CollectedChildrenFaults(pid_) > collectedFaults_ && ChildrenOf(pid_).empty();
        },
        ms, 50);
    if (!Answers()) return false;
    if (ended) Settle();
    return ended;
}

std::string Program::Output() const { return log_.empty() ? std::string() : ReadFile(log_); }

std::vector<Window> Program::ReadMap(long* sequence) const {
    // The program's own map, then those of the programs it started while they still write theirs.
    std::string text = ReadFile(map_);
    // The chain map.txt.child, map.txt.child.child and so on stops at the first file that does not
    // exist.
    for (fs::path child = map_ + ".child";; child += ".child") {
        std::error_code ec;
        const auto written = fs::last_write_time(child, ec);
        if (ec) break;
        // A map is its program's while it is fresh: one that a program wrote every 50 ms is stale
        // after a second, and after longer on a busy machine.
        if (fs::file_time_type::clock::now() - written < std::chrono::duration<double>(Slowness())) {
            std::string more = ReadFile(child);
            // Drops the child's first line. A child map with no newline keeps all its text,
            // because npos + 1 wraps to 0.
            text += more.substr(std::min(more.size(), more.find('\n') + 1));  // without its "map" line
        }
    }
    std::vector<Window> windows;
    std::istringstream in(text);
    std::string line;
    // Each line holds tab-separated fields: kind, text, x, y, width, height and flags, for example
    // "tab\t&General\t10\t20\t80\t24\tcurrent". Lines with fewer than seven fields are skipped.
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        size_t start = 0;
        for (;;) {
            const size_t tab = line.find('\t', start);
            f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // The "map" line carries the sequence number. Because child maps lose their first line,
        // only the program's own map sets it.
        if (f[0] == "map" && f.size() >= 2) {
            if (sequence) *sequence = std::atol(f[1].c_str());
            continue;
        }
        if (f.size() < 7) continue;
        Item item{f[0], f[1],
                  QRect(std::atoi(f[2].c_str()), std::atoi(f[3].c_str()), std::atoi(f[4].c_str()),
                        std::atoi(f[5].c_str())),
                  f[6]};
        // A "window" line starts a new window, and every later item belongs to it. Items before
        // the first window are dropped.
        if (item.kind == "window")
            windows.push_back(Window{item, {}});
        else if (!windows.empty())
            windows.back().items.push_back(item);
    }
    return windows;
}

long Program::MapSequence() {
    // Stays -1 when the map has no sequence line yet, for example before the program wrote its
    // first map.
    long s = -1;
    ReadMap(&s);
    return s;
}

void Program::Settle() {
    const long start = MapSequence();
    // Waits for two increments rather than one, so that at least one map was begun after this
    // call. It stops after 5000 ms, or at once if the program has ended. When start is -1, a
    // sequence of 1 is enough.
    WaitUntil([&] { return !Running() || MapSequence() >= start + 2; }, 5000, 20);
}

std::vector<Window> Program::Windows(std::source_location where) {
    const Step step(*this, where);
    Settle();
    if (!Answers()) return {};
    return ReadMap();
}

// Used in failure messages. A program that has ended is described by its ending and output, a
// running one by every window and item in its map.
std::string Program::Describe() {
    if (started_ && !Running()) return exe_ + " has ended (" + Ending() + ")\n" + LastOutput();
    std::ostringstream out;
    for (const Window& w : ReadMap()) {
        out << "window \"" << w.Title() << "\" " << w.frame.flags << "\n";
        for (const Item& i : w.items)
            out << "  " << i.kind << " \"" << i.text << "\" at " << i.rect.x() << "," << i.rect.y() << " "
                << i.rect.width() << "x" << i.rect.height() << " " << i.flags << "\n";
    }
    return out.str();
}

::testing::AssertionResult Program::MenuOpens(const std::string& window, const std::string& menu,
                                              const std::string& shot, std::source_location where) {
    const Step step(*this, where);
    // "~" matches any menu item, so the wait ends at the first item the opened menu shows.
    if (!Click(window, "menu", menu)) return ::testing::AssertionFailure() << "no menu " << menu << "\n" << Describe();
    if (!WaitFor("", "menuitem", "~", 3000))
        return ::testing::AssertionFailure() << "the menu " << menu << " did not open\n" << Describe();
    // A separator listed with the text "-" counts as a fault of the menu. It is checked before
    // Escape closes the menu.
    const bool dash = Find("", "menuitem", "-").has_value();
    if (!shot.empty()) Shot(shot);
    Screen::Get().Key("Escape");
    Settle();
    if (dash) return ::testing::AssertionFailure() << "a separator of " << menu << " shows as \"-\"";
    return ::testing::AssertionSuccess();
}

// Takes the first window whose title contains `title`; an empty title matches the first window. It
// does not settle first.
std::optional<Window> Program::FindWindow(const std::string& title, std::source_location where) {
    const Step step(*this, where);
    if (!Answers()) return std::nullopt;
    for (const Window& w : ReadMap())
        if (w.Title().find(title) != std::string::npos) return w;
    return std::nullopt;
}

bool Program::WaitWindow(const std::string& title, int ms, std::source_location where) {
    const Step step(*this, where);
    bool shown = false;
    // `shown` is set inside the predicate, so it keeps the last answer seen before the wait ended.
    WaitUntil([&] { return !Running() || (shown = FindWindow(title).has_value()); }, ms);
    if (!Answers()) return false;
    if (shown) Settle();
    return shown;
}

bool Program::WaitWindowGone(const std::string& title, int ms, std::source_location where) {
    const Step step(*this, where);
    // A window of a program that has ended is not gone by a step: the program is.
    const bool gone = WaitUntil(
        [&] {
            Settle();
            return !Running() || !FindWindow(title);
        },
        ms);
    return Answers() && gone;
}

// nth is 0-based and counts matches across every window in map order; an empty window name
// searches all windows.
std::optional<Item> Program::Find(const std::string& window, const std::string& kind, const std::string& text,
                                  int nth, std::source_location where) {
    const Step step(*this, where);
    if (!Answers()) return std::nullopt;
    int seen = 0;
    for (const Window& w : ReadMap()) {
        if (!window.empty() && w.Title().find(window) == std::string::npos) continue;
        for (const Item& item : w.items)
            if (item.kind == kind && TextMatches(item.text, text) && seen++ == nth) return item;
    }
    return std::nullopt;
}

std::vector<std::string> Program::Texts(const std::string& window, const std::string& kind,
                                        std::source_location where) {
    const Step step(*this, where);
    // Texts are returned raw, with their mnemonic ampersands; only the first window whose title
    // matches is read.
    Settle();
    std::vector<std::string> texts;
    if (auto w = FindWindow(window))
        for (const Item& item : w->items)
            if (item.kind == kind) texts.push_back(item.text);
    return texts;
}

std::optional<Item> Program::WaitFor(const std::string& window, const std::string& kind, const std::string& text,
                                     int ms, std::source_location where) {
    const Step step(*this, where);
    std::optional<Item> item;
    // Polls until the item appears or the program ends. An item found late still counts, but one
    // that never appears gives nullopt.
    WaitUntil([&] { return !Running() || (item = Find(window, kind, text)).has_value(); }, ms);
    if (!Answers()) return std::nullopt;
    return item;
}

bool Program::ClickOn(const std::string& window, const std::string& kind, const std::string& text, int nth,
                      bool twice) {
    Settle();
    // What the last step opens may still be on its way.
    std::optional<Item> item;
    // Waits up to 5000 ms for the item to appear before giving up with false.
    WaitUntil([&] { return !Running() || (item = Find(window, kind, text, nth)).has_value(); }, 5000);
    if (!Answers() || !item) return false;
    // The snapshot is taken before the click, so WaitStartedProgramsEnded looks for a program
    // collected after it.
    collectedFaults_ = CollectedChildrenFaults(pid_);
    if (twice)
        Screen::Get().DoubleClick(item->Centre());
    else
        Screen::Get().Click(item->Centre());
    Settle();
    return true;
}

bool Program::Click(const std::string& window, const std::string& kind, const std::string& text, int nth,
                    std::source_location where) {
    const Step step(*this, where);
    return ClickOn(window, kind, text, nth, false);
}

bool Program::DoubleClick(const std::string& window, const std::string& kind, const std::string& text, int nth,
                          std::source_location where) {
    const Step step(*this, where);
    return ClickOn(window, kind, text, nth, true);
}

bool Program::SelectTab(const std::string& window, const std::string& tab, int ms, std::source_location where) {
    const Step step(*this, where);
    // The click alone is not enough: the tab must then carry the "current" flag within `ms`.
    if (!Click(window, "tab", tab)) return false;
    bool current = false;
    WaitUntil(
        [&] {
            if (!Running()) return true;
            const auto t = Find(window, "tab", tab);
            return current = t && t->Has("current");
        },
        ms);
    return Answers() && current;
}

namespace {
std::string TitleOf(Display* d, ::Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // Reads _NET_WM_NAME as UTF-8, up to 1024 32-bit units, or 4096 bytes. A window without it
    // gives an empty title; WM_NAME is not consulted.
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    std::string title;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

::Window FindX(Display* d, ::Window w, const std::string& title) {
    XWindowAttributes a;
    // The visited window itself matches when it is viewable and its title contains `title`. An
    // empty title always matches, so it finds the root window itself.
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && TitleOf(d, w).find(title) != std::string::npos)
        return w;
    ::Window root, parent, *children = nullptr;
    unsigned n = 0;
    ::Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        // XQueryTree lists children from bottom to top, so walking backwards reaches the topmost
        // window first, depth first.
        for (unsigned i = n; i-- > 0 && !found;) found = FindX(d, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

// Runs `use` on the top window titled `title` (0 when there is none), over a connection of its own.
template <class Use>
auto WithXWindow(const std::string& title, Use use) -> decltype(use(nullptr, ::Window{})) {
    Screen& screen = Screen::Get();
    // Opens a connection of its own for each call and closes it afterwards. Without a ready screen
    // or a connection, the result is value-initialised: an empty string, nullopt or false.
    Display* d = screen.Ready() ? XOpenDisplay(screen.DisplayName().c_str()) : nullptr;
    if (!d) return {};
    auto result = use(d, FindX(d, DefaultRootWindow(d), title));
    XCloseDisplay(d);
    return result;
}
}  // namespace

std::string Program::SystemTitle(const std::string& window, std::source_location where) {
    const Step step(*this, where);
    if (!Answers()) return {};
    // The title as X holds it, not as the map reports it; empty when no such window is found.
    return WithXWindow(window, [](Display* d, ::Window w) { return w ? TitleOf(d, w) : std::string(); });
}

namespace {
// The window's own area on the screen and, with `withFrame`, the frame a window manager drew
// around it (_NET_FRAME_EXTENTS: left, right, top, bottom).
std::optional<QRect> XGeometry(Display* d, ::Window w, bool withFrame) {
    if (!w) return std::nullopt;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return std::nullopt;
    int x = 0, y = 0;
    ::Window child;
    // The position is where the window's own (0,0) falls on the root window, whatever parents the
    // window manager added.
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    QRect r(x, y, a.width, a.height);
    if (!withFrame) return r;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success && data) {
        if (count == 4) {
            // Xlib returns 32-bit properties as an array of long, hence the cast. For a window at
            // (100,80) sized 400x300 with extents left 1, right 1, top 24 and bottom 1, the result
            // is (99,56) sized 402x325.
            const long* e = reinterpret_cast<const long*>(data);
            r.adjust(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
        }
        XFree(data);
    }
    return r;
}
}  // namespace

std::optional<QRect> Program::SystemFrame(const std::string& window, std::source_location where) {
    const Step step(*this, where);
    if (!Answers()) return std::nullopt;
    return WithXWindow(window, [](Display* d, ::Window w) { return XGeometry(d, w, true); });
}

std::optional<QRect> Program::SystemClient(const std::string& window, std::source_location where) {
    const Step step(*this, where);
    if (!Answers()) return std::nullopt;
    return WithXWindow(window, [](Display* d, ::Window w) { return XGeometry(d, w, false); });
}

bool Program::CloseBox(const std::string& window, std::source_location where) {
    const Step step(*this, where);
    if (!Answers()) return false;
    // Sends WM_DELETE_WINDOW, as a window manager's close box does; the result is false when no
    // viewable window has that title.
    const bool sent = WithXWindow(window, [](Display* d, ::Window w) {
        if (!w) return false;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
        XFlush(d);
        return true;
    });
    Settle();
    return sent;
}

std::string Program::Shot(const std::string& name, const std::string& window, std::source_location where) {
    const Step step(*this, where);
    Settle();
    QRect r;
    // With no window name, or none found in the map, the whole screen is grabbed; otherwise the
    // window's frame rectangle from the map is grabbed.
    if (!window.empty())
        if (auto w = FindWindow(window)) r = w->frame.rect;
    // A shot with the same name replaces the earlier file; the path is returned for the test to
    // use.
    const std::string path = shots_ + "/" + name + ".png";
    Screen::Get().Grab(r).save(QString::fromStdString(path), "PNG");
    return path;
}

std::string PdfText(const std::string& pdf) {
    // The text file's name depends only on the process id, so calls in turn reuse it; it is
    // removed after reading.
    const fs::path out = WorkRoot() / ("pdf-" + std::to_string(::getpid()) + ".txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 2);
        ::execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Gives an empty string when pdftotext is missing, fails or is ended by a signal; the file is
    // then left behind.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::string text = ReadFile(out);
    fs::remove(out);
    return text;
}

double Difference(const QImage& a, const QImage& b) {
    // Returns the fraction of pixels whose RGB differs, ignoring alpha: 250 differing pixels out
    // of 100x100 give 0.025. Different sizes or a null image give 1.0.
    if (a.size() != b.size() || a.isNull()) return 1.0;
    long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++differ;
    return static_cast<double>(differ) / (static_cast<double>(a.width()) * a.height());
}

int TextWidth(const std::string& utf8, bool bold) {
    // The fonts need a Qt application, for as long as they are measured; the driver's draws
    // nothing, so it needs no screen.
    int argc = 3;
    char name[] = "journey", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    // A temporary offscreen application is made only when none exists, and it is destroyed on
    // return. argc and argv are declared before it, so they outlive it as Qt requires.
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    // Width in pixels of the text in "Sans Serif" at 9 points, bold when asked.
    QFont font(QStringLiteral("Sans Serif"), 9);
    font.setBold(bold);
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(utf8));
}

}  // namespace realwindow
