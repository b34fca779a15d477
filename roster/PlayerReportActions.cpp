// The player report's roster actions: status, franchise designation and release act through
// CRosterActions after the user's answer; position, number and name open their screens.
#include "roster/PlayerReportDlg.h"

#include "league/PositionChange.h"
#include "roster/PlayerNameDlg.h"
#include "roster/PlayerPositionDlg.h"
#include "roster/RosterActions.h"
#include "roster/UniformNumberDlg.h"

namespace {
// The answer that lets an action go ahead; each question below treats every other answer as a
// refusal.
constexpr int kYes = 1;
// The counter starts at 100 for every player; three changes are all a career allows.
constexpr int kMostPositionChanges = 102;
}  // namespace

// No question is asked, because the same button reverses the step. Refresh then recomputes the
// button states and captions from the new roster status.
void CPlayerReportDlg::OnInactiveRoster() {
    CRosterActions(m_logic).ToggleInactive(m_nPlayer);
    m_bRosterChanged = true;
    Refresh();
}

void CPlayerReportDlg::OnInjuredReserve() {
    if (m_logic.ShowMessage("Are you sure you want to place this player on Injured Reserve? If you do so, he can not "
                            "be activated until next season.",
                            "Place on Injured Reserve", 1) == kYes) {
        CRosterActions(m_logic).PlaceOnInjuredReserve(m_nPlayer);
        m_bRosterChanged = true;
    }
    // Runs after a refusal as well, when it redraws the same data.
    Refresh();
}

void CPlayerReportDlg::OnDesignation() {
    if (m_logic.ShowMessage("A franchise player is guaranteed a one-year salary equivalent to the average of the top "
                            "five players at his position. If you don't have room under the cap for this salary "
                            "prior to the start of training camp, you may lose this player. Are you sure you want to "
                            "give this player your franchise designation?",
                            "Add Franchise Designation", 1) == kYes) {
        CRosterActions(m_logic).DesignateFranchisePlayer(m_nPlayer);
        m_bRosterChanged = true;
    }
    Refresh();
}

void CPlayerReportDlg::OnReleasePlayer() {
    CRosterActions actions(m_logic);
    // The costs go into the question, so they are worked out while the player is still under his
    // contract, before ReleasePlayer runs.
    const std::string question = actions.ReleaseQuestion(actions.ReleaseCosts(m_nPlayer));
    if (m_logic.ShowMessage(question.c_str(), "Release Player", 1) != kYes) return;
    actions.ReleasePlayer(m_nPlayer);
    m_bRosterChanged = true;
    Refresh();
}

void CPlayerReportDlg::OnChangePosition() {
    PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    // With the counter at 102 (two changes made) a third is still allowed; at 103 the player
    // refuses and the dialog never opens.
    if (p.PositionChanges() > kMostPositionChanges) {
        m_logic.ShowMessage(
            "This player has already changed positions three times in his career. He is unwilling to "
            "make that sacrifice again.",
            "Player Not Willing", 0);
        return;
    }
    CPlayerPositionDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    dlg.m_nPlayer = m_nPlayer;
    dlg.m_nPosition = p.Position();
    dlg.m_nWeight = p.Weight();
    dlg.DoModal();
    // The new position and the retention are read only after a confirmed change, so leaving the
    // dialog otherwise touches nothing here.
    if (!dlg.m_bConfirmed) return;
    ApplyPositionChange(m_logic, m_nPlayer, dlg.m_nNewPosition, dlg.m_nRetention);
    m_bRosterChanged = true;
    Refresh();
}

void CPlayerReportDlg::OnChangeNumber() {
    CUniformNumberDlg dlg;
    dlg.m_pColors = m_pColors;
    PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    dlg.m_nGroup = p.PositionGroup();
    const int user = m_pBlocks->state->UserTeam();
    // Slot 0 is marked before the scan, so it counts as taken whether or not a player wears it.
    dlg.m_bTaken[0] = true;
    // The range test keeps a number outside the table from indexing past it. The player himself is
    // not skipped, so his present number is marked too.
    for (const PlayerRecord& q : m_pBlocks->players)
        if (q.Team() == user && q.UniformNumber() >= 0 && q.UniformNumber() < CUniformNumberDlg::kNumbers)
            dlg.m_bTaken[q.UniformNumber()] = true;
    dlg.DoModal();
    if (!dlg.m_bConfirmed) return;
    p.SetUniformNumber(dlg.m_nNumber);
    // UpdateTitle is enough here: the number stands in the title and ComputeActionState does not
    // look at it.
    UpdateTitle();
    m_bRosterChanged = true;
}

void CPlayerReportDlg::OnChangeName() {
    CPlayerNameDlg dlg;
    dlg.m_pBlocks = m_pBlocks;
    dlg.m_pColors = m_pColors;
    dlg.m_nPlayer = m_nPlayer;
    dlg.DoModal();
    if (!dlg.m_bConfirmed) return;
    // The name is not stored here: UpdateTitle reads it again from the league blocks, which the
    // dialog was given.
    UpdateTitle();
    m_bRosterChanged = true;
}
