#pragma once
// The rows of the roster screen: which players a team's list (or the free agents' list) holds,
// each row's name, colour marker and icon, the texts and sort keys of the six views' columns,
// and the order of a column. Rows are built once per fill; sorting reads only what they keep.
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "roster/NameLibraries.h"

enum RosterView {
    kViewStandard,
    kViewScoutOverview,
    kViewContract,
    kViewInjuryReport,
    kViewPersonality,
    kViewAttitudeAdvisory,
    kRosterViews
};

struct RosterColumn {
    const char* heading;
    int width;  // of 500
    int format;
    int cellKind;  // the list's cell kind (0 text)
};

struct RosterRow {
    static constexpr int kMaxColumns = 9;
    int player = 0;
    int icon = 0;
    std::string marker;  // "**", "$$", "##" or ""
    std::string name;  // last name, ", ", first name; at most 29 characters
    std::string cellText;  // the College cell (Standard View) or the Injury cell (Injury Report)
    int key[kMaxColumns] = {};  // sort key of list columns 1-8
    std::vector<std::string> cells;  // the list's texts of the view's columns, column 0 marked
};

namespace RosterTable {

constexpr int kFreeAgents = 32;  // the pseudo-team " Free Agents"
constexpr int kFixedColumns = 3;  // Player, #, Pos

// The three columns every view starts with.
const RosterColumn* FixedColumns();
// The view's own columns (from column 3): the Contract View's last two differ for the free
// agents; the Attitude Advisory has one column without team chemistry.
std::vector<RosterColumn> ViewColumns(int view, bool freeAgents, bool chemistry);
int ColumnCount(int view, bool chemistry);
const char* ViewName(int view);

// Whether a team's list holds the player: his team word for a team, and for the free agents
// every free agent and every veteran of more than four years whose contract has run out.
bool Listed(const PlayerRecord& p, int shownTeam);
// The row's picture in the icon strip: the position group, shifted for an expired contract, a
// healthy-roster injury and a franchise player; injured reserve and suspension have their own.
int IconOf(const PlayerRecord& p);
// The row's colour: "##" inactive, "**" cannot play or injured reserve, "$$" a starter of the
// shown team, else "".
std::string MarkerOf(const CLeagueLogic& logic, const LeagueBlocks& blocks, int player, int shownTeam);
// Whether the id stands in one of the team's 22 starting slots (the 3-4 front's right inside
// linebacker in place of its second defensive tackle).
bool IsStarter(const TeamRecord& team, int id);
// "Content" ... "Demanding Trade", or the number below 0.
std::string PlayingTimeText(int attitude);
// "Aries" to "Pisces" for 1-12; "" otherwise.
const char* SignName(int sign);
// The Chemistry column's text and code (leaders 35-39, quarterbacks 25 and 29, conflicts 16-19,
// affinities 13-15, 0 none).
void Chemistry(const CLeagueLogic& logic, int player, std::string& text, int& code);

// Below 0 when row a goes first, 0 on a tie (no further tie-break).
int CompareRosterRows(const RosterRow& a, const RosterRow& b, int column, int view);

// Builds the rows of one fill.
class CRowBuilder {
public:
    CRowBuilder(CLeagueLogic& logic, const LeagueBlocks& blocks, CNameLibraries& names, int shownTeam, int scoutingTeam,
                int view);
    RosterRow Build(int player);
    // Every listed player's row, in player order.
    std::vector<RosterRow> BuildAll();

private:
    void StandardCells(RosterRow& row, const PlayerRecord& p);
    void ScoutCells(RosterRow& row, const PlayerRecord& p);
    void ContractCells(RosterRow& row, const PlayerRecord& p);
    void InjuryCells(RosterRow& row, const PlayerRecord& p);
    void PersonalityCells(RosterRow& row, const PlayerRecord& p);
    void AttitudeCells(RosterRow& row, const PlayerRecord& p);
    void Add(RosterRow& row, const std::string& text, int key);

    CLeagueLogic& m_logic;
    const LeagueBlocks& m_blocks;
    CNameLibraries& m_names;
    int m_nShownTeam;
    int m_nScoutingTeam;
    int m_nView;
    bool m_bChemistry;
    int m_nCapRoom = 0;  // the shown team's, for what a release saves
};

}  // namespace RosterTable
