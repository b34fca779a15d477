// Filling a new league up to its minimum counts.
#include "storage/NewLeagueFill.h"

#include "league/PlayerFileCodes.h"

namespace {
// Rows 0-9 of the group-to-position draw, one string of position codes per group.
constexpr int kDraw[17][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},           {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},           {5, 6, 5, 6, 5, 6, 5, 6, 6, 5},  // WR: FL, SE
    {9, 9, 9, 9, 9, 9, 9, 9, 9, 9},           {8, 10, 8, 10, 8, 10, 8, 10, 10, 8},  // G: LG, RG
    {7, 11, 7, 11, 7, 11, 7, 11, 11, 7},  // T: LT, RT
    {12, 12, 12, 12, 12, 12, 12, 12, 12, 12}, {13, 13, 13, 13, 13, 13, 13, 13, 13, 13},
    {14, 18, 18, 14, 18, 14, 18, 14, 18, 14},  // DE: LDE, RDE
    {15, 16, 17, 15, 17, 15, 17, 15, 16, 17},  // DT: LDT, NT, RDT
    {21, 21, 21, 20, 22, 21, 21, 21, 20, 22},  // ILB: MLB, SILB, WILB
    {19, 23, 23, 19, 23, 19, 23, 19, 23, 19},  // OLB: SLB, WLB
    {24, 25, 24, 25, 24, 25, 24, 25, 24, 25},  // CB: LCB, RCB
    {26, 27, 26, 27, 26, 27, 26, 27, 26, 27},  // S: SS, FS
};
// Size of the buffer both name loads share; LoadStringA cuts a longer name to 79 characters and
// the terminator.
constexpr int kNameBuffer = 80;
}  // namespace

// Repeats within a row act as weights when the row number is drawn from 0-9: group 13 holds 21 six
// times and 20 and 22 twice each. A group or row out of range gives 0, which is no position.
int NewLeagueFill::PositionForGroupRow(int group, int row) {
    return group >= 1 && group <= 16 && row >= 0 && row <= 9 ? kDraw[group][row] : 0;
}

// Only shortages count, and a surplus at one position does not offset another: with a minimum of
// 135, a count of 120 plans 15 players and a count of 140 plans none. Run this before Total and
// Make, which both work from these numbers.
void NewLeagueFill::Plan(const PlayerPoolCounts& c, const int leagueMinimum[28], const int poolMinimum[17]) {
    for (int p = 1; p <= 27; ++p)
        m_position[p] = leagueMinimum[p] > c.byPosition[p] ? leagueMinimum[p] - c.byPosition[p] : 0;
    for (int g = 1; g <= 16; ++g)
        m_group[g] = poolMinimum[g] > c.poolByGroup[g] ? poolMinimum[g] - c.poolByGroup[g] : 0;
}

// The caller sizes the player and name arrays with this sum, so it must equal the number of
// records Make writes.
int NewLeagueFill::Total() const {
    int n = 0;
    for (int p = 1; p <= 27; ++p) n += m_position[p];
    for (int g = 1; g <= 16; ++g) n += m_group[g];
    return n;
}

// Writes one unbroken run of records from index first, roster players before prospects. The arrays
// must already have their final size and be attached to logic.
void NewLeagueFill::Make(CLeagueLogic& logic, HMODULE firstNames, HMODULE lastNames, int first, int& nextQb,
                         const std::function<void(int)>& progress) const {
    int i = first;
    for (int p = 1; p <= 27; ++p) {
        // Continues from the import's 0-700: position 1 reports 700, position 14 reports 785 and
        // position 27 reports 870.
        if (progress) progress(700 + (p - 1) * 170 / 26);
        for (int k = 0; k < m_position[p]; ++k) MakeOne(logic, firstNames, lastNames, i++, p, false, nextQb);
    }
    for (int g = 1; g <= 16; ++g) {
        // Runs from 870 for group 1 to 982 for group 16, in integer division; the caller reports
        // 1000 later.
        if (progress) progress(870 + (g - 1) * 120 / 16);
        for (int k = 0; k < m_group[g]; ++k) MakeOne(logic, firstNames, lastNames, i++, g, true, nextQb);
    }
}

// `what` is the position (roster fill) or the group (pool fill, prospect).
void NewLeagueFill::MakeOne(CLeagueLogic& logic, HMODULE firstNames, HMODULE lastNames, int i, int what, bool prospect,
                            int& nextQb) const {
    PlayerRecord& p = logic.m_pPlayers[i];
    LeagueState& state = *logic.m_pLeagueState;
    const int year = state.Year();
    p.Clear();
    // Raised before use, so the counter holds the last id given out while players are being made.
    state.SetHighestPlayerId(state.HighestPlayerId() + 1);
    p.SetId(state.HighestPlayerId());

    char buffer[kNameBuffer];
    LoadStringA(lastNames, static_cast<UINT>(logic.RandomLastName()), buffer, kNameBuffer);
    p.SetLastNameLength(logic.m_pLastNames[i].Set(buffer));
    LoadStringA(firstNames, static_cast<UINT>(logic.RandomFirstName(1)), buffer, kNameBuffer);
    p.SetFirstNameLength(logic.m_pFirstNames[i].Set(buffer));

    // A prospect is planned by group only, so his position is drawn here; a roster player already
    // has his, and his group is looked up from it instead.
    const int position = prospect ? PositionForGroupRow(what, CLeagueLogic::RandomRange(0, 9)) : what;
    p.SetPosition(position);
    p.SetPositionGroup(prospect ? what : PlayerFileCodes::GroupOf(position));
    // The second argument tells the two meanings of `what` apart: 0 for a group, 1 for a position.
    // Height comes first because the weight draw takes it.
    p.SetHeight(logic.RandomHeight(what, prospect ? 0 : 1));
    p.SetWeight(logic.RandomWeight(what, prospect ? 0 : 1, p.Height()));
    // For league year 2000 the bounds are 1975-1979 for a prospect and 1966-1977 for a roster
    // player.
    p.SetBirthYear(prospect ? CLeagueLogic::RandomTriangular(year - 25, year - 21)
                            : CLeagueLogic::RandomTriangular(year - 34, year - 23));
    p.SetBirthday(logic.RandomBirthday(p.BirthYear()));
    p.SetHomeState(logic.RandomHomeState());
    // The town is drawn for the state just set, so the state must come first.
    p.SetHomeTown(logic.RandomHomeTown(p.HomeState()));
    p.SetExperience(1);
    p.SetCollege(logic.RandomCollege());

    p.SetRecoveryRate(CLeagueLogic::RandomRange(6, 26));
    for (int w : {65, 66, 67}) p[w] = 100;
    p.SetTeam(prospect ? kTeamDraftPool : kTeamFreeAgent);
    p.SetAgent(logic.RandomAgent());
    p.SetOfferIndex(-1);
    p.SetQuarterbackIndex(-1);
    // nextQb carries on from the imported players, so both share one array without overlap. Once
    // the array is full, the player keeps the index -1 set above.
    if (position == 1 && nextQb < logic.m_pCounts->Quarterbacks()) {
        QuarterbackRecord& q = logic.m_pQuarterbacks[nextQb];
        q.Clear();
        q.SetStyle(CLeagueLogic::RandomRange(1, 3));
        q.SetAttribute(QuarterbackRecord::kScrambleFrequency, CLeagueLogic::RandomRange(1, 9));
        p.SetQuarterbackIndex(nextQb++);
    }
    for (int k = 0; k < PlayerRecord::kMaxArchivedSeasons; ++k) p.SetArchiveFirstLine(k, -1);
    // Each player has a fixed block of season lines found by his index: player 3 starts at three
    // times kLinesPerPlayer. Moving a record to another index would break this link.
    p.SetFirstSeasonLine(PlayerSeasonLine::kLinesPerPlayer * i);
    for (int k = 0; k < 3; ++k) p.SetHidden(k, CLeagueLogic::RandomRange(0, 200));
    p.SetOverall(0);
    p.SetCurrentPositionExperience(prospect ? 25 : 20);

    DeriveNewPlayerWords(logic, i);
}
