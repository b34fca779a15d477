// The draft steps of the league year: Import Draft before free agency, and the amateur draft
// (its preview in free agency, Begin Amateur Draft once free agency is over, Continue Draft).
#include "app/LeagueYear.h"

#include <cstring>

#include "app/PlayerReportScreens.h"
#include "app/ScreenTeams.h"
#include "app/RosterScreens.h"
#include "app/TradeScreen.h"
#include "franchise/CountyVote.h"
#include "personnel/AmateurDraftDlg.h"
#include "personnel/DraftClassFile.h"
#include "personnel/DraftStage.h"
#include "platform/CommonDialogs.h"

// Cancelling the file dialog changes nothing. The wait cursor is turned off before the result is
// looked at, so a failed import clears it too, but only a successful one refreshes the windows.
void CLeagueYear::ImportDraft() {
    CFileDialog dlg(TRUE, "qaf", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                    "Draft Files (*.qaf)|*.qaf||");
    if (dlg.DoModal() != IDOK) return;
    Wait(true);
    const bool imported = ImportDraftClass(m_blocks, m_logic, dlg.GetPathName());
    Wait(false);
    if (imported) Refresh();
}

void CLeagueYear::AmateurDraftStage() {
    LeagueState& state = *m_blocks.state;
    // Only this phase moves on to the draft. Opened during free agency, the screen leaves the
    // phase alone, and in a draft already under way the mail is not cleared again.
    if (state.Phase() == kPhaseBeforeAmateurDraft) {
        m_logic.ClearMail();
        state.SetPhase(kPhaseAmateurDraft);
    }
    CAmateurDraftDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    GiveTeams(m_blocks, dlg);
    for (int t = 0; t < 32; ++t)
        CopyToSlot(dlg.m_szTeamPlace[t], sizeof dlg.m_szTeamPlace[t],
                   DraftTeamPlace(m_blocks, dlg.m_anTeamCity, t).c_str());
    dlg.m_nRosterSortColumn = m_host.rosterSortColumn;
    dlg.m_nRosterView = m_host.rosterView;
    // The callbacks capture this and serve only while DoModal runs below.
    dlg.m_openPlayerReport = [this](CAmateurDraftDlg&, const std::vector<int>& players, int row) {
        OpenPlayerReport(m_blocks, players, row);
    };
    dlg.m_openTeamRoster = [this](CAmateurDraftDlg& draft) {
        OpenRoster(m_blocks, draft.m_nRosterView, draft.m_nRosterSortColumn);
    };
    dlg.m_openTrade = [this](CAmateurDraftDlg&) {
        return OpenTradeScreen(m_blocks, m_blocks.colours.get(), TradeScreenOpening{}).tradeMade;
    };
    dlg.DoModal();
    // Copied back whether or not the draft was completed, so the next roster screen opens with the
    // same sort and view.
    m_host.rosterSortColumn = dlg.m_nRosterSortColumn;
    m_host.rosterView = dlg.m_nRosterView;
    // Bound again before the closing steps use the rules object, as the dialog and the screens it
    // opens have worked on the blocks meanwhile.
    m_logic.Attach(m_blocks);
    // The phase test keeps a preview in free agency from ending the draft.
    if (dlg.m_bDraftCompleted && state.Phase() == kPhaseAmateurDraft) {
        Wait(true);
        FinishAmateurDraft(m_blocks, m_logic);
        HoldStadiumVotes(m_logic);
        Wait(false);
    }
    Refresh();
}
