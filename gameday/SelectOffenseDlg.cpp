/*
 * Runs the play-call screen for the offence. Member fields hold the choice so far; the formation,
 * strength and run or pass handlers change them and call Refresh, which relatches the buttons and
 * rebuilds the play list from PlayRows. A list row carries either a play-book index or a negative
 * special code, and CallPlayRow turns that code into the call fields and sets m_called, after
 * which the dialog closes. Lineups and depth slots hold roster entry numbers: 0-45 belong to side
 * 0 and 46-91 to side 1. Order matters: the passer decides which formations are allowed, and the
 * formation decides which skill players are picked.
 */
#include "gameday/SelectOffenseDlg.h"

#include <algorithm>

#include "gameday/InGameDepthChartDlg.h"
#include "gameday/OffensivePlayDlg.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

struct FormationButton {
    const char* text;
};
// Buttons 1104-1123: the 18 scrimmage formations, then the field-goal and punt units.
const FormationButton kFormationButtons[20] = {
    {"I-Formation"},  {"I, TE Pairs"},  {"I, Slot WR"},    {"Pro"},         {"Pro, 2 TE"},
    {"Pro, Slot WR"}, {"Weak"},         {"Weak, 2 TE"},    {"Weak, 3 WR"},  {"Strong"},
    {"Strong, 2 TE"}, {"Strong, 3 WR"}, {"Single-Back"},   {"SBack, 2 TE"}, {"SBack, Trips"},
    {"SBack, 4 WR"},  {"5 WR Spread"},  {"Goal Ln, 3 TE"}, {"FG/PAT"},      {"Punt"},
};

// The formation buttons in a grid of four columns on the left; strength, run or pass and the
// other commands to their right; the play list and the skill players' report below; the
// time-out advice and the coach's call at the bottom.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CSelectOffenseDlg::IDD, "Select Offense", {0, 0, 475, 296}, {"Arial", 8}, {}, DS_CENTER};
    auto add = [&](int id, Ctl kind, DlgRect r, const char* text, DWORD style = 0) {
        t.controls.push_back({id, kind, r, text, style});
    };
    add(CSelectOffenseDlg::IDC_SITUATION, Ctl::Edit, {7, 7, 180, 13}, "", ES_READONLY);
    add(CSelectOffenseDlg::IDC_TIME_OUT_TEXT, Ctl::Static, {194, 5, 274, 18}, "");
    // Formation 5 lands in column 1, row 1, at x = 7 + 73 = 80 and y = 27 + 17 = 44. The last
    // column ends at 226 + 70 = 296, just short of the command buttons at 303.
    for (int f = 0; f < 20; ++f)
        add(CSelectOffenseDlg::IDC_FIRST_FORMATION + f, Ctl::Button, {7 + 73 * (f % 4), 27 + 17 * (f / 4), 70, 15},
            kFormationButtons[f].text, kButton);
    add(CSelectOffenseDlg::IDC_STRENGTH_LEFT, Ctl::Button, {303, 27, 80, 15}, "Strength = Left", kButton);
    add(CSelectOffenseDlg::IDC_STRENGTH_RIGHT, Ctl::Button, {388, 27, 80, 15}, "Strength = Right", kButton);
    add(CSelectOffenseDlg::IDC_RUN_PLAY, Ctl::Button, {303, 44, 80, 15}, "Run Play", kButton);
    add(CSelectOffenseDlg::IDC_SHORT_PASS, Ctl::Button, {303, 61, 80, 15}, "Short Pass", kButton);
    add(CSelectOffenseDlg::IDC_MEDIUM_LONG_PASS, Ctl::Button, {303, 78, 80, 15}, "Medium/Long Pass", kButton);
    add(CSelectOffenseDlg::IDC_NO_HUDDLE, Ctl::CheckBox, {392, 46, 76, 12}, "No Huddle", WS_TABSTOP);
    add(CSelectOffenseDlg::IDC_DEPTH_CHART, Ctl::Button, {388, 61, 80, 15}, "Depth Chart", kButton);
    add(CSelectOffenseDlg::IDC_CALL_TIME_OUT, Ctl::Button, {388, 78, 80, 15}, "Call Time Out", kButton);
    add(IDC_STATIC, Ctl::Static, {303, 99, 44, 10}, "Quarterback");
    // The height of 80 includes the dropped-down list. CBS_HASSTRINGS makes the owner-drawn combo
    // keep the text that FillQuarterbackList adds.
    add(CSelectOffenseDlg::IDC_QUARTERBACK, Ctl::ComboBox, {348, 97, 120, 80}, "",
        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP);
    add(CSelectOffenseDlg::IDC_PLAYS, Ctl::ReportList, {7, 116, 250, 150}, "",
        LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP);
    add(CSelectOffenseDlg::IDC_SKILL_PLAYERS, Ctl::RichEdit, {262, 116, 206, 150}, "",
        ES_MULTILINE | ES_READONLY | WS_VSCROLL);
    add(IDOK, Ctl::Button, {343, 273, 125, 15}, "Have Coach Call Play", kButton);
    return t;
}
const DialogTemplate kSelectOffense = MakeTemplate();

// Button ids in set-up order: the coach's call, the 25 option buttons (run or pass, the
// formations, the strength), the time-out and the depth chart.
struct ButtonIds {
    int ids[28];
    ButtonIds() {
        int n = 0;
        ids[n++] = IDOK;
        ids[n++] = CSelectOffenseDlg::IDC_RUN_PLAY;
        ids[n++] = CSelectOffenseDlg::IDC_SHORT_PASS;
        ids[n++] = CSelectOffenseDlg::IDC_MEDIUM_LONG_PASS;
        for (int f = 0; f < 20; ++f) ids[n++] = CSelectOffenseDlg::IDC_FIRST_FORMATION + f;
        ids[n++] = CSelectOffenseDlg::IDC_STRENGTH_LEFT;
        ids[n++] = CSelectOffenseDlg::IDC_STRENGTH_RIGHT;
        ids[n++] = CSelectOffenseDlg::IDC_CALL_TIME_OUT;
        ids[n++] = CSelectOffenseDlg::IDC_DEPTH_CHART;
    }
};
const ButtonIds kButtonIds;
// Entries 1-25 are the three run or pass buttons, 20 formations and two strengths. The coach's
// call at 0, the time-out at 26 and the depth chart at 27 stay outside the range that
// RefreshCallButtons unlatches.
constexpr int kFirstOption = 1, kOptions = 25;

// Short names of lineup slots 0-5 by formation; the kicking units have none.
const char* const kDefaultAbbrev[6] = {"QB", "RB", "FB", "TE", "FL", "SE"};
struct SlotName {
    int formation, slot;
    const char* abbrev;
};
// Exceptions to kDefaultAbbrev, which SlotAbbrev searches first. They have to agree with
// kPickSteps: formation 1, for example, fills slot 5 with a tight end there, so the slot reads TE2
// instead of SE.
const SlotName kOtherNames[] = {
    {1, 5, "TE2"},  {4, 5, "TE2"},  {7, 5, "TE2"},  {10, 5, "TE2"}, {8, 3, "FL2"},  {11, 3, "FL2"},
    {12, 2, "FL2"}, {13, 2, "TE2"}, {14, 2, "FL2"}, {15, 2, "FL2"}, {15, 3, "SE2"}, {16, 1, "WR5"},
    {16, 2, "FL2"}, {16, 3, "SE2"}, {17, 4, "TE3"}, {17, 5, "TE2"},
};

const char* const kRouteNames[8] = {"", "Curl", "Cross", "Out", "Slant", "Fly", "Right", "Left"};
// Indexed by play type. Types 0-2 count as short passes and 3-7 as medium or long; PlayRows and
// RefreshCallButtons split at the same 3.
const char* const kPassTypeNames[8] = {"-Scr", "-2", "-7", "-11", "-15", "-25", "-35", "-Deep"};
// The run names mirror around the middle because the index is the hole, from left end (0) to right
// end (7): holes 0 and 7 are both a Reverse, 3 and 4 both a Draw.
const char* const kRunTypeNames[8] = {"Reverse", "Trap", "Counter", "Draw", "Draw", "Counter", "Trap", "Reverse"};
const char* const kPowerNames[8] = {"Sweep", "Sprint", "Smash", "Blast", "Blast", "Smash", "Sprint", "Sweep"};
const char* const kHoleShortNames[8] = {"Left End",  "Off LT",    "Inside LT", "Inside LG",
                                        "Inside RG", "Inside RT", "Off RT",    "Right End"};
const char* const kInjuryWords[5] = {"", " (Probable)", " (Questionable)", " (Doubtful)", " (Very Doubtful)"};

// Keeps play-book values inside the eight-entry name tables, so a stray record cannot index past
// them.
int Clamp07(int v) { return std::clamp(v, 0, 7); }

// The skill-position picks of a scrimmage formation, in order: which formations take the step,
// the lineup slot it fills, the formation-personnel position of its candidate, two fallback
// depth slots and the last-resort pick.
enum LastResort { kBackFirst, kReceiverFirst };
struct PickStep {
    unsigned formations;  // bit f set: formation f takes this step
    int lineupSlot;
    int personnel;
    int fallback[2];
    LastResort last;
    bool situational;  // the candidate follows the down and distance
};
// Bits 0-17, the scrimmage formations; the kicking units have no bit and so no steps.
constexpr unsigned All() { return (1u << 18) - 1; }
constexpr unsigned Bits(std::initializer_list<int> f) {
    unsigned b = 0;
    for (int x : f) b |= 1u << x;
    return b;
}
// Each scrimmage formation matches exactly five steps, which together fill lineup slots 1-5 once
// each. The order is also the priority, since a man picked by an earlier step is no longer free
// for a later one. A change to one mask needs a matching change in another, or a slot is filled
// twice or not at all.
const PickStep kPickSteps[] = {
    {All() & ~Bits({16}), 1, 0, {kRB2, kRB3}, kBackFirst, true},
    {Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17}), 2, 1, {kFB2, kFB1}, kBackFirst, false},
    {All() & ~Bits({17}), 4, 3, {kFL2, kFL1}, kReceiverFirst, false},
    {All() & ~Bits({1, 4, 7, 10, 17}), 5, 4, {kSE2, kSE1}, kReceiverFirst, false},
    {All() & ~Bits({8, 11, 15, 16}), 3, 2, {kTE2, kTE3}, kReceiverFirst, false},
    {Bits({8, 11, 15, 16}), 3, 2, {kSE2, kFL2}, kReceiverFirst, false},
    {Bits({1, 4, 7, 10, 17}), 5, 4, {kTE3, kTE2}, kReceiverFirst, false},
    {Bits({12, 14, 15, 16}), 2, 1, {kSE2, kFL2}, kReceiverFirst, false},
    {Bits({13}), 2, 1, {kTE3, kTE2}, kReceiverFirst, false},
    {Bits({17}), 4, 3, {kTE3, kTE2}, kReceiverFirst, false},
    {Bits({16}), 1, 0, {kSE2, kFL2}, kReceiverFirst, false},
};
// Formation personnel value that asks for the first fresh receiver instead of a depth slot.
constexpr int kAnyReceiver = 15;

bool IsBack(int group) { return group == kGroupRB || group == kGroupFB; }
bool IsReceiver(int group) { return group == kGroupTE || group == kGroupWR; }

}  // namespace

const DialogTemplate& CSelectOffenseDlg::Template() { return kSelectOffense; }

CSelectOffenseDlg::CSelectOffenseDlg(CWnd* parent) : CDialog(kSelectOffense, parent) {}
CSelectOffenseDlg::~CSelectOffenseDlg() = default;

// The command range stops at formation 17. The two kicking units have their own handlers because
// they set a different m_playKind.
BEGIN_MESSAGE_MAP(CSelectOffenseDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_RUN_PLAY, &CSelectOffenseDlg::OnRunPlay)
    ON_BN_CLICKED(IDC_SHORT_PASS, &CSelectOffenseDlg::OnShortPass)
    ON_BN_CLICKED(IDC_MEDIUM_LONG_PASS, &CSelectOffenseDlg::OnMediumLongPass)
    ON_COMMAND_RANGE(IDC_FIRST_FORMATION, IDC_FIRST_FORMATION + 17, &CSelectOffenseDlg::OnFormation)
    ON_BN_CLICKED(IDC_FIELD_GOAL_UNIT, &CSelectOffenseDlg::OnFieldGoalUnit)
    ON_BN_CLICKED(IDC_PUNT_UNIT, &CSelectOffenseDlg::OnPuntUnit)
    ON_BN_CLICKED(IDC_STRENGTH_LEFT, &CSelectOffenseDlg::OnStrengthLeft)
    ON_BN_CLICKED(IDC_STRENGTH_RIGHT, &CSelectOffenseDlg::OnStrengthRight)
    ON_BN_CLICKED(IDC_NO_HUDDLE, &CSelectOffenseDlg::OnNoHuddle)
    ON_CBN_SELCHANGE(IDC_QUARTERBACK, &CSelectOffenseDlg::OnSelectQuarterback)
    ON_BN_CLICKED(IDC_DEPTH_CHART, &CSelectOffenseDlg::OnDepthChart)
    ON_BN_CLICKED(IDC_CALL_TIME_OUT, &CSelectOffenseDlg::OnCallTimeOut)
    ON_NOTIFY(NM_CLICK, IDC_PLAYS, &CSelectOffenseDlg::OnClickPlayList)
    ON_NOTIFY(NM_RETURN, IDC_PLAYS, &CSelectOffenseDlg::OnReturnPlayList)
    ON_EN_SETFOCUS(IDC_SITUATION, &CSelectOffenseDlg::OnSituationFocus)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

const char* CSelectOffenseDlg::SlotAbbrev(int formation, int slot) {
    // Kicking units and slots past 5 give an empty string, which StaminaReport takes to mean no
    // label.
    if (formation < 0 || formation >= kFieldGoalUnit || slot < 0 || slot > 5) return "";
    for (const SlotName& n : kOtherNames)
        if (n.formation == formation && n.slot == slot) return n.abbrev;
    return kDefaultAbbrev[slot];
}

// For a pass, the carrier field names the primary receiver. In formation 0, carrier 4, route 1 and
// type 3 give "FL Curl-11"; a secondary receiver 5 with route 5 and type 7 adds ", SE Fly-Deep".
// Slots and types are clamped before they index a table.
std::string CSelectOffenseDlg::BuildPlayName(const PlayCall& p, int formation) {
    std::string name = p.Shotgun() == 1 ? "Shotgun, " : "";
    const int slot = std::clamp(static_cast<int>(p.Carrier()), 0, 5);
    const int kind = Clamp07(p.PlayType());
    if (p.IsPass() == 1) {
        name += std::string(SlotAbbrev(formation, slot)) + " " + kRouteNames[Clamp07(p.PrimaryRoute())] +
            kPassTypeNames[kind];
        // Secondary route 0 means that there is no second receiver, so nothing is appended.
        if (p.SecondaryRoute() > 0) {
            const int second = std::clamp(static_cast<int>(p.SecondaryReceiver()), 0, 5);
            name += std::string(", ") + SlotAbbrev(formation, second) + " " + kRouteNames[Clamp07(p.SecondaryRoute())] +
                kPassTypeNames[Clamp07(p.SecondaryPassType())];
        }
        return name;
    }
    // A quarterback run has no two-digit number; the hole is spelled out. Type 2 reads "QB Counter
    // Inside LT" with finesse and "QB Run Inside LT" without.
    if (slot == 0) {
        return name + "QB " + (p.Finesse() ? kRunTypeNames[kind] : "Run") + " " + kHoleShortNames[kind];
    }
    // The number is the lineup slot plus one followed by the hole: carrier 1 with type 4 and no
    // finesse gives "RB 24 Blast".
    return name + SlotAbbrev(formation, slot) + " " + std::to_string(slot + 1) + std::to_string(kind) + " " +
        (p.Finesse() ? kRunTypeNames[kind] : kPowerNames[kind]);
}

// Reads the flags as ChooseQuarterback writes them: first flag clear is slot 0, first set alone is
// slot 1, the first two set is slot 2. The third flag is not consulted.
int CSelectOffenseDlg::QuarterbackSlot(const int flags[3]) {
    if (!flags[0]) return 0;
    return flags[1] ? 2 : 1;
}

// Returns the roster entry in a depth slot of the user's side, or -1 when the slot is out of
// range, the entry holds nobody or it belongs to the other half of the roster. On side 1, for
// example, entry 12 is refused. Callers can therefore pass unchecked slots, including -1, and test
// only the sign of the result.
int CSelectOffenseDlg::DepthEntry(int slot) const {
    if (slot < 0 || slot >= 84) return -1;
    const int e = m_depth[Side()][slot];
    return HoldsPlayer(e) && (e >= 46) == (Side() == 1) ? e : -1;
}

bool CSelectOffenseDlg::HoldsPlayer(int e) const { return e >= 0 && e < 92 && m_roster[e][kPlayer] >= 0; }

// Gives 0 when the play book or the counts are absent or the count is negative. Loops and index
// checks against this value therefore need no null test of their own.
int CSelectOffenseDlg::PlayCallCount() const {
    return m_pPlayCalls && m_logic.m_pCounts ? std::max(0, static_cast<int>(m_logic.m_pCounts->PlayCalls())) : 0;
}

// Clearing the first flag is enough for slot 0, because QuarterbackSlot looks no further once it
// is clear. Callers follow up with UpdateFormationAvailability, as the new passer may know other
// formations.
void CSelectOffenseDlg::ChooseQuarterback(int slot) {
    slot = std::clamp(slot, 0, 2);
    m_qbSlot = slot;
    int* flags = m_quarterbackFlags[Side()];
    if (slot == 2) {
        flags[0] = flags[1] = 1;
        flags[2] = 0;
    } else if (slot == 1) {
        flags[0] = 1;
        flags[1] = 0;
    } else {
        flags[0] = 0;
    }
    // A depth slot nobody dressed for leaves the passer on the field as he is.
    const int e = DepthEntry(slot);
    if (e >= 0) m_lineups[0][0] = e;
}

// Follows the passer's roster entry to his player index, then to his quarterback record, checking
// each index against its count. If any link is missing, every formation stays allowed.
bool CSelectOffenseDlg::UpdateFormationAvailability() {
    const int e = m_lineups[0][0];
    m_qbPlayer = HoldsPlayer(e) ? m_roster[e][kPlayer] : -1;
    m_qbRecord = -1;
    const int players = m_logic.m_pCounts ? m_logic.m_pCounts->Players() : 0;
    if (m_qbPlayer >= 0 && m_qbPlayer < players && m_logic.m_pPlayers)
        m_qbRecord = m_logic.m_pPlayers[m_qbPlayer].QuarterbackIndex();
    for (int& allowed : m_formationAllowed) allowed = 1;
    const int records = m_logic.m_pCounts ? m_logic.m_pCounts->Quarterbacks() : 0;
    if (m_qbRecord >= 0 && m_qbRecord < records && m_logic.m_pQuarterbacks) {
        const QuarterbackRecord& q = m_logic.m_pQuarterbacks[m_qbRecord];
        // Only 0-16 depend on the passer. Since 17-19 remain allowed, the search below is sure to
        // find a formation.
        for (int f = 0; f <= 16; ++f) m_formationAllowed[f] = q.KnowsFormation(f) != 0 ? 1 : 0;
    }
    if (m_formation >= 0 && m_formation < 20 && m_formationAllowed[m_formation]) return false;
    // Takes the lowest allowed formation: with 5 selected and only 3 and 7 known among 0-16, the
    // choice moves to 3. The caller then has to pick the skill players again, as their slots
    // depend on the formation.
    for (int f = 0; f < 20; ++f)
        if (m_formationAllowed[f]) {
            m_formation = f;
            m_playKind = f == kFieldGoalUnit ? 2 : f == kPuntUnit ? 1 : 0;
            return true;
        }
    return false;
}

// For each matching step, tries the formation's own candidate, then the step's two fallback depth
// slots, and then a search of the whole side. The first two accept only fresh men not yet picked;
// the search relaxes those conditions bit by bit. Kicking units return at once and keep the lineup
// as it was.
void CSelectOffenseDlg::AssignSkillPositions() {
    const int formation = m_formation;
    if (formation < 0 || formation >= kFieldGoalUnit) return;
    const int side = Side(), first = 46 * side;
    const TeamRecord* team =
        m_logic.m_pTeams && m_userTeam >= 0 && m_userTeam < 32 ? &m_logic.m_pTeams[m_userTeam] : nullptr;
    // Marks entries used during this call, so that one man is not knowingly given two slots. The
    // passer in slot 0 is not marked.
    bool picked[92] = {};
    // Fresh means strictly above the limit: with a limit of 60, a condition of 60 already counts
    // as tired.
    auto fresh = [&](int e) { return HoldsPlayer(e) && m_roster[e][kCondition] > m_fatigueLimit; };
    auto freeEntry = [&](int e) { return HoldsPlayer(e) && !picked[e]; };
    auto freshFree = [&](int e) { return fresh(e) && freeEntry(e); };
    // Returns the lowest matching entry among the side's 46, so roster order breaks ties.
    auto scan = [&](auto wanted) {
        for (int k = 0; k < 46; ++k)
            if (wanted(first + k)) return first + k;
        return -1;
    };
    auto group = [&](int e) { return m_roster[e][kPositionGroup]; };
    auto firstOfSlots = [&](std::initializer_list<int> slots, bool needFresh) {
        for (int s : slots) {
            const int e = DepthEntry(s);
            if (e >= 0 && freeEntry(e) && (!needFresh || fresh(e))) return e;
        }
        return -1;
    };
    // Prefers fresh men of either kind over tired ones: fresh backs, then fresh receivers, and
    // only later tired backs and tired receivers. The depth slots in between can supply a man
    // whose position group is neither, whom the scans pass over.
    auto backFirst = [&]() {
        int e = scan([&](int x) { return freshFree(x) && IsBack(group(x)); });
        if (e < 0) e = scan([&](int x) { return freshFree(x) && IsReceiver(group(x)); });
        if (e < 0) e = firstOfSlots({kRB3}, true);
        if (e < 0) e = scan([&](int x) { return freeEntry(x) && IsBack(group(x)); });
        if (e < 0) e = firstOfSlots({kRB3, kRB2, kFB2, kFB1, kSE2, kRB1}, false);
        if (e < 0) e = scan([&](int x) { return freeEntry(x) && IsReceiver(group(x)); });
        // Drops both conditions, so this may return a man already picked. The result is -1 only
        // when the slot has nobody.
        if (e < 0) e = DepthEntry(kRB3);
        return e;
    };
    // Differs from backFirst in more than the group order: a tired receiver is taken before the
    // fresh SE2 and FL2 depth slots are tried.
    auto receiverFirst = [&]() {
        int e = scan([&](int x) { return freshFree(x) && IsReceiver(group(x)); });
        if (e < 0) e = scan([&](int x) { return freshFree(x) && IsBack(group(x)); });
        if (e < 0) e = scan([&](int x) { return freeEntry(x) && IsReceiver(group(x)); });
        if (e < 0) e = firstOfSlots({kSE2}, true);
        if (e < 0) e = firstOfSlots({kFL2}, true);
        if (e < 0) e = scan([&](int x) { return freeEntry(x) && IsBack(group(x)); });
        if (e < 0) e = firstOfSlots({kSE2, kFL2, kRB3, kRB2, kSE1, kFL1}, false);
        if (e < 0) e = DepthEntry(kSE2);
        return e;
    };
    for (const PickStep& step : kPickSteps) {
        if (!(step.formations & (1u << formation))) continue;
        // Without a team record the personnel is -1, which DepthEntry answers with -1, so the step
        // moves on to its fallbacks.
        const int personnel = team ? static_cast<int>(team->FormationPersonnel(formation, step.personnel)) : -1;
        int candidate = -1;
        int slot = personnel;
        // The down and distance override the formation's personnel. Third and 2 asks for the
        // short-yardage back, third and 3 or 4 keeps the formation's man, third and 5 asks for the
        // passing-down back, as does second and 15. Third and 10 meets two tests, so the
        // certain-pass line must stay last to win.
        if (step.situational) {
            const bool late = m_down >= 3;
            if (late && m_toGo < 3) slot = kShortYardageBack;
            if ((late && m_toGo > 4) || (m_down == 2 && m_toGo >= 15)) slot = kPassingDownBack;
            if (late && m_toGo > 9) slot = kCertainPassBack;
        }
        if (slot == kAnyReceiver) candidate = receiverFirst();
        else candidate = DepthEntry(slot);
        // receiverFirst can hand back a tired or already picked man, so its answer is tested like
        // any other. A candidate of -1 fails here too.
        int chosen = freshFree(candidate) ? candidate : -1;
        if (chosen < 0) chosen = firstOfSlots({step.fallback[0], step.fallback[1]}, true);
        if (chosen < 0) chosen = step.last == kBackFirst ? backFirst() : receiverFirst();
        // Nobody at all to pick: the slot keeps its player.
        if (chosen < 0) continue;
        // Row 0 is the offence whichever side the user has; the entry number itself tells the
        // side.
        picked[chosen] = true;
        m_lineups[0][step.lineupSlot] = chosen;
    }
}

// Kicking units get fixed rows with special codes. Scrimmage formations list the matching
// play-book records, then a last row for the spike or kneel-down, so the list is never empty even
// without a play book.
std::vector<CSelectOffenseDlg::PlayRow> CSelectOffenseDlg::PlayRows() const {
    std::vector<PlayRow> rows;
    if (m_formation == kPuntUnit) {
        rows = {{kSpecialPlay, "Punt"}, {kFakePass, "Fake Punt Pass"}, {kFakeRun, "Fake Punt Run"}};
        return rows;
    }
    if (m_formation == kFieldGoalUnit) {
        rows.push_back({kSpecialPlay, "Field Goal/PAT"});
        // On a try the only row is the kick itself; the fakes are left out.
        if (!m_isTry) {
            rows.push_back({kFakePass, "Fake Kick Pass"});
            rows.push_back({kFakeRun, "Fake Kick Run"});
        }
        return rows;
    }
    const bool pass = m_passCall == 1;
    // Runs to the right are filed 18 higher: formation 3 is key 3 for a left run and 21 for a
    // right run. Passes use the plain formation number, so strength does not change their list.
    const int key = m_formation + (!pass && m_strengthRight == 1 ? 18 : 0);
    for (int i = 0; i < PlayCallCount(); ++i) {
        const PlayCall& p = m_pPlayCalls[i];
        if (p.Formation() != key) continue;
        // A pass must fall on the same side of type 3 as the chosen depth. Runs are not filtered
        // by type.
        const bool fits = pass ? p.IsPass() == 1 && (m_playType < 3) == (p.PlayType() < 3) : p.IsPass() == 0;
        if (fits) rows.push_back({i, BuildPlayName(p, m_formation)});
    }
    rows.push_back({kSpecialPlay, pass ? "Spike Ball" : "Kneel Down"});
    return rows;
}

// Copies the chosen row into the call fields. Only an accepted code sets m_called, and the list
// handlers close the screen on that flag.
void CSelectOffenseDlg::CallPlayRow(int code) {
    if (code < 0) {
        // Type 8 lies outside the play book's 0-7 and marks the spike or kneel-down. m_passCall is
        // left alone, because it tells which of the two was listed.
        if (m_playKind == 0) {
            m_playType = 8;
            m_callRunner = 0;
            m_shotgun = m_finesseRun = 0;
        }
        // Cleared first so that an ordinary kick ends as 0; a fake pass becomes 2 and a fake run
        // 1.
        m_fakeKick = 0;
        if (m_playKind != 0 && code == kFakePass) m_fakeKick = 2;
        if (m_playKind != 0 && code == kFakeRun) m_fakeKick = 1;
    } else if (code < PlayCallCount()) {
        const PlayCall& p = m_pPlayCalls[code];
        m_playType = Clamp07(p.PlayType());
        m_passCall = p.IsPass() == 1 ? 1 : 0;
        m_shotgun = p.Shotgun() == 1 ? 1 : 0;
        // Writes only the fields of the chosen kind. The other kind's fields keep their old
        // values, so readers must look at m_passCall first.
        if (m_passCall == 0) {
            m_callRunner = std::clamp(static_cast<int>(p.Carrier()), 0, 5);
            m_finesseRun = p.Finesse() != 0 ? 1 : 0;
        } else {
            m_callPrimaryReceiver = std::clamp(static_cast<int>(p.Carrier()), 0, 5);
            m_callPrimaryRoute = Clamp07(p.PrimaryRoute());
            m_callSecondaryPassType = Clamp07(p.SecondaryPassType());
            m_callSecondaryReceiver = std::clamp(static_cast<int>(p.SecondaryReceiver()), 0, 5);
            m_callSecondaryRoute = Clamp07(p.SecondaryRoute());
        }
    } else {
        // A stale or out-of-range index leaves m_called as it was, and the screen stays open.
        return;
    }
    m_called = 1;
}

// Empty unless the clock is running. With one time-out left, time about to expire and 30 seconds
// showing, it reads "You have 1 time out remaining. Time will expire if you do not call time out,
// or at least go without a huddle." At 22 seconds or fewer the no-huddle clause is dropped.
std::string CSelectOffenseDlg::TimeOutText() const {
    if (m_clockRunning != 1) return "";
    std::string text =
        "You have " + std::to_string(m_timeOutsLeft) + " time out" + (m_timeOutsLeft == 1 ? "" : "s") + " remaining. ";
    if (m_timeExpires) text += "Time will expire if you do not call time out";
    if (m_twoMinuteWarning) text += "The Two Minute Warning will be reached if you do not call time out";
    if (m_timeExpires || m_twoMinuteWarning) {
        if (m_seconds > 22) text += ", or at least go without a huddle";
        text += ".";
    }
    return text;
}

std::vector<SkillReportLine> CSelectOffenseDlg::StaminaReport() const {
    SkillReportInput in;
    in.roster = m_roster;
    in.side = Side();
    in.lineup = m_lineups[0];
    in.lineupOnField = m_formation < kFieldGoalUnit;
    const int f = std::clamp(m_formation, 0, 19);
    // The report input holds bare pointers into these strings, so the array has to stay alive and
    // unchanged until Build returns.
    std::string labels[6];
    for (int s = 0; s < 6; ++s) {
        const char* a = SlotAbbrev(f, s);
        labels[s] = *a ? std::string(" (") + a + ")" : "";
        in.labels[s] = labels[s].c_str();
    }
    in.lastNames = m_logic.m_pLastNames;
    in.stamina = true;
    in.players = m_logic.m_pPlayers;
    in.playerCount = m_logic.m_pCounts ? m_logic.m_pCounts->Players() : 0;
    in.period = m_period;
    return CSkillPlayerReport::Build(in);
}

std::vector<CSelectOffenseDlg::QuarterbackRow> CSelectOffenseDlg::QuarterbackRows() {
    std::vector<QuarterbackRow> rows;
    const int players = m_logic.m_pCounts ? m_logic.m_pCounts->Players() : 0;
    for (int slot = 0; slot <= 2; ++slot) {
        const int e = DepthEntry(slot);
        if (e < 0) continue;
        const int p = m_roster[e][kPlayer];
        // Skips a roster entry whose player index lies outside the league's table, before that
        // index is used for the name and number.
        if (p >= players || !m_logic.m_pPlayers) continue;
        const int status = std::clamp(m_logic.InjuryStatus(p), 0, 4);
        // A very doubtful passer is left out unless he is the current choice; otherwise the combo
        // could not show who is selected.
        if (status == 4 && slot != m_qbSlot) continue;
        std::string text = std::to_string(m_logic.m_pPlayers[p].UniformNumber()) + " ";
        if (m_logic.m_pFirstNames) text += std::string(m_logic.m_pFirstNames[p].c_str()) + " ";
        if (m_logic.m_pLastNames) text += m_logic.m_pLastNames[p].c_str();
        rows.push_back({slot, text + kInjuryWords[status]});
    }
    return rows;
}

// Translates the team record, which names players by id, into roster entry numbers in the side's
// depth copy. A slot whose id matches no one on the game roster keeps its earlier entry, and one
// player may fill several slots.
void CSelectOffenseDlg::MapDepthChartFromTeam() {
    if (!m_logic.m_pTeams || m_userTeam < 0 || m_userTeam >= 32 || !m_logic.m_pPlayers) return;
    const TeamRecord& team = m_logic.m_pTeams[m_userTeam];
    const int side = Side(), players = m_logic.m_pCounts ? m_logic.m_pCounts->Players() : 0;
    for (int k = 0; k < 46; ++k) {
        const int e = 46 * side + k;
        const int p = m_roster[e][kPlayer];
        if (p < 0 || p >= players) continue;
        const int id = m_logic.m_pPlayers[p].Id();
        // An id of 0 is passed over so that it cannot match a depth slot holding 0.
        if (id == 0) continue;
        for (int slot = kRB1; slot <= kPunterRole; ++slot) {
            // Only two ranges are copied, kRB1 to kSE2 and kShortYardageBack to kPunterRole; the
            // slots between them are left alone.
            if (slot > kSE2 && slot < kShortYardageBack) continue;
            if (team.DepthSlot(slot) == id) m_depth[side][slot] = e;
        }
    }
}

// ---- the screen ------------------------------------------------------------------------------

void CSelectOffenseDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLAYS, m_list);
    DDX_Control(dx, IDC_QUARTERBACK, m_quarterbacks);
    DDX_Control(dx, IDC_NO_HUDDLE, m_noHuddle);
}

BOOL CSelectOffenseDlg::OnInitDialog() {
    // Has to come first, since the base class binds the controls through DoDataExchange and the
    // lines below use them.
    CDialog::OnInitDialog();
    SetUpSchemeButtons(*this, m_buttons, kButtonIds.ids, 28, m_logic.m_pColors);
    m_brushes.Make(m_logic.m_pColors);

    LoadRowIcons(m_images);
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.m_pColors = m_logic.m_pColors;
    m_list.m_nCellKind[kColDescribe] = kCellCallView;
    m_list.m_nCellKind[kColCallPlay] = kCellCallView;
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(kColName, "Name", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(60, 100, client, FALSE));
    m_list.InsertColumn(kColDescribe, "Describe", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(20, 100, client, FALSE));
    m_list.InsertColumn(kColCallPlay, "Call Play", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(20, 100, client, FALSE));
    for (int col = 0; col < 3; ++col) m_list.StyleColumnHeader(col);
    m_quarterbacks.m_pColors = m_logic.m_pColors;

    m_called = 0;
    m_timeOutCalled = 0;
    SetDlgItemText(IDC_SITUATION, m_situation.c_str());
    // A time-out can be called only with one left and the clock running.
    GetDlgItem(IDC_CALL_TIME_OUT)->EnableWindow(m_timeOutsLeft > 0 && m_clockRunning == 1);
    m_noHuddle.SetCheck(m_hurryUp ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_TIME_OUT_TEXT, TimeOutText().c_str());

    // The passer is settled before the formations are checked, and the formation before the skill
    // players are picked. The result of UpdateFormationAvailability is not needed here because the
    // picks follow in any case.
    m_qbSlot = QuarterbackSlot(m_quarterbackFlags[Side()]);
    const int e = DepthEntry(m_qbSlot);
    if (e >= 0) m_lineups[0][0] = e;
    FillQuarterbackList();
    UpdateFormationAvailability();
    // The report control must be attached before ShowSkillPlayerStamina writes to it.
    m_report.SubclassDlgItem(IDC_SKILL_PLAYERS, this);
    AssignSkillPositions();
    ShowSkillPlayerStamina();
    Refresh();
    GotoDlgCtrl(&m_list);
    // FALSE tells the dialog manager that the focus has been set; TRUE would move it to the first
    // tab stop.
    return FALSE;
}

// Depth slots without a usable passer give no row, so row numbers and slots can differ. With
// passers only in slots 0 and 2, m_comboSlots becomes {0, 2, -1}, and OnSelectQuarterback
// translates through it.
void CSelectOffenseDlg::FillQuarterbackList() {
    m_quarterbacks.ResetContent();
    for (int& s : m_comboSlots) s = -1;
    const std::vector<QuarterbackRow> rows = QuarterbackRows();
    for (size_t i = 0; i < rows.size() && i < 3; ++i) {
        m_quarterbacks.AddString(rows[i].text.c_str());
        m_comboSlots[i] = rows[i].slot;
        if (rows[i].slot == m_qbSlot) m_quarterbacks.SetCurSel(static_cast<int>(i));
    }
}

void CSelectOffenseDlg::ShowSkillPlayerStamina() {
    const ColorScheme colors = m_logic.m_pColors ? *m_logic.m_pColors : ColorScheme{};
    CSkillPlayerReport::Write(m_report, StaminaReport(), colors.stripe1);
}

// Leaves the stamina report alone; handlers that change the lineup or its labels call
// ShowSkillPlayerStamina themselves.
void CSelectOffenseDlg::Refresh() {
    RefreshCallButtons();
    FillPlayList();
}

// Unlatches all option buttons, then latches the ones that match the fields, so the fields remain
// the only record of the choice. The modes are written straight into the button objects, and the
// Invalidate at the end has them repainted.
void CSelectOffenseDlg::RefreshCallButtons() {
    for (int i = kFirstOption; i < kFirstOption + kOptions; ++i) m_buttons[i].m_nMode = CMarrBtn::kModeNormal;
    auto button = [&](int id) -> CMarrBtn* {
        for (CMarrBtn& b : m_buttons)
            if (b.GetDlgCtrlID() == id) return &b;
        return nullptr;
    };
    auto latch = [&](int id) {
        if (CMarrBtn* b = button(id)) b->m_nMode = CMarrBtn::kModeLatched;
    };
    latch(m_strengthRight == 1 ? IDC_STRENGTH_RIGHT : IDC_STRENGTH_LEFT);
    const bool scrimmage = m_playKind == 0;
    for (int id : {IDC_RUN_PLAY, IDC_SHORT_PASS, IDC_MEDIUM_LONG_PASS}) GetDlgItem(id)->EnableWindow(scrimmage);
    // Run or pass applies only to scrimmage plays, so for a kicking unit these three buttons are
    // disabled and none is latched.
    if (scrimmage) latch(m_passCall == 0 ? IDC_RUN_PLAY : m_playType >= 3 ? IDC_MEDIUM_LONG_PASS : IDC_SHORT_PASS);
    if (m_formation >= 0 && m_formation < 20) latch(IDC_FIRST_FORMATION + m_formation);
    for (int f = 0; f < 20; ++f) GetDlgItem(IDC_FIRST_FORMATION + f)->EnableWindow(m_formationAllowed[f] != 0);
    // A button disabled under the focus would keep it: the keyboard goes on to the list.
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus->GetParent() == this && !focus->IsWindowEnabled()) GotoDlgCtrl(&m_list);
    Invalidate();
}

void CSelectOffenseDlg::FillPlayList() {
    m_list.DeleteAllItems();
    const std::vector<PlayRow> rows = PlayRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int item = m_list.InsertItem(static_cast<int>(i), rows[i].name.c_str(), kPlayIcon);
        // The cast through LPARAM keeps the sign, so a special code such as -2 comes back
        // unchanged when the handlers read it.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(static_cast<LPARAM>(rows[i].code)));
        // Rows with special codes have no play-book record to describe, so their cell gets a
        // different value.
        m_list.SetItemText(item, kColDescribe, rows[i].code >= 0 ? "1" : "2");
        m_list.SetItemText(item, kColCallPlay, "0");
    }
    CRect client;
    m_list.GetClientRect(&client);
    const int used = m_list.GetColumnWidth(kColName) + m_list.GetColumnWidth(kColDescribe);
    // Gives the last column whatever the first two leave, without narrowing it: with a client
    // width of 420, 320 used and 80 now, it grows to 100.
    m_list.SetColumnWidth(kColCallPlay, std::max(m_list.GetColumnWidth(kColCallPlay), client.Width() - used));
    m_list.UpdateStripeBackground();
}

HBRUSH CSelectOffenseDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // Falls back to the base class when the scheme has no brush for this control.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CSelectOffenseDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

void CSelectOffenseDlg::OnRunPlay() {
    m_passCall = 0;
    m_playType = 0;
    Refresh();
}

void CSelectOffenseDlg::OnShortPass() {
    m_passCall = 1;
    // Any type below 3 stands for short; PlayRows tests only which side of 3 the value is on. The
    // called play later replaces it with its own type.
    m_playType = 0;
    Refresh();
}

void CSelectOffenseDlg::OnMediumLongPass() {
    m_passCall = 1;
    m_playType = 3;
    Refresh();
}

void CSelectOffenseDlg::OnFormation(UINT id) {
    // The ids are consecutive, so the offset is the formation: 1109 gives 5.
    m_formation = static_cast<int>(id) - IDC_FIRST_FORMATION;
    m_playKind = 0;
    // Has to precede the report, which is built from the lineup chosen here.
    AssignSkillPositions();
    ShowSkillPlayerStamina();
    Refresh();
}

// No skill players are picked, since the kicking units have no steps. The report is still
// rewritten, because it no longer treats the lineup as on the field.
void CSelectOffenseDlg::OnFieldGoalUnit() {
    m_formation = kFieldGoalUnit;
    m_playKind = 2;
    ShowSkillPlayerStamina();
    Refresh();
}

void CSelectOffenseDlg::OnPuntUnit() {
    m_formation = kPuntUnit;
    m_playKind = 1;
    ShowSkillPlayerStamina();
    Refresh();
}

void CSelectOffenseDlg::OnStrengthLeft() {
    m_strengthRight = 0;
    Refresh();
}

void CSelectOffenseDlg::OnStrengthRight() {
    m_strengthRight = 1;
    Refresh();
}

void CSelectOffenseDlg::OnNoHuddle() { m_hurryUp = m_noHuddle.GetCheck() == BST_CHECKED ? 1 : 0; }

void CSelectOffenseDlg::OnSelectQuarterback() {
    const int row = m_quarterbacks.GetCurSel();
    // Ignores an empty selection and rows that have no depth slot behind them.
    if (row < 0 || row > 2 || m_comboSlots[row] < 0) return;
    ChooseQuarterback(m_comboSlots[row]);
    // The skill players are picked again only if the formation had to move; otherwise swaps
    // already made are kept.
    if (UpdateFormationAvailability()) AssignSkillPositions();
    ShowSkillPlayerStamina();
    Refresh();
}

void CSelectOffenseDlg::OnDepthChart() {
    CInGameDepthChartDlg chart(this);
    chart.m_logic = m_logic;
    chart.m_userTeam = m_userTeam;
    chart.m_recommend = m_recommendDepthChart;
    // A cancelled or unchanged chart leaves the lineup as it is, including swaps made on the
    // Offensive Play screen.
    if (chart.DoModal() != IDOK || chart.m_changed != 1) return;
    MapDepthChartFromTeam();
    // The passer on the field is not replaced here. The play list needs no refresh either, as
    // PlayRows does not look at the lineup.
    if (m_formation < kFieldGoalUnit) AssignSkillPositions();
    ShowSkillPlayerStamina();
}

void CSelectOffenseDlg::OnCallTimeOut() {
    // The dialog ends with IDOK just as after a called play, so the caller tells the two apart by
    // this flag.
    m_timeOutCalled = 1;
    EndDialog(IDOK);
}

void CSelectOffenseDlg::OnOK() {
    // The coach's button arrives here. A cleared m_called with IDOK is what marks the call as left
    // to the coach.
    m_called = 0;
    CDialog::OnOK();
}

// Indexes the play book directly, so code must already be within 0 to PlayCallCount() - 1;
// OnClickPlayList checks this.
void CSelectOffenseDlg::DescribePlay(int code) {
    COffensivePlayDlg play(this);
    play.m_logic = m_logic;
    play.m_pPlayCalls = m_pPlayCalls;
    play.m_playIndex = code;
    play.m_playName = BuildPlayName(m_pPlayCalls[code], m_formation);
    play.m_formation = m_formation;
    play.m_strengthRight = m_strengthRight;
    play.m_side = Side();
    play.m_quarter = m_period;
    const int qb = m_lineups[0][0];
    play.m_quarterbackNumber = HoldsPlayer(qb) ? m_roster[qb][kUniform] : 0;
    // The other screen gets its own copies: 92 roster entries, two depth charts of 84 slots and
    // two lineups of 11. Its changes do not reach this screen until they are copied back below.
    std::copy(&m_roster[0], &m_roster[0] + 92, &play.m_roster[0]);
    std::copy(&m_depth[0][0], &m_depth[0][0] + 2 * 84, &play.m_depth[0][0]);
    std::copy(&m_lineups[0][0], &m_lineups[0][0] + 2 * 11, &play.m_lineups[0][0]);
    play.DoModal();
    // Only skill slots 1-5 come back, whatever the screen returned, so the passer, the line and
    // the defence stay as they were.
    for (int s = 1; s <= 5; ++s) m_lineups[0][s] = play.m_lineups[0][s];
    ShowSkillPlayerStamina();
}

void CSelectOffenseDlg::OnClickPlayList(NMHDR*, LRESULT* result) {
    *result = 0;
    // The column a press landed in is used up here: a later press on a play's name only
    // selects it.
    const int column = m_list.m_nClickedColumn;
    m_list.m_nClickedColumn = -1;
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0) return;
    const int code = static_cast<int>(static_cast<LPARAM>(m_list.GetItemData(item)));
    // Special codes are negative and have no record, so their describe cell does nothing.
    if (column == kColDescribe && code >= 0 && code < PlayCallCount()) {
        DescribePlay(code);
    } else if (column == kColCallPlay) {
        CallPlayRow(code);
        // Stays open if CallPlayRow refused the code.
        if (m_called) EndDialog(IDOK);
    }
}

// The keyboard's way to call: a row chosen with the arrows, then Enter.
void CSelectOffenseDlg::OnReturnPlayList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0) return;
    CallPlayRow(static_cast<int>(static_cast<LPARAM>(m_list.GetItemData(item))));
    if (m_called) EndDialog(IDOK);
}

void CSelectOffenseDlg::OnSituationFocus() {
    // A read-only edit still shows a blinking caret when it gets the focus, so it is hidden here.
    if (CWnd* focus = CWnd::GetFocus()) focus->HideCaret();
}
