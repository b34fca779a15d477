// County votes: one roll against the plan's approval chance, eased or stiffened by the
// difficulty. The tally the user reads is drawn to fit the result: a tenth to a quarter of the
// home county votes on a stadium (15 to 35% of the destination's on a move), and the losing side
// comes the closer to the winners the nearer the approval chance was to even.
#include "franchise/CountyVote.h"

#include <algorithm>

#include "franchise/StadiumPlans.h"

namespace {

// An approval of 50 becomes 53 at the easiest level and 46 at the hardest, fractions dropped.
constexpr int kDifficultyFactor[3] = {107, 100, 93};  // per cent, easiest first
constexpr int kStadiumLoyaltyLoss = 1, kMoveLoyaltyLoss = 12;
constexpr int kStadiumSupportGain = 10, kMoveSupportGain = 15;
constexpr int kMostPercent = 100;
constexpr int kVotersPerPopulationUnit = 10000;  // population is kept in units of 10,000

// Kind and year are wiped along with the plan, so a caller that reports on them must read them
// first.
void ClearStadiumPlan(TeamRecord& team) {
    team.SetStadiumPlan(kPlanNone);
    team.SetPlannedStadiumYear(0);
    team.SetPlanKind(0);
    for (int k = 0; k < 5; ++k) team.SetPlannedStadium(k, 0);
}

// A failed move loses its destination, its stadium and the freedom to move.
void ClearMovePlan(TeamRecord& team) {
    // The words are cleared as one run from the destination through five stadium words, so
    // whatever is stored between those two constants goes as well.
    for (int w = TeamRecord::kMoveCity; w <= TeamRecord::kMoveStadium + 4; ++w) team[w] = 0;
}

// Loyalty stops at 0, so a club with 5 points that loses a move vote ends at 0 and not at -7.
void LoseLoyalty(TeamRecord& team, int points) { team.SetFanLoyalty(std::max(team.FanLoyalty() - points, 0)); }

void GainSupport(TeamRecord& team, int points) {
    team.SetPublicSupport(std::min(team.PublicSupport() + points, kMostPercent));
}

// Population of a city in units of 10,000 (0 for no city).
int CityPopulation(const CLeagueLogic& L, int city) {
    if (city < 0 || city >= L.m_pSettings->CityCount() || L.m_pCities == nullptr) return 0;
    return L.m_pCities[city].Population();
}

}  // namespace

int CCountyVote::DifficultyFactor(int difficulty) { return kDifficultyFactor[std::clamp(difficulty, 0, 2)]; }

bool CCountyVote::Passes(int approval, int roll, int difficulty) {
    // The first test makes an approval of 100 certain at every level; by the factor alone the
    // hardest level would give 93 and lose on rolls from 93 up. An approval of 0 fails on every
    // roll.
    return approval > 99 || roll < approval * DifficultyFactor(difficulty) / 100;
}

// The result is already decided when this runs; the numbers drawn here only illustrate it and
// never change it.
VoteTally CCountyVote::DrawTally(int population, int lowPercent, int highPercent, int approval, bool passed) {
    VoteTally tally;
    // A population of 50 with 10 and 25 per cent gives bounds of 5 and 12. A draw of 8 then means
    // 80,000 votes, plus up to 9,999 so that the count does not look round. The product is taken
    // in 64 bits.
    const long long winners = static_cast<long long>(CLeagueLogic::RandomRange(population * lowPercent / 100,
                                                                               population * highPercent / 100)) *
            kVotersPerPopulationUnit +
        CLeagueLogic::RandomRange(0, 9999);
    int share;  // the losers as a per cent of the winners
    // A pass at 70 gives the losers 79 per cent of the winners' votes, and at 50 it gives 99. A
    // pass against the odds, below 50, is drawn as a narrow one. The next line mirrors this for a
    // failure: 30 gives 79.
    if (passed) share = approval >= 50 ? 149 - approval : CLeagueLogic::RandomRange(96, 99);
    else share = approval <= 50 ? approval + 49 : CLeagueLogic::RandomRange(96, 99);
    long long losers = winners / 100 * share + CLeagueLogic::RandomRange(-1000, 1000);
    // The random thousand either way can lift a close losing side past the winners, so it is
    // pulled back below them.
    if (losers >= winners) losers = winners - CLeagueLogic::RandomRange(1, 999);
    // A county of a few thousand voters could otherwise count a negative side.
    losers = std::max(losers, 0LL);
    // The cap keeps the count within an int, and the losers are then held to the capped value.
    tally.winners = static_cast<int>(std::clamp(winners, 0LL, 2000000000LL));
    tally.losers = static_cast<int>(std::min(losers, static_cast<long long>(tally.winners)));

    // Shares from the thousands of voters; a county too small for a thousand on either side
    // takes them from the voters themselves, and a vote without voters goes wholly to the winners.
    long long a = tally.winners / 1000, b = tally.losers / 1000;
    if (a + b <= 0) a = tally.winners, b = tally.losers;
    if (a + b <= 0) a = 1, b = 0;
    // Both shares are rounded down: 80 against 63 thousand gives 559 and 440 tenths, which add up
    // to 999.
    tally.winnersTenths = static_cast<int>(a * 1000 / (a + b));
    tally.losersTenths = static_cast<int>(b * 1000 / (a + b));
    return tally;
}

std::string CCountyVote::CountText(int votes) {
    votes = std::max(votes, 0);
    // Pads a group to three digits, so that 1005 reads "1,005" and not "1,5".
    auto three = [](int n) {
        std::string s = std::to_string(n);
        return std::string(3 - std::min<size_t>(s.size(), 3), '0') + s;
    };
    std::string text;
    if (votes > 999999) text = std::to_string(votes / 1000000) + "," + three(votes / 1000 % 1000);
    else text = std::to_string(votes / 1000);
    return text + "," + three(votes % 1000);
}

std::string CCountyVote::PercentText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%\r\n";
}

std::string CCountyVote::CityName(int city) const {
    const CLeagueLogic& L = m_logic;
    if (city < 0 || city >= L.m_pSettings->CityCount() || L.m_pCityNames == nullptr) return "";
    return L.m_pCityNames[city].c_str();
}

// The tally knows only winners and losers; passed decides which of them is labelled as in favor.
// The winning side is always printed first.
std::string CCountyVote::TallyText(const VoteTally& tally, bool passed) const {
    const char* first = passed ? "In Favor:   " : "Rejected:   ";
    const char* second = passed ? "Rejected:   " : "In Favor:   ";
    return std::string("Here's the final vote tally:\r\n\r\n") + first + CountText(tally.winners) + "  -  " +
        PercentText(tally.winnersTenths) + second + CountText(tally.losers) + "  -  " + PercentText(tally.losersTenths);
}

void CCountyVote::Post(const std::string& sender, const std::string& subject, const std::string& body) {
    m_logic.ComposeMail(sender, subject, body);
    m_logic.PostMail();
}

void CCountyVote::VoteOnStadium(int t) {
    CLeagueLogic& L = m_logic;
    const LeagueState& state = *L.m_pLeagueState;
    TeamRecord& team = L.m_pTeams[t];
    const int approval = team.ProposalChance();
    const bool passed = Passes(approval, CLeagueLogic::RandomRange(0, 99), state.Difficulty());
    // The kind and the completion year are read before the vote, because a failure clears both and
    // the mail still needs to know which kind of plan it was.
    const bool renovation = team.PlanKind() == kPlanRenovation;
    const int completion = team.PlannedStadiumYear();
    if (passed) {
        team.SetStadiumPlan(kPlanApproved);
    } else {
        ClearStadiumPlan(team);
        LoseLoyalty(team, kStadiumLoyaltyLoss);
    }
    // Other clubs' stadium votes end here without mail, and no tally is drawn for them.
    if (t != state.UserTeam()) return;

    std::string body = std::string("Your proposal for ") +
        (renovation ? "stadium renovation " : "new stadium construction ") +
        "was submitted to the voters of your county for a decision.\r\n\r\n";
    if (passed) {
        body += "The issue succeeded, and construction is scheduled for completion in " + std::to_string(completion) +
            "!\r\n\r\n";
    } else {
        body += "The issue failed. We hope that you do not view this as a referendum on the viability of football in " +
            CityName(team.City()) +
            ", but we understand\r\nthat you are now free to seek a new stadium elsewhere. Please try again next year, "
            "however. You may find the voters more amenable.\r\n\r\n";
    }
    body += TallyText(DrawTally(CityPopulation(L, team.City()), 10, 25, approval, passed), passed);
    Post("The County Government", "Stadium Vote", body);
    // A failed vote costs the user's club loyalty but raises its public support. Clubs run by the
    // computer get only the loss.
    if (!passed) GainSupport(team, kStadiumSupportGain);
}

// The voting club is checked along with the rest. Its own plan is still only submitted at this
// point, so it does not block itself unless its destination is the city it already plays in.
bool CCountyVote::DestinationTaken(int t) const {
    const CLeagueLogic& L = m_logic;
    const int destination = L.m_pTeams[t].MoveCity();
    const int teams = std::clamp(L.m_pLeagueState->TeamCount(), 0, TeamRecord::kTeams);
    for (int other = 0; other < teams; ++other) {
        const TeamRecord& o = L.m_pTeams[other];
        if (o.City() == destination) return true;
        if (o.MoveState() == kPlanApproved && o.MoveCity() == destination) return true;
    }
    return false;
}

void CCountyVote::VoteOnMove(int t) {
    CLeagueLogic& L = m_logic;
    const LeagueState& state = *L.m_pLeagueState;
    TeamRecord& team = L.m_pTeams[t];
    // This must come before the chance is read. A chance of 0 fails on every roll, so a taken city
    // is refused through the ordinary vote and the ordinary mail.
    if (DestinationTaken(t)) team.SetMoveChance(0);
    const int chance = team.MoveChance();
    const bool passed = Passes(chance, CLeagueLogic::RandomRange(0, 99), state.Difficulty());
    const std::string destination = CityName(team.MoveCity());
    // From here on the approved state makes DestinationTaken refuse the same city to clubs voting
    // later.
    if (passed) team.SetMoveState(kPlanApproved);
    else LoseLoyalty(team, kMoveLoyaltyLoss);

    if (t == state.UserTeam()) {
        std::string body = "Your proposal to move to " + destination +
            " was\r\nsubmitted to the voters of its county for\r\na decision.\r\n\r\n";
        if (passed)
            body += "The issue succeeded, and construction is\r\nscheduled for completion in " +
                std::to_string(team.MoveYear()) + "!\r\n\r\n";
        else body += "The issue failed.\r\n\r\n";
        body += TallyText(DrawTally(CityPopulation(L, team.MoveCity()), 15, 35, chance, passed), passed);
        Post(destination + " Government", "Franchise Move Vote", body);
        if (!passed) GainSupport(team, kMoveSupportGain);
    } else {
        const std::string body = CityName(team.City()) + " submitted a request to move a team to " + destination +
            " for the " + std::to_string(state.Year() + 5) + " season.\r\n\r\n" +
            (passed ? "The measure passed.\r\n" : "The measure failed.\r\n");
        Post("Quorvane Football", "Franchise Move Vote", body);
    }
    // The plan is cleared last because the mail and the tally above still read the destination
    // from the team.
    if (!passed) ClearMovePlan(team);
}

// Clubs vote in index order, so when two want the same city the lower index votes first, and its
// success closes the city to the other. If it fails, the city stays open.
void CCountyVote::HoldStadiumVotes() {
    const int teams = std::clamp(m_logic.m_pLeagueState->TeamCount(), 0, TeamRecord::kTeams);
    for (int t = 0; t < teams; ++t) {
        // The two tests are independent: a club with both a stadium plan and a move before the
        // voters gets both votes, the stadium first.
        if (m_logic.m_pTeams[t].StadiumPlan() == kPlanSubmitted) VoteOnStadium(t);
        if (m_logic.m_pTeams[t].MoveState() == kPlanSubmitted) VoteOnMove(t);
    }
}

void HoldStadiumVotes(CLeagueLogic& logic) { CCountyVote(logic).HoldStadiumVotes(); }
