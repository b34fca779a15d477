// A program that cannot start tells why in a window: headless (no toolkit), through the first
// desktop message tool on the PATH, which gets the title and the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "platform/StartupMessage.h"

namespace {

// Makes a private bin folder the whole PATH, so only the tools that a test creates there can be
// found, whatever desktop the machine has.
class StartupMessageTest : public ::testing::Test {
protected:
    // The process id keeps two runs at once apart, and the test's name keeps the tests apart.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
        ("qrv-startup-message-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string savedPath;
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "bin");
        // PATH may be unset, which gives a null pointer; the value is copied before it is
        // replaced.
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", (dir / "bin").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    // A tool that writes its arguments, one a line, and ends with `code`.
    void Tool(const std::string& name, int code = 0) {
        const std::string file = (dir / "bin" / name).string();
        // The script names its shell by full path and otherwise needs only printf and exit, so it
        // runs with nothing else on the PATH. It writes its own path first, then the arguments.
        std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" << (dir / "told.txt").string()
                            << "'\nexit " << code << "\n";
        ::chmod(file.c_str(), 0755);
    }
    // Gives an empty string if no tool has run, since the file is then missing.
    std::string Told() {
        std::ifstream in(dir / "told.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(StartupMessageTest, TheFirstDesktopToolFoundShowsTheMessage) {
    EXPECT_TRUE(StartupMessage::DesktopToolCommand("Quorv4", "why").empty());
    EXPECT_FALSE(StartupMessage::Show("Quorv4", "why")) << "no tool: standard error only";
    // xmessage gets title and text joined in one argument; the other tools get them apart.
    struct Case {
        const char* tool;
        std::vector<std::string> arguments;
    } cases[] = {
        // From the last choice to the first: each new tool on the PATH is taken before the others.
        {"xmessage", {"-center", "Quorv4: why"}},
        {"notify-send", {"--urgency=critical", "Quorv4", "why"}},
        {"kdialog", {"--title", "Quorv4", "--error", "why"}},
        {"zenity", {"--error", "--title=Quorv4", "--no-markup", "--text=why"}},
    };
    // Tools from earlier rounds stay in the folder: in the third round xmessage, notify-send and
    // kdialog are all there, and kdialog must be taken.
    for (const Case& c : cases) {
        Tool(c.tool);
        // The command starts with the tool's full path, which the script sees as $0 and writes as
        // its first line.
        std::vector<std::string> expected = {(dir / "bin" / c.tool).string()};
        expected.insert(expected.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(StartupMessage::DesktopToolCommand("Quorv4", "why"), expected) << c.tool;
        // Otherwise a tool that did not run would pass on the previous round's text.
        std::filesystem::remove(dir / "told.txt");
        // The tool's output is read straight afterwards, so Show has to wait until the tool has
        // ended.
        EXPECT_TRUE(StartupMessage::Show("Quorv4", "why")) << c.tool;
        std::string lines;
        for (const std::string& a : expected) lines += a + "\n";
        EXPECT_EQ(Told(), lines) << c.tool;
    }
    // The other tools are still there and would succeed, so a false result also shows that Show
    // does not go on to the next one.
    Tool("zenity", 1);
    EXPECT_FALSE(StartupMessage::Show("Quorv4", "why")) << "the tool could not show it";
}

TEST_F(StartupMessageTest, ADisplayNamedButNotOpenedIsSaidWithItsName) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The copies keep the text, because setenv may invalidate the pointers. Those serve later only
    // to tell whether each variable was set.
    const std::string savedX = x ? x : "", savedWayland = wayland ? wayland : "";
    ::unsetenv("DISPLAY");
    ::setenv("WAYLAND_DISPLAY", "", 1);
    EXPECT_FALSE(StartupMessage::DisplayNamed()) << "an empty name names nothing";
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    EXPECT_TRUE(StartupMessage::DisplayNamed());
    ::setenv("DISPLAY", ":99", 1);
    // Both displays are named now, and the message gives the one from DISPLAY.
    EXPECT_NE(StartupMessage::NoWindowText("QRVPEdit").find("QRVPEdit cannot open its window on the display \":99\""),
              std::string::npos);
    if (x) ::setenv("DISPLAY", savedX.c_str(), 1);
    else ::unsetenv("DISPLAY");
    if (wayland) ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
    else ::unsetenv("WAYLAND_DISPLAY");
}
