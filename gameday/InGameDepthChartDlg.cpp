/*
 * Lists the active players of the user's team and keeps the depth chart as indices into that list,
 * so the combos, the checks and the report share one numbering and player ids matter only when
 * reading or writing the team record. Opening the screen builds the list, then fills the combos
 * from the slots. A choice in a combo changes m_slot alone; OK runs CheckChart, and SaveChart
 * turns the indices back into ids once it passes. The rule methods touch no controls, but
 * BuildPlayerList must have run before the others use the entries.
 */
#include "gameday/InGameDepthChartDlg.h"

#include <algorithm>

#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
// CBS_HASSTRINGS makes an owner-drawn combo keep its own text, which AddString in FillCombos
// relies on. CBS_DROPDOWNLIST prevents typing, so a selection is a row of the list.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

// The slots in two columns of group boxes (backs and split ends on the left, tight ends,
// flankers and the situational backs on the right of them), the scouting report filling the
// right half with the note under it, the buttons along the bottom.
struct ComboPlace {
    int id;
    int x, y;
};
// The position in this table is the combo number used everywhere else: kSlotKind, m_combos,
// m_comboItems and WordOfCombo go by the same index. Moving a row here without moving its partners
// would put players into the wrong slot.
const ComboPlace kComboPlaces[CInGameDepthChartDlg::kCombos] = {
    {1142, 11, 17},
    {1143, 11, 32},
    {1144, 11, 47},  // running backs
    {1145, 11, 80},
    {1146, 11, 95},  // fullbacks
    {1147, 107, 17},
    {1148, 107, 32},
    {1149, 107, 47},  // tight ends
    {1150, 107, 80},
    {1151, 107, 95},  // flankers
    {1152, 11, 128},
    {1153, 11, 143},  // split ends
    {CInGameDepthChartDlg::IDC_THIRD_AND_SHORT, 107, 128},  // situational backs
    {CInGameDepthChartDlg::IDC_PASSING_DOWN, 107, 152},
    {CInGameDepthChartDlg::IDC_NEAR_CERTAIN_PASS, 107, 176},
};
// The slot kind each combo's players must fit.
const int kSlotKind[CInGameDepthChartDlg::kCombos] = {2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 18, 18, 18};

DialogTemplate MakeTemplate() {
    DialogTemplate t{CInGameDepthChartDlg::IDD,
                     "Depth Chart - Running Backs and Receivers",
                     {0, 0, 422, 221},
                     {"Arial", 8},
                     {},
                     DS_CENTER};
    auto add = [&](int id, Ctl kind, DlgRect r, const char* text, DWORD style = 0) {
        t.controls.push_back({id, kind, r, text, style});
    };
    add(IDC_STATIC, Ctl::GroupBox, {6, 5, 92, 62}, "Running Backs");
    add(IDC_STATIC, Ctl::GroupBox, {6, 69, 92, 46}, "Fullbacks");
    add(IDC_STATIC, Ctl::GroupBox, {6, 117, 92, 46}, "Split Ends");
    add(IDC_STATIC, Ctl::GroupBox, {102, 5, 92, 62}, "Tight Ends");
    add(IDC_STATIC, Ctl::GroupBox, {102, 69, 92, 46}, "Flankers");
    add(IDC_STATIC, Ctl::Static, {107, 119, 86, 9}, "Third and Short");
    add(IDC_STATIC, Ctl::Static, {107, 143, 86, 9}, "Passing Down");
    add(IDC_STATIC, Ctl::Static, {107, 167, 86, 9}, "Near Certain Pass");
    // The height of 120 covers the dropped-down list as well as the closed box, which is why it
    // exceeds the 15-unit spacing of the rows.
    for (const ComboPlace& c : kComboPlaces) add(c.id, Ctl::ComboBox, {c.x, c.y, 82, 120}, "", kCombo);
    add(IDC_STATIC, Ctl::Static, {200, 168, 216, 26},
        "If injuries make it impossible for your scout to recommend a new lineup, exit this screen by using the "
        "cancel button.");
    add(IDC_STATIC, Ctl::GroupBox, {200, 5, 216, 160}, "Scouting Report");
    add(CInGameDepthChartDlg::IDC_REPORT_HEADING, Ctl::Static, {205, 15, 206, 17}, "", SS_NOPREFIX);
    add(CInGameDepthChartDlg::IDC_REPORT, Ctl::ReportList, {205, 34, 206, 126}, "", LVS_SINGLESEL | LVS_OWNERDRAWFIXED);
    add(CInGameDepthChartDlg::IDC_RECOMMEND, Ctl::Button, {6, 200, 92, 15}, "Recommend", kButton);
    add(IDOK, Ctl::Button, {262, 200, 74, 15}, "OK", kButton);
    add(IDCANCEL, Ctl::Button, {342, 200, 74, 15}, "Cancel", kButton);
    return t;
}
// Built once at program start and shared by Template() and the constructor.
const DialogTemplate kDepthChart = MakeTemplate();

const int kButtonIds[3] = {IDOK, IDCANCEL, CInGameDepthChartDlg::IDC_RECOMMEND};

// Word indices (into kRoleOf) of the slots the checks name: the backs and receivers stand at
// their depth-chart roles (kRB1 ... kSE2), the three situational backs after them.
enum : int { kThirdAndShort = kSE2 + 1, kPassingDown, kNearCertainPass };

// Scouting-report rows: the attribute's name, the word its scouted value is read from (below 95
// the quarterback record's), and the icon of its kind.
struct Attribute {
    const char* name;
    int word;
};
// Image indices for the report's first column, handed to InsertItem; they must match the order of
// the pictures LoadRowIcons puts into m_images.
enum Icon {
    kPassingIcon = 6,
    kRunningIcon = 3,
    kCatchingIcon = 4,
    kReturnIcon = 7,
    kBallIcon = 9,
    kBlockingIcon = 14,
    kKickingIcon = 10,
    kDefenseIcon = 2,
    kStaminaIcon = 8
};
// The tests climb through the word numbers, so each needs only its upper limit and their order
// matters. Word 105 fails the test for 100 and passes the one for 107, giving the catching icon;
// 130 and 131 fall through to the last line.
int IconOf(int word) {
    if (word < 95) return kPassingIcon;
    if (word <= 100) return kRunningIcon;
    if (word <= 107) return kCatchingIcon;
    if (word <= 109) return kReturnIcon;
    if (word == 110) return kBallIcon;
    if (word <= 113) return kBlockingIcon;
    if (word <= 120) return kKickingIcon;
    if (word <= 129) return kDefenseIcon;
    return kStaminaIcon;
}
// Rows appear in the report in the order written, not in word order: word 6 comes after 12 here.
const std::vector<Attribute> kQuarterback = {{"Screen Passes", 0},
                                             {"Short Passes (0-10)", 1},
                                             {"Medium Passes (11-20)", 2},
                                             {"Long Passes (21-30)", 3},
                                             {"Deep Passes (31+)", 4},
                                             {"Third Down Passing", 5},
                                             {"Avoid Interceptions", 7},
                                             {"Accuracy", 8},
                                             {"Timing", 9},
                                             {"Sense Rush", 10},
                                             {"Read Defense", 11},
                                             {"Two-Minute Offense", 12},
                                             {"Scramble Frequency", 6},
                                             {"Avoid Fumbles", 110}};
const std::vector<Attribute> kRunningBack = {
    {"Breakaway Speed", 95},      {"Power Inside", 96},       {"Third Down Running", 97},
    {"Hole Recognition", 98},     {"Elusiveness", 99},        {"Speed to Outside", 100},
    {"Avoid Drops", 101},         {"Getting Downfield", 102}, {"Route Running", 103},
    {"Third Down Catching", 104}, {"Avoid Fumbles", 110},     {"Punt Returns", 108},
    {"Kick Returns", 109},        {"Endurance", 130}};
const std::vector<Attribute> kFullback = {
    {"Run Blocking", 111},        {"Pass Blocking", 112},   {"Blocking Strength", 113}, {"Power Inside", 96},
    {"Third Down Running", 97},   {"Hole Recognition", 98}, {"Avoid Drops", 101},       {"Route Running", 103},
    {"Third Down Catching", 104}, {"Avoid Fumbles", 110},   {"Endurance", 130},         {"Special Teams", 131}};
const std::vector<Attribute> kTightEnd = {
    {"Run Blocking", 111},      {"Pass Blocking", 112},  {"Blocking Strength", 113},   {"Avoid Drops", 101},
    {"Getting Downfield", 102}, {"Route Running", 103},  {"Third Down Catching", 104}, {"Big-Play Receiving", 105},
    {"Courage", 106},           {"Adjust to Ball", 107}, {"Avoid Fumbles", 110},       {"Endurance", 130},
    {"Special Teams", 131}};
const std::vector<Attribute> kReceiver = {
    {"Avoid Drops", 101},        {"Getting Downfield", 102}, {"Route Running", 103},  {"Third Down Catching", 104},
    {"Big-Play Receiving", 105}, {"Courage", 106},           {"Adjust to Ball", 107}, {"Avoid Fumbles", 110},
    {"Punt Returns", 108},       {"Kick Returns", 109},      {"Endurance", 130}};
const std::vector<Attribute> kLineman = {
    {"Run Blocking", 111}, {"Pass Blocking", 112}, {"Blocking Strength", 113}, {"Endurance", 130}};
const std::vector<Attribute> kPunter = {{"Kicking Power", 114}, {"Punt Hang Time", 115}, {"Directional Punting", 116}};
const std::vector<Attribute> kKicker = {
    {"Kicking Accuracy", 119}, {"Kicking Power", 120}, {"Kickoff Distance", 117}, {"Kickoff Hang Time", 118}};
const std::vector<Attribute> kDefensiveLineman = {{"Run Defense", 121},        {"Pass Rush Technique", 122},
                                                  {"Pass Rush Strength", 126}, {"Play Diagnosis", 127},
                                                  {"Punishing Hitter", 128},   {"Endurance", 130}};
const std::vector<Attribute> kLinebacker = {
    {"Run Defense", 121},    {"Pass Rush Technique", 122},  {"Man-to-Man Defense", 123},
    {"Zone Defense", 124},   {"Bump and Run Defense", 125}, {"Pass Rush Strength", 126},
    {"Play Diagnosis", 127}, {"Punishing Hitter", 128},     {"Endurance", 130},
    {"Special Teams", 131}};
const std::vector<Attribute> kCornerback = {
    {"Run Defense", 121},    {"Man-to-Man Defense", 123}, {"Zone Defense", 124},  {"Bump and Run Defense", 125},
    {"Play Diagnosis", 127}, {"Punishing Hitter", 128},   {"Interceptions", 129}, {"Punt Returns", 108},
    {"Kick Returns", 109},   {"Endurance", 130}};

// Picks the report rows for a position group. Groups with the same skills share a table, and 16 is
// the cornerback table with one row added to a copy, so the shared one stays as it is. An unknown
// group gives no rows, which leaves the report list empty.
std::vector<Attribute> AttributesOf(int group) {
    switch (group) {
    case 1: return kQuarterback;
    case 2: return kRunningBack;
    case 3: return kFullback;
    case 4: return kTightEnd;
    case 5: return kReceiver;
    case 6:
    case 7:
    case 8: return kLineman;
    case 9: return kPunter;
    case 10: return kKicker;
    case 11:
    case 12: return kDefensiveLineman;
    case 13:
    case 14: return kLinebacker;
    case 15: return kCornerback;
    case 16: {
        std::vector<Attribute> rows = kCornerback;
        rows.push_back({"Special Teams", 131});
        return rows;
    }
    default: return {};
    }
}

// Indexed by injury status; BuildPlayerList clamps the status to 0-3 before using it.
const char* const kInjuryMarkers[4] = {"", "**", "$$", "##"};

}  // namespace

// Before C++17 a static constexpr array indexed at run time needs this definition for its storage;
// from C++17 on it is a redundant redeclaration.
constexpr int CInGameDepthChartDlg::kRoleOf[CInGameDepthChartDlg::kWords];
// CheckChart and WordOfCombo use kRB1 to kSE2 directly as indices into m_slot, which works only
// while role and word number agree. This checks both ends of that run at compile time.
static_assert(CInGameDepthChartDlg::kRoleOf[kRB1] == kRB1 && CInGameDepthChartDlg::kRoleOf[kSE2] == kSE2,
              "the screen's backs and receivers stand at their roles' places");

const DialogTemplate& CInGameDepthChartDlg::Template() { return kDepthChart; }

CInGameDepthChartDlg::CInGameDepthChartDlg(CWnd* parent) : CDialog(kDepthChart, parent) {}

BEGIN_MESSAGE_MAP(CInGameDepthChartDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_RECOMMEND, &CInGameDepthChartDlg::OnRecommend)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_FIRST_SLOT, IDC_NEAR_CERTAIN_PASS, &CInGameDepthChartDlg::OnSelectSlot)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_FIRST_SLOT, IDC_NEAR_CERTAIN_PASS, &CInGameDepthChartDlg::OnFocusSlot)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

TeamRecord* CInGameDepthChartDlg::Team() const {
    // Null when there is no team table or the team number is outside 0-31; the callers test for it
    // and give up.
    return m_logic.m_pTeams && m_userTeam >= 0 && m_userTeam < 32 ? &m_logic.m_pTeams[m_userTeam] : nullptr;
}

// The combos skip the three quarterback words: combo 0 is word 3 (kRB1), combo 11 is word 14
// (kSE2), and combos 12 to 14 are words 15 to 17.
int CInGameDepthChartDlg::WordOfCombo(int combo) { return combo < 12 ? kRB1 + combo : kThirdAndShort + (combo - 12); }

// Fills the list in order of uniform number by going through the league's players once for each
// number from 0 to 99. Players sharing a number keep their league order, and the list stops at
// kMaxEntries. As each player is added, the slots that hold his id are pointed at him.
void CInGameDepthChartDlg::BuildPlayerList() {
    // The one extra entry at kNobody keeps its default id of 0 and blank text, so an empty slot
    // can be looked up like any other. Resetting the slots as well means none keeps an index into
    // an earlier list.
    m_entries.assign(kMaxEntries + 1, Entry{});
    m_entries[kNobody].comboText = "   ";
    for (int& s : m_slot) s = kNobody;
    const TeamRecord* team = Team();
    const int players = m_logic.m_pCounts ? m_logic.m_pCounts->Players() : 0;
    if (!team || !m_logic.m_pPlayers) return;
    int made = 0;
    for (int number = 0; number <= 99 && made < kMaxEntries; ++number)
        for (int i = 0; i < players && made < kMaxEntries; ++i) {
            const PlayerRecord& p = m_logic.m_pPlayers[i];
            if (p.Team() != m_userTeam || p.RosterStatus() != kRosterActive || p.UniformNumber() != number) continue;
            const int injury = m_logic.InjuryStatus(i);
            // A player with status 4 or more is not listed, so a slot he holds in the team record
            // shows as empty and CheckChart asks for a replacement.
            if (injury >= 4) continue;
            Entry& e = m_entries[static_cast<size_t>(made)];
            e.id = p.Id();
            e.group = p.PositionGroup();
            e.player = i;
            const std::string last = m_logic.m_pLastNames ? m_logic.m_pLastNames[i].c_str() : "";
            std::string first = m_logic.m_pFirstNames ? m_logic.m_pFirstNames[i].c_str() : "";
            const char* position = CLeagueLogic::PositionAbbrev(p.Position());
            // Marker, position, number and up to 12 letters of the last name, so a 15-letter name
            // loses its last three.
            e.comboText = (std::string(kInjuryMarkers[std::clamp(injury, 0, 3)]) + position + " " +
                           std::to_string(number) + " " + last.substr(0, 12))
                              .substr(0, 45);
            // First and last name together get 20 characters: a last name of 12 leaves 8 for the
            // first. From 20 up the first name is dropped, and testing the size first keeps the
            // unsigned subtraction from wrapping around.
            first = first.substr(0, last.size() < 20 ? 20 - last.size() : 0);
            // The "x-" in front of the first name marks a player with weeks still to miss;
            // ReportHeading looks for it and turns it into words.
            e.headingText =
                (std::to_string(number) + " " + (p.WeeksOut() > 0 ? "x-" : "") + first + " " + last + " " + position)
                    .substr(0, 50);
            // One player may hold several words, such as a starting and a situational slot, so the
            // loop does not stop at the first match. Id 0 stands for an empty slot and is never
            // matched.
            for (int w = 0; w < kWords; ++w)
                if (e.id != 0 && team->DepthSlot(kRoleOf[w]) == e.id) m_slot[w] = made;
            ++made;
        }
}

// An entry outside the list empties the slot, so m_slot always holds a valid index into m_entries.
// A bad word number is ignored.
void CInGameDepthChartDlg::SetSlotEntry(int word, int entry) {
    if (word < 0 || word >= kWords) return;
    m_slot[word] = entry >= 0 && entry < kMaxEntries ? entry : kNobody;
}

// The slot's present entry goes in first without asking CanFillSlot, so a player already placed
// out of position stays on offer and row 0 is the current choice. The loop ends before kNobody, so
// the blank row appears only in the list of a slot that was empty when filled.
std::vector<int> CInGameDepthChartDlg::ComboEntries(int combo) const {
    std::vector<int> items;
    if (combo < 0 || combo >= kCombos || m_entries.empty()) return items;
    const int own = m_slot[WordOfCombo(combo)];
    items.push_back(own);
    for (int i = 0; i < kMaxEntries; ++i) {
        const Entry& e = m_entries[static_cast<size_t>(i)];
        if (i == own || e.player < 0) continue;
        if (m_logic.CanFillSlot(kSlotKind[combo], e.group)) items.push_back(i);
    }
    return items;
}

// The checks run from starters listed twice, through repeats within a position, to empty slots,
// and the first failure decides the message. With the same entry in kRB1 and kFB1 and an empty
// kTE3, the user hears about the running back first.
std::string CInGameDepthChartDlg::CheckChart() const {
    auto filled = [&](int w) { return m_slot[w] != kNobody; };
    // Two empty slots hold the same index, kNobody, so without the filled test they would count as
    // one player listed twice.
    auto same = [&](int a, int b) { return filled(a) && m_slot[a] == m_slot[b]; };
    auto anySame = [&](std::initializer_list<int> words) {
        const std::vector<int> w(words);
        for (size_t i = 0; i < w.size(); ++i)
            for (size_t j = i + 1; j < w.size(); ++j)
                if (same(w[i], w[j])) return true;
        return false;
    };
    auto allFilled = [&](std::initializer_list<int> words) {
        for (int w : words)
            if (!filled(w)) return false;
        return true;
    };
    const char* again = " Please move another player into that position.";
    if (same(kRB1, kFB1) || same(kRB1, kTE1) || same(kRB1, kFL1) || same(kRB1, kSE1))
        return std::string("Your starting Running Back is also listed as starting elsewhere.") + again;
    if (same(kFB1, kTE1) || same(kFB1, kFL1) || same(kFB1, kSE1))
        return std::string("Your starting Fullback is also listed as starting elsewhere.") + again;
    if (same(kTE1, kFL1) || same(kTE1, kSE1))
        return std::string("Your starting Tight End is also listed as starting elsewhere.") + again;
    if (same(kFL1, kSE1)) return std::string("Your starting Flanker is also listed as starting elsewhere.") + again;
    const char* twice = " at two positions in the depth chart.";
    if (anySame({kRB1, kRB2, kRB3})) return std::string("You have the same Running Back") + twice + again;
    if (anySame({kFB1, kFB2})) return std::string("You have the same Fullback") + twice + again;
    if (anySame({kTE1, kTE2, kTE3})) return std::string("You have the same Tight End") + twice + again;
    // Flankers and split ends are compared as one group of four. Across different positions only
    // the starters are compared, so a second running back may also be a fullback.
    if (anySame({kFL1, kFL2, kSE1, kSE2})) return std::string("You have the same Wide Receiver") + twice + again;
    const char* fill =
        " positions are filled. Please fill all positions in the depth chart before continuing. Use the scout "
        "recommendations button to fill the chart quickly.";
    // The situational slots must be filled but are not checked for repeats, so the starting
    // running back may hold all three.
    if (!allFilled({kRB1, kRB2, kRB3, kThirdAndShort, kPassingDown, kNearCertainPass}))
        return std::string("Not all Running Back") + fill;
    if (!allFilled({kFB1, kFB2})) return std::string("Not all Fullback") + fill;
    if (!allFilled({kTE1, kTE2, kTE3})) return std::string("Not all Tight End") + fill;
    if (!allFilled({kFL1, kFL2, kSE1, kSE2})) return std::string("Not all Wide Receiver") + fill;
    return "";
}

// Runs the supplied recommendation on the live team record, reads the result into m_slot and puts
// the record back. Until SaveChart runs, the new chart exists only in the screen.
void CInGameDepthChartDlg::Recommend() {
    TeamRecord* team = Team();
    if (!team || !m_recommend) return;
    // A full copy, taken before the callback changes the chart; writing it back at the end is what
    // lets Cancel leave the team untouched.
    const TeamRecord saved = *team;
    m_recommend(m_userTeam);
    // A slot changes only if the recommended id belongs to a listed player. Otherwise the inner
    // loop ends without a match and the slot keeps its earlier entry.
    for (int w = 0; w < kWords; ++w)
        for (int i = 0; i < kMaxEntries; ++i)
            if (m_entries[static_cast<size_t>(i)].player >= 0 &&
                m_entries[static_cast<size_t>(i)].id == team->DepthSlot(kRoleOf[w])) {
                m_slot[w] = i;
                break;
            }
    *team = saved;
}

// Does no checking itself; OnOK calls CheckChart first. An empty slot would be written as id 0.
void CInGameDepthChartDlg::SaveChart() {
    TeamRecord* team = Team();
    if (!team) return;
    // Starting at kRB1 leaves the quarterbacks alone, although Recommend may have changed their
    // words in m_slot.
    for (int w = kRB1; w < kWords; ++w) team->SetDepthSlot(kRoleOf[w], m_entries[static_cast<size_t>(m_slot[w])].id);
    m_changed = 1;
}

// Gives one row for each attribute of the player's group, as the user's team scouts him. An empty
// or invalid entry gives no rows.
std::vector<CInGameDepthChartDlg::ReportRow> CInGameDepthChartDlg::ReportRows(int entry) const {
    std::vector<ReportRow> rows;
    if (entry < 0 || entry >= kMaxEntries || m_entries[static_cast<size_t>(entry)].player < 0) return rows;
    const Entry& e = m_entries[static_cast<size_t>(entry)];
    for (const Attribute& a : AttributesOf(e.group)) {
        const int now = m_logic.ScoutedAttribute(m_userTeam, e.player, a.word);
        const int future = m_logic.ScoutedFutureAttribute(m_userTeam, e.player, a.word);
        // Packs two numbers into one when growth is expected: 45 now and 60 later become 15 x
        // 100000 + 45 = 1500045. Without growth the plain current value is stored.
        rows.push_back({a.name, future > now ? (future - now) * 100000 + now : now, IconOf(a.word)});
    }
    return rows;
}

// Moves the injury mark to the end: a stored "34 x-First Last RB" comes out as " 34 First Last RB
// - Injured". An empty entry gives an empty string.
std::string CInGameDepthChartDlg::ReportHeading(int entry) const {
    if (entry < 0 || entry >= kMaxEntries || m_entries[static_cast<size_t>(entry)].player < 0) return "";
    std::string text = m_entries[static_cast<size_t>(entry)].headingText;
    const size_t x = text.find("x-");
    const bool injured = x != std::string::npos;
    if (injured) text.erase(x, 2);
    return " " + text + (injured ? " - Injured" : "");
}

// ---- the screen ------------------------------------------------------------------------------

void CInGameDepthChartDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_REPORT, m_report);
}

BOOL CInGameDepthChartDlg::OnInitDialog() {
    // Must come first: the base class runs DoDataExchange, which attaches m_report to its control,
    // and the list calls below need that.
    CDialog::OnInitDialog();
    SetUpSchemeButtons(*this, m_buttons, kButtonIds, 3, m_logic.m_pColors);
    m_brushes.Make(m_logic.m_pColors);
    // Without a recommendation function the button is greyed out; Recommend also returns early in
    // that case.
    GetDlgItem(IDC_RECOMMEND)->EnableWindow(m_recommend ? TRUE : FALSE);
    // Frees a font left from an earlier opening of the same dialog object before a new one is
    // created. The size is in tenths of a point, so 160 is 16 points. The heading only borrows the
    // font, so it has to be a member that outlives this call.
    m_headingFont.DeleteObject();
    m_headingFont.CreatePointFont(160, "Arial");
    GetDlgItem(IDC_REPORT_HEADING)->SetFont(&m_headingFont);
    LoadRowIcons(m_images);
    m_report.SetImageList(&m_images, LVSIL_SMALL);
    m_report.m_pColors = m_logic.m_pColors;
    m_report.m_bNoSelection = 1;
    // Column 1 receives the packed values from ReportRows as text, so its cell kind has to be one
    // that understands them.
    m_report.m_nCellKind[1] = kCellRangeBar;
    CRect client;
    m_report.GetClientRect(&client);
    // The two column shares, 110 and 125, add up to the 235 passed with each; a change to one has
    // to be carried into the total.
    m_report.InsertColumn(0, "Attribute", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(110, 235, client, FALSE));
    m_report.InsertColumn(1, "Rating", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(125, 235, client, FALSE));
    m_report.StyleColumnHeader(0);
    m_report.StyleColumnHeader(1);
    for (int c = 0; c < kCombos; ++c) {
        m_combos[c].SubclassDlgItem(static_cast<UINT>(kComboPlaces[c].id), this);
        m_combos[c].m_pColors = m_logic.m_pColors;
    }
    // The order matters: the combos take their rows from the list and slots BuildPlayerList sets
    // up, and the first report needs the slot of kRB1. If that slot is empty, ShowReport returns
    // and the report starts blank.
    m_changed = 0;
    BuildPlayerList();
    FillCombos();
    ShowReport(m_slot[kRB1]);
    return TRUE;
}

// Keeps m_comboItems[c] in step with the rows of combo c, so a selected row number leads back to
// an entry. The combo style has no sorting, which would break that link. Row 0 is the slot's own
// entry, hence the selection of 0.
void CInGameDepthChartDlg::FillCombos() {
    for (int c = 0; c < kCombos; ++c) {
        m_combos[c].ResetContent();
        m_comboItems[c] = ComboEntries(c);
        for (int entry : m_comboItems[c]) m_combos[c].AddString(m_entries[static_cast<size_t>(entry)].comboText);
        m_combos[c].SetCurSel(0);
    }
}

void CInGameDepthChartDlg::ShowReport(int entry) {
    // For an empty slot the report of the player shown before stays on screen.
    if (entry < 0 || entry >= kMaxEntries || m_entries[static_cast<size_t>(entry)].player < 0) return;
    SetDlgItemText(IDC_REPORT_HEADING, ReportHeading(entry).c_str());
    m_report.DeleteAllItems();
    const std::vector<ReportRow> rows = ReportRows(entry);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int item = m_report.InsertItem(static_cast<int>(i), rows[i].name, rows[i].icon);
        m_report.SetItemText(item, 1, std::to_string(rows[i].value));
    }
    m_report.UpdateStripeBackground();
}

// Searches the table because the ids have gaps. The message ranges run from 1142 to 1169 and also
// cover ids that are not slots, such as 1163 to 1165; those give -1 and the handlers ignore them.
int CInGameDepthChartDlg::ComboIndexOfId(UINT id) const {
    for (int c = 0; c < kCombos; ++c)
        if (kComboPlaces[c].id == static_cast<int>(id)) return c;
    return -1;
}

// Stores the choice and shows that player's report. The other combos are not refilled, so one
// player can sit in two slots until CheckChart objects on OK.
void CInGameDepthChartDlg::OnSelectSlot(UINT id) {
    const int c = ComboIndexOfId(id);
    if (c < 0) return;
    // GetCurSel gives a negative number when nothing is selected, which the next test catches
    // before it is used as an index.
    const int item = m_combos[c].GetCurSel();
    if (item < 0 || item >= static_cast<int>(m_comboItems[c].size())) return;
    const int entry = m_comboItems[c][static_cast<size_t>(item)];
    SetSlotEntry(WordOfCombo(c), entry);
    ShowReport(entry);
}

// Moving to a combo shows the report of its selected player and leaves the slots unchanged.
void CInGameDepthChartDlg::OnFocusSlot(UINT id) {
    const int c = ComboIndexOfId(id);
    if (c < 0) return;
    const int item = m_combos[c].GetCurSel();
    if (item >= 0 && item < static_cast<int>(m_comboItems[c].size()))
        ShowReport(m_comboItems[c][static_cast<size_t>(item)]);
}

void CInGameDepthChartDlg::OnRecommend() {
    Recommend();
    // The slots have changed behind the combos, so they are refilled to put each new entry in row
    // 0 and select it.
    FillCombos();
}

// A failed check shows its message and returns without EndDialog, so the screen stays open with
// the user's choices and nothing is written.
void CInGameDepthChartDlg::OnOK() {
    const std::string fault = CheckChart();
    if (!fault.empty()) {
        m_logic.ShowMessage(fault.c_str(), "Depth Chart Error", 0);
        return;
    }
    SaveChart();
    EndDialog(IDOK);
}

HBRUSH CInGameDepthChartDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means the scheme has no brush for this control, and the base class then
    // chooses the colours.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CInGameDepthChartDlg::OnDestroy() {
    CDialog::OnDestroy();
    // Counterpart of m_brushes.Make in OnInitDialog, run at each closing so that opening the
    // screen again starts with new brushes.
    m_brushes.Release();
}
