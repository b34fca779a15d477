// The user's contract offer and the agent's answer.
//
// The demand: the player's contract demand, its first season (bonus and salary, D1) and its
// later seasons valued with a discount for age (D2), both eased on the easy level and raised on
// the hard one. The agent asks for W per cent of it (word 65, 100 for every new player): an offer
// outside free agency needs W - 20 per cent of D1 in its first season and of D2 in its yearly
// value; in free agency the offer's yearly value must come within a margin of W per cent of the
// demanded yearly value, and the weekly decision does the rest.
#include "personnel/ContractOffer.h"

#include <algorithm>

#include "ai/TransactionLog.h"
#include "personnel/FreeAgencyWeek.h"

namespace {

// A position in this list is the incentive number kept in offer[kIncentive] and written to the
// contract's clause. kIncentiveRange and kIncentiveWeight use the same numbering, so inserting or
// moving a name means changing those tables too.
const char* const kIncentiveNames[CContractOffer::kIncentives] = {
    "None",
    "2,000 Passing Yards",
    "3,000 Passing Yards",
    "4,000 Passing Yards",
    "600 Rushing Yards",
    "1,000 Rushing Yards",
    "1,400 Rushing Yards",
    "500 Receiving Yards",
    "900 Receiving Yards",
    "1,300 Receiving Yards",
    "10 Key Run Blocks",
    "20 Key Run Blocks",
    "30 Key Run Blocks",
    "80 Punts",
    "10 Field Goals",
    "25 Field Goals",
    "5 Sacks",
    "10 Sacks",
    "15 Sacks",
    "30 Tackles",
    "65 Tackles",
    "100 Tackles",
    "2 Interceptions",
    "5 Interceptions",
    "8 Interceptions",
};

// The incentives a position group 1-16 may choose: first and last index.
constexpr int kIncentiveRange[17][2] = {
    {0, 0},   {1, 3},   {4, 6},   {10, 12}, {7, 9},   {7, 9},   {10, 12}, {10, 12}, {10, 12},
    {13, 13}, {14, 15}, {16, 21}, {16, 21}, {16, 21}, {16, 21}, {19, 24}, {19, 24},
};

// How much of a season's value the player's age leaves, by years of experience 0-27.
constexpr int kRetention[28] = {100, 100, 100, 97, 95, 93, 90, 88, 85, 82, 79, 75, 71, 66,
                                61,  56,  51,  46, 41, 36, 31, 25, 25, 25, 25, 25, 25, 25};
// A very old player's later seasons keep the last value of the table.
int Retention(int index) { return kRetention[std::clamp(index, 0, 27)]; }

// Seasons a free agent of a group 1-16 is in his prime; raises count only before it.
constexpr int kPrimeLength[17] = {0, 12, 7, 8, 8, 8, 11, 11, 11, 12, 12, 10, 9, 9, 9, 9, 10};
// Free agency: season i (2-7) counts at most this percentage of season 1.
constexpr int kGrowthLimit[8] = {0, 0, 125, 156, 187, 220, 253, 285};
// How much of its season a voidable year's incentive leaves, in tenths, by index 0-24.
constexpr int kIncentiveWeight[25] = {0, 4, 6, 8, 3, 5, 7, 3, 5, 7, 4, 6, 8, 3, 3, 6, 3, 5, 7, 3, 5, 7, 2, 5, 8};

// The minimum salary of each experience year, as the refusals name it.
constexpr int kMinimumDivisor[CContractOffer::kMinimumTexts] = {300, 230, 185, 155, 132, 132, 132, 108, 108, 108, 94};
// Runs parallel to kMinimumDivisor, with experience year y at index y - 1, so the texts for
// grouped years are repeated. Each text begins with a space because it is appended directly to the
// money amount.
const char* const kMinimumWho[CContractOffer::kMinimumTexts] = {
    " for rookies",
    " for second-year players",
    " for third-year players",
    " for fourth-year players",
    " for fifth-year to seventh-year players",
    " for fifth-year to seventh-year players",
    " for fifth-year to seventh-year players",
    " for eighth-year to tenth-year players",
    " for eighth-year to tenth-year players",
    " for eighth-year to tenth-year players",
    " for players with ten or more years of experience",
};
const char* const kSeasonWords[CContractOffer::kSeasons] = {"first year", "second year", "third year",  "fourth year",
                                                            "fifth year", "sixth year",  "seventh year"};

// The longest contract a salary level earns: yearly value below `value` units, a contract of
// more than `years` seasons whose season years + 1 pays less than `salary` units is refused when
// the demand was no longer either.
struct LengthLimit {
    // The value and salary limits are multiples of the league's minimum salary unit, so they move
    // with it.
    int value, years, salary;
    const char* words;
};
// Example: a five-season offer with a yearly value of 10 units passes the first two rows, whose
// value limits are 2 and 7. The third row refuses it with "four-year" if the demand had fewer than
// 5 seasons and the fifth season pays under 23 units.
constexpr LengthLimit kLengthLimits[4] = {
    {2, 2, 7, "two-year"}, {7, 3, 13, "three-year"}, {13, 4, 23, "four-year"}, {23, 5, 35, "five-year"}};

constexpr const char* kRejected = "Offer Rejected";
constexpr int kYes = 1, kNo = 2;  // the message box's answers
constexpr const char* kInvalid = "Invalid Contract Offer";

// A player with designation 1 and 4 or fewer years of experience fails this test, so even during
// free agency his offer goes to Negotiate instead of the offer sheet.
bool HasOfferSheetRule(const PlayerRecord& p) {
    return p.IsFreeAgent() || (p.Designation() == 1 && p.Experience() > 4);
}

}  // namespace

// ---- who may negotiate -----------------------------------------------------------------------

int UserPlayersUnderContract(const LeagueBlocks& blocks) {
    const int user = blocks.state->UserTeam();
    int n = 0;
    // The whole condition is one truth value, so each matching player adds 1 and the others add 0.
    for (const PlayerRecord& p : blocks.players)
        n += p.Team() == user && p.ContractYears() > 0 && p.RosterStatus() != kRosterInjuredReserve &&
            p.RosterStatus() != kRosterSuspended;
    return n;
}

// The tests run from the general to the particular, and whatever no test claims falls through to
// kView. The designation tests come before the test of the last contract year, so a designated
// player of the user's team gets kOffer, not kNegotiate.
ContractAccess ContractAccessFor(const LeagueBlocks& blocks, int player) {
    // Must stay first, because the lines below use the league state and index the player list
    // without further checks.
    if (!blocks.LeagueLoaded() || player < 0 || static_cast<size_t>(player) >= blocks.players.size())
        return ContractAccess::kView;
    const LeagueState& ls = *blocks.state;
    const int phase = ls.Phase();
    if (!(phase <= kPhaseAfterDeadline || phase == kPhaseFreeAgency || phase == kPhaseBeforeTrainingCamp))
        return ContractAccess::kView;
    const PlayerRecord& p = blocks.players[static_cast<size_t>(player)];
    const int user = ls.UserTeam();
    // With 60 or more players under contract the user can only view a free agent. This limit is
    // not applied to the cases below.
    if (p.IsFreeAgent()) return UserPlayersUnderContract(blocks) > 59 ? ContractAccess::kView : ContractAccess::kOffer;
    if (p.Team() == user && p.Designation() == 1) return ContractAccess::kOffer;
    if (p.Team() != user && p.Designation() == 1 && p.Experience() >= 5) return ContractAccess::kOffer;
    // The same year test as the kJustSigned refusal in CheckValidity; WriteContract sets the year,
    // so a player who has just signed drops back to kView.
    if (p.Team() == user && p.YearLastContract() != ls.Year()) return ContractAccess::kNegotiate;
    return ContractAccess::kView;
}

// ---- tables and texts ------------------------------------------------------------------------

const char* CContractOffer::IncentiveName(int index) {
    return index >= 0 && index < kIncentives ? kIncentiveNames[index] : "";
}

// The match must be exact. An unknown name gives the same 0 as "None", so a caller cannot tell the
// two apart.
int CContractOffer::IncentiveIndex(const std::string& name) {
    for (int k = 0; k < kIncentives; ++k)
        if (name == kIncentiveNames[k]) return k;
    return 0;
}

void CContractOffer::IncentiveRange(int group, int& first, int& last) {
    // A group outside 1-16 uses row 0, which offers only "None".
    const int g = group >= 1 && group <= 16 ? group : 0;
    first = kIncentiveRange[g][0];
    last = kIncentiveRange[g][1];
}

// Works by gluing digits together, since a unit is $10,000: 5 gives "$50,000". From 100 units on,
// the remainder is padded to two digits, so 205 gives "$2,050,000"; without the padding it would
// read "$2,50,000".
std::string CContractOffer::CapCostText(int amount) {
    if (amount == 0) return "$0";
    if (amount < 100) return "$" + std::to_string(amount) + "0,000";
    const int rest = amount % 100;
    return "$" + std::to_string(amount / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest) + "0,000";
}

// On kInvalid or kExcessive, units keeps its old value, so check the result before using it. Text
// without digits, such as an empty string, is kOk with 0 units. Leading zeros count toward the
// nine digits allowed.
CContractOffer::Parse CContractOffer::ParseAmount(const std::string& text, int& units) {
    long long dollars = 0;
    int digits = 0;
    const size_t n = std::min<size_t>(text.size(), 19);
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == ',' || (c == '$' && i == 0)) continue;
        if (c < '0' || c > '9') return Parse::kInvalid;
        if (++digits > 9) return Parse::kExcessive;
        dollars = dollars * 10 + (c - '0');
    }
    if (dollars > 2000000000LL) return Parse::kExcessive;
    // Anything below a full $10,000 is dropped: "$1,234,567" becomes 123 units.
    units = static_cast<int>(dollars / 10000);
    return Parse::kOk;
}

// ---- the offer -------------------------------------------------------------------------------

CContractOffer::CContractOffer(LeagueBlocks& blocks, CLeagueLogic& logic, int player)
    : m_blocks(blocks), m_logic(logic), m_player(player) {}

// The index is not checked here, so the object must be built with a valid player number. The
// reference is writable even though the method is const.
PlayerRecord& CContractOffer::P() const { return m_blocks.players[static_cast<size_t>(m_player)]; }

// Starts at 1 whether or not the first season has a salary, so the result is never 0 and
// BonusShare can divide by it.
int CContractOffer::Length() const {
    int years = 1;
    for (int s = 2; s <= kSeasons; ++s) years += offer[s] > 0;
    return years;
}

// Unlike Length, this can be 0 for an empty offer, which is why SeasonCapCost tests it before
// dividing.
int CContractOffer::SeasonsWithSalary() const {
    int n = 0;
    for (int s = 1; s <= kSeasons; ++s) n += offer[s] > 0;
    return n;
}

int CContractOffer::BonusShare() const { return offer[kBonus] / Length(); }

int CContractOffer::FirstSeasonFigure() const { return offer[kBonus] + offer[1]; }

// Example: a bonus of 300 and salaries of 100, 110 and 120 give a share of 100 and a first season
// of 200; if the player now earns 80, the cost is 120. It can be negative. For the user's own
// player the old bonus share is left out of the sum, because WriteContract keeps it and adds the
// new share on top.
int CContractOffer::CapCost() const {
    const PlayerRecord& p = P();
    int cost = offer[1] + BonusShare() - p.Salary(0);
    // A player of another club brings no bonus share of his own into the user's cap.
    if (p.Team() != m_blocks.state->UserTeam()) cost -= p.Bonus(0);
    return cost;
}

int CContractOffer::TotalValue() const {
    int total = offer[kBonus];
    for (int s = 1; s <= kSeasons; ++s) total += offer[s];
    return total;
}

// A season without a salary in the offer still shows the bonus share already on the player's
// books. Seasons count from 1 here, while the player record counts from 0.
int CContractOffer::SeasonCapCost(int s) const {
    const int n = SeasonsWithSalary();
    const int share = n > 0 ? offer[kBonus] / n : 0;
    const int current = P().Bonus(s - 1);
    return offer[s] > 0 ? share + offer[s] + current : current;
}

// Example: bonus 300, salaries 100, 110 and 120, length 3, experience 5. The share is 100 and the
// first season counts in full as 200; the second counts 93 per cent of 210, which is 195; 395 / 3
// gives 131. The demand and the offer both go through this method, so a change here shifts both
// sides of the comparison in Negotiate.
int CContractOffer::DiscountedValue(int bonus, const int salary[kSeasons], int length, int experience) {
    if (length <= 0) return 0;
    const long long share = bonus / length;
    long long sum = share + salary[0];
    long long factor = Retention(experience);
    // The last season is not counted, and the sum is spread over every season.
    for (int i = 2; i <= length - 1; ++i) {
        sum += (share + salary[i - 1]) * factor / 100;
        // The factor compounds: each further season is reduced by its own retention on top of all
        // the earlier reductions.
        factor = factor * Retention(experience + i - 2) / 100;
    }
    return static_cast<int>(sum / length);
}

// Must run before Judge, because CheckValidity reads draftReserve, capRoom and reserveText from
// here. They are a snapshot and do not follow later changes to the roster.
void CContractOffer::ComputeRoom() {
    const LeagueState& ls = *m_blocks.state;
    const int user = ls.UserTeam();
    capRoom = m_logic.CapRoom(user);
    maxCapValue = m_logic.RoomForSigning;
    draftReserve = 0;
    const int phase = ls.Phase();
    if (phase == kPhaseBeforeFreeAgency || phase == kPhaseFreeAgency || phase == kPhaseBeforeAmateurDraft ||
        phase == kPhaseAmateurDraft || phase == kPhaseBeforeExpansionDraft || phase == kPhaseStaffHiring) {
        draftReserve = ls.MinimumSalaryUnit() * m_logic.DraftPickPoints(user, -1, -1);
        // Only maxCapValue is lowered by the reserve; capRoom stays the full room. CheckValidity
        // compares the reserve with the remaining room separately, and in fewer phases than those
        // listed here.
        maxCapValue -= draftReserve;
    }
    // Clamped only after the subtraction, so a team over the cap shows 0 instead of a negative
    // amount.
    capRoom = std::max(0, capRoom);
    maxCapValue = std::max(0, maxCapValue);
    draftReserve = std::max(0, draftReserve);
    reserveText = m_logic.FormatMoney(draftReserve);
}

// Must run before Judge, which needs the demand figures and the minimum texts. It overwrites
// whatever the user has entered, and it also discards the adjustments Negotiate has made to
// demandFirst.
void CContractOffer::ResetToDemand() {
    const LeagueState& ls = *m_blocks.state;
    // These amounts serve only the message texts; the check itself asks m_logic.MinSalary. With a
    // SalaryCap() of 6000, the divisor 300 gives 200 and the divisor 94 gives 638.
    const int a = 10 * ls.SalaryCap();
    for (int k = 0; k < kMinimumTexts; ++k)
        minimumText[k] = std::string(m_logic.FormatMoney(a / kMinimumDivisor[k])) + kMinimumWho[k];

    m_logic.ComputeContractDemand(m_player);
    // The demand is copied out of the shared logic object, so a later computation for another
    // player does not change this one.
    std::copy(m_logic.DemandSalary, m_logic.DemandSalary + kSeasons, demandSalary);
    demandBonus = m_logic.DemandBonus;
    demandYears = 0;
    for (int s : demandSalary) demandYears += s > 0;

    // The yearly value he asks for: a veteran's later raises do not count.
    const int experience = P().Experience();
    // Example: salaries 100, 120 and 140 with a bonus of 300 give 120 + 100 = 220 for a younger
    // player. With ten or more years of experience only the first salary counts, so it is 100 +
    // 100 = 200. The bonus is spread over all demanded seasons in both cases.
    demandYearly = 0;
    if (demandYears > 0) {
        long long sum = 0;
        int counted = 0;
        for (int s = 0; s < kSeasons; ++s) {
            if (demandSalary[s] <= 0 || (s > 0 && experience >= 10)) continue;
            sum += demandSalary[s];
            ++counted;
        }
        demandYearly = static_cast<int>(sum / counted + demandBonus / demandYears);
    }

    offer[kBonus] = demandBonus;
    for (int s = 1; s <= kSeasons; ++s) offer[s] = demandSalary[s - 1];
    offer[kIncentive] = 0;

    // Negotiate measures the offer against these two figures. A figure of 1000 becomes 900 on
    // difficulty 0 and 1050 on difficulty 2. demandYearly is not scaled, because JudgeFreeAgency
    // allows for difficulty through its margin.
    demandFirst = demandBonus + demandSalary[0];
    demandLater = DiscountedValue(demandBonus, demandSalary, demandYears, experience);
    if (ls.Difficulty() == 0) {
        demandFirst = static_cast<int>(demandFirst * 0.9);
        demandLater = static_cast<int>(demandLater * 0.9);
    } else if (ls.Difficulty() == 2) {
        demandFirst = static_cast<int>(demandFirst * 1.05);
        demandLater = static_cast<int>(demandLater * 1.05);
    }
}

// Decides which of the two judgements Judge uses. From sub-stage 21 on, an offer in the free
// agency phase is negotiated directly.
bool CContractOffer::FreeAgencyOffer() const {
    const LeagueState& ls = *m_blocks.state;
    return ls.Phase() == kPhaseFreeAgency && ls.SubStage() < 21 && HasOfferSheetRule(P());
}

// ---- the judgement ---------------------------------------------------------------------------

CContractOffer::Answer CContractOffer::Refuse(Check check, const std::string& text, const char* title) {
    // Shows the message at once and leaves confirmed false. Any change to the negotiating level is
    // up to the caller and has to happen before the return.
    Answer answer;
    answer.check = check;
    answer.text = text;
    answer.title = title;
    m_logic.ShowMessage(text.c_str(), title, 0);
    return answer;
}

CContractOffer::Answer CContractOffer::Judge() {
    PlayerRecord& p = P();
    // Negotiate raises the level without a ceiling, so it can end above 100; it is brought back
    // here before the next offer is judged.
    if (p.NegotiatingLevel() > 100) p.SetNegotiatingLevel(100);
    bool backLoaded = false;
    Answer answer = CheckValidity(backLoaded);
    // kNone means every validity check passed, and only then is backLoaded complete, since a
    // refusal can leave the season loop early.
    if (answer.check != Check::kNone) return answer;
    return FreeAgencyOffer() ? JudgeFreeAgency() : Negotiate(backLoaded);
}

CContractOffer::Answer CContractOffer::CheckValidity(bool& backLoaded) {
    const PlayerRecord& p = P();
    const LeagueState& ls = *m_blocks.state;
    const int user = ls.UserTeam();
    const int unit = ls.MinimumSalaryUnit();
    const int years = Length();
    const bool ours = p.Team() == user;
    const int cost = CapCost();

    // Salary counts from 0, so Salary(years) is the first season after the offer ends: a
    // three-season offer is refused if the current contract still pays in season 4. The test of
    // years keeps the index inside the seven seasons.
    if (years < kSeasons && p.Salary(years) > 0)
        return Refuse(Check::kShortening, "Renegotiation may not be used to shorten the length of a contract",
                      kRejected);
    if (ours && p.Attitude() > 4)
        return Refuse(Check::kComplaints,
                      "Due to complaints about playing time, my client is unwilling to sign with your team", kRejected);
    // Each time the user turns down agreed terms, Negotiate adds 1 to this grudge, so three
    // refusals are enough to end talks with this player.
    if (p.Grudge(user) > 2)
        return Refuse(Check::kInjustices, "Due to past injustices, my client is unwilling to sign with your team",
                      kRejected);
    if (ours && p.YearLastContract() == ls.Year())
        return Refuse(Check::kJustSigned, "My client just signed a contract this year. It's too early to renegotiate.",
                      kRejected);
    if (p.Team() >= kTeamDraftPool && years > 1 && ls.Phase() < kPhaseBeforeFreeAgency)
        return Refuse(Check::kOneYearOnly,
                      "Once the season is underway, my client refuses to sign more than a one-year deal. He wants to "
                      "prove he's worth more.",
                      kRejected);

    const int room = m_logic.CapRoomWithContract(user, m_player, cost);
    // An offer that costs nothing extra or lowers the cap charge passes even when the team is over
    // the cap, so a renegotiation can still bring relief.
    if (room < 0 && cost > 0) {
        std::string text = "This contract would cost " + CapCostText(cost) +
            " under the salary cap. You don't have enough cap room to make that offer.";
        if (capRoom < 2 * unit)
            text += " You might need to release some expensive veterans to make room for a full roster.";
        return Refuse(Check::kNoCapRoom, text, kInvalid);
    }
    const int phase = ls.Phase();
    if ((phase == kPhaseFreeAgency || phase == kPhaseBeforeAmateurDraft || phase == kPhaseAmateurDraft) &&
        room < draftReserve && cost > 0)
        return Refuse(Check::kDraftReserve,
                      "You need to leave " + reserveText +
                          " in room under the salary cap for players you acquire in the amateur draft. This contract "
                          "would cost " +
                          CapCostText(cost) + " under the salary cap.",
                      kInvalid);

    // The seasons in order: a first season, no gaps, no cuts, no extreme back-loading and at
    // least the league minimum of each experience year.
    enum { kBefore, kRunning, kEnded } state = kBefore;
    // The state starts at kBefore, turns to kRunning with season 1 and to kEnded at the first
    // season without a salary. Salaries of 100, 0 and 120 are therefore refused at season 3 as a
    // skipped year. The later checks rely on there being no gaps.
    for (int i = 1; i <= kSeasons; ++i) {
        const int salary = offer[i];
        const int year = p.Experience() + i - 1;
        if (state == kBefore && salary == 0)
            return Refuse(Check::kNoFirstSeason, "You must offer my client a valid salary for the first season.",
                          kInvalid);
        // Only a flag, not a refusal: after 100, a salary of 201 sets it and 200 does not. In
        // Negotiate it changes the wording of a rejection and spares the player's negotiating
        // level.
        if (state == kRunning && salary > 2 * offer[i - 1]) backLoaded = true;
        if (i == 1) state = kRunning;
        if (state == kEnded && salary > 0)
            return Refuse(Check::kSkippedYear, "You can not skip years when offering my client a salary.", kInvalid);
        if (salary == 0) state = kEnded;
        if (state != kRunning) continue;
        if (i > 1 && salary < offer[i - 1])
            return Refuse(Check::kSalaryCut,
                          "While there's nothing wrong with getting more money up front in the form of a bonus, league "
                          "rules prohibit signing a contract that includes a salary cut from one year to the next.",
                          kRejected);
        const long long first = offer[1];
        // A season above six times the first is refused if the first pays more than 8 units;
        // otherwise the limit is 22 times. With a unit of 30, a first salary of 300 allows up to
        // 1800, while one of 200 allows up to 4400.
        if (i > 1 && salary > 6 * first && (first > 8LL * unit || salary > 22 * first))
            return Refuse(Check::kExtremeBackLoading,
                          "While there's nothing wrong with getting more money up front in the form of a bonus, league "
                          "rules prohibit signing a contract that includes extreme back-loading.",
                          kRejected);
        // A season in experience year 0 is not held to a minimum. The test also protects the index
        // below, which would otherwise be -1.
        if (salary > 0 && year >= 1 && salary < m_logic.MinSalary(year)) {
            Answer answer = Refuse(Check::kBelowMinimum,
                                   "You must offer my client a salary of at least the league minimum of " +
                                       minimumText[std::min(year, 11) - 1] + " for the " + kSeasonWords[i - 1] +
                                       " of the contract.",
                                   kInvalid);
            // Replaces the entered offer, so the screen has to read the offer words again after
            // this refusal. It comes after the message has been built and shown.
            ResetToDemand();
            return answer;
        }
    }

    const int value = DiscountedValue(offer[kBonus], offer + 1, years, p.Experience());
    for (int k = 0; k < 4; ++k) {
        const LengthLimit& limit = kLengthLimits[k];
        // All four conditions must hold, so a long contract is still allowed if the agent himself
        // asked for that length or if the season just past the limit pays enough.
        if (value < limit.value * unit && years > limit.years && demandYears < limit.years + 1 &&
            offer[limit.years + 1] < limit.salary * unit)
            return Refuse(Check::kTooLong,
                          std::string("My client is reluctant to sign more than a ") + limit.words +
                              " deal at this salary level.",
                          kRejected);
    }
    // Gaps have been refused above, so an empty season 3 means the offer has at most two seasons.
    if (offer[3] == 0 && offer[kIncentive] > 0)
        return Refuse(Check::kVoidableNeedsThree,
                      "You must offer at least a three-year deal in order to include a voidable year incentive.",
                      kRejected);
    return Answer{};
}

CContractOffer::Answer CContractOffer::JudgeFreeAgency() {
    PlayerRecord& p = P();
    const LeagueState& ls = *m_blocks.state;
    // An unknown group becomes 0, whose prime length is 0, so none of its later seasons are
    // counted.
    const int group = p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS ? p.PositionGroup() : 0;
    const bool incentive = offer[kIncentive] > 0;

    // The offer's yearly value: raises capped before the player's prime runs out; a voidable
    // last season counts only as far as its incentive leaves it likely.
    int seasons = 0;
    long long total = offer[kBonus], counted = 0, voidable = 0;
    int k = 0;
    bool kept = false;
    for (int i = 1; i <= kSeasons; ++i) {
        const long long salary = offer[i];
        if (salary <= 0) continue;
        ++seasons;
        total += salary;
        if (i == 1) {
            counted += salary;
            ++k;
            continue;
        }
        // The season is left out of both the sum and the divisor, so it neither raises nor dilutes
        // the yearly value. It still counts in seasons and total, and so in the bonus share and on
        // the offer sheet.
        if (p.Experience() >= kPrimeLength[group]) continue;
        // With a first salary of 100, season 3 counts for at most 156, however much it pays.
        const long long capped = std::min(salary, offer[1] * static_cast<long long>(kGrowthLimit[i]) / 100);
        ++k;
        // The test for the last season must come first: the word after season 7 is the incentive
        // itself, which is above 0 here and would look like another salary.
        if (incentive && (i == kSeasons || offer[i + 1] == 0)) {
            voidable = capped;
            kept = true;
        } else {
            counted += capped;
        }
    }
    // Example: bonus 300, salaries 100, 120 and 140, incentive 3 with weight 8, before the end of
    // the prime. The share is 100; counted is 220 + 112 = 332; the divisor is 20 + 8 = 28 tenths
    // of a season; 3320 / 28 gives 118, so the yearly value is 218.
    long long perYear = seasons > 0 ? offer[kBonus] / seasons : 0;
    const int weight = kIncentiveWeight[std::clamp(offer[kIncentive], 0, 24)];
    long long divisor = k * 10LL;
    if (kept) {
        counted += voidable * weight / 10;
        divisor = (k - 1) * 10LL + weight;
    }
    if (divisor > 0) perYear += counted * 10 / divisor;
    const long long percent = demandYearly != 0 ? perYear * 100 / demandYearly : perYear;

    const int margin = ls.Difficulty() == 0 ? 15 : ls.Difficulty() == 1 ? 10 : 5;
    // At level 100 and difficulty 1 the offer needs 90 per cent of demandYearly. Each refusal
    // raises the level by 2 up to 100, so repeated low offers make the agent harder to satisfy.
    if (percent < p.NegotiatingLevel() - margin) {
        p.SetNegotiatingLevel(std::min(100, p.NegotiatingLevel() + 2));
        return Refuse(Check::kWaitForOffers, "My client would prefer to wait for offers closer to our asking price.",
                      kRejected);
    }

    Answer answer;
    answer.check = Check::kPending;
    answer.text =
        "Your offer will be considered along with others during the free agency period. Press the YES button to "
        "confirm this offer and make it binding.";
    answer.title = "Offer Pending";
    // Without a Yes the answer is still kPending but not confirmed, and nothing is stored. Callers
    // must look at confirmed, not only at check.
    if (m_logic.ShowMessage(answer.text.c_str(), answer.title.c_str(), 1) != kYes) return answer;
    FreeAgentOfferRecord* sheet = OfferSheetOf(m_blocks, m_player);
    if (sheet == nullptr) return Refuse(Check::kNoOfferSheet, "Unable to locate player", "Offer Error");
    answer.confirmed = true;
    const int user = ls.UserTeam();
    // The total holds the full salaries, without the growth limits or the incentive weight used in
    // the judgement above.
    sheet->SetOffer(user, FreeAgentOfferRecord::kTotal, static_cast<int>(total));
    // All seven seasons are written, zeros included, so no salary from an earlier, longer offer by
    // the user remains on the sheet.
    for (int i = 1; i <= kSeasons; ++i) sheet->SetOffer(user, FreeAgentOfferRecord::kFirstSalary + i - 1, offer[i]);
    sheet->SetOffer(user, FreeAgentOfferRecord::kBonus, offer[kBonus]);
    sheet->SetOffer(user, FreeAgentOfferRecord::kIncentive, offer[kIncentive]);
    sheet->SetOffer(user, FreeAgentOfferRecord::kSeasons, seasons);
    sheet->SetHasOffers(1);
    sheet->SetUserInterest(1);
    sheet->SetStatus(FreeAgentOfferRecord::kStatusNews);
    return answer;
}

CContractOffer::Answer CContractOffer::Negotiate(bool backLoaded) {
    PlayerRecord& p = P();
    const LeagueState& ls = *m_blocks.state;
    const int user = ls.UserTeam();

    // A loyal player of the user's team asks a little more of it each time; an agent with few
    // clients on the user's team a little less.
    const int loyalty = p.Team() == user ? p.Loyalty() / 27 : 0;
    const int agent = m_logic.AgentTeamFactor(m_player, user);
    // Example: a loyalty of 60 gives 2, and with an agent factor of 150 the demand rises by 3. It
    // falls by 2 only when the loyalty step is 0 and the factor is below 100. The change stays in
    // demandFirst, so it adds up over repeated submissions until ResetToDemand.
    demandFirst += loyalty == 0 && agent < 100 ? -2 : agent * loyalty / 100;

    // At level 100 this asks for 80 per cent: against a demandFirst of 500, a bonus plus first
    // salary of 400 passes and 399 is rejected.
    const long long asked = p.NegotiatingLevel() - 20;
    if (FirstSeasonFigure() < asked * demandFirst / 100) {
        if (backLoaded)
            return Refuse(Check::kRejected,
                          "A 'back-loaded' contract gives you too much incentive to release my client when the money "
                          "gets better. To sign for that many years, you'll need to provide a larger bonus, or more "
                          "money earlier in the contract.",
                          kRejected);
        // A rejection makes the next try harder by 4 points, but a back-loaded offer has already
        // returned above without this cost.
        p.SetNegotiatingLevel(p.NegotiatingLevel() + 4);
        return Refuse(Check::kRejected,
                      "Your offer is rejected. It's not very close to what my client is looking for. You'll have to "
                      "offer much closer to our asking price in order to negotiate a contract.",
                      kRejected);
    }
    const int value = DiscountedValue(offer[kBonus], offer + 1, Length(), p.Experience());
    if (value < asked * demandLater / 100) {
        if (backLoaded)
            return Refuse(
                Check::kRejectedLaterYears,
                "We're seeking a larger bonus instead of loading the contract in the later years of the deal.",
                kRejected);
        // Falling short only in the later years costs 1 point, and nothing on difficulty 0.
        if (ls.Difficulty() != 0) p.SetNegotiatingLevel(p.NegotiatingLevel() + 1);
        return Refuse(Check::kRejectedLaterYears,
                      "Your offer is rejected. My client is happy with the initial amount of money, but wants a lot "
                      "more for later years in the deal.",
                      kRejected);
    }

    Answer answer;
    answer.check = Check::kAccepted;
    answer.text = "We accept your offer. Please select the YES button to finalize our contact.";
    answer.title = "Offer Accepted";
    const int reply = m_logic.ShowMessage(answer.text.c_str(), answer.title.c_str(), 1);
    if (reply == kNo) {
        // Turning down the agreed terms costs goodwill; closing the box answers nothing.
        p.SetNegotiatingLevel(100);
        p.SetGrudge(user, p.Grudge(user) + 1);
    }
    // A No or a closed box still returns kAccepted, with confirmed false and no contract written.
    if (reply != kYes) return answer;
    answer.confirmed = true;
    WriteContract();
    return answer;
}

void CContractOffer::WriteContract() {
    PlayerRecord& p = P();
    LeagueState& ls = *m_blocks.state;
    const int user = ls.UserTeam();
    const int year = ls.Year();
    const int years = Length();
    const int share = BonusShare();

    p.SetContractYears(years);
    // All seven salaries and clauses are replaced, which clears seasons of the old contract. The
    // new bonus share is added to the old one because that money remains charged; seasons past the
    // new length keep their old share.
    for (int s = 1; s <= kSeasons; ++s) {
        p.SetSalary(s - 1, offer[s]);
        if (s <= years) p.SetBonus(s - 1, p.Bonus(s - 1) + share);
        p.SetClause(s - 1, 0);
    }
    // Has to follow the loop, which clears every clause. The incentive belongs to the last season
    // only.
    p.SetClause(years - 1, offer[kIncentive]);
    if (!m_blocks.histories.empty())
        m_blocks.histories[0].SetSigningBonuses(user, m_blocks.histories[0].SigningBonuses(user) + offer[kBonus]);
    p.SetYearLastContract(year);
    if (p.YearJoined() < 2 && p.Team() == user) p.SetYearJoined(year);

    TransactionFields f;
    f.team = user;
    f.group = p.PositionGroup();
    f.years = years;
    f.amount = offer[kBonus];
    for (int s = 1; s <= years; ++s) f.amount += offer[s];
    // The old team is kept before SetTeam changes it, because the transaction kind, the move to
    // the user's team and otherTeam all depend on it.
    const int before = p.Team();
    if (p.IsFreeAgent() || p.Designation() == 1) {
        // A veteran cut before free agency is a free agent like any other, not a signing from a
        // club.
        f.kind = kTxnSignedFreeAgent;
        // Designation and club membership must be read before SetDesignation and SetTeam below, or
        // a signing from another club would be logged as that of an ordinary free agent.
        if (p.Designation() == 1 && p.OnTeam()) {
            if (before != user) f.kind = kTxnSignedUnrestrictedFrom;
            else f.kind = p.Experience() <= 4 ? kTxnResignedUnrestricted : kTxnNewContract;
        }
        p.SetDesignation(0);
        if (before != user) {
            const int number = m_logic.PickUniformNumber(p.PositionGroup(), user);
            p.SetUniformNumber(number);
            p.SetTeam(user);
            p.SetYearJoined(year);
            p.SetAttitude(0);
        }
        f.otherTeam = before;
    } else {
        f.kind = kTxnRenegotiated;
    }
    // Logged last, when the player's record already shows the new contract and team.
    RecordPlayerTransaction(m_logic, m_player, f);
}
