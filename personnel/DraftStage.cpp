// After the amateur draft: the post-draft report, the picks a year on, and the league's moves.
#include "personnel/DraftStage.h"

#include <cstring>

#include "ai/ComputerManager.h"
#include "ai/ComputerTrades.h"
#include "ai/LeagueSuspensions.h"
#include "ai/YearlyPlayerChanges.h"
#include "personnel/PersonnelLists.h"
#include "personnel/StaffNames.h"

namespace {
constexpr const char* kReportSender = "Quorvane Football";
constexpr const char* kReportSubject = "Post-Draft Report";
constexpr int kRounds = LeagueState::kRounds;

// The round a player was drafted in (a supplemental pick's own round), 0 when never drafted.
int RoundDrafted(const PlayerRecord& p) { return p.IsSupplementalPick() ? p.SupplementalRound() : p.DraftRound(); }
}  // namespace

std::string DraftTeamPlace(const LeagueBlocks& blocks, const int cities[32], int team) {
    char nicknames[32][30] = {};
    for (int t = 0; t < 32; ++t) CopyToSlot(nicknames[t], sizeof nicknames[t], blocks.settings->Nickname(t));
    return TeamPlaceName(blocks, cities, nicknames, team);
}

std::string PostDraftReportBody(const CLeagueLogic& logic, const CNameLibrary& colleges) {
    const int user = logic.m_pLeagueState->UserTeam();
    const int players = logic.m_pCounts->Players();
    std::string body = "Amateur Draft Report:\r\n\r\n";
    bool listed = false;
    for (int r = 1; r <= kRounds; ++r)
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& p = logic.m_pPlayers[i];
            const int round = RoundDrafted(p);
            if (p.Team() != user || p.Experience() != 1 || round == 0) continue;
            // A round outside the draft's seven is listed with the first.
            if (round != r && !(r == 1 && (round < 1 || round > kRounds))) continue;
            body += "Rnd " + std::to_string(r) + " - " + logic.m_pFirstNames[i].c_str() + " " +
                logic.m_pLastNames[i].c_str() + (p.Junior() == 1 ? " Jr." : "") + ", " +
                CLeagueLogic::GroupAbbrev(p.PositionGroup()) + ", " + colleges.Text(p.College()) + "\r\n";
            listed = true;
        }
    if (listed)
        body += "\r\nThese players have been automatically signed to contracts under the rookie salary cap.\r\n";
    return body;
}

void SendPostDraftReport(CLeagueLogic& logic) {
    // Without the college library the report still goes out, without colleges.
    CNameLibrary colleges(logic.m_pSettings->Path(UniverseSettings::kCollegeLibraryPath));
    if (!colleges) ReportNameLibraryFailure(logic);
    logic.ComposeMail(kReportSender, kReportSubject, PostDraftReportBody(logic, colleges));
    logic.PostMail();
}

void MovePickOwnersOnAYear(LeagueState& state) {
    for (int r = 0; r < kRounds; ++r)
        for (int t = 0; t < 32; ++t) {
            state.SetPickOwner(0, r, t, state.PickOwner(1, r, t));
            state.SetPickOwner(1, r, t, state.PickOwner(2, r, t));
            state.SetPickOwner(2, r, t, t);
        }
}

void FinishAmateurDraft(LeagueBlocks& blocks, CLeagueLogic& logic) {
    LeagueState& state = *blocks.state;
    logic.Attach(blocks);
    state.SetPhase(kPhaseBeforeTrainingCamp);
    logic.ClearMail();
    for (PlayerRecord& p : blocks.players)
        if (p.InDraftPool()) p.SetTeam(kTeamFreeAgent);
    SendPostDraftReport(logic);
    // A league's first draft comes before any veteran has played a season.
    if (blocks.counts->SeasonHistories() > 1) ApplyYearlyPlayerChanges(logic);
    MovePickOwnersOnAYear(state);
    // The computer moves after the draft, in this order; the county votes on stadium plans
    // follow (the caller holds them).
    LeagueSuspensions(logic);
    CComputerTrades trades(logic);
    trades.AiQuarterbackTrades();
    CComputerManager manager(logic);
    manager.AiFindStartingQuarterback();
    trades.AiTradeRound();
    manager.AiSignFreeAgents();
    for (int offer = 0; offer < 3; ++offer) trades.AiTradeOfferToUser();
}
