// The new draft class: sizing, growing the blocks and generating every prospect.
#include "personnel/DraftClass.h"

#include <algorithm>
#include <iterator>

#include "personnel/StaffNames.h"
#include "storage/NewLeagueFill.h"

namespace {

// Per-mille places (0-999) above which the class moves on to the next position group: places
// 0-71 are quarterbacks, 72-142 running backs, ... 929-999 safeties.
constexpr int kGroupThresholds[15] = {71, 142, 185, 242, 342, 385, 456, 528, 556, 585, 657, 728, 771, 842, 928};

// Potential percentage a prospect of group 1-16 starts from.
constexpr int kBasePotential[17] = {0, 22, 32, 28, 30, 25, 24, 24, 24, 40, 40, 27, 27, 29, 29, 26, 30};

// The age draw 0-999: the highest draw of each age and the potential it brings.
struct AgeRow {
    int upTo;
    CDraftClass::AgeBand band;
};
constexpr AgeRow kAges[] = {
    {11, {21, -12}}, {167, {22, -8}}, {738, {23, 0}},  {962, {24, 0}},
    {989, {25, 5}},  {994, {26, 8}},  {997, {27, 12}}, {999, {28, 15}},
};

// The lowest talent draw (0-9999) of tiers 1-9, by tier family; a family has fewer tiers when
// its list ends early (0 marks an unused tier).
constexpr int kTierFloors[6][9] = {
    {8600, 9490, 9687, 9794, 9905, 9934, 9959, 9980, 9996},  // quarterbacks
    {8270, 9360, 9575, 9735, 9864, 9902, 9943, 9969, 9993},  // running backs, wide receivers
    {8300, 9390, 9605, 9753, 9874, 9914, 9948, 9975, 9995},  // guards, tackles, linemen, cornerbacks
    {9280, 9620, 9850, 9920, 0, 0, 0, 0, 0},  // fullbacks, centers
    {9240, 9560, 9820, 9915, 0, 0, 0, 0, 0},  // tight ends, linebackers, safeties
    {9400, 9920, 0, 0, 0, 0, 0, 0, 0},  // punters, kickers
};
// The tier family of each group 1-16.
constexpr int kTierFamily[17] = {0, 0, 1, 3, 4, 1, 3, 2, 2, 5, 5, 2, 2, 4, 4, 2, 4};

// A hall-of-famer's son enters at most 30 years after his father's induction and more than 8.
constexpr int kSonEarliest = 8;
constexpr int kSonLatest = 30;

}  // namespace

std::string CNameLibrary::Text(int id) const {
    char buffer[80] = {};
    if (m_lib) LoadStringA(m_lib, static_cast<UINT>(id), buffer, static_cast<int>(sizeof buffer));
    return buffer;
}

int CDraftClass::GroupOfPlace(int i, int n) {
    if (n < 1) return 1;
    const int place = static_cast<int>(static_cast<long long>(i) * 1000 / n);
    int group = 1;
    for (int t : kGroupThresholds) group += place > t;
    return group;
}

int CDraftClass::Quarterbacks(int n) {
    int q = 0;
    for (int i = 0; i < n; ++i) q += GroupOfPlace(i, n) == 1;
    return q;
}

int CDraftClass::BasePotential(int group) { return group >= 1 && group <= 16 ? kBasePotential[group] : 0; }

CDraftClass::AgeBand CDraftClass::AgeOfDraw(int d) {
    for (const AgeRow& row : kAges)
        if (d <= row.upTo) return row.band;
    return std::prev(std::end(kAges))->band;
}

int CDraftClass::BodyPotential(int height, int weight) { return (height * 31 + weight * 17) % 39 - 19; }

int CDraftClass::TalentTier(int group, int r) {
    if (group < 1 || group > 16) return 0;
    int tier = 0;
    for (int floor : kTierFloors[kTierFamily[group]])
        if (floor > 0 && r >= floor) ++tier;
    return tier;
}

bool CDraftClass::CanHaveSon(const HallOfFameEntry& entry, int year) {
    return entry.Year() + kSonEarliest < year && year < entry.Year() + kSonLatest && entry.Junior() == 0;
}

void AppendEmptyPlayers(LeagueBlocks& blocks, CLeagueLogic& logic, int count, int quarterbacks) {
    PlayerRecord blank{};
    blank.Clear();
    blank.SetQuarterbackIndex(-1);
    LastNameSlot noLast{};
    noLast.Clear();
    FirstNameSlot noFirst{};
    noFirst.Clear();
    QuarterbackRecord noQb{};
    noQb.Clear();
    const size_t n = static_cast<size_t>(std::max(count, 0));
    blocks.AppendPlayers(std::vector<PlayerRecord>(n, blank), std::vector<LastNameSlot>(n, noLast),
                         std::vector<FirstNameSlot>(n, noFirst),
                         std::vector<QuarterbackRecord>(static_cast<size_t>(std::max(quarterbacks, 0)), noQb));
    logic.Attach(blocks);
}

bool CDraftClass::Due() const {
    const LeagueState& state = *m_blocks.state;
    return state.Year() != m_blocks.settings->FirstSeason(0) && state.DraftClassImported() == 0;
}

bool CDraftClass::Create() {
    const int count = CLeagueLogic::RandomRange(kMinProspects, kMaxProspects);
    const int quarterbacks = Quarterbacks(count);
    // The libraries are read before anything changes, so that a missing one leaves the league
    // as it was.
    const UniverseSettings& settings = *m_blocks.settings;
    CNameLibrary firstNames(settings.Path(UniverseSettings::kFirstNameLibraryPath));
    CNameLibrary lastNames(settings.Path(UniverseSettings::kLastNameLibraryPath));
    if (!firstNames || !lastNames) {
        ReportNameLibraryFailure(m_logic);
        return false;
    }

    const int first = m_blocks.counts->Players();
    const int firstQb = m_blocks.counts->Quarterbacks();
    // Every player's season lines start over in the new year, the old players' too.
    AppendEmptyPlayers(m_blocks, m_logic, count, quarterbacks);
    GenerateProspects(first, count, firstQb, firstNames.Get(), lastNames.Get());
    return true;
}

void CDraftClass::GenerateProspects(int first, int count, int firstQb, HMODULE firstNames, HMODULE lastNames) {
    int nextQb = firstQb;
    for (int k = first; k < first + count; ++k) GenerateProspect(k, count, first, nextQb, firstNames, lastNames);
}

void CDraftClass::GenerateProspect(int k, int count, int first, int& nextQb, HMODULE firstNames, HMODULE lastNames) {
    PlayerRecord& p = m_blocks.players[static_cast<size_t>(k)];
    LeagueState& state = *m_blocks.state;
    const int year = state.Year();
    p.Clear();
    const int group = GroupOfPlace(k - first, count);
    p.SetPositionGroup(group);
    state.SetHighestPlayerId(state.HighestPlayerId() + 1);
    p.SetId(state.HighestPlayerId());
    p.SetUniformNumber(0);
    p.SetLastNameLength(LoadNameIntoSlot(lastNames, m_logic.RandomLastName(), m_blocks.lastNames[k]));
    p.SetFirstNameLength(LoadNameIntoSlot(firstNames, m_logic.RandomFirstName(1), m_blocks.firstNames[k]));
    p.SetJunior(0);
    HallOfFamersSon(k);

    p.SetPosition(NewLeagueFill::PositionForGroupRow(group, CLeagueLogic::RandomRange(0, 9)));
    p.SetHeight(m_logic.RandomHeight(p.Position(), 1));
    p.SetWeight(m_logic.RandomWeight(p.Position(), 1, p.Height()));

    const AgeBand age = AgeOfDraw(CLeagueLogic::RandomRange(0, 999));
    p.SetBirthYear(year - age.age);
    const int potential = BasePotential(group) + age.potential + BodyPotential(p.Height(), p.Weight());
    p.SetCurrentPositionExperience(std::max(potential, 1));

    p.SetBirthday(m_logic.RandomBirthday(p.BirthYear()));
    p.SetHomeState(m_logic.RandomHomeState());
    p.SetHomeTown(m_logic.RandomHomeTown(p.HomeState()));
    p.SetExperience(1);
    p.SetCollege(m_logic.RandomCollege());
    p.SetRecoveryRate(CLeagueLogic::RandomRange(6, 26));
    p.SetNegotiatingLevel(100);
    p.SetPositionChanges(100);
    p.SetPositionExperience(0, 100);
    p.SetTeam(kTeamDraftPool);
    p.SetOfferIndex(-1);
    for (int s = 0; s < PlayerRecord::kMaxArchivedSeasons; ++s) p.SetArchiveFirstLine(s, -1);
    p.SetFirstSeasonLine(k * PlayerSeasonLine::kLinesPerPlayer);

    p.SetQuarterbackIndex(-1);
    if (group == 1 && nextQb < static_cast<int>(m_blocks.quarterbacks.size())) {
        QuarterbackRecord& q = m_blocks.quarterbacks[static_cast<size_t>(nextQb)];
        q.Clear();
        // A band 1-9 that the rating rules turn into the scramble rating.
        q.SetAttribute(QuarterbackRecord::kScrambleFrequency, CLeagueLogic::RandomRange(1, 9));
        q.SetStyle(CLeagueLogic::RandomRange(1, 3));
        p.SetQuarterbackIndex(nextQb++);
    }

    for (int h = 0; h < 3; ++h) p.SetHidden(h, CLeagueLogic::RandomRange(0, 200));
    p.SetAgent(m_logic.RandomAgent());
    const int a = CLeagueLogic::RandomRange(0, 99);
    const int b = CLeagueLogic::RandomRange(0, 99);
    p.SetOverall(TalentTier(group, a * 100 + b));  // the tier, until the ratings are built

    p.SetSign(m_logic.ZodiacSign(p.Birthday()));
    p.SetSecondSign(m_logic.MoonSign(p.Birthday(), p.BirthYear(), p.Sign()));
    m_logic.GeneratePersonality(k);
    m_logic.RatePlayerAttributes(k, 0);
    p.SetOverall(m_logic.OverallRating(k, 0));
    p.SetFutureOverall(m_logic.OverallRating(k, 1));
    if (p.FutureOverall() < 500) p.SetPopularity(p.Popularity() / 2);
    p.SetHidden(2, m_logic.ExperienceScaledValue(k));
}

// One prospect in a thousand may be a hall-of-famer's son. Every entry that qualifies is marked
// as having had its son, and the last one found names him.
void CDraftClass::HallOfFamersSon(int k) {
    if (CLeagueLogic::RandomRange(0, 999) != 1 || m_blocks.hallOfFame.empty()) return;
    PlayerRecord& son = m_blocks.players[static_cast<size_t>(k)];
    const int year = m_blocks.state->Year();
    for (HallOfFameEntry& entry : m_blocks.hallOfFame) {
        if (CLeagueLogic::RandomRange(0, 3) != 1) continue;
        if (!CanHaveSon(entry, year)) continue;
        entry.SetJunior(1);
        son.SetJunior(1);
        for (size_t f = 0; f < m_blocks.players.size(); ++f) {
            if (m_blocks.players[f].Id() != entry.PlayerId() || static_cast<int>(f) == k) continue;
            son.SetLastNameLength(m_blocks.lastNames[k].Set(m_blocks.lastNames[f].c_str()));
            son.SetFirstNameLength(m_blocks.firstNames[k].Set(m_blocks.firstNames[f].c_str()));
            break;
        }
    }
}
