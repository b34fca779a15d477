// Draft preferences, the need table, a candidate's score and the choice of a pick.
#include "storage/DraftValuation.h"

#include <algorithm>
#include <cstring>

namespace {
// Maps position groups 1-16 to the eight position weights, in the order of the preference sliders;
// running back and fullback, for example, share weight 1. Entry 0 is no group.
constexpr int kPreferenceGroupOf[17] = {-1, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

// Each row gives three need values, then three head counts. A team without a quarterback uses 99,
// with one 69, with two 60, and at three it takes no more. Row 0 answers for an invalid group, and
// its limit of 0 admits nobody.
constexpr DraftGroupNeed kNeed[17] = {
    {0, 0, 0, 0, 0, 0},    {99, 69, 60, 1, 2, 3},  // QB
    {90, 71, 61, 1, 2, 4},  // RB
    {69, 66, 53, 1, 1, 2},  // FB
    {71, 66, 55, 1, 2, 3},  // TE
    {80, 72, 63, 2, 3, 5},  // WR
    {75, 68, 55, 1, 2, 2},  // C
    {83, 71, 58, 2, 3, 4},  // G
    {90, 74, 62, 2, 3, 4},  // T
    {16, 14, 14, 1, 1, 1},  // P
    {11, 9, 9, 1, 1, 1},  // K
    {91, 74, 62, 2, 3, 4},  // DE
    {89, 74, 61, 2, 3, 4},  // DT
    {80, 73, 60, 1, 2, 3},  // ILB
    {78, 76, 60, 2, 3, 4},  // OLB
    {82, 75, 62, 2, 4, 5},  // CB
    {75, 70, 59, 2, 3, 4},  // S
};

// These numbers are the row indexes of kNeed. kLeftTackle below is a value of Position(), a
// separate numbering, so its 7 has nothing to do with kG.
enum Group { kQB = 1, kFB = 3, kC = 6, kG = 7, kT = 8, kDE = 11, kDT = 12, kILB = 13, kOLB = 14, kCB = 15, kS = 16 };
constexpr int kLeftTackle = 7;

// A trait weight 0-20 as the bonus factor of loyalty and popularity.
int TraitFactor(int s) { return s < 10 ? s * 5 : (s - 10) * 15 + 50; }

// Points a quarterback of passing style 1-3 loses against the team's three style words.
int StyleDeduction(int style, int w1294, int w1295, int w1296) {
    // The points add up over the words: style 1 can lose 10 and ignores the third word, styles 2
    // and 3 can lose 12. Style 2 with words 1, 2 and 0 loses 4 + 4 + 4. An unknown style loses
    // nothing.
    int d = 0;
    switch (style) {
    case 1:
        d += w1294 == 0 ? 6 : w1294 == 1 ? 2 : 0;
        d += w1295 == 1 ? 2 : w1295 == 2 ? 4 : 0;
        break;
    case 2:
        d += w1294 == 2 ? 2 : w1294 == 1 ? 4 : 0;
        d += w1295 == 1 ? 2 : w1295 == 2 ? 4 : 0;
        d += w1296 == 0 ? 4 : w1296 == 1 ? 2 : 0;
        break;
    case 3:
        d += w1294 == 1 ? 2 : w1294 == 2 ? 4 : 0;
        d += w1295 == 0 ? 6 : w1295 == 1 ? 2 : 0;
        d += w1296 == 1 ? 1 : w1296 == 2 ? 2 : 0;
        break;
    default: break;
    }
    return d;
}
}  // namespace

int DraftPreferences::WeightSum() const {
    int sum = 0;
    for (int k = 0; k < kWeights; ++k) sum += v[k];
    return sum;
}

int PreferenceGroup(int positionGroup) {
    return positionGroup >= 1 && positionGroup <= 16 ? kPreferenceGroupOf[positionGroup] : -1;
}

const DraftGroupNeed& DraftNeedOf(int positionGroup) {
    return kNeed[positionGroup >= 1 && positionGroup <= 16 ? positionGroup : 0];
}

void RandomDraftPreferences(DraftPreferences& p) {
    for (int k = 0; k < DraftPreferences::kWeights; ++k) p[k] = CLeagueLogic::RandomRange(40, 60);
    for (int k = DraftPreferences::kWeights; k < DraftPreferences::kValues; ++k)
        p[k] = CLeagueLogic::RandomRange(7, 13);
    // Spreads the surplus or shortage evenly, rounding toward zero, so up to 7 points remain. A
    // sum of 427 gives d = 3 and leaves 403; a sum of 373 gives -3 and leaves 397.
    const int d = (p.WeightSum() - DraftPreferences::kWeightTotal) / DraftPreferences::kWeights;
    for (int k = 0; k < DraftPreferences::kWeights; ++k) p[k] = std::clamp(p[k] - d, 0, 100);
    const int sum = p.WeightSum();
    int pick = 0;
    if (sum < DraftPreferences::kWeightTotal) {
        int lowest = 100;
        for (int k = 0; k < DraftPreferences::kWeights; ++k)
            if (p[k] < lowest) lowest = p[k], pick = k;
    } else {
        int highest = 0;
        for (int k = 0; k < DraftPreferences::kWeights; ++k)
            if (p[k] > highest) highest = p[k], pick = k;
    }
    // One weight takes the remainder: the lowest is raised when points are missing, the highest
    // lowered when there are too many. At exactly 400 it keeps its value.
    p[pick] = DraftPreferences::kWeightTotal - (sum - p[pick]);
}

CDraftRules::CDraftRules(CLeagueLogic& logic) : m_logic(logic) {}

// Has to run before each draft. The boards keep values computed from player records and cursors
// that only move forward, so boards left from an earlier draft would pass over men who are free
// again.
void CDraftRules::Start() {
    m_contracts.Build(m_logic.m_pLeagueState->SalaryCap());
    for (auto& row : m_drafted) std::fill(std::begin(row), std::end(row), 0);
    for (Board& b : m_boards) b.built = false;
}

void CDraftRules::ResetDraftPool() {
    const int n = m_logic.m_pCounts->Players();
    for (int i = 0; i < n; ++i) {
        PlayerRecord& p = m_logic.m_pPlayers[i];
        p.SetTeam(kTeamFreeAgent);
        for (int w : {PlayerRecord::kUniformNumber, PlayerRecord::kDraftRound, PlayerRecord::kYearJoined,
                      PlayerRecord::kYearLastContract, PlayerRecord::kContractYears, PlayerRecord::kDraftingTeam,
                      PlayerRecord::kYearDrafted})
            p[w] = 0;
        // Salary and bonus are cleared for each contract year, so no trace of an old contract
        // stays on a free agent.
        for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) p.SetSalary(k, 0), p.SetBonus(k, 0);
    }
}

bool CDraftRules::IsCandidate(int team, int player) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int g = p.PositionGroup();
    // The range test on g must come before the table lookups, which it keeps within bounds.
    return p.IsFreeAgent() && g >= 1 && g <= 16 && m_drafted[team][g] < kNeed[g].rosterLimit;
}

// Returns a percentage that scales the player's rating: 88-100 for quarterbacks, 80-120 for
// blockers and defenders, up to 130 for some left tackles, and a flat 100 for the remaining
// groups. f97 is 97 % of his future rating, the yardstick for the blend of skills.
int CDraftRules::PositionFit(int team, int player, const DraftPreferences& prefs, int f97) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int g = p.PositionGroup();
    if (g == 1) {
        const int q = p.QuarterbackIndex();
        // A quarterback index outside the table gives style 0, which costs no points.
        const int style = q >= 0 && q < m_logic.m_pCounts->Quarterbacks() ? m_logic.m_pQuarterbacks[q].Style() : 0;
        const TeamRecord& t = m_logic.m_pTeams[team];
        return 100 - StyleDeduction(style, t.QbStylePreference(1), t.QbStylePreference(2), t.QbStylePreference(3));
    }
    // A future rating so low that its 97 % is 0 leaves nothing to measure the fit against.
    if (f97 < 1) return 100;
    const int blocking = prefs[DraftPreferences::kPassBlocking];
    const int defense = prefs[DraftPreferences::kPassDefense];
    if (g == kFB || g == kC || g == kG || g == kT) {
        // A weight of 0 counts run blocking alone, 20 pass blocking alone. With weight 13, run 60
        // and pass 70 the blend is 1330 / 20 = 66; against an f97 of 58 that makes a fit of 113.
        const int b = ((20 - blocking) * p[kAttrRunBlocking] + blocking * p[kAttrPassBlocking]) / 20;
        int fit = std::clamp(b * 100 / f97, 80, 120);
        // Added after the clamp, so this bonus can lift the fit above 120.
        if (g == kT && p.Position() == kLeftTackle && p.PositionExperience(7) > p.PositionExperience(11)) fit += 10;
        return fit;
    }
    int pass;
    // What counts as pass defense depends on the group: rushing for linemen, rushing and coverage
    // for linebackers, coverage alone for the secondary.
    if (g == kDE || g == kDT) pass = (p[kAttrPassRushTechnique] + p[kAttrPassRushStrength]) / 2;
    else if (g == kILB || g == kOLB)
        pass =
            (p[kAttrPassRushTechnique] + p[kAttrZoneDefense] + p[kAttrManToManDefense] + p[kAttrPassRushStrength]) / 4;
    else if (g == kCB || g == kS)
        pass = (p[kAttrZoneDefense] + p[kAttrManToManDefense] + p[kAttrBumpAndRunDefense]) / 3;
    else return 100;
    const int b = ((20 - defense) * p[kAttrRunDefense] + defense * pass) / 20;
    return std::clamp(b * 100 / f97, 80, 120);
}

int CDraftRules::NeedValue(int team, int g, const DraftPreferences& prefs) const {
    const DraftGroupNeed& need = DraftNeedOf(g);
    const int n = g >= 1 && g <= 16 ? m_drafted[team][g] : 0;
    // The products with 0.4 and 0.97 are taken in whole numbers: the same truncated results
    // without floating-point error.
    const int w = PreferenceGroup(g) >= 0 ? prefs[PreferenceGroup(g)] : 50;
    // Weight 50 is neutral, 0 gives 80 % and 100 gives 120 %. At weight 60 a team still lacking a
    // starting quarterback gets 104 * 99 / 100 = 102.
    int m = w <= 49 ? 100 - (50 - w) * 4 / 10 : (w - 50) * 4 / 10 + 100;
    int base;
    if (n < need.starters) {
        base = need.starterValue;
    } else {
        m = (80 + 2 * prefs[DraftPreferences::kStarters]) * m / 100;
        // The backups figure is a head count that includes the starters, so it is compared with
        // the same n.
        base = n < need.backups ? need.backupValue : need.depthValue;
    }
    return m * base / 100;
}

// Uses nothing that changes as the team drafts, neither head counts nor need; that is why
// ChooseFromBoard can compute it once and keep it.
int CDraftRules::CandidateValue(int team, int player, const DraftPreferences& prefs) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int f97 = p.FutureOverall() * 97 / 100;
    const int experience = prefs[DraftPreferences::kExperience];
    // With experience 10, overall 50 and future 80, f97 is 77 and v is 1270 / 20 = 63. A fit of
    // 110 makes it 69.
    int v = (experience * p.Overall() + (20 - experience) * f97) / 20;
    v = v * PositionFit(team, player, prefs, f97) / 100;
    // The bonuses come after the fit and are not scaled by it. A trait weight of 10 gives factor
    // 50, so loyalty 60 adds 20; weight 20 gives factor 200 and adds 80.
    v += TraitFactor(prefs[DraftPreferences::kLoyalty]) * p.Loyalty() / 150;
    v += TraitFactor(prefs[DraftPreferences::kPopularity]) * p.Popularity() / 150;
    return v;
}

int CDraftRules::ScoreDraftCandidate(int team, int player, const DraftPreferences& prefs) const {
    const int needValue = NeedValue(team, m_logic.m_pPlayers[player].PositionGroup(), prefs);
    return CandidateValue(team, player, prefs) * needValue;
}

int CDraftRules::ChooseDraftPick(int team, const DraftPreferences& prefs) const {
    if (m_valueOnce && team >= 0 && team < kTeams) return ChooseFromBoard(team, prefs);
    // Starting at -1 lets a score of 0 still win, and the strict comparison below keeps the lower
    // index on a tie. With no candidate the result is kNoPick.
    int best = -1, choice = kNoPick;
    const int n = m_logic.m_pCounts->Players();
    for (int i = 0; i < n; ++i) {
        if (!IsCandidate(team, i)) continue;
        const int score = ScoreDraftCandidate(team, i, prefs);
        if (score > best) best = score, choice = i;
    }
    return choice;
}

// The same choice as the scan over the pool: within a group the need factor is one positive
// number, so the group's best-scoring candidate is its highest-valued free man (the lower
// index on a tie); across groups the highest score wins, the lower index on a tie.
int CDraftRules::ChooseFromBoard(int team, const DraftPreferences& prefs) const {
    Board& b = m_boards[team];
    const int n = m_logic.m_pCounts->Players();
    // Values are recomputed only after Start, when the team's preferences change or when the
    // number of players does. Other edits to player records during a draft do not reach the board.
    if (!b.built || std::memcmp(b.prefs.v, prefs.v, sizeof prefs.v) != 0 || b.value.size() != static_cast<size_t>(n)) {
        b.built = true;
        b.prefs = prefs;
        b.value.assign(static_cast<size_t>(n), 0);
        for (auto& r : b.ranked) r.clear();
        for (int i = 0; i < n; ++i) {
            const int g = m_logic.m_pPlayers[i].PositionGroup();
            if (g < 1 || g > 16) continue;
            b.value[static_cast<size_t>(i)] = CandidateValue(team, i, prefs);
            b.ranked[g].push_back(i);
        }
        for (int g = 1; g <= 16; ++g) {
            // Players were added in index order, and the stable sort keeps that order among equal
            // values, so ties go to the lower index as in the plain scan.
            std::stable_sort(b.ranked[g].begin(), b.ranked[g].end(), [&b](int x, int y) {
                return b.value[static_cast<size_t>(x)] > b.value[static_cast<size_t>(y)];
            });
            b.next[g] = 0;
        }
    }
    int best = -1, choice = kNoPick;
    for (int g = 1; g <= 16; ++g) {
        if (m_drafted[team][g] >= DraftNeedOf(g).rosterLimit) continue;
        const std::vector<int>& ranked = b.ranked[g];
        // A reference, so the cursor's progress is kept for the team's next pick and signed
        // players are skipped only once.
        size_t& k = b.next[g];
        while (k < ranked.size() && !m_logic.m_pPlayers[ranked[k]].IsFreeAgent()) ++k;
        if (k == ranked.size()) continue;
        // Recomputed for each pick, because the team's head count in the group may have grown
        // since the last one.
        const int needValue = NeedValue(team, g, prefs);
        if (needValue <= 0) {  // no ranking to trust: the whole group is scanned
            // At a need of 0 all scores tie and the lowest index must win; a negative need would
            // turn the ranking upside down. Neither is the man at the cursor.
            for (int i : ranked) {
                if (!m_logic.m_pPlayers[i].IsFreeAgent()) continue;
                const int score = b.value[static_cast<size_t>(i)] * needValue;
                if (score > best || (score == best && i < choice)) best = score, choice = i;
            }
            continue;
        }
        const int player = ranked[k];
        const int score = b.value[static_cast<size_t>(player)] * needValue;
        // Groups are visited in group order, not player order, so a tie between groups needs the
        // explicit index comparison.
        if (score > best || (score == best && player < choice)) best = score, choice = player;
    }
    return choice;
}
