// A free-agency week. Computer clubs offer contracts where their scouts see a need, and a free
// agent with offers signs with the club whose offer scores best once he decides: early in the
// period only a few decide each week, from week 14 on every one does. An offer is scored by its
// yearly value (later raises capped, the bonus spread over the seasons) and by how much the
// player favours the club: its prestige if he wants a winner, his loyalty to his own club, his
// agent's ties and the distance from home.
#include "personnel/FreeAgencyWeek.h"

#include <algorithm>

#include "ai/TransactionLog.h"
#include "league/ScoutedRatings.h"
#include "personnel/StaffScreen.h"

namespace {

using Sheet = FreeAgentOfferRecord;

constexpr int kGroups = 16;
constexpr int kQuarterback = 1;
constexpr int kPunter = 9, kKicker = 10;
constexpr int kFullRoster = 60;

// Raises a club counts in an offer's value: season i (2-7) at most this percentage of season 1.
constexpr int kGrowthLimit[8] = {0, 0, 121, 146, 177, 214, 259, 313};

// Tenths of a season an incentive takes off the bonus spread, by incentive index 0-24.
constexpr int kIncentiveTenths[25] = {0, 9, 6, 3, 9, 6, 3, 9, 6, 3, 9, 6, 3, 9, 9, 6, 9, 6, 3, 9, 6, 3, 9, 6, 3};

bool ValidGroup(int g) { return g >= 1 && g <= kGroups; }

}  // namespace

// ---- the offer sheets -------------------------------------------------------------------------

void BuildOfferSheets(LeagueBlocks& blocks) {
    const int players = blocks.counts->Players();
    auto enters = [](const PlayerRecord& p) { return p.IsFreeAgent() || (p.Designation() == 1 && p.Experience() > 4); };
    int n = 0;
    for (int i = 0; i < players; ++i) n += enters(blocks.players[static_cast<size_t>(i)]);
    blocks.offers.assign(static_cast<size_t>(n), Sheet{});
    int k = 0;
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = blocks.players[static_cast<size_t>(i)];
        if (!enters(p)) {
            p.SetOfferIndex(-1);
            continue;
        }
        Sheet& sheet = blocks.offers[static_cast<size_t>(k)];
        sheet.Clear();
        sheet.SetPlayer(i);
        p.SetOfferIndex(k++);
    }
    blocks.counts->SetOffers(n);
}

void ReleaseOfferSheets(LeagueBlocks& blocks) {
    for (PlayerRecord& p : blocks.players) p.SetOfferIndex(-1);
    std::vector<Sheet>().swap(blocks.offers);
    blocks.counts->SetOffers(0);
}

FreeAgentOfferRecord* OfferSheetOf(LeagueBlocks& blocks, int player) {
    if (player < 0 || static_cast<size_t>(player) >= blocks.players.size()) return nullptr;
    const int k = blocks.players[static_cast<size_t>(player)].OfferIndex();
    if (k < 0 || static_cast<size_t>(k) >= blocks.offers.size()) return nullptr;
    Sheet& sheet = blocks.offers[static_cast<size_t>(k)];
    return sheet.Player() == player ? &sheet : nullptr;
}

int PlayerOfSheet(const LeagueBlocks& blocks, const FreeAgentOfferRecord& sheet) {
    const int i = sheet.Player();
    return i >= 0 && i < blocks.counts->Players() && static_cast<size_t>(i) < blocks.players.size() ? i : -1;
}

int DesireToSignStage(const PlayerRecord& p, int index) {
    if (p.Overall() <= 500 || (static_cast<long long>(p.Hidden(0)) * 13) % 5 <= 1) return 0;
    return static_cast<int>((static_cast<long long>(p.Hidden(1)) * 17 + static_cast<long long>(index) * 5) % 4) + 1;
}

std::string OfferTermsText(int amount, int years, bool incentive) {
    return ContractMoneyText(amount) + std::to_string(years) + " yr" + (years == 1 ? "" : "s") + "." +
        (incentive ? "*" : "");
}

// ---- the week ---------------------------------------------------------------------------------

CFreeAgencyWeek::CFreeAgencyWeek(LeagueBlocks& blocks, CLeagueLogic& logic)
    : m_blocks(blocks), m_logic(logic), m_manager(logic) {}

int CFreeAgencyWeek::Week() const { return m_blocks.state->SubStage(); }

int CFreeAgencyWeek::TeamCount() const { return std::clamp(m_blocks.state->TeamCount(), 0, 32); }

void CFreeAgencyWeek::RefreshValuations() {
    m_manager.ComputeFreeAgencyNeeds(m_needs);
    m_prestige = m_manager.ComputeTeamPrestige();
}

void CFreeAgencyWeek::PlayWeek() {
    LeagueState& ls = *m_blocks.state;
    if (Week() >= kOver) return;
    if (!m_keepRatings) ForgetRatings();
    m_inWeek = true;
    m_keptCounted = false;
    RefreshValuations();
    std::fill(std::begin(m_known), std::end(m_known), false);

    // Computer interest: a few groups a club, drawn at random; punters and kickers wait until
    // the fifth week, reserves are looked for from then on too.
    const int week = Week();
    const int user = ls.UserTeam();
    ListSheetsByGroup();
    for (int t = 0; t < TeamCount(); ++t) {
        if (t == user) continue;
        const int picks = week > 10 ? 6 : 7;
        for (int k = 0; k < picks; ++k) {
            if (week <= 4) {
                const int r = CLeagueLogic::RandomRange(0, 15);
                if (r + 1 == kPunter || r + 1 == kKicker) continue;
                MakeComputerOffer(t, r + 1, 1);
            } else {
                const int r = CLeagueLogic::RandomRange(0, 31);
                if (r <= 15) MakeComputerOffer(t, r + 1, 1);
                else MakeComputerOffer(t, r - 15, 2);
            }
        }
        if (week <= 2 && m_needs.starter[t][kQuarterback] < 40) MakeComputerOffer(t, kQuarterback, 1);
    }
    m_groupSheetsListed = false;
    if (CLeagueLogic::RandomRange(0, 2) == 1) {
        m_manager.AiSignFreeAgents();
        m_keptCounted = false;
    }

    ls.SetSubStage(week + 1);
    std::fill(std::begin(m_known), std::end(m_known), false);
    for (size_t s = 0; s < m_blocks.offers.size(); ++s) ResolveSheet(static_cast<int>(s));
    m_inWeek = m_keptCounted = false;
}

void CFreeAgencyWeek::ListSheetsByGroup() {
    for (std::vector<int>& sheets : m_groupSheets) sheets.clear();
    for (std::vector<int>& mates : m_groupPlayers) mates.clear();
    const int players = std::min(m_blocks.counts->Players(), static_cast<int>(m_blocks.players.size()));
    for (int i = 0; i < players; ++i) {
        const int g = m_blocks.players[static_cast<size_t>(i)].PositionGroup();
        if (ValidGroup(g)) m_groupPlayers[g].push_back(i);
    }
    for (size_t s = 0; s < m_blocks.offers.size(); ++s) {
        const int p = PlayerOfSheet(m_blocks, m_blocks.offers[s]);
        if (p < 0) continue;
        const int g = m_blocks.players[static_cast<size_t>(p)].PositionGroup();
        if (ValidGroup(g)) m_groupSheets[g].push_back(static_cast<int>(s));
    }
    m_groupSheetsListed = true;
}

void CFreeAgencyWeek::KeepRatingsBetweenWeeks(bool keep) {
    ForgetRatings();
    m_keepRatings = keep;
}

void CFreeAgencyWeek::ForgetRatings() { m_ratings.clear(); }

int CFreeAgencyWeek::RatingOnSheet(const TeamScoutView& scout, int t, int s, int p) {
    const size_t sheets = m_blocks.offers.size();
    if (m_ratings.size() != sheets * 32) m_ratings.assign(sheets * 32, Rated());
    Rated& r = m_ratings[static_cast<size_t>(t) * sheets + static_cast<size_t>(s)];
    const int team = m_blocks.players[static_cast<size_t>(p)].Team();
    if (!r.known || r.team != team) r = {scout.Rating(p), team, true};
    return r.rating;
}

// Only the week's own re-signings and signings change who a club keeps while the week is played,
// so every club's players are counted in one pass and kept up to date from then on.
int CFreeAgencyWeek::PlayersKept(int t) {
    if (!m_inWeek) {
        int n = 0;
        for (const PlayerRecord& p : m_blocks.players) n += p.Team() == t && p.Designation() != 1;
        return n;
    }
    if (!m_keptCounted) {
        std::fill(std::begin(m_keptCount), std::end(m_keptCount), 0);
        for (const PlayerRecord& p : m_blocks.players) {
            const int team = p.Team();
            if (team >= 0 && team < 32 && p.Designation() != 1) ++m_keptCount[team];
        }
        m_keptCounted = true;
    }
    return m_keptCount[t];
}

void CFreeAgencyWeek::MakeComputerOffer(int t, int g, int mode) {
    if (t < 0 || t >= TeamCount() || !ValidGroup(g)) return;
    const LeagueState& ls = *m_blocks.state;
    const int week = Week();
    // Nothing a club offers changes its roster or its cap until the week's signings, so both are
    // taken once a week for every offer it makes.
    KnowTeam(t);
    // A full roster makes no offers.
    if (m_kept[t] >= kFullRoster) return;

    int threshold = 0;
    if (mode == 1) {
        threshold = std::max(m_needs.starter[t][g] + 20, week <= 5 ? 50 : 35);
    } else {
        threshold = m_needs.reserve[t][g] + 25;
    }

    // The best player of the group above the threshold; none while the club has an open offer
    // in the group already (one open offer a group), which is looked for before anyone is rated.
    const bool listed = m_groupSheetsListed;
    if (!listed) ListSheetsByGroup();
    const std::vector<int>& sheets = m_groupSheets[g];
    if (!listed) m_groupSheetsListed = false;
    for (int s : sheets)
        if (m_blocks.offers[static_cast<size_t>(s)].HasOfferFrom(t)) return;
    int chosen = -1, chosenSheet = -1, best = 0;
    const TeamScoutView scout(m_logic, t);  // the club's scout found once for every sheet
    for (int s : sheets) {
        const int p = m_blocks.offers[static_cast<size_t>(s)].Player();
        const PlayerRecord& player = m_blocks.players[static_cast<size_t>(p)];
        if (!player.IsFreeAgent() && (player.Designation() != 1 || player.Experience() <= 4 || player.WeeksOut() >= 8))
            continue;
        int rating = RatingOnSheet(scout, t, s, p);
        if (player.Team() == t) rating += 10;
        if (rating > threshold && (chosen < 0 || rating > best)) {
            chosen = p;
            chosenSheet = s;
            best = rating;
        }
    }
    if (chosen < 0) return;

    // What the club may spend: cap room less its draft picks, the places it still has to fill
    // and a reserve that shrinks as the period runs out.
    const long long unit = ls.MinimumSalaryUnit();
    const long long open = kFullRoster - m_kept[t];
    const long long reserve = static_cast<long long>((20 - week) * 1.5) + 4;
    const long long room = std::max(0LL, m_room[t] - unit * (m_logic.DraftPickPoints(t, -1, -1) + open + reserve));

    const std::vector<int>& mates = m_groupPlayers[g];
    m_logic.ComputeContractDemand(chosen, mates.data(), static_cast<int>(mates.size()));
    m_logic.ComputeTeamOffer(t, chosen);
    if (m_logic.DemandFirstYearCapCost > room) return;

    Sheet& sheet = m_blocks.offers[static_cast<size_t>(chosenSheet)];
    long long total = m_logic.DemandBonus;
    for (int k = 0; k < 7; ++k) {
        sheet.SetOffer(t, Sheet::kFirstSalary + k, m_logic.DemandSalary[k]);
        total += m_logic.DemandSalary[k];
    }
    sheet.SetOffer(t, Sheet::kTotal, static_cast<int>(total));
    sheet.SetOffer(t, Sheet::kBonus, m_logic.DemandBonus);
    sheet.SetOffer(t, Sheet::kIncentive, m_logic.DemandIncentive);
    sheet.SetOffer(t, Sheet::kSeasons, m_logic.DemandYears());
    sheet.SetHasOffers(1);
    sheet.SetStatus(Sheet::kStatusNews);
    if (m_blocks.players[static_cast<size_t>(chosen)].Team() == ls.UserTeam()) sheet.SetUserInterest(1);
}

void CFreeAgencyWeek::KnowTeam(int t) {
    if (m_known[t]) return;
    m_room[t] = m_logic.CapRoom(t);
    m_kept[t] = PlayersKept(t);
    m_known[t] = true;
}

bool CFreeAgencyWeek::RosterFull(int t) {
    KnowTeam(t);
    return t != m_blocks.state->UserTeam() && m_kept[t] >= kFullRoster;
}

long long CFreeAgencyWeek::RoomAfterOffer(const FreeAgentOfferRecord& sheet, int t) {
    const LeagueState& ls = *m_blocks.state;
    KnowTeam(t);
    const long long unit = ls.MinimumSalaryUnit();
    long long places = m_logic.DraftPickPoints(t, -1, -1);
    // A computer club keeps room to fill its roster; the user decides that for himself.
    if (t != ls.UserTeam() && m_kept[t] < kFullRoster) places += kFullRoster - m_kept[t];
    const int seasons = sheet.Offer(t, Sheet::kSeasons);
    const long long share = seasons > 0 ? sheet.Offer(t, Sheet::kBonus) / seasons : 0;
    return m_room[t] - unit * places - sheet.OfferSalary(t, 1) - share;
}

long long CFreeAgencyWeek::OfferScore(const FreeAgentOfferRecord& sheet, int t) const {
    const int index = PlayerOfSheet(m_blocks, sheet);
    if (index < 0 || !sheet.HasOfferFrom(t)) return 0;
    const PlayerRecord& p = m_blocks.players[static_cast<size_t>(index)];

    // Yearly value: season 1, and later seasons the player's age lets count, each raise capped;
    // the bonus spread over the seasons, less what an incentive may void.
    const long long first = sheet.OfferSalary(t, 1);
    int seasons = 0;
    for (int s = 1; s <= 7; ++s) seasons += sheet.OfferSalary(t, s) >= 1;
    long long sum = first;
    int counted = 1;
    for (int s = 2; s <= 7; ++s) {
        if (sheet.OfferSalary(t, s) < 1) continue;
        if (s == 2 ? p.Experience() >= 9 : p.Experience() >= 12) continue;
        sum += std::min<long long>(sheet.OfferSalary(t, s), first * kGrowthLimit[s] / 100);
        ++counted;
    }
    const int incentive = std::clamp(static_cast<int>(sheet.Offer(t, Sheet::kIncentive)), 0, 24);
    long long value = sum / counted;
    const long long tenths = seasons * 10LL - kIncentiveTenths[incentive];
    if (tenths > 0) value += sheet.Offer(t, Sheet::kBonus) * 10LL / tenths;

    long long modifier = 0;
    if (m_prestige.value[t] > 30) modifier += static_cast<long long>(p.WantsWinner()) * (m_prestige.value[t] - 30) / 20;
    if (p.Team() == t) modifier += p.Loyalty() * 30LL - p.Attitude() * 150LL;
    modifier = modifier * m_logic.AgentTeamFactor(index, t) / 100;
    const int town = p.HomeTown() - 1;
    if (town >= 0 && static_cast<size_t>(town) < m_blocks.homeTowns.size()) {
        const HomeTownEntry& home = m_blocks.homeTowns[static_cast<size_t>(town)];
        modifier = modifier * m_logic.DistancePreference(t, home.Latitude(), home.Longitude()) / 100;
    }
    return value * 55 + modifier;
}

void CFreeAgencyWeek::ResolveSheet(int s) {
    if (s < 0 || static_cast<size_t>(s) >= m_blocks.offers.size()) return;
    Sheet& sheet = m_blocks.offers[static_cast<size_t>(s)];
    const int week = Week();
    if (sheet.Status() < 0) {
        sheet.SetStatus(Sheet::kStatusNone);
        sheet.SetUserInterest(0);
    }
    if (sheet.SignedLastWeek() == 1) {
        sheet.SetHasOffers(0);
        sheet.SetSignedLastWeek(0);
        sheet.SetUserInterest(0);
        sheet.SetStatus(Sheet::kStatusNone);
    }
    const int player = PlayerOfSheet(m_blocks, sheet);
    if (sheet.HasOffers() != 1 || player < 0) return;

    // Early on a player takes his time; one who said when he wants to sign decides that week.
    int odds = 1;
    if (week == 2) odds = 4;
    else if (week >= 3 && week <= 5) odds = 3;
    else if (week >= 6 && week <= 8) odds = 2;
    if (DesireToSignStage(m_blocks.players[static_cast<size_t>(player)], player) == week) odds = 0;
    if (week <= 13 && CLeagueLogic::RandomRange(0, odds) != 0) return;

    const int teams = TeamCount();
    for (int t = 0; t < teams; ++t)
        if (sheet.HasOfferFrom(t) && (RoomAfterOffer(sheet, t) < 0 || RosterFull(t))) sheet.ClearOffer(t);

    int winner = -1;
    long long best = 0;
    for (int t = 0; t < teams; ++t) {
        if (!sheet.HasOfferFrom(t)) continue;
        const long long score = OfferScore(sheet, t);
        if (score > best) {
            best = score;
            winner = t;
        }
    }
    if (winner < 0) {
        // Every offer withdrawn (or none worth taking): shown as over the cap for a week.
        sheet.SetHasOffers(0);
        sheet.SetSignedLastWeek(0);
        sheet.SetStatus(Sheet::kStatusOverCap);
        return;
    }
    Sign(sheet, player, winner);
}

void CFreeAgencyWeek::Sign(FreeAgentOfferRecord& sheet, int index, int w) {
    LeagueState& ls = *m_blocks.state;
    PlayerRecord& p = m_blocks.players[static_cast<size_t>(index)];
    const int old = p.Team();
    const int year = ls.Year();
    const int user = ls.UserTeam();
    if (m_keptCounted) {
        if (old >= 0 && old < 32 && p.Designation() != 1) --m_keptCount[old];
        if (w >= 0 && w < 32) ++m_keptCount[w];
    }
    const int kind = w == old   ? kTxnResignedUnrestricted
        : old == kTeamFreeAgent ? kTxnSignedFreeAgent
                                : kTxnSignedUnrestrictedFrom;
    if (w != old) {
        // The number is picked before he joins, so his old number does not block itself.
        const int number = m_logic.PickUniformNumber(p.PositionGroup(), w);
        p.SetYearJoined(year);
        p.SetAttitude(0);
        p.SetTeam(w);
        p.SetUniformNumber(number);
    }
    p.SetDesignation(0);

    int seasons = 0;
    for (int s = 1; s <= 7; ++s) {
        p.SetSalary(s - 1, sheet.OfferSalary(w, s));
        seasons += sheet.OfferSalary(w, s) > 0;
    }
    const int bonus = sheet.Offer(w, Sheet::kBonus);
    // The new bonus is spread over the new contract's seasons on top of any shares left from an
    // earlier one; the season's books take the whole bonus now.
    for (int s = 0; s < seasons; ++s) p.SetBonus(s, p.Bonus(s) + bonus / seasons);
    for (int s = 0; s < PlayerRecord::kContractYearCount; ++s) p.SetClause(s, 0);
    if (seasons > 0) p.SetClause(seasons - 1, sheet.Offer(w, Sheet::kIncentive));
    p.SetContractYears(seasons);
    p.SetYearLastContract(year);
    if (!m_blocks.histories.empty())
        m_blocks.histories[0].SetSigningBonuses(w, m_blocks.histories[0].SigningBonuses(w) + bonus);

    TransactionFields f;
    f.kind = kind;
    f.team = w;
    f.otherTeam = old;
    f.group = p.PositionGroup();
    f.years = seasons;
    f.amount = sheet.Offer(w, Sheet::kTotal);
    RecordPlayerTransaction(m_logic, index, f);

    // He is no longer the free agent the clubs judged.
    const size_t sheets = m_blocks.offers.size();
    const size_t s = static_cast<size_t>(&sheet - m_blocks.offers.data());
    if (m_ratings.size() == sheets * 32 && s < sheets)
        for (size_t t = 0; t < 32; ++t) m_ratings[t * sheets + s] = Rated();

    const bool concernsUser = old == user || w == user || sheet.HasOfferFrom(user);
    for (int k = 0; k <= Sheet::kHasOffers; ++k) sheet[k] = 0;
    sheet.SetSignedLastWeek(1);
    sheet.SetStatus(Sheet::kStatusNews);
    sheet.SetUserInterest(concernsUser ? 1 : 0);
    ForgetTeam(w);
}

void CFreeAgencyWeek::ForgetTeam(int t) {
    if (t >= 0 && t < 32) m_known[t] = false;
}
