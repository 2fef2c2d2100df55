#pragma once
// The real-window test driver: runs an installed program on a virtual X screen (Xvfb, no window
// manager unless a journey starts one, see WindowManager) and drives it as a person does, with
// pointer moves, clicks and keys sent through the X server (XTest), so that whatever the window
// system would block or route elsewhere is blocked or routed there too. The program shows what it lays out in the window map (platform/ui/WindowMap.h),
// and the driver finds controls there by kind and text rather than by fixed pixels.
//
//     realwindow::Program vaskila = realwindow::Program::Installed("Vaskila", "Vaskila",
//                                                                {"esimerkit/puurunkoseina.lam"});
//     ASSERT_TRUE(vaskila.WaitWindow("Vaskila"));
//     ASSERT_TRUE(vaskila.Click("Vaskila", "button", "Pintavastukset"));
//     ASSERT_TRUE(vaskila.WaitWindow("Pintavastuksien"));
//     vaskila.Shot("pintavastukset");                    // build/screenshots/vaskila/pintavastukset.png
//     ASSERT_TRUE(vaskila.Click("Pintavastuksien", "button", "Peruuta"));
//     ASSERT_TRUE(vaskila.WaitWindowGone("Pintavastuksien"));
//     EXPECT_TRUE(vaskila.SelectTab("Vaskila", "Tulokset"));   // the main window takes clicks again
//
// Installed() copies the program's installed folder (build/test/install/<folder>) into a fresh
// folder of the test's own, so a journey may save, write libraries and recent-file lists without
// touching the installation or another journey, and starts the program there as `make run` does:
// in its own folder, on the given arguments. The program ends by its process id when the object
// goes. A program that ended before without being told to (Exits, End) fails the journey, and so
// does one that the end of the journey did not end cleanly. A failure names the journey's line: the
// step that found it (each step takes where it was called), or the last step taken. Window titles match by substring; control texts match whole, with the mnemonic '&' left out
// (Text("~part") matches a substring). An empty window title searches every window.
//
// Every wait is given in milliseconds of an idle machine and lasts longer while the machine is
// busy (platform/core/Patience.h); a wait whose condition comes true ends at once.

#include <gtest/gtest.h>

#include "platform/core/Patience.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace realwindow {

struct Item {
    std::string kind;  // "window", "button", "label", "edit", "menu", "menuitem", "tab", "cell", ...
    std::string text;
    QRect rect;  // screen coordinates
    std::string flags;
    bool Has(const std::string& flag) const;
    int Row() const;  // cells: row=, col= flags; -1 otherwise
    int Col() const;
    QPoint Centre() const { return rect.center(); }
};

struct Window {
    Item frame;
    std::vector<Item> items;
    const std::string& Title() const { return frame.text; }
};

// The virtual screen of this test program: started on first use, 1280x800, shared by its tests.
// With REALWINDOW_DISPLAY set (e.g. ":0") the journeys run on that screen instead, for a person to
// watch, and REALWINDOW_PAUSE_MS slows each step down; REALWINDOW_KEEP keeps the programs' folders.
class Screen {
public:
    static Screen& Get();
    ~Screen();
    std::string DisplayName() const { return display_; }
    bool Ready() const { return display_connection_ != nullptr; }
    std::string Error() const { return error_; }

    void MoveTo(QPoint p);
    void Click(QPoint p, int button = 1);
    void DoubleClick(QPoint p);
    void Press(QPoint p, int button = 1);
    void Release(QPoint p, int button = 1);
    void Drag(QPoint from, QPoint to);
    // Types text as keys (UTF-8; letters outside the keyboard map are bound to a spare key).
    void Type(const std::string& utf8);
    // One key with modifiers: "Escape", "Return", "Tab", "F1", "ctrl+s", "alt+F4", "shift+Tab".
    void Key(const std::string& combo);
    QImage Grab(QRect r = QRect()) const;
    // The pointer's shape as the X server shows it now (XFixes): the name a cursor theme gives it
    // ("left_ptr"; empty for the frames of an animated one such as the wait pointer), its picture,
    // which tells unnamed shapes apart, and its hot spot within the picture (at the tip of an
    // arrow, in the middle of the wait pointer).
    struct Pointer {
        std::string name;
        QImage image;
        QPoint hotSpot;
        bool Waits() const;  // the wait pointer: a shape pointing nowhere, its hot spot inside it
    };
    Pointer PointerShape() const;

private:
    Screen();
    void Start();
    void SendKey(unsigned long sym, bool down);
    void Button(QPoint p, int button, bool down);
    void Pause() const;
    std::string display_;
    void* display_connection_ = nullptr;
    int xvfb_pid_ = -1;
    std::vector<std::pair<unsigned long, int>> bound_;  // symbols bound to spare keys, latest used first
    std::string error_;
};

// A window manager (Debian's openbox) on the virtual screen while the object lives, for journeys
// that check what a window manager does with the programs' windows: frames, title bars and where
// windows open. Without one the screen has no frames at all.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool Ready() const { return ready_; }
    std::string Error() const { return error_; }

private:
    int pid_ = -1;
    bool ready_ = false;
    std::string error_;
};

class Program {
public:
    // The program `exe` of the installed folder `folder` (under build/test/install), copied into a
    // fresh folder and started there with `args`; its pictures go to build/screenshots/<shots>/
    // (default: the folder in lower case).
    // `prepare`, when given, runs on the fresh folder before the program starts (a journey's own
    // files beside the program).
    using Prepare = std::function<void(const std::string& folder)>;
    static Program Installed(const std::string& folder, const std::string& exe, std::vector<std::string> args = {},
                             std::string shots = {}, const Prepare& prepare = {},
                             std::source_location where = std::source_location::current());
    // The same for a program laid out in any folder `source`, with pictures in <shots>.
    static Program Start(const std::string& source, const std::string& exe, std::vector<std::string> args,
                         const std::string& shots, const Prepare& prepare = {},
                         std::source_location where = std::source_location::current());
    Program(Program&& other) noexcept;
    ~Program();

    int Pid() const { return pid_; }
    bool Running();
    // Ends the program by its process id, as the end of a journey does (the object's end does it
    // too): the program is told to end and may do so. A program that has ended already, or that
    // does not end by that signal or with status 0, fails the journey with how it ended.
    void End(std::source_location where = std::source_location::current());
    // The end of a step that closes the program (its quit command, the close box of its main
    // window, a batch run that ends by itself): waits up to `ms` for it to end, and succeeds when
    // it exited with `status`. A failure names its exit status or the signal that ended it, and
    // what it wrote, or says that it still runs.
    [[nodiscard]] ::testing::AssertionResult Exits(int status = 0, int ms = 10000, std::source_location where = std::source_location::current());
    // How the program ended ("exit status 3", "signal 11 (Segmentation fault)"); "" while it runs.
    std::string Ending() const;
    // The processor time (user and system, seconds) that the program used, once it has ended by
    // itself; -1 before. Unlike the time it took, a busy machine does not stretch it.
    double CpuSeconds() const { return cpuSeconds_; }
    // The end of a step whose click started another program (the report program, the desktop's
    // opener of a document): waits until this program has taken note of the end of one it started
    // since the last Click or DoubleClick, with none still running, and then for the program to
    // draw what that changed, so that whatever it has to say about them (a message box) is on the
    // screen when this returns true. False when none has ended or one still runs after `ms` (a
    // viewer that the desktop opened stays open).
    bool WaitStartedProgramsEnded(int ms = 60000, std::source_location where = std::source_location::current());
    std::string Folder() const { return folder_; }  // the program's fresh folder
    std::string Output() const;                     // what it wrote on stdout and stderr

    // What follows reads the program's windows. Once the program has ended, they answer nothing:
    // the first read fails the test, naming how the program ended, and every read answers as an
    // empty screen would (a wait for a window to go is not met). The map that an ended program
    // wrote last is never read as if it still showed it.

    // The newest window map, after the program has drawn what the last step changed.
    std::vector<Window> Windows(std::source_location where = std::source_location::current());
    std::optional<Window> FindWindow(const std::string& title, std::source_location where = std::source_location::current());
    bool WaitWindow(const std::string& title, int ms = 20000, std::source_location where = std::source_location::current());
    bool WaitWindowGone(const std::string& title, int ms = 10000, std::source_location where = std::source_location::current());
    std::optional<Item> Find(const std::string& window, const std::string& kind, const std::string& text,
                             int nth = 0, std::source_location where = std::source_location::current());
    std::optional<Item> WaitFor(const std::string& window, const std::string& kind, const std::string& text,
                                int ms = 10000, std::source_location where = std::source_location::current());
    // The texts of the window's controls of one kind, in the map's order, once the last step has
    // been drawn (a tree's nodes, a grid's cells).
    std::vector<std::string> Texts(const std::string& window, const std::string& kind, std::source_location where = std::source_location::current());
    // Clicks the middle of the control found as Find finds it; false when there is none.
    bool Click(const std::string& window, const std::string& kind, const std::string& text, int nth = 0, std::source_location where = std::source_location::current());
    bool DoubleClick(const std::string& window, const std::string& kind, const std::string& text, int nth = 0, std::source_location where = std::source_location::current());
    // Clicks the tab and waits until the window shows it as the current one; false when it has no
    // such tab or the tab did not become current within `ms`.
    bool SelectTab(const std::string& window, const std::string& tab, int ms = 3000, std::source_location where = std::source_location::current());
    // The title the window system has for the window (what a window manager shows in its title bar).
    std::string SystemTitle(const std::string& window, std::source_location where = std::source_location::current());
    // Where the window lies on the screen as the X server has it, with the frame and title bar a
    // window manager drew around it (none without a window manager); nothing when it is not shown.
    std::optional<QRect> SystemFrame(const std::string& window, std::source_location where = std::source_location::current());
    // The same without the frame: the window's own area.
    std::optional<QRect> SystemClient(const std::string& window, std::source_location where = std::source_location::current());
    // Sends a close request to the window as a window manager's close box does.
    bool CloseBox(const std::string& window, std::source_location where = std::source_location::current());
    // The windows and controls of the newest map as text, for a failing assertion's message; once
    // the program has ended, how it ended and the end of what it wrote.
    std::string Describe();
    // Clicks a menu of the menu bar and checks that it opens with its items (no separator shown as
    // a "-" item), saves the picture <shot> when named, and closes it again with Escape.
    ::testing::AssertionResult MenuOpens(const std::string& window, const std::string& menu,
                                         const std::string& shot = {}, std::source_location where = std::source_location::current());
    // Waits for two fresh maps: what a step changed has been drawn and mapped.
    void Settle();
    // Saves the screen (or the window) as build/screenshots/<shots>/<name>.png; the path.
    std::string Shot(const std::string& name, const std::string& window = {}, std::source_location where = std::source_location::current());
    std::string ShotFolder() const { return shots_; }

private:
    Program() = default;
    bool ClickOn(const std::string& window, const std::string& kind, const std::string& text, int nth,
                 bool twice);
    long MapSequence();
    std::vector<Window> ReadMap(long* sequence = nullptr) const;
    // True while the program runs; once it has ended, fails the test the first time, naming how.
    bool Answers();
    // Tells the program to end, and kills it when it does not.
    void Stop();
    // A failure of the journey, at the line of its step.
    void Fail(const std::string& message) const;
    // The outermost step that the journey called, while it runs: the driver's steps are made of
    // each other, and their failures belong to the journey's line.
    class Step;
    std::string LastOutput() const;  // the end of what it wrote, for a failure's message
    std::string exe_;
    bool started_ = false;
    bool endExpected_ = false;  // the journey said that the program ends (Exits, End)
    bool endReported_ = false;  // a failure has named the end already
    int pid_ = -1;
    int exitStatus_ = -1;  // once the program has ended: its exit status, or 128 + the signal
    int signal_ = 0;       // the signal that ended it
    double cpuSeconds_ = -1;
    long collectedFaults_ = 0;  // at the last click, see WaitStartedProgramsEnded
    std::string folder_;
    std::string map_;
    std::string log_;
    std::string shots_;
    std::source_location step_;  // the journey's line of the running or last step
    int stepDepth_ = 0;          // how deep the running step has called the driver's own steps
};

// A start under a limit on the size of every file the program writes (RLIMIT_FSIZE), as `ulimit -f`
// in a shell or a batch system sets it: `prepare` lays a starter beside the program `program` that
// sets the limit and becomes the program (the same process), after running `then` when given; start
// `exe`, the starter's name, in the program's place.
//
//     realwindow::FileSizeLimited limited("Vaskila", 8 * 1024);
//     Program p = Program::Installed("Vaskila", limited.exe, {"raja.lam"}, "vaskila", limited.prepare);
struct FileSizeLimited {
    FileSizeLimited(const std::string& program, long long bytes, Program::Prepare then = {});
    std::string exe;
    Program::Prepare prepare;
};

// A virtual X screen of a journey's own, which the journey ends (Lose) as a display goes away under
// a running program. The program opens its windows there when it is started through the starter
// that `prepare` lays beside the program `program` (start `exe`, the starter's name, in the
// program's place; the same process, as FileSizeLimited's starter); its window map still tells what
// it shows, but the driver's clicks and pictures go to the journeys' shared screen, not to this one.
//
//     realwindow::OwnScreen own("Vaskila");
//     Program p = Program::Installed("Vaskila", own.exe, {}, "vaskila", own.prepare);
//     ASSERT_TRUE(p.WaitWindow("Vaskila"));
//     own.Lose();
class OwnScreen {
public:
    explicit OwnScreen(const std::string& program, Program::Prepare then = {});
    ~OwnScreen();
    OwnScreen(const OwnScreen&) = delete;
    OwnScreen& operator=(const OwnScreen&) = delete;
    bool Ready() const { return pid_ > 0; }
    std::string Error() const { return error_; }
    std::string DisplayName() const { return display_; }
    // Ends the X server: every connection to it breaks.
    void Lose();
    std::string exe;
    Program::Prepare prepare;

private:
    int pid_ = -1;
    std::string display_;
    std::string error_;
};

// Where the test build laid out the installation, and where pictures go.
std::string InstallRoot();
std::string ScreenshotRoot();
// The text of a PDF file read by pdftotext with its layout kept ("" when it cannot be read).
std::string PdfText(const std::string& pdf);
// Share of pixels that differ between two pictures of the same size (1 when the sizes differ).
double Difference(const QImage& a, const QImage& b);
// The width in pixels of a text (UTF-8) in the programs' font, 9 points of "Sans Serif", bold when
// asked.
int TextWidth(const std::string& utf8, bool bold = false);

}  // namespace realwindow
