// The updater in real windows, over a scratch install folder: Install shows the outcome in the
// window's colours (blue after success, red after a failure) and disables itself; the programs
// are replaced as a pair, or, when the second cannot be put in place, left as they were; an
// update changed after it was signed is refused.
#include <gtest/gtest.h>

#include "platform/wx/WxBackend.h"
#include "updater/InstallUpdateDlg.h"
#include "updater/UpdaterFixture.h"
#include "GuiScript.h"
#include "GuiSuite.h"
#include "ScreenCheck.h"

#include <wx/toplevel.h>

namespace {

class UpdaterGui : public GuiSuite<UpdaterTest> {
protected:
    // Clicks Install, waits for the message, counts the message's pixels of the colour and
    // closes the window with its Exit button.
    struct Seen {
        std::string message;
        int inked = 0;  // pixels of the message field in the result colour
        bool installEnabled = true;
    };
    Seen Run(CUpdateInstaller& installer, COLORREF color, const std::string& png) {
        CInstallUpdateDlg dlg;
        dlg.m_pInstaller = &installer;
        Seen seen;
        int ticks = 0;
        GuiScript script;
        script.onFailure = [&] {
            wxui::CaptureScreen().SaveFile(ShotPath("updater-failure-step.png"), wxBITMAP_TYPE_PNG);
            dlg.EndDialog(IDCANCEL);
        };
        script
            .Then("the window is on the screen", nullptr,
                  [&] { return wxui::WindowOf(&dlg) && wxui::WindowOf(&dlg)->IsShownOnScreen(); })
            .Then(
                "Install shows the outcome", [&] { Click(CentreOf(dlg.GetDlgItem(CInstallUpdateDlg::IDC_INSTALL))); },
                [&] {
                    seen.message = dlg.GetDlgItemText(CInstallUpdateDlg::IDC_MESSAGE);
                    if (seen.message.empty()) return false;
                    // A picture of the screen takes long: taken at every tick, it leaves the
                    // toolkit no time to paint the message.
                    if (++ticks % 10 != 0) return false;
                    const wxImage shot = wxui::CaptureScreen();
                    const wxRect field =
                        wxui::WindowOf(dlg.GetDlgItem(CInstallUpdateDlg::IDC_MESSAGE))->GetScreenRect();
                    seen.inked = 0;
                    for (int y = field.y; y < field.GetBottom(); ++y)
                        for (int x = field.x; x < field.GetRight(); ++x)
                            if (x >= 0 && y >= 0 && x < shot.GetWidth() && y < shot.GetHeight() &&
                                Near(shot.GetData() + 3 * (static_cast<size_t>(y) * shot.GetWidth() + x), color, 60))
                                ++seen.inked;
                    if (seen.inked < 40) return false;
                    shot.GetSubImage(wxui::WindowOf(&dlg)->GetScreenRect()).SaveFile(ShotPath(png), wxBITMAP_TYPE_PNG);
                    seen.installEnabled = dlg.GetDlgItem(CInstallUpdateDlg::IDC_INSTALL)->IsWindowEnabled() != FALSE;
                    return true;
                })
            .Then(
                "Exit closes the window", [&] { Click(CentreOf(dlg.GetDlgItem(CInstallUpdateDlg::IDC_EXIT))); },
                [&] { return !dlg.GetSafeHwnd(); });
        script.Begin();
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(script.Failure(), "");
        return seen;
    }
};

TEST_F(UpdaterGui, AnUpdateReplacesThePairInBlue) {
    CUpdateInstaller installer(ReleaseKey().publicKey);
    installer.m_strSourceFolder = update;
    const Seen seen = Run(installer, CInstallUpdateDlg::kSuccessColor, "updater-success.png");
    EXPECT_EQ(seen.message, CInstallUpdateDlg::kUpdated);
    EXPECT_GE(seen.inked, 40);
    EXPECT_FALSE(seen.installEnabled);
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4")), kNewGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit")), kNewEditor);
}

TEST_F(UpdaterGui, AFailureMidwayLeavesThePairAndShowsRed) {
    FailingInstaller installer("/QRVPEdit");
    installer.m_strSourceFolder = update;
    const Seen seen = Run(installer, CInstallUpdateDlg::kFailureColor, "updater-failure.png");
    CUpdateInstaller::Report cannotWrite;
    cannotWrite.outcome = CUpdateInstaller::Outcome::kCannotWrite;
    EXPECT_EQ(seen.message, CInstallUpdateDlg::MessageOf(cannotWrite, install));
    EXPECT_GE(seen.inked, 40);
    EXPECT_FALSE(seen.installEnabled);
    ExpectOldPair();
    EXPECT_EQ(ReadFileBytes(Installed("Quorv4.bak")), kBackupGame);
    EXPECT_EQ(ReadFileBytes(Installed("QRVPEdit.bak")), kBackupEditor);
}

TEST_F(UpdaterGui, AnUpdateChangedAfterSigningIsRefusedInRed) {
    ReplaceAndListAnew("Quorv4", BytesOf("#!/bin/sh\necho hello\n"));
    const std::map<std::string, Bytes> before = InstallFolder();
    CUpdateInstaller installer(ReleaseKey().publicKey);
    installer.m_strSourceFolder = update;
    const Seen seen = Run(installer, CInstallUpdateDlg::kFailureColor, "updater-refused.png");
    EXPECT_EQ(seen.message, CInstallUpdateDlg::kNotGenuine);
    EXPECT_GE(seen.inked, 40);
    EXPECT_FALSE(seen.installEnabled);
    EXPECT_TRUE(InstallFolder() == before);
}

}  // namespace
