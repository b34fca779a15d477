/*
 * Opens the roster and scouting windows over a LeagueBlocks the caller owns. The functions that
 * build a dialog here follow one path: return at once without a loaded league, fill the dialog's
 * inputs, set the starting choices, then block in DoModal. The dialogs are locals, so whatever the
 * caller needs from them is copied out after DoModal returns.
 */
#include "app/RosterScreens.h"

#include "app/PlayerReportScreens.h"
#include "history/TeamScheduleDlg.h"
#include "roster/GamePreviewDlg.h"
#include "roster/PowerRatingsDlg.h"
#include "roster/RosterStrengthDlg.h"
#include "roster/ScoutingRecommendationsDlg.h"
#include "roster/ScoutingReport.h"
#include "roster/ScoutingReportDlg.h"

RosterOutcome OpenRoster(LeagueBlocks& blocks, int& view, int& sortColumn) {
    return RunRoster(blocks, MakePlayerReportScreens(), view, sortColumn);
}

PlayerReportOutcome OpenScoutingRecommendations(LeagueBlocks& blocks, int source) {
    PlayerReportOutcome outcome;
    // With no league the caller gets a default outcome, the same type as after a visit, so it
    // needs no separate failure case.
    if (!blocks.LeagueLoaded()) return outcome;
    CScoutingRecommendationsDlg dlg;
    dlg.FillInputs(blocks, MakePlayerReportScreens());
    dlg.m_nSource = source;
    dlg.DoModal();
    outcome.rosterChanged = dlg.m_bRosterChanged;
    outcome.freeAgencyOffer = dlg.m_bFreeAgencyOffer;
    return outcome;
}

void OpenRosterStrength(LeagueBlocks& blocks) {
    if (!blocks.LeagueLoaded()) return;
    CRosterStrengthDlg dlg;
    dlg.FillInputs(blocks);
    dlg.DoModal();
}

void OpenPowerRatings(LeagueBlocks& blocks) {
    if (!blocks.LeagueLoaded()) return;
    CPowerRatingsDlg dlg;
    dlg.FillInputs(blocks);
    // A team's regular-season schedule.
    dlg.m_openTeamSchedule = [&blocks](int team) {
        // Both lambdas hold blocks by reference; that works because they run only while the modal
        // dialogs inside this call are open.
        CTeamScheduleDlg schedule;
        schedule.FillInputs(blocks, blocks.colours.get());
        schedule.m_openPlayerReport = [&blocks](const std::vector<int>& players, int position) {
            OpenPlayerReport(blocks, players, position);
        };
        schedule.m_nTeam = team;
        schedule.m_nSeasonPart = kScheduleRegularSeason;
        schedule.DoModal();
    };
    dlg.DoModal();
}

void OpenScoutingReport(LeagueBlocks& blocks) {
    if (!blocks.LeagueLoaded()) return;
    CScoutingReportDlg dlg;
    dlg.FillInputs(blocks, MakePlayerReportScreens());
    dlg.m_nShownTeam = ScoutingReport::FirstShownTeam(blocks);
    dlg.DoModal();
}

void OpenGamePreview(LeagueBlocks& blocks, int firstTeam, int secondTeam, int firstSite, int spread) {
    if (!blocks.LeagueLoaded()) return;
    CGamePreviewDlg dlg;
    dlg.FillInputs(blocks);
    dlg.m_nFirstTeam = firstTeam;
    dlg.m_nSecondTeam = secondTeam;
    dlg.m_nFirstSite = firstSite;
    dlg.m_nSpread = spread;
    dlg.DoModal();
}
