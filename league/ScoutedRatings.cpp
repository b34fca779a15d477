// Scouted ratings: every team judges players through its own scout. The
// distortion is fixed per player and attribute (drawn from the player's hidden
// values, never from the random generator), so a team sees the same value
// every time until the player or the scout changes.
#include "league/LeagueLogic.h"
#include "league/OverallRating.h"
#include "league/ScoutedRatings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Scout rating word (4-11) for a position group 1-16.
constexpr int kScoutArea[17] = {4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};

// The team's scout: the last one on the staff list who works for it; -1 when none does.
int FindTeamScout(const CLeagueLogic& L, int team) {
    int scout = -1;
    const int scouts = L.m_pCounts->Scouts();
    for (int i = 0; i < scouts; ++i) {
        if (L.m_pScouts[i].Team() == team) scout = i;
    }
    return scout;
}

// The scout's skill for the player's group, blended with his youth rating for a player of
// less than three years.
int SkillOf(const CLeagueLogic& L, int scout, const PlayerRecord& p) {
    if (scout < 0) return 0;
    const ScoutRecord& s = L.m_pScouts[scout];
    const int g = p.PositionGroup();
    int k = s[g >= 0 && g <= 16 ? kScoutArea[g] : 4];
    if (p.Experience() < 3) k = (s[12] + k) / 2;
    return k;
}

// The player's error centre: his experience-scaled value, exaggerated for
// first-year players once the season is over.
int ErrorCentre(const CLeagueLogic& L, const PlayerRecord& p, double factor) {
    int e = p.Hidden(2);
    if (L.m_pLeagueState->Phase() > kPhaseEndSeason && p.Experience() == 1) {
        if (e < 100) e = std::max(30, 100 - static_cast<int>((100 - e) * factor));
        else e = std::min(170, 100 + static_cast<int>((e - 100) * factor));
    }
    return e;
}

int ValueOf(const CLeagueLogic& L, int player, int attribute) {
    const int value = OverallTable::ValueIndex(attribute);
    return value < 0 ? 375 : L.RatedValue(player, value);
}

// One player's rated values as CLeagueLogic::RatedValue reads them, his quarterback record found
// once for all of them.
class RatedValues {
public:
    RatedValues(const CLeagueLogic& L, const PlayerRecord& p) : m_player(p) {
        const int q = p.QuarterbackIndex();
        if (p.PositionGroup() == kGroupQB && q >= 0 && L.m_pCounts != nullptr && q < L.m_pCounts->Quarterbacks())
            m_quarterback = &L.m_pQuarterbacks[q];
    }
    // By value index 0-49.
    int operator()(int value) const {
        if (value < OverallTable::kFirstAttributeValue) return m_quarterback ? (*m_quarterback)[value] : 0;
        return m_player[OverallTable::AttributeOf(value)];
    }
    // By attribute identifier; 375 for one that is not rated.
    int OfAttribute(int attribute) const {
        const int value = OverallTable::ValueIndex(attribute);
        return value < 0 ? 375 : (*this)(value);
    }

private:
    const PlayerRecord& m_player;
    const QuarterbackRecord* m_quarterback = nullptr;
};

// The development class of every value index, read from the table once.
struct DevelopmentClasses {
    int cls[OverallTable::kValues];
    DevelopmentClasses() {
        for (int i = 0; i < OverallTable::kValues; ++i) cls[i] = OverallTable::DevelopmentClass(i);
    }
    // By attribute identifier; an attribute that is not rated counts as fully developed.
    int OfAttribute(int attribute) const {
        const int value = OverallTable::ValueIndex(attribute);
        return value < 0 ? 2 : cls[value];
    }
    static const DevelopmentClasses& Get() {
        static const DevelopmentClasses classes;
        return classes;
    }
};

// The rows of the overall weight table with their weighed values only, in value order: a rating
// reads a dozen values or so of the fifty.
class WeightedValues {
public:
    struct Entry {
        int value, weight, cls;
    };
    struct Row {
        const int* weights = nullptr;  // the table's row this one is drawn from
        int count = 0;
        Entry entries[OverallTable::kValues];
    };
    // The row drawn from a row of the table; null for one that is not the table's.
    static const Row* Of(const int* weights) {
        static const WeightedValues table;
        for (const Row& row : table.m_rows)
            if (row.weights == weights) return &row;
        return nullptr;
    }

private:
    WeightedValues() {
        int r = 0;
        for (int style = 1; style <= 3; ++style) Draw(OverallTable::Weights(kGroupQB, style), m_rows[r++]);
        for (int group = kGroupQB + 1; group <= kGroupS; ++group) Draw(OverallTable::Weights(group, 0), m_rows[r++]);
    }
    static void Draw(const int* weights, Row& row) {
        row.weights = weights;
        if (weights == nullptr) return;
        for (int i = 0; i < OverallTable::kValues; ++i)
            if (weights[i] > 0) row.entries[row.count++] = {i, weights[i], OverallTable::DevelopmentClass(i)};
    }
    Row m_rows[3 + kGroupS - kGroupQB];
};

// What a team's scout makes of one player, worked out once for all of his attributes: the
// scout's skill (halved, or scaled by the difficulty, when the player is not the team's own),
// the error centres and the player's words the attributes' errors are drawn from.
struct Judgement {
    const PlayerRecord* p;
    int k;  // current ratings
    int kFuture;  // future ratings
    int centre;  // error centre of the current ratings
    int centreFuture;
    int posExp;

    Judgement(const CLeagueLogic& L, int team, int player, int skill, bool future) : p(&L.m_pPlayers[player]) {
        const bool own = p->Team() == team;
        k = own ? skill : skill / 2;
        centre = ErrorCentre(L, *p, 1.17);
        posExp = p->CurrentPositionExperience();
        kFuture = centreFuture = 0;
        if (!future) return;
        const int difficulty = L.m_pLeagueState->Difficulty();
        int kf = skill;
        if (difficulty == 0) kf = static_cast<int>(kf * 1.5);
        else if (difficulty == 1) kf = static_cast<int>(kf * 1.1);
        kf = std::min(kf, 100);
        if (!own) {
            const double divisor = difficulty == 0 ? 1.25 : (difficulty == 1 ? 1.8 : 2.5);
            kf = static_cast<int>(kf / divisor);
        }
        kFuture = kf;
        centreFuture = ErrorCentre(L, *p, 1.35);
    }
};

// The scouted rating of one attribute (value index `value` of the overall table, raw value v).
int Scouted(const Judgement& j, int attribute, int cls, int v) {
    const int k = j.k;
    const int n = static_cast<int>((static_cast<long long>(attribute) * 1927 * j.p->Hidden(1)) % 100);
    const int e = j.centre;

    const int posExp = j.posExp;
    int d = cls == 0 ? 100 - (100 - posExp) / 3 : (cls == 1 ? posExp : 100);
    int lo, hi;
    if (e < 100) {
        hi = cls == 1 ? e + 1 + k / 6 : e + 2 + k / 4;
        lo = e - 7;
        hi = std::min(hi, 102);
        if (hi <= lo) hi = lo + 1;
    } else {
        lo = cls == 1 ? e - k / 8 - 1 : e - k / 6 - 2;
        hi = e + 7;
        lo = std::max(lo, 98);
        if (lo >= hi) lo = hi - 1;
    }
    const int m = lo + (hi - lo) * n / 100;
    if (cls != 2) d = d * m / 100;
    const int result = static_cast<int>((d * (v - 375) / 100) / 2.5);
    return std::clamp(result, 0, 100);
}

// The scouted future rating of one attribute.
int ScoutedFuture(const Judgement& j, int attribute, int cls, int v) {
    if (cls == 2) return Scouted(j, attribute, cls, v);
    const PlayerRecord& p = *j.p;
    const int low = v < 391 ? 2 : (v < 411 ? 1 : 0);
    const int n = static_cast<int>((static_cast<long long>(attribute) * 157 * p.Hidden(1)) % 100);
    const int e = j.centreFuture;
    const int s = static_cast<int>(j.kFuture / 3.2);

    int lo, hi;
    if (e < 100) {
        hi = std::min(e + 2 + s, 103);
        lo = e - 10;
        if (hi <= lo) hi = lo + 1;
    } else {
        hi = e + 10;
        lo = std::max(e - s - 2, 97);
        if (lo >= hi) lo = hi - 1;
    }
    if ((static_cast<long long>(p.Hidden(0)) * 13 + attribute * 19) % 7 == 2) {
        const int mirroredLo = 200 - hi;
        hi = 200 - lo;
        lo = mirroredLo;
    }
    if (p.PositionGroup() == kGroupQB) {
        lo -= 2;
        hi += 2;
    }
    if (low == 1) {
        lo = std::max(lo, 95);
        hi = std::min(hi, 105);
    } else if (low == 2) {
        lo = hi = 100;
    }
    const int m = lo + (hi - lo) * n / 100;
    const int w = m < 100 ? 375 + (v - 375) * m / 100 : 625 - (625 - v) * (200 - m) / 100;
    return static_cast<int>((w - 375) / 2.5);
}

// One attribute by its identifier.
int ScoutedById(const CLeagueLogic& L, int team, int player, int attribute, int skill, bool future) {
    const Judgement j(L, team, player, skill, future);
    const int value = OverallTable::ValueIndex(attribute);
    const int cls = OverallTable::DevelopmentClass(value);
    const int v = ValueOf(L, player, attribute);
    return future ? ScoutedFuture(j, attribute, cls, v) : Scouted(j, attribute, cls, v);
}

}  // namespace

int CLeagueLogic::TeamScout(int team) const { return FindTeamScout(*this, team); }

int CLeagueLogic::ScoutSkill(int team, int player) const {
    return SkillOf(*this, FindTeamScout(*this, team), m_pPlayers[player]);
}

int CLeagueLogic::ScoutErrorCentre(int player, double factor) const {
    return ErrorCentre(*this, m_pPlayers[player], factor);
}

int CLeagueLogic::AttributeValue(int player, int attribute) const { return ValueOf(*this, player, attribute); }

int CLeagueLogic::ScoutedAttribute(int team, int player, int attribute) const {
    return ScoutedById(*this, team, player, attribute, ScoutSkill(team, player), false);
}

int CLeagueLogic::ScoutedFutureAttribute(int team, int player, int attribute) const {
    return ScoutedById(*this, team, player, attribute, ScoutSkill(team, player), true);
}

TeamScoutView::TeamScoutView(const CLeagueLogic& logic, int team)
    : m_logic(logic), m_team(team), m_scout(FindTeamScout(logic, team)) {}

int TeamScoutView::Attribute(int player, int attribute) const {
    return ScoutedById(m_logic, m_team, player, attribute, SkillOf(m_logic, m_scout, m_logic.m_pPlayers[player]),
                       false);
}

int TeamScoutView::FutureAttribute(int player, int attribute) const {
    return ScoutedById(m_logic, m_team, player, attribute, SkillOf(m_logic, m_scout, m_logic.m_pPlayers[player]), true);
}

int TeamScoutView::Rating(int player) const { return Overall(player, 0); }

int TeamScoutView::FutureRating(int player) const { return Overall(player, 1); }

// A team's scouted overall rating of a player depends on nothing but the player's own words
// read below (rated words, group, experience, hidden values, his quarterback record), his current
// position experience (the current rating only: a future rating never reads it), whether he is
// the team's, the scout's skill for him, the season's phase and the difficulty. The computer
// managers and coaches ask for the same ratings week after week, so each value is remembered with
// those inputs (the player's words in one copy shared by every team) and used again only while
// every one of them is unchanged. Position experience grows after every game a player plays, so
// it is kept with each current value rather than with the words: his future ratings outlive it.
struct ScoutedMemo {
    static constexpr int kTeams = 32;
    // The words of a player a rating reads; a quarterback's record words 0-12 and his style.
    struct Words {
        bool taken = false;
        std::int32_t group = 0, experience = 0, quarterbackIndex = 0;
        std::int32_t hidden[3] = {};
        static constexpr int kAttributeWords = kAttrSpecialTeams - kAttrBreakawaySpeed + 1;
        std::int32_t attributes[kAttributeWords] = {};
        bool quarterback = false;  // a record found for his quarterback index
        std::int32_t quarterbackWords[14] = {};  // words 0-12, then the style (word 18)
    };
    struct Value {
        std::uint32_t generation = 0;  // the player's words it was worked out from; 0 none
        std::int32_t value = 0;
        std::int32_t skill = 0;
        std::int32_t difficulty = 0;
        std::int32_t positionExperience = 0;  // compared for a current rating only
        bool own = false;
        bool pastPhase3 = false;
    };
    // The last list of current attributes asked of a player at once (the depth chart's), with
    // everything the values were worked out from. The asking team counts only through the
    // scout's skill and whether the player is its own. The current rating reads nothing more
    // (the difficulty counts for future ratings only), so the depth chart finds it here too,
    // in the line it reads already, without a look into the values by team.
    struct AttributeList {
        static constexpr int kMost = 12;
        std::uint32_t generation = 0;  // 0 none
        std::int32_t skill = 0;
        std::int32_t positionExperience = 0;
        bool own = false;
        bool pastPhase3 = false;
        bool rated = false;  // rating holds the current rating
        std::int32_t rating = 0;
        std::int32_t count = 0;
        std::int32_t attributes[kMost] = {};
        std::int32_t values[kMost] = {};
    };
    std::vector<Words> words;  // by player
    std::vector<std::uint32_t> generation;  // by player: changes whenever his words change
    std::vector<Value> values;  // by player, team and current (0) or future (1)
    std::vector<AttributeList> lists;  // by player

    // The memo of the rules object, sized for its league.
    static ScoutedMemo& Of(const CLeagueLogic& L, int players) {
        if (!L.m_pScoutedMemo) L.m_pScoutedMemo = std::make_shared<ScoutedMemo>();
        ScoutedMemo& memo = *L.m_pScoutedMemo;
        if (memo.words.size() < static_cast<size_t>(players)) {
            memo.words.resize(static_cast<size_t>(players));
            memo.generation.resize(static_cast<size_t>(players), 0);
            memo.values.resize(static_cast<size_t>(players) * kTeams * 2);
            memo.lists.resize(static_cast<size_t>(players));
        }
        return memo;
    }
    // The generation of the player's words as they stand, his kept words checked first.
    std::uint32_t Generation(const CLeagueLogic& L, int player) {
        const PlayerRecord& p = L.m_pPlayers[player];
        Words& kept = words[static_cast<size_t>(player)];
        std::uint32_t& g = generation[static_cast<size_t>(player)];
        if (!Same(kept, L, p)) {
            Read(L, p, kept);
            if (++g == 0) ++g;  // 0 marks a value never worked out
        }
        return g;
    }

    static bool HasQuarterback(const CLeagueLogic& L, int q) {
        return q >= 0 && L.m_pCounts != nullptr && q < L.m_pCounts->Quarterbacks();
    }
    // The player's words as they stand, compared with and kept as `w`.
    static void Read(const CLeagueLogic& L, const PlayerRecord& p, Words& w) {
        w.taken = true;
        w.group = p.PositionGroup();
        w.experience = p.Experience();
        w.quarterbackIndex = p.QuarterbackIndex();
        for (int k = 0; k < 3; ++k) w.hidden[k] = p.Hidden(k);
        std::memcpy(w.attributes, &p.w[kAttrBreakawaySpeed], sizeof w.attributes);
        const int q = p.QuarterbackIndex();
        w.quarterback = HasQuarterback(L, q);
        std::memset(w.quarterbackWords, 0, sizeof w.quarterbackWords);
        if (w.quarterback) {
            std::memcpy(w.quarterbackWords, L.m_pQuarterbacks[q].w, 13 * sizeof(std::int32_t));
            w.quarterbackWords[13] = L.m_pQuarterbacks[q].Style();
        }
    }
    // True when the player's words still read as kept in `w`.
    static bool Same(const Words& w, const CLeagueLogic& L, const PlayerRecord& p) {
        if (!w.taken || w.group != p.PositionGroup() || w.experience != p.Experience() ||
            w.quarterbackIndex != p.QuarterbackIndex() || w.hidden[0] != p.Hidden(0) || w.hidden[1] != p.Hidden(1) ||
            w.hidden[2] != p.Hidden(2) ||
            std::memcmp(w.attributes, &p.w[kAttrBreakawaySpeed], sizeof w.attributes) != 0)
            return false;
        const int q = p.QuarterbackIndex();
        const bool quarterback = HasQuarterback(L, q);
        if (w.quarterback != quarterback) return false;
        return !quarterback ||
            (std::memcmp(w.quarterbackWords, L.m_pQuarterbacks[q].w, 13 * sizeof(std::int32_t)) == 0 &&
             w.quarterbackWords[13] == L.m_pQuarterbacks[q].Style());
    }
};

// The scout's judgement of the player is worked out once, not once per attribute.
int TeamScoutView::Overall(int player, int future) const {
    const int players = m_logic.m_pCounts->Players();
    if (m_team < 0 || m_team >= ScoutedMemo::kTeams || player < 0 || player >= players || future < 0 || future > 1)
        return Judge(player, future);
    ScoutedMemo& memo = ScoutedMemo::Of(m_logic, players);
    return Remembered(player, future, memo, memo.Generation(m_logic, player));
}

void TeamScoutView::Ratings(int player, int* current, int* future) const {
    const int players = m_logic.m_pCounts->Players();
    if (m_team < 0 || m_team >= ScoutedMemo::kTeams || player < 0 || player >= players) {
        *current = Judge(player, 0);
        *future = Judge(player, 1);
        return;
    }
    ScoutedMemo& memo = ScoutedMemo::Of(m_logic, players);
    const std::uint32_t generation = memo.Generation(m_logic, player);
    *current = Remembered(player, 0, memo, generation);
    *future = Remembered(player, 1, memo, generation);
}

int TeamScoutView::Remembered(int player, int future, ScoutedMemo& memo, std::uint32_t generation) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const LeagueState& state = *m_logic.m_pLeagueState;
    const int skill = SkillOf(m_logic, m_scout, p);
    const bool own = p.Team() == m_team;
    const bool pastPhase3 = state.Phase() > kPhaseEndSeason;
    const int difficulty = state.Difficulty();
    const int positionExperience = future == 0 ? p.CurrentPositionExperience() : 0;
    ScoutedMemo::Value& v =
        memo.values[(static_cast<size_t>(player) * ScoutedMemo::kTeams + static_cast<size_t>(m_team)) * 2 +
                    static_cast<size_t>(future)];
    if (v.generation == generation && v.skill == skill && v.own == own && v.pastPhase3 == pastPhase3 &&
        v.difficulty == difficulty && v.positionExperience == positionExperience)
        return v.value;
    v.value = Judge(player, future);
    v.generation = generation;
    v.skill = skill;
    v.difficulty = difficulty;
    v.positionExperience = positionExperience;
    v.own = own;
    v.pastPhase3 = pastPhase3;
    return v.value;
}

void TeamScoutView::Attributes(int player, const int* attributes, int n, int* out) const {
    const int players = m_logic.m_pCounts->Players();
    if (player < 0 || player >= players || n < 0 || n > ScoutedMemo::AttributeList::kMost) {
        JudgeAttributes(player, attributes, n, out);
        return;
    }
    ScoutedMemo& memo = ScoutedMemo::Of(m_logic, players);
    RememberedAttributes(player, attributes, n, out, memo, memo.Generation(m_logic, player));
}

int TeamScoutView::RatingAndAttributes(int player, const int* attributes, int n, int* out) const {
    const int players = m_logic.m_pCounts->Players();
    if (m_team < 0 || m_team >= ScoutedMemo::kTeams || player < 0 || player >= players || n < 0 ||
        n > ScoutedMemo::AttributeList::kMost) {
        const int rating = Rating(player);
        Attributes(player, attributes, n, out);
        return rating;
    }
    ScoutedMemo& memo = ScoutedMemo::Of(m_logic, players);
    const std::uint32_t generation = memo.Generation(m_logic, player);
    int rating = 0;
    if (RememberedAttributes(player, attributes, n, out, memo, generation, &rating)) return rating;
    rating = Remembered(player, 0, memo, generation);
    ScoutedMemo::AttributeList& kept = memo.lists[static_cast<size_t>(player)];
    kept.rating = rating;
    kept.rated = true;
    return rating;
}

bool TeamScoutView::RememberedAttributes(int player, const int* attributes, int n, int* out, ScoutedMemo& memo,
                                         std::uint32_t generation, int* rating) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int skill = SkillOf(m_logic, m_scout, p);
    const bool own = p.Team() == m_team;
    const bool pastPhase3 = m_logic.m_pLeagueState->Phase() > kPhaseEndSeason;
    const int positionExperience = p.CurrentPositionExperience();
    ScoutedMemo::AttributeList& kept = memo.lists[static_cast<size_t>(player)];
    bool same = kept.generation == generation && kept.skill == skill && kept.own == own &&
        kept.pastPhase3 == pastPhase3 && kept.positionExperience == positionExperience && kept.count == n;
    for (int k = 0; k < n && same; ++k) same = kept.attributes[k] == attributes[k];
    if (same) {
        std::copy(kept.values, kept.values + n, out);
        if (rating == nullptr) return true;
        *rating = kept.rating;
        return kept.rated;
    }
    JudgeAttributes(player, attributes, n, out);
    kept.generation = generation;
    kept.skill = skill;
    kept.own = own;
    kept.pastPhase3 = pastPhase3;
    kept.positionExperience = positionExperience;
    kept.rated = false;
    kept.count = n;
    std::copy(attributes, attributes + n, kept.attributes);
    std::copy(out, out + n, kept.values);
    return false;
}

void TeamScoutView::JudgeAttributes(int player, const int* attributes, int n, int* out) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const Judgement j(m_logic, m_team, player, SkillOf(m_logic, m_scout, p), false);
    const RatedValues values(m_logic, p);
    const DevelopmentClasses& classes = DevelopmentClasses::Get();
    for (int k = 0; k < n; ++k) {
        const int attribute = attributes[k];
        out[k] = Scouted(j, attribute, classes.OfAttribute(attribute), values.OfAttribute(attribute));
    }
}

int TeamScoutView::Judge(int player, int future) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int* weights = OverallTable::Weights(p.PositionGroup(), m_logic.QuarterbackStyle(player));
    if (weights == nullptr) return 0;
    const Judgement j(m_logic, m_team, player, SkillOf(m_logic, m_scout, p), future == 1);
    const RatedValues values(m_logic, p);
    long long sum = 0;
    auto add = [&](int i, int weight, int cls) {
        const int attribute = OverallTable::AttributeOf(i);
        const int v = values(i);
        const int s = future == 1 ? ScoutedFuture(j, attribute, cls, v) : Scouted(j, attribute, cls, v);
        sum += static_cast<long long>(weight) * s;
    };
    if (const WeightedValues::Row* row = WeightedValues::Of(weights)) {
        for (int k = 0; k < row->count; ++k) add(row->entries[k].value, row->entries[k].weight, row->entries[k].cls);
    } else {
        const int* classes = DevelopmentClasses::Get().cls;
        for (int i = 0; i < OverallTable::kValues; ++i)
            if (weights[i] > 0) add(i, weights[i], classes[i]);
    }
    return static_cast<int>(sum / 100);
}

int CLeagueLogic::ComputeScoutedOverall(int team, int player, int future) const {
    return TeamScoutView(*this, team).Overall(player, future);
}

int CLeagueLogic::ScoutedRating(int team, int player) const { return ComputeScoutedOverall(team, player, 0); }

int CLeagueLogic::ScoutedFutureRating(int team, int player) const { return ComputeScoutedOverall(team, player, 1); }

int CLeagueLogic::PlayerIndexById(int id) const {
    int found = -1;
    const int players = m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        if (m_pPlayers[i].Id() == id) found = i;
    }
    return found;
}

int CLeagueLogic::ScoutedRatingById(int team, int id) const {
    const int player = PlayerIndexById(id);
    return player < 0 ? 0 : ScoutedRating(team, player);
}

int CLeagueLogic::ScoutedAttributeById(int team, int id, int attribute) const {
    const int player = PlayerIndexById(id);
    return player < 0 ? 0 : ScoutedAttribute(team, player, attribute);
}
