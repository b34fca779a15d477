// Injuries during a game: at most one player of the 22 is hurt after a play.
#include "engine/GameWindowDlg.h"
#include "engine/PlayText.h"
#include "engine/SideCoach.h"
#include "engine/TeamWords.h"

#include <climits>
#include <cstdint>

using namespace playtext;

namespace {
// What a side's medical staff leaves of the base odds, per cent (85-115 off 200), from its
// camp's drills word. A game asks for its two teams' words after every play: the last two
// worked out are kept by word, so a word changed between plays is worked out afresh.
int MedicalShare(int drills) {
    struct Kept {
        int drills;
        int share;
    };
    static Kept kept[2] = {{INT_MIN, 0}, {INT_MIN, 0}};
    static int next = 0;
    if (kept[0].drills == drills) return kept[0].share;
    if (kept[1].drills == drills) return kept[1].share;
    int m = static_cast<int>(drills / 1.1);
    m = m <= 100 ? 100 - (100 - m) / 6 : 100 + (m - 100) / 6;
    m = m < 85 ? 85 : m > 115 ? 115 : m;
    kept[next] = {drills, 200 - m};
    next ^= 1;
    return 200 - m;
}

// A valid player's largest injury word: his career injuries, with his injury type's odds when
// they add.
int InjuryWordBound(const CGameWindowDlg& g, int p) {
    const int career = g.PW(p, PlayerRecord::kCareerInjuries);
    const int type = g.PW(p, PlayerRecord::kInjuryTypeId);
    const int odds = type != 0 ? g.IW(type, 8) : 0;
    return odds > 0 ? career + odds : career;
}
}  // namespace

// The largest injury word any dressed player can have (see CheckInjuries), at least 0: his
// career injuries, with his injury type's odds when they add.
int CGameWindowDlg::LargestInjuryWord() const {
    int most = 0;
    for (int e = 0; e < 92; ++e) {
        const int p = m_roster[e][kPlayer];
        if (!ValidPlayer(p)) continue;
        const int word = InjuryWordBound(*this, p);
        if (word > most) most = word;
    }
    return most;
}

void CGameWindowDlg::CheckInjuries() {
    if (m_playType == 8) return;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    const int* lineup[2] = {m_offenseLineup, m_defenseLineup};
    // Each unit is judged with its own side's team, coach and fatigue limit: after a play that
    // changed possession the unit that had the ball is no longer the side in possession.
    int side[2];
    side[0] = m_possession;
    for (int s = 0; s < 11; ++s)
        if (ValidEntry(m_offenseLineup[s]) && m_roster[m_offenseLineup[s]][kPlayer] >= 0) {
            side[0] = EntrySide(m_offenseLineup[s]);
            break;
        }
    side[1] = 1 - side[0];

    // The odds of each unit: its players' injury words, and a base scaled by the team's medical
    // staff; the side in possession's base also takes the hardness of the defence it faced.
    // A player's injury word: his career injuries, and his injury type's odds while he is not
    // fully fit; 0 for an empty slot or a player without a record.
    auto weight = [this](int e) {
        if (!ValidEntry(e) || m_roster[e][kPlayer] < 0) return 0;
        const EntryFacts& f = Facts(e);
        return m_roster[e][kCondition] < 100 ? f.careerInjuries + f.injuryTypeOdds : f.careerInjuries;
    };
    int M[2];
    for (int i = 0; i < 2; ++i) M[i] = MedicalShare(TW(m_sideTeam[side[i]], TeamWord::kCampDrills));
    int coachCut[2];
    for (int i = 0; i < 2; ++i) coachCut[i] = RR(0, CoachRecordOf(*this, m_sideCoach[side[i]]).InjuryAvoidance()) / 7;
    auto oddsOf = [&](int i, int hardness, long long sum) {
        int b = i == 0 ? hardness * 42 / 100 : 42;
        b = b * M[i] / 100;
        const long long v = sum + b - coachCut[i];
        return v < 10 ? 10 : v;
    };

    const std::int32_t* homeWords = TeamWords(m_sideTeam[0]);  // all 0 without a team record
    const int stadium = homeWords[TeamWord::kStadiumType];
    int R = (stadium == 1 || stadium == 2) ? 5099 : 5999;
    static const int kTurf[6] = {-1400, -700, -200, 200, 700, 1100};
    const int turf = homeWords[TeamWord::kTurfCondition];
    if (turf >= 0 && turf <= 5) R += kTurf[turf];
    int r = RR(0, R);

    // Most plays hurt nobody whatever the defence's hardness (0-130, from ratings of at most
    // 250): its eleven ratings are then not needed. Most of those are settled by the largest
    // injury word of the game's players, without weighing the two units.
    if (m_injuryWordBound < 0) m_injuryWordBound = LargestInjuryWord();
    const long long most = 11LL * m_injuryWordBound;
    if (r >= oddsOf(0, 130, most) + oddsOf(1, 0, most)) return;
    int sum[2];
    for (int i = 0; i < 2; ++i) {
        int total = 0;
        for (int s = 0; s < 11; ++s) total += weight(lineup[i][s]);
        sum[i] = total;
    }
    auto odds = [&](int i, int hardness) { return static_cast<int>(oddsOf(i, hardness, sum[i])); };
    int W[2] = {0, odds(1, 0)};
    if (r >= odds(0, 130) + W[1]) return;
    const int savedPossession = m_possession;
    m_possession = side[0];  // rows are read as they were at the snap
    int h = 0;
    for (int s = 0; s < 11; ++s) h += GetEffectiveRating(1, s, kAttrPunishingHitter);
    m_possession = savedPossession;
    h /= 11;
    const int H = h <= 100 ? 100 - (100 - h) / 5 : 100 + (h - 100) / 5;
    W[0] = odds(0, H);

    int i;
    if (r < W[0]) i = 0;
    else if (r < W[0] + W[1]) i = 1;
    else return;

    int r2 = RR(0, 999);
    int slot = -1, run = 0;
    for (int s = 0; s < 11; ++s) {
        int width = (2 * weight(lineup[i][s]) + 3) * 999 / W[i];
        if (run <= r2 && run + width > r2) {
            slot = s;
            break;
        }
        run += width;
    }
    if (slot < 0) slot = RR(0, 10);
    const int e = lineup[i][slot];
    if (!ValidEntry(e) || m_roster[e][kPlayer] < 0) return;  // an empty slot: nobody to hurt
    const int p = m_roster[e][kPlayer];
    const int N = InjuryTypeCount();
    if (m_buildText) {
        char last[21];
        SET_TEXT(m_logLine, m_sideAbbrev[EntrySide(e)]);
        APPEND(m_logLine, " ");
        APPEND_INT(m_logLine, m_roster[e][kUniform]);
        APPEND(m_logLine, " ");
        APPEND(m_logLine, LastName(p, last));
        APPEND(m_logLine, " was injured on the play.\r\n");
    }

    int t = PW(p, PlayerRecord::kInjuryTypeId);
    int T = 0, lo = 0, hi = 0;
    if (t >= 1 && t <= N && RR(0, 99) < 78) {
        T = t;
        if (RR(0, 99) < 8 * IW(t, 8)) {
            int worse = IW(t, 9);
            T = (worse >= 1 && worse <= N) ? worse : t;
        }
        lo = IW(T, 2);
        hi = IW(T, 3);
    } else {
        int Q = 0;
        for (int k = 1; k <= N; ++k) Q += IW(k, 1) > 1 ? 0 : IW(k, 4);
        int r3 = RR(0, Q - 1);
        int below = 0, sum = 0;
        for (int k = 1; k <= N; ++k) {
            sum += IW(k, 1) > 1 ? 0 : IW(k, 4);
            if (sum < r3) ++below;
        }
        T = 1 + below;
        if (T > N) T = N;
        if (N < 1) return;  // no catalogue: nothing to record
        lo = IW(T, 1) > 1 ? 0 : IW(T, 2);
        hi = IW(T, 1) > 1 ? 0 : IW(T, 3);
    }
    int L = hi < 666 ? RR(lo, hi) : hi;
    bool recurring = IW(T, 7) == 1;
    int O = PW(p, PlayerRecord::kWeeksOut);
    bool marked = false;
    if (O >= 1000) {
        O -= 1000;
        marked = true;
    }
    if (recurring || L > O) {
        SetPW(p, PlayerRecord::kWeeksOut, ((marked || recurring) && L != 666) ? L + 1000 : L);
        SetPW(p, 16, T);
        SetPW(p, 18, L);
        SetPW(p, PlayerRecord::kCareerInjuries, PW(p, PlayerRecord::kCareerInjuries) + 1);
        m_roster[e][kCondition] = PlayingCondition(p);
        m_facts[e].taken = false;  // his condition changed
        m_takenFacts[e] = nullptr;
        // and his injury words: the bound need only stay above every player's, so it takes his
        // new word in place of a walk over all 92.
        if (m_injuryWordBound >= 0 && ValidPlayer(p)) {
            const int word = InjuryWordBound(*this, p);
            if (word > m_injuryWordBound) m_injuryWordBound = word;
        }
        SetPlayingTimePolicy();
        int F = (i == 0) == (side[0] == m_possession) ? m_offenseFatigueLimit : m_defenseFatigueLimit;
        int cond = m_roster[e][kCondition];
        if (cond > F) Log(*this, "He should be able to remain in the game\r\n");
        else if (L >= 9 && L <= 59) Log(*this, "This appears to be a serious injury\r\n");
        else if (L >= 60 && L != 666) Log(*this, "This appears to be a career-threatening injury\r\n");
    } else {
        Log(*this, "This is an old injury, but he's toughing it out\r\n");
    }
    ShowLog(*this);
    WriteLogLine();
}
