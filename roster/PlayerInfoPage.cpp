// The rows of the information page, in their order, each under its condition.
#include "roster/PlayerInfoPage.h"

#include "league/OrdinalText.h"

namespace {

constexpr const char* kSigns[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
constexpr const char* kHealth[5] = {"Good", "Probable", "Questionable", "Doubtful", "Out"};
constexpr const char* kStatus[4] = {"Active Roster", "Injured Reserve", "Inactive Roster", "Suspended"};
constexpr const char* kStyles[4] = {"", "Roll-Out", "Short Passes", "Long Passes"};
constexpr const char* kConflict[5] = {"", "Mild Conflict with", "Conflict with", "Strong Conflict with",
                                      "Extreme Conflict with"};
constexpr const char* kAffinity[4] = {"", "Mild Affinity with", "Affinity with", "Strong Affinity with"};

// A five-band scale: the word of the value's band, then the value in parentheses.
std::string Scale(int value, const char* const (&words)[5]) {
    // Bands are 20 wide and a boundary value belongs to the higher one; anything below 0 stays in
    // the first band and anything above 100 in the last. The words end in an open parenthesis, so
    // 60 on the low-high scale gives "High (60)".
    const int band = value < 20 ? 0 : value < 40 ? 1 : value < 60 ? 2 : value < 80 ? 3 : 4;
    return std::string(words[band]) + std::to_string(value) + ")";
}

// Maps a position group to its unit's title. Groups 9 and 10, the punters and kickers, belong to
// no unit and get an empty text.
std::string UnitLeaderText(int group) {
    if (group >= 1 && group <= 3) return "Backfield Leader";
    if (group == 4 || group == 5) return "Receivers Leader";
    if (group >= 6 && group <= 8) return "Offensive Line Leader";
    if (group >= 11 && group <= 14) return "Defensive Front Leader";
    if (group == 15 || group == 16) return "Secondary Leader";
    return "";
}

std::string ChemistryText(int c) {
    // Degrees beyond a table's end use its strongest entry: -2 reads "Conflict with", -7 "Extreme
    // Conflict with" and 5 "Strong Affinity with". Zero gives an empty text, so callers test for
    // it first.
    if (c < 0) return kConflict[c < -4 ? 4 : -c];
    return kAffinity[c > 3 ? 3 : c];
}

std::string NameOf(const CLeagueLogic& logic, int player) {
    // A missing name block counts as an empty name; the blank between the two names is added
    // either way.
    std::string name = logic.m_pFirstNames ? logic.m_pFirstNames[player].c_str() : "";
    name += " ";
    name += logic.m_pLastNames ? logic.m_pLastNames[player].c_str() : "";
    if (logic.m_pPlayers[player].Junior() == 1) name += " Jr.";
    return name;
}

class CInfoRows {
public:
    void Add(const std::string& label, const std::string& value, int code = -1, int icon = kInfoIcon) {
        // A row without a code gets its zero-based position, taken before the push, so the first
        // row carries 0. The link codes start at 997, well above the positions this page reaches.
        m_rows.push_back({label, value, icon, code < 0 ? static_cast<int>(m_rows.size()) : code});
    }
    // A chemistry pair: the degree, then the leader's name on a row of its own.
    void AddChemistry(const CLeagueLogic& logic, int compatibility, int leader) {
        Add("Chemistry", ChemistryText(compatibility));
        Add("", NameOf(logic, leader), -1, kInfoBlankIcon);
    }
    // Moves the rows out, so this is the last call on the builder.
    std::vector<InfoRow> Take() { return std::move(m_rows); }

private:
    std::vector<InfoRow> m_rows;
};

}  // namespace

std::string LowHighScale(int value) {
    static const char* const kWords[5] = {"Very Low (", "Low (", "Average (", "High (", "Very High ("};
    return Scale(value, kWords);
}

std::string WeakStrongScale(int value) {
    static const char* const kWords[5] = {"Very Weak (", "Fair (", "Average (", "Strong (", "Very Strong ("};
    return Scale(value, kWords);
}

std::string StrengthScale(int value) {
    static const char* const kWords[5] = {"Very Weak (", "Fair Strength (", "Average Strength (", "Strong (",
                                          "Very Strong ("};
    return Scale(value, kWords);
}

std::string PopularityText(int value) {
    if (value < 40) return "Fans need Scorecard";
    if (value <= 55) return "Recognized by Fans";
    if (value <= 69) return "Well Liked by Fans";
    if (value <= 89) return "Fan Favorite";
    return "Idolized by Fans";
}

std::string AttitudeText(int value) {
    if (value < 0) return "";
    if (value == 0) return "Content";
    if (value <= 2) return "Disgruntled";
    if (value <= 5) return "Unhappy";
    if (value <= 7) return "Angry";
    if (value <= 9) return "Livid";
    return "Demanding Trade";
}

std::string SignName(int sign) { return sign >= 1 && sign <= 12 ? kSigns[sign - 1] : ""; }

std::string DraftText(int draftRound, int yearDrafted, int firstSeason) {
    if (draftRound < 1) return "Undrafted";
    // A round above 24 means a supplemental pick only for drafts before the league's first season;
    // 25 is then taken off. Round 28 in 1987 with a first season of 2000 reads "3rd Round (Supp),
    // 1987", while the same round from 2000 on stays 28.
    const bool supplemental = draftRound > 24 && yearDrafted < firstSeason;
    const int round = supplemental ? draftRound - 25 : draftRound;
    return OrdinalText(round) + " Round" + (supplemental ? " (Supp)" : "") + ", " + std::to_string(yearDrafted);
}

std::string FullStrengthText(int weeksOut) {
    // An offset of 1000 is stripped before the count is read, so 1004 and 4 both give "4 Weeks"
    // and 1666 gives "Unknown" just as 666 does.
    const int w = weeksOut >= 1000 ? weeksOut - 1000 : weeksOut;
    if (w == 0) return " ";
    if (w == 666) return "Unknown";
    return std::to_string(w) + " Week" + (w == 1 ? "" : "s");
}

// Builds the page top to bottom; rows whose condition fails are left out, which shifts the
// position codes of those after them. The player and league state blocks must be present and
// player a valid index. The settings, quarterback, name and injury blocks may be null.
std::vector<InfoRow> BuildInfoRows(CLeagueLogic& logic, int player, const InfoTexts& texts, const TeamNameFn& teamName,
                                   const InfoLinks& links) {
    const PlayerRecord& p = logic.m_pPlayers[player];
    const LeagueState& ls = *logic.m_pLeagueState;
    const int teams = ls.TeamCount();
    const int team = p.Team();
    const int group = p.PositionGroup();
    const bool chemistry = ls.Chemistry() == 1;
    const bool remembered = team < kTeamHallOfFame;  // everything but a hall-of-famer
    // Null unless the player is in group 1, has a record and its index lies below the loaded
    // count. The quarterback rows below then show zeros or blanks instead of reading the block.
    const QuarterbackRecord* qb = group == 1 && p.HasQuarterbackRecord() && logic.m_pQuarterbacks && logic.m_pCounts &&
            p.QuarterbackIndex() < logic.m_pCounts->Quarterbacks()
        ? &logic.m_pQuarterbacks[p.QuarterbackIndex()]
        : nullptr;
    CInfoRows rows;

    // Height is held in inches: 74 reads "6-2".
    rows.Add("Height", std::to_string(p.Height() / 12) + "-" + std::to_string(p.Height() % 12));
    rows.Add("Weight", std::to_string(p.Weight()));
    // Only a drafted player in his first year reads "R"; an undrafted one shows "1".
    rows.Add("Experience", p.Experience() == 1 && p.DraftRound() > 0 ? "R" : std::to_string(p.Experience()));
    std::string teamText;
    // The order of the tests matters: real teams come first, then the draft pool by exact number,
    // and only then the wider free agent range. Numbers above the hall of fame's fall through to
    // "Retired".
    if (team >= 0 && team < teams) teamText = teamName ? teamName(team) : "";
    else if (team == kTeamDraftPool) teamText = "Draft Eligible";
    else if (team <= kTeamFreeAgent) teamText = "Free Agent";
    else if (team == kTeamHallOfFame) teamText = "Hall of Fame";
    else teamText = "Retired";
    rows.Add("Team", teamText);
    // The birthday packs month and day as month x 100 + day, so 704 with year 1975 reads
    // "7-4-1975", without padding zeros.
    rows.Add("Born",
             std::to_string(p.Birthday() / 100) + "-" + std::to_string(p.Birthday() % 100) + "-" +
                 std::to_string(p.BirthYear()));
    if (chemistry) rows.Add("Sign", SignName(p.Sign()));
    if (p.HomeState() != 0 && links.homeTown) rows.Add("$$Home Town", texts.homeTown, kInfoHomeTownCode);
    else rows.Add("Home Town", texts.homeTown);
    rows.Add("College", texts.college);
    // Without settings the first season is 0, so no ordinary draft year comes before it and
    // DraftText marks nothing as supplemental.
    const int firstSeason = logic.m_pSettings ? logic.m_pSettings->FirstSeason(0) : 0;
    rows.Add("League Draft", DraftText(p.DraftRound(), p.YearDrafted(), firstSeason));
    // teamName is asked only for numbers inside the league, so a drafting team outside it leaves
    // the row out.
    if (p.DraftRound() > 0 && p.DraftingTeam() >= 0 && p.DraftingTeam() < teams)
        rows.Add("Drafted By", teamName ? teamName(p.DraftingTeam()) : "");

    // Stays empty for a designation the switch does not list; the row is still added.
    std::string designation;
    switch (p.Designation()) {
    case kDesignationNone: designation = "None"; break;
    case kDesignationExpired: designation = p.Experience() < 5 ? "Unsigned" : "Unrestricted Free Agent"; break;
    case kDesignationFranchise: designation = "Franchise Player"; break;
    case kDesignationExposed: designation = "Exposed for Expansion"; break;
    default: break;
    }
    rows.Add("Designation", designation);
    if (team < kTeamFreeAgent) {
        const int status = p.RosterStatus();
        rows.Add("Status", status >= 0 && status <= 3 ? kStatus[status] : "");
    }
    // The current year counts as the first contract year: three years left in 2000 end in 2002.
    if (p.ContractYears() > 0 && team < 889)
        rows.Add("Contract End", std::to_string(ls.Year() + p.ContractYears() - 1));
    if (p.YearJoined() > 1 && team < kTeamDraftPool) rows.Add("Joined Team", std::to_string(p.YearJoined()));
    if (p.ContractYears() > 0 && team < kTeamDraftPool) rows.Add("Cap Cost", logic.FormatMoney(p.CapCost(0)));
    if (remembered) rows.Add(links.agent ? "$$Agent" : "Agent", texts.agent, links.agent ? kInfoAgentCode : -1);

    if (group == 1) {
        rows.Add("4Q Heroics", std::to_string(qb ? qb->Comebacks() : 0));
        rows.Add("QB Record",
                 qb ? std::to_string(qb->StarterWins()) + "-" + std::to_string(qb->StarterLosses()) + "-" +
                         std::to_string(qb->StarterTies())
                    : "0-0-0");
        const int style = qb ? qb->Style() : 0;
        rows.Add("QB Style", style >= 1 && style <= 3 ? kStyles[style] : "");
        if (remembered) {
            // One is added to the stored count, so a quarterback without a record still shows 1.
            // The link also needs the record.
            const std::string known = std::to_string((qb ? qb->FormationsKnown() : 0) + 1) + " (click to view)";
            if (links.formations && qb) rows.Add("$$Formations", known, kInfoFormationsCode);
            else rows.Add("Formations", known);
        }
    }

    // Hall of famers and the numbers above them, which read as retired, get no health or
    // personality rows.
    if (remembered) {
        // With no weeks out the player is healthy and InjuryStatus is not asked.
        const int health = p.WeeksOut() < 1 ? 0 : logic.InjuryStatus(player);
        rows.Add("Health", health >= 0 && health <= 4 ? kHealth[health] : "");
        if (health > 0) {
            const int type = p.InjuryTypeId();
            const int types = logic.m_pCounts ? logic.m_pCounts->InjuryTypes() : 0;
            // Injury types count from 1 and the names from 0, hence the step down; a type outside
            // the list gives an empty value.
            rows.Add("Injury",
                     logic.m_pInjuryNames && type >= 1 && type <= types ? logic.m_pInjuryNames[type - 1].c_str() : "");
            rows.Add("Full Strength", FullStrengthText(p.WeeksOut()));
        }
        rows.Add("Loyalty", LowHighScale(p.Loyalty()));
        rows.Add("Wants Winner", WeakStrongScale(p.WantsWinner()));
        rows.Add("Leadership", LowHighScale(p.Leadership()));
        rows.Add("Intelligence", LowHighScale(p.Intelligence()));
        rows.Add("Personality", StrengthScale(p.PersonalityStrength()));
        rows.Add("Popularity", PopularityText(p.Popularity()));
        rows.Add("Attitude", AttitudeText(p.Attitude()));
    }

    // Needs the chemistry option and a team number below the draft pool's.
    if (chemistry && team >= 0 && team < kTeamDraftPool) {
        if (group == 1) {
            // A quarterback's chemistry is with the leaders of the backfield, the receivers and
            // the line; he leads no unit himself.
            for (int unitGroup : {2, 5, 7}) {
                // Groups 2, 5 and 7 each stand for one unit, so up to three pairs of rows are
                // added. A unit without a leader, or a neutral compatibility of 0, adds nothing.
                const int leader = logic.FindUnitLeader(team, unitGroup);
                if (leader < 0) continue;
                const int c = logic.PlayerCompatibility(player, leader);
                if (c != 0) rows.AddChemistry(logic, c, leader);
            }
        } else {
            // The leader himself gets his role instead of chemistry, since he would otherwise be
            // compared with himself. Others get at most one pair.
            const int leader = logic.FindUnitLeader(team, group);
            if (leader == player) {
                rows.Add("Active Role", UnitLeaderText(group));
            } else if (leader >= 0) {
                const int c = logic.PlayerCompatibility(player, leader);
                if (c != 0) rows.AddChemistry(logic, c, leader);
            }
        }
    }
    return rows.Take();
}
