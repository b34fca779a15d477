/*
 * Turns a typed word into a plain text report on the loaded league and shows it in a message box.
 * OnOK reads the edit field and hands the word to BuildReport, which compares it with one literal
 * after another and, on a match, reads through the players, fills title and text and returns true.
 * The helpers in the unnamed namespace do the shared arithmetic: Sums gathers a count and two
 * totals, Average divides them, and LineEnd lays the entries out in rows. BuildReport is static
 * and takes the league as const, so it needs no open window.
 */
#include "app/DebugWordDlg.h"

#include <functional>

#include "ai/DepthChartWords.h"
#include "league/LeagueLogic.h"
#include "platform/MessageBox.h"

namespace {
constexpr int IDC_WORD = CDebugWordDlg::kWordId;
// The 22 starting places of a depth chart.
const int kStartingPlaces[22] = {
    DepthWord::kQB1,  DepthWord::kRB1,  DepthWord::kFB1,  DepthWord::kTE1,  DepthWord::kFL1,   DepthWord::kSE1,
    DepthWord::kLT1,  DepthWord::kLG1,  DepthWord::kC1,   DepthWord::kRG1,  DepthWord::kRT1,   DepthWord::kLDE1,
    DepthWord::kLDT1, DepthWord::kRDT1, DepthWord::kRDE1, DepthWord::kSLB1, DepthWord::kSILB1, DepthWord::kWLB1,
    DepthWord::kLCB,  DepthWord::kRCB,  DepthWord::kSS1,  DepthWord::kFS1};

// OK is the default button, so Enter in the edit runs OnOK; Exit and Esc close the dialog without
// a report.
const DialogTemplate kDebugWord = {CDebugWordDlg::IDD,
                                   "Enter Debug Word",
                                   {0, 0, 186, 50},
                                   {"Arial", 8},
                                   {
                                       {IDC_WORD, Ctl::Edit, {7, 7, 172, 14}, "", ES_AUTOHSCROLL},
                                       {IDCANCEL, Ctl::Button, {7, 29, 70, 14}, "Exit"},
                                       {IDOK, Ctl::DefButton, {109, 29, 70, 14}, "OK"},
                                   },
                                   DS_CENTER};

// Whole-number mean, cut toward zero: a sum of 1000 over 3 players gives 333. A count of 0 gives
// 0, so an empty group prints 0 instead of dividing by zero.
int Average(long long sum, long long count) { return count == 0 ? 0 : static_cast<int>(sum / count); }

// ".     " after most entries, a line break after every third (k counted as the report does).
const char* LineEnd(int k) { return k % 3 != 2 ? ".     " : ".\r\n"; }

// Running count and totals of two values taken from the same players, so one count serves both
// averages.
struct Sums {
    long long count = 0, a = 0, b = 0;
    void Add(long long x, long long y) {
        ++count;
        a += x;
        b += y;
    }
};

using PlayerFilter = std::function<bool(const PlayerRecord&)>;

// Per group 1-16 the count and the sums of two words, for the players the filter takes.
std::string GroupReport(const LeagueBlocks& blocks, const PlayerFilter& take, int wordA, int wordB, const char* labelA,
                        const char* labelB) {
    // Slot 0 stays unused so that the group number can index the array directly.
    Sums groups[17];
    for (const PlayerRecord& p : blocks.players) {
        const int g = p.PositionGroup();
        // The range test keeps a group number outside 1-16 from indexing past the array; such a
        // player is left out of the report.
        if (take(p) && g >= 1 && g <= 16) groups[g].Add(p[wordA], p[wordB]);
    }
    // LineEnd gets g counted from 1, so the breaks fall after 2, 5, 8, 11 and 14: the first row
    // has two entries, the next four have three, and groups 15 and 16 end the text without a
    // break. Text added by a caller goes on in that last row.
    std::string text;
    for (int g = 1; g <= 16; ++g)
        text += std::string(CLeagueLogic::GroupAbbrev(g)) + labelA +
            std::to_string(Average(groups[g].a, groups[g].count)) + labelB +
            std::to_string(Average(groups[g].b, groups[g].count)) + LineEnd(g);
    return text;
}

// Prints a value held in hundredths with two decimals: 705 becomes 7.05, where the added zero
// keeps it from reading 7.5.
std::string Hundredths(long long q) {
    const long long rest = q % 100;
    return std::to_string(q / 100) + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Looks for a player id in the starting places of all teams' depth charts and stops at the first
// hit. It doesn't ask which team the player belongs to.
bool IsStarter(const LeagueBlocks& blocks, int id) {
    const int teams = blocks.state ? blocks.state->TeamCount() : 0;
    // Bounded by the team count and by the loaded records, so a shorter team array isn't read past
    // its end. Without a league state the count is 0 and the answer is false.
    for (int t = 0; t < teams && t < static_cast<int>(blocks.teams.size()); ++t)
        for (int place : kStartingPlaces)
            if (blocks.teams[static_cast<size_t>(t)][place] == id) return true;
    return false;
}
}  // namespace

CDebugWordDlg::CDebugWordDlg() : CDialog(kDebugWord, nullptr) {}

BOOL CDebugWordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Ties the member to the template's edit control, so that OnOK can read the text through it.
    m_edtWord.SubclassDlgItem(IDC_WORD, this);
    return TRUE;
}

// Closes the dialog whatever was typed; without a league, or with an unknown word, it does so
// without a message. The report box is modal, so a report is read and dismissed before the dialog
// goes.
void CDebugWordDlg::OnOK() {
    char word[99] = {};
    // Takes up to 98 characters and the terminator. A longer entry is cut, which does no harm
    // because the words are all far shorter.
    m_edtWord.GetWindowText(word, sizeof word);
    Report report;
    // The null test has to come first, since BuildReport takes the blocks by reference.
    if (m_pBlocks && m_pBlocks->LeagueLoaded() && BuildReport(word, *m_pBlocks, report))
        MessageBox(report.text.c_str(), report.title.c_str(), MB_OK);
    EndDialog(IDOK);
}

// Every branch sets both title and text, and clears the text first where it appends, so a Report
// used twice carries nothing over. On false the report is left as it was passed in.
bool CDebugWordDlg::BuildReport(const std::string& word, const LeagueBlocks& blocks, Report& report) {
    const auto pool = [](const PlayerRecord& p) { return p.Team() == kTeamDraftPool; };
    const auto everyone = [](const PlayerRecord&) { return true; };
    // Unsigned players per position group, one line for each number from 1 to 16. A player whose
    // group lies outside the QB to S range isn't counted.
    if (word == "Glibnox") {
        int counts[17] = {};
        for (const PlayerRecord& p : blocks.players)
            if (p.Team() == kTeamFreeAgent && p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS)
                ++counts[p.PositionGroup()];
        report.title = "Unsigned Masses";
        report.text.clear();
        for (int g = 1; g <= 16; ++g) report.text += std::to_string(g) + ": " + std::to_string(counts[g]) + ".\r\n";
        return true;
    }
    // Average current and future rating over the draft pool as a whole; an empty pool prints 0 for
    // both.
    if (word == "VPolmexa") {
        Sums s;
        for (const PlayerRecord& p : blocks.players)
            if (pool(p)) s.Add(p.Overall(), p.FutureOverall());
        report.title = "Ratings";
        report.text = "Rookies: eval = " + std::to_string(Average(s.a, s.count)) +
            ", fut = " + std::to_string(Average(s.b, s.count)) + ".\r\n";
        return true;
    }
    // Spread of the pool's ratings over 13 bands of 20 points, from 375-394 up to 615-634. The
    // shares are worked out in thousandths, so 30 of 200 players prints 150.
    if (word == "VWobz") {
        long long n = 0, current[13] = {}, future[13] = {};
        for (const PlayerRecord& p : blocks.players) {
            if (!pool(p)) continue;
            // Counts pool players outside the scale too, so the shares of the bands may add up to
            // less than 1000.
            ++n;
            // A rating of 512 gives (512 - 375) / 20 = 6, the band 495-514. Division cuts toward
            // zero, so 360 would also give band 0; that is why the rating itself is tested against
            // 375 below.
            const int bc = (p.Overall() - 375) / 20, bf = (p.FutureOverall() - 375) / 20;
            // Ratings outside the scale fall in no band.
            if (p.Overall() >= 375 && bc <= 12) ++current[bc];
            if (p.FutureOverall() >= 375 && bf <= 12) ++future[bf];
        }
        report.title = "Ratings Distribution";
        report.text.clear();
        // Bands count from 0, so here the rows hold three entries from the start and band 12
        // stands alone on the last.
        for (int b = 0; b <= 12; ++b)
            report.text += std::to_string(375 + 20 * b) + "-" + std::to_string(394 + 20 * b) +
                ": Current % = " + std::to_string(n ? current[b] * 1000 / n : 0) +
                ", Future % = " + std::to_string(n ? future[b] * 1000 / n : 0) + LineEnd(b);
        return true;
    }
    // The same two ratings as VPolmexa, split by position group.
    if (word == "VTulQuembix") {
        report.title = "Position Ratings";
        report.text =
            GroupReport(blocks, pool, PlayerRecord::kOverall, PlayerRecord::kFutureOverall, ": eval = ", ", fut = ");
        return true;
    }
    // GroupReport reads its two values by word index, so another pair of figures needs just two
    // indexes and two labels.
    if (word == "VTul") {
        report.title = "Position Weight and Experience";
        report.text = GroupReport(blocks, pool, PlayerRecord::kWeight, PlayerRecord::kCurrentPositionExperience,
                                  ": wt = ", ", exp = ");
        return true;
    }
    // Average ratings per team. One pass sorts the players into a Sums for their team number, a
    // second loop prints these in team order. Players whose number isn't that of a team are
    // skipped.
    if (word == "Polmexa") {
        const int teams = blocks.state ? blocks.state->TeamCount() : 0;
        // A negative count is taken as 0, since the cast to size_t would turn it into a huge size.
        std::vector<Sums> sums(static_cast<size_t>(teams > 0 ? teams : 0));
        for (const PlayerRecord& p : blocks.players)
            if (p.Team() >= 0 && p.Team() < teams)
                sums[static_cast<size_t>(p.Team())].Add(p.Overall(), p.FutureOverall());
        report.title = "Ratings";
        report.text.clear();
        for (int t = 0; t < teams; ++t) {
            // Stays empty when the team record or its city index is out of range; the row is still
            // printed, without a name.
            std::string city;
            if (t < static_cast<int>(blocks.teams.size())) {
                const int c = blocks.teams[static_cast<size_t>(t)].City();
                if (c >= 0 && c < static_cast<int>(blocks.cityNames.size()))
                    city = blocks.cityNames[static_cast<size_t>(c)].c_str();
            }
            const Sums& s = sums[static_cast<size_t>(t)];
            report.text += city + ": eval = " + std::to_string(Average(s.a, s.count)) +
                ", fut = " + std::to_string(Average(s.b, s.count)) + LineEnd(t);
        }
        return true;
    }
    // Four averages that overlap: a player counts in all, then in rookies (experience below 2) or
    // veterans, and once more in starters if he holds a starting place.
    if (word == "YPolmexa") {
        Sums all, rookies, veterans, starters;
        for (const PlayerRecord& p : blocks.players) {
            all.Add(p.Overall(), p.FutureOverall());
            (p.Experience() < 2 ? rookies : veterans).Add(p.Overall(), p.FutureOverall());
            // The slowest step of the report, since a player who doesn't start is compared with
            // every starting place of every team.
            if (IsStarter(blocks, p.Id())) starters.Add(p.Overall(), p.FutureOverall());
        }
        auto part = [](const char* name, const Sums& s) {
            return std::string(name) + ": eval = " + std::to_string(Average(s.a, s.count)) +
                ", fut = " + std::to_string(Average(s.b, s.count));
        };
        report.title = "Ratings";
        report.text = part("Overall", all) + "\r\n" + part("Rookies", rookies) + "\r\n" + part("Veterans", veterans) +
            "\r\n" + part("Starters", starters) + "\r\n";
        return true;
    }
    // Laid out like VTulQuembix, but over all players, those in the draft pool included.
    if (word == "TulPolmexa") {
        report.title = "Position Ratings";
        report.text = GroupReport(blocks, everyone, PlayerRecord::kOverall, PlayerRecord::kFutureOverall,
                                  ": eval = ", ", fut = ");
        return true;
    }
    // Average experience of players at their own position, first for everybody, then for rookies
    // alone.
    if (word == "TulWib") {
        // Sized 28 so that positions 1-27 index directly; slot 0 stays unused.
        long long count[28] = {}, sum[28] = {}, rcount[28] = {}, rsum[28] = {}, rookies = 0;
        for (const PlayerRecord& p : blocks.players) {
            const int pos = p.Position();
            // Counted before the position test, so the rookie total takes in players whose
            // position is outside 1-27.
            if (p.Experience() < 2) ++rookies;
            if (pos < 1 || pos > 27) continue;
            ++count[pos];
            sum[pos] += p.PositionExperience(pos);
            if (p.Experience() < 2) {
                ++rcount[pos];
                rsum[pos] += p.PositionExperience(pos);
            }
        }
        report.title = "Position Experience";
        report.text.clear();
        for (int pos = 1; pos <= 27; ++pos)
            report.text += std::string(CLeagueLogic::PositionAbbrev(pos)) +
                ": exp = " + std::to_string(Average(sum[pos], count[pos])) + LineEnd(pos);
        // Position 27 ends without a line break, as 27 % 3 is 0, so the rookie total follows on
        // the same row.
        report.text += "Rookies = " + std::to_string(rookies) + ".\r\n";
        for (int pos = 1; pos <= 27; ++pos)
            report.text += std::string(CLeagueLogic::PositionAbbrev(pos)) +
                ": Rexp = " + std::to_string(Average(rsum[pos], rcount[pos])) + LineEnd(pos);
        return true;
    }
    // Takes experience of exactly 1, while YPolmexa and TulWib count anything below 2 as a rookie.
    // A player with 0 is therefore missing here.
    if (word == "NPolmexa") {
        const auto firstYear = [](const PlayerRecord& p) { return p.Experience() == 1; };
        // GroupReport gives back text and no sums, so the overall line needs a pass of its own
        // with the same filter.
        Sums total;
        for (const PlayerRecord& p : blocks.players)
            if (firstYear(p)) total.Add(p.Overall(), p.FutureOverall());
        report.title = "Rookie Position Ratings";
        report.text = GroupReport(blocks, firstYear, PlayerRecord::kOverall, PlayerRecord::kFutureOverall,
                                  ": eval = ", ", fut = ") +
            "Overall: eval = " + std::to_string(Average(total.a, total.count)) +
            ", fut = " + std::to_string(Average(total.b, total.count)) + ".\r\n";
        return true;
    }
    if (word == "Brevo") {
        // The league's season totals of one statistic.
        const auto total = [&blocks](PlayerStat stat) {
            long long sum = 0;
            for (const PlayerRecord& p : blocks.players) sum += p.SeasonTotal(stat);
            return sum;
        };
        // Each call of total walks through all the players, so the five figures that are used more
        // than once are kept.
        const long long attempts = total(kStatPassAttempts), completions = total(kStatPassCompletions);
        const long long yards = total(kStatPassYards), rushes = total(kStatRushAttempts);
        const long long rushYards = total(kStatRushYards);
        // Multiplied before the division to save the fraction: 20 completions in 32 attempts give
        // 20000 / 32 = 625, printed as 62.5. Without attempts the result is 0.
        const long long percent = attempts ? completions * 1000 / attempts : 0;  // tenths
        // Hundredths in the same way: 230 yards on 32 attempts give 23000 / 32 = 718, which
        // Hundredths prints as 7.18.
        const long long perAttempt = attempts ? yards * 100 / attempts : 0,
                        perRush = rushes ? rushYards * 100 / rushes : 0;
        report.title = "Stat Summary";
        report.text = std::to_string(completions) + " for " + std::to_string(attempts) + " passing, " +
            std::to_string(percent / 10) + "." + std::to_string(percent % 10) + "%, " + std::to_string(yards) +
            " yards.\r\n\r\nYards per pass attempt: " + Hundredths(perAttempt) + ".\r\n\r\n" +
            std::to_string(total(kStatPassInterceptions)) + " interceptions, " +
            std::to_string(total(kStatTimesSacked)) + " sacks, " + std::to_string(total(kStatSackYardsLost)) +
            " yards lost.\r\n\r\n" + std::to_string(rushes) + " rushes, " + std::to_string(rushYards) +
            " yards.\r\n\r\nYards per rush attempt: " + Hundredths(perRush) + ".\r\n\r\n" +
            std::to_string(total(kStatFumbles)) + " fumbles, " + std::to_string(total(kStatPunts)) + " punts, " +
            std::to_string(total(kStatFieldGoalsAttempted)) + " fg atts.\r\n";
        return true;
    }
    return false;
}
