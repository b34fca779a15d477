// The franchise steps of the off-season: the user's ticket prices (first button before free
// agency) and his stadium proposal (second button in the staff-hiring step), whose vote comes
// after the amateur draft.
#include "app/LeagueYear.h"

#include <string>

#include "franchise/FranchiseTexts.h"
#include "franchise/StadiumProposalDlg.h"
#include "franchise/TicketPricesDlg.h"

namespace {

// Why the user's team cannot propose a stadium now (an empty title when nothing stands in the
// way): a plan or a move approved or submitted, or a stadium still under its first lease.
struct ProposalRefusal {
    // Doubles as the flag: MakeStadiumProposal shows the refusal when this is not empty and opens
    // the proposal screen otherwise.
    std::string title;
    std::string text;
};
// The checks run in a fixed order and the first that applies is the one the user reads: stadium
// plan in place, plan submitted, move approved, move submitted, then the lease. A team with a
// submitted plan and a young stadium therefore hears about the plan.
ProposalRefusal ProposalRefusalOf(const TeamRecord& team, int year) {
    if (team.StadiumPlan() == 1)
        return {"Stadium Plan in Place",
                "You already have stadium construction or renovation in place. You need to wait to make another "
                "proposal."};
    if (team.StadiumPlan() == 2)
        return {"Stadium Plan Submitted",
                "You already have a stadium construction or renovation plan submitted. You need to wait to make "
                "another proposal."};
    if (team.MoveState() == 1)
        return {"Team Move in Place",
                "You already have a move to another city approved. You need to wait to make another proposal."};
    if (team.MoveState() == 2)
        return {"Team Move Submitted",
                "You already have a plan to move your team submitted. You need to wait to make another proposal."};
    // A stadium opened in 2010 is 10 years old in 2020, so the text names 2025 as the end of the
    // lease; in 2025 the age is 15 and the proposal goes ahead.
    const int age = year - team.StadiumOpened();
    if (age < 15)
        return {"Still Under Lease",
                "Your new stadium is only " + std::to_string(age) +
                    " years old. You need to wait until your initial 15-year lease expires in " +
                    std::to_string(team.StadiumOpened() + 15) +
                    " before making renovations or trying to construct a new stadium."};
    // Two empty strings, which the caller takes as permission.
    return {};
}

// Fills either the move fields or the stadium plan fields of the team, never both. State 2 means
// submitted, the same value ProposalRefusalOf tests, so once this has run a second proposal is
// refused.
void CopyPlanIntoTeam(const CStadiumProposal::Result& r, TeamRecord& team) {
    team.SetHighQualityBuilder(r.highQuality ? 1 : 0);
    if (r.move) {
        team.SetMoveState(2);
        team.SetMoveYear(r.completionYear);
        // The position in the array is the index under which the team record keeps the figure;
        // both branches use the same order, so a change here belongs in the other one too.
        const int stadium[5] = {r.capacity, r.boxes, r.clubSeats, r.type, r.contribution};
        for (int k = 0; k < 5; ++k) team.SetMoveStadium(k, stadium[k]);
        team.SetMoveCity(r.destination);
        team.SetMoveChance(r.approval);
        return;
    }
    team.SetStadiumPlan(2);
    team.SetPlannedStadiumYear(r.completionYear);
    team.SetPlanKind(r.kind);
    const int stadium[5] = {r.capacity, r.boxes, r.clubSeats, r.type, r.contribution};
    for (int k = 0; k < 5; ++k) team.SetPlannedStadium(k, stadium[k]);
    // Set for a plan in the present city alone; the move branch has returned before this.
    team.SetMayMove(1);
    team.SetProposalChance(r.approval);
    team.SetRenovateParking(r.renovateParking ? 1 : 0);
    team.SetRenovateTurf(r.renovateTurf ? 1 : 0);
}

}  // namespace

// The teams and the user's own block have to be loaded before the screen opens. Prices go back to
// the league just when the screen reports a change.
void CLeagueYear::SetTicketPrices() {
    CTicketPricesDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    dlg.TakeTeamsFromLeague();
    dlg.TakeUserTeamBlock();
    dlg.DoModal();
    if (dlg.m_bChanged) dlg.WritePricesBack();
}

void CLeagueYear::MakeStadiumProposal() {
    const LeagueState& state = *m_blocks.state;
    // A reference, so CopyPlanIntoTeam writes straight into the league's record. The user's team
    // number must be a valid index here.
    TeamRecord& team = m_blocks.teams[static_cast<size_t>(state.UserTeam())];
    const ProposalRefusal refusal = ProposalRefusalOf(team, state.Year());
    if (!refusal.title.empty()) {
        m_logic.ShowMessage(refusal.text.c_str(), refusal.title.c_str(), 0);
        return;
    }
    CStadiumProposalDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    dlg.TakeTeamsFromLeague();
    dlg.m_strTeamName = CityNameOf(m_blocks, team.City()) + " " + m_blocks.settings->Nickname(state.UserTeam());
    dlg.DoModal();
    const CStadiumProposal::Result& r = dlg.m_result;
    // Leaving the screen without submitting changes nothing in the team and needs no refresh.
    if (!r.submitted) return;
    CopyPlanIntoTeam(r, team);
    if (r.move)
        m_logic.ShowMessage(
            "Plan to move team submitted for approval. You will learn the result of the vote after the amateur draft.",
            "Team Move Plan Submitted", 0);
    else if (r.kind == CStadiumProposal::kRenovation)
        m_logic.ShowMessage(
            "Renovation plan submitted for approval. You will learn the result of the vote after the amateur draft.",
            "Renovation Plan Submitted", 0);
    else
        m_logic.ShowMessage(
            "New construction plan submitted for approval. You will learn the result of the vote after the amateur "
            "draft.",
            "Construction Plan Submitted", 0);
    Refresh();
}
