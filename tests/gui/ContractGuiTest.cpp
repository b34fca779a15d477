// The contract screen in real windows, on a free agent during free agency: every native control
// gets at least the room the toolkit needs for it (a check box squeezed below its label's width
// makes the toolkit complain on every layout), the toolkit stays quiet, and Escape closes it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "league/Random.h"
#include "personnel/ContractDlg.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// Keeps what the process writes on its standard error while it lives, so that the toolkit's
// warnings can be read (the toolkit writes them straight to the stream, past any log handler).
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = dup(2);
        if (m_file && m_saved >= 0) dup2(fileno(m_file), 2);
    }
    ~StderrCapture() { Stop(); }
    std::string Stop() {
        if (m_saved < 0) return m_text;
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
        if (m_file) {
            std::rewind(m_file);
            char chunk[512];
            size_t n = 0;
            while ((n = std::fread(chunk, 1, sizeof chunk, m_file)) > 0) m_text.append(chunk, n);
            std::fclose(m_file);
            m_file = nullptr;
        }
        std::fputs(m_text.c_str(), stderr);
        return m_text;
    }

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
    std::string m_text;
};

class ContractGui : public ShellGuiTest {
protected:
    // A new league without a draft, in the first week of free agency.
    void BuildLeague() {
        CFootball& view = *View();
        NewLeagueRequest request;
        for (int k = 0; k < 4; ++k) request.firstNameCount[k] = view.m_logic.m_nFirstNameCount[k];
        for (int k = 0; k < 2; ++k) request.lastNameCount[k] = view.m_logic.m_nLastNameCount[k];
        request.choices.firstName = "Lee";
        request.choices.lastName = "Tester";
        request.choices.userTeam = 0;
        request.choices.draftMode = 3;
        request.draftRun = InitialDraftRun::kComputer;
        SeedRandom(20240612);
        LeagueBlocks aside;
        PrepareAside(view.m_blocks, aside);
        const NewLeagueOutcome out = BuildNewLeague(aside, request, MakeNewLeagueServices());
        ASSERT_TRUE(out.ok) << out.failure.text;
        AdoptNewLeague(view.m_blocks, aside);
        view.m_blocks.state->SetPhase(kPhaseFreeAgency);
        view.m_blocks.state->SetSubStage(1);
        view.m_logic.Attach(view.m_blocks);
        view.m_bGameLoaded = 1;
    }
};

TEST_F(ContractGui, ItsCheckBoxHasRoomForItsLabelAndTheToolkitStaysQuiet) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    LeagueBlocks& b = View()->m_blocks;
    int player = -1;
    for (size_t k = 0; k < b.players.size() && player < 0; ++k)
        if (b.players[k].IsFreeAgent()) player = static_cast<int>(k);
    ASSERT_GE(player, 0);
    StderrCapture toolkit;
    CContractDlg* shown = nullptr;
    int voidableWidth = 0, voidableNeeds = 0;
    std::vector<std::string> faults;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "the contract screen opens on a free agent",
            [&] {
                CContractDlg dlg;
                dlg.m_pBlocks = &b;
                dlg.m_pColors = b.colours.get();
                std::snprintf(dlg.m_szPlayerTitle, sizeof dlg.m_szPlayerTitle, "Free Agent  QB");
                dlg.m_nPlayer = player;
                dlg.m_bMayNegotiate = true;
                dlg.DoModal();
            },
            [&] {
                shown = ShownDialog<CContractDlg>();
                return shown && wxui::WindowOf(shown)->IsShownOnScreen();
            })
        .Then("its check box is measured", nullptr,
              [&] {
                  auto* box = dynamic_cast<wxCheckBox*>(wxui::WindowOf(shown->GetDlgItem(CContractDlg::IDC_VOIDABLE)));
                  if (!box) return false;
                  voidableWidth = box->GetSize().x;
                  voidableNeeds = box->GetBestSize().x;
                  faults = LayoutFaults(*shown, true);
                  return true;
              })
        .Then(
            "Escape closes it", [&] { SendKey(wxui::WindowOf(shown), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CContractDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    const std::string said = toolkit.Stop();
    ASSERT_EQ(script.Failure(), "");
    EXPECT_GE(voidableWidth, voidableNeeds);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(said.find("Gtk-CRITICAL"), std::string::npos) << said;
}

}  // namespace
