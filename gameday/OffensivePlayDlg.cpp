/*
 * Turns one play call into a painted diagram and an English sentence, and lets the user reassign
 * the five skill positions. OnInitDialog builds the candidate rows once and fills the lists from
 * them, so a list row is also an index into m_candidates. A new selection runs through SelectRow
 * and ApplySubstitutions into m_lineups[0], then invalidates the diagram. Painting asks
 * DiagramPieces for a fresh ordered list of pieces, which reads the same selections through
 * Uniform. The inputs, including the roster, lineups and play pointer, must be set before the
 * dialog opens.
 */
#include "gameday/OffensivePlayDlg.h"

#include <algorithm>

#include "gameday/SelectOffenseDlg.h"
#include "platform/DC.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
// CBS_SORT must stay out: the row numbers of the lists are used as candidate indexes, and sorting
// would break that match.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

// The diagram at the top left; the five skill positions with their lists to its right, the
// legends under them; the description across the bottom, Exit below it.
DialogTemplate MakeTemplate() {
    DialogTemplate t{COffensivePlayDlg::IDD, "Offensive Play", {0, 0, 420, 262}, {"Arial", 8}, {}, DS_CENTER};
    auto add = [&](int id, Ctl kind, DlgRect r, const char* text, DWORD style = 0) {
        t.controls.push_back({id, kind, r, text, style});
    };
    add(COffensivePlayDlg::IDC_DIAGRAM, Ctl::Custom, {0, 0, 264, 171}, "");
    add(IDC_STATIC, Ctl::Static, {272, 7, 141, 10}, "Substitute skill position players");
    // Rows are 21 units apart, so the last label is at 25 + 84 = 109. The combo height of 120
    // covers the opened list, not just the closed box, which is why the boxes may seem to overlap.
    for (int i = 0; i < 5; ++i) {
        add(COffensivePlayDlg::IDC_FIRST_LABEL + i, Ctl::Static, {272, 25 + 21 * i, 22, 10}, "");
        add(COffensivePlayDlg::IDC_FIRST_SLOT + i, Ctl::ComboBox, {296, 23 + 21 * i, 117, 120}, "", kCombo);
    }
    add(IDC_STATIC, Ctl::Static, {272, 130, 141, 9}, "o - player has minor injury.");
    add(IDC_STATIC, Ctl::Static, {272, 140, 141, 9}, "r - player has noticeable injury.");
    add(IDC_STATIC, Ctl::Static, {272, 150, 141, 9}, "x - player has moderate injury.");
    add(IDC_STATIC, Ctl::Static, {272, 162, 141, 9}, "Stamina: (X) = Exhausted.");
    add(COffensivePlayDlg::IDC_DESCRIPTION, Ctl::Edit, {7, 177, 406, 56}, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL);
    add(IDOK, Ctl::Button, {170, 240, 80, 15}, "Exit", kButton);
    return t;
}
const DialogTemplate kOffensivePlay = MakeTemplate();

const char* const kFullNames[6] = {"Quarterback", "Running Back", "Fullback", "Tight End", "Flanker", "Split End"};
struct FullName {
    const char* shortName;
    const char* fullName;
};
// Holds just the short names whose full name differs from the slot's usual one; SlotFullName falls
// back to kFullNames by slot for the rest.
const FullName kOtherFullNames[] = {
    {"TE2", "Tight End Two"}, {"TE3", "Tight End Three"},    {"FL2", "Flanker Two"},
    {"SE2", "Split End Two"}, {"WR5", "Wide Receiver Five"},
};

// Holes: the power and finesse kinds and the place, by hole 0-7.
const char* const kPowerKinds[8] = {" a sweep", "", "", "", "", "", "", " a sweep"};
// Indexed by the same hole number as kPowerKinds and kHolePlaces. Hole 2 reads "runs a counterplay
// (a finesse play) inside the left tackle" as finesse, and simply "runs inside the left tackle" as
// power.
const char* const kFinesseKinds[8] = {" a reverse", " a trap",        " a counterplay", " a draw",
                                      " a draw",    " a counterplay", " a trap",        " a reverse"};
const char* const kHolePlaces[8] = {" around left end",          " outside the left tackle", " inside the left tackle",
                                    " inside the left guard",    " inside the right guard",  " inside the right tackle",
                                    " outside the right tackle", " around right end"};
const char* const kRoutes[8] = {"",
                                " a curl route ",
                                " a crossing route ",
                                " an out route to the sideline ",
                                " a slant (post) route ",
                                " a fly route ",
                                " a screen route to the right side ",
                                " a screen route to the left side "};
// These phrases end with a space because "as the primary receiver" or "as the secondary receiver"
// is appended straight after them.
const char* const kPassTypes[8] = {"",
                                   "from one to four yards ",
                                   "from five to eight yards ",
                                   "from nine to twelve yards ",
                                   "from 13 to 18 yards ",
                                   "from 19 to 26 yards ",
                                   "from 27 to 39 yards ",
                                   "as far as possible "};
// Indexed by the result of ConditionClass, so the order runs from exhausted to full.
const char* const kClassWords[5] = {" (X)", " (poor)", " (fair)", " (good)", " (full)"};
const char* const kInjuryMarks[4] = {"", "o - ", "r - ", "x - "};

int Clamp07(int v) { return std::clamp(v, 0, 7); }

// The formations with the strength to the left: quarterback under centre and in the shotgun,
// slot 1 and slot 1 beside a shotgun quarterback, slots 2-5. The line stands at y 117 from x 126
// to 269; the layout of a formation with the strength to the right is its mirror about the
// centre (x -> 370 - x), the players lined up behind the centre staying there.
struct Layout {
    int x[8], y[8];
};
constexpr int kCentre = 184;
// The row is the formation number that also goes to FormationName and SlotAbbrev. Reordering rows
// here would draw one formation under another's name.
const Layout kLayouts[18] = {
    // I-formation: the backs in a line behind the quarterback.
    {{184, 184, 184, 226, 184, 94, 37, 333}, {148, 192, 223, 192, 192, 117, 148, 117}},
    {{184, 184, 184, 226, 184, 94, 37, 276}, {148, 192, 223, 192, 192, 117, 148, 117}},
    {{184, 184, 184, 226, 184, 94, 290, 333}, {148, 192, 223, 192, 192, 117, 148, 117}},
    // Pro: split backs.
    {{184, 184, 226, 226, 144, 94, 37, 333}, {148, 192, 192, 192, 192, 117, 148, 117}},
    {{184, 184, 226, 226, 144, 94, 37, 276}, {148, 192, 192, 192, 192, 117, 148, 117}},
    {{184, 184, 226, 226, 144, 94, 290, 333}, {148, 192, 192, 192, 192, 117, 148, 117}},
    // Weak: the fullback offset away from the tight end.
    {{184, 184, 184, 226, 226, 94, 37, 333}, {148, 192, 223, 192, 192, 117, 148, 117}},
    {{184, 184, 184, 226, 226, 94, 37, 276}, {148, 192, 223, 192, 192, 117, 148, 117}},
    {{184, 184, 184, 226, 226, 80, 37, 333}, {148, 192, 223, 192, 192, 148, 148, 117}},
    // Strong: the fullback offset toward the tight end.
    {{184, 184, 184, 226, 144, 94, 37, 333}, {148, 192, 223, 192, 192, 117, 148, 117}},
    {{184, 184, 184, 226, 144, 94, 37, 276}, {148, 192, 223, 192, 192, 117, 148, 117}},
    {{184, 184, 184, 226, 144, 80, 37, 333}, {148, 192, 223, 192, 192, 148, 148, 117}},
    // Single back: a third receiver, tight end or receiver in slot 2.
    {{184, 184, 184, 226, 290, 94, 37, 333}, {148, 192, 210, 192, 148, 117, 148, 117}},
    {{184, 184, 184, 226, 276, 94, 37, 333}, {148, 192, 210, 192, 117, 117, 148, 117}},
    {{184, 184, 184, 226, 290, 94, 355, 333}, {148, 192, 210, 192, 148, 117, 148, 117}},
    {{184, 184, 184, 226, 80, 290, 37, 333}, {148, 192, 210, 192, 148, 148, 148, 117}},
    // Five receivers: the fifth in slot 1, inside on the tight end's side.
    {{184, 184, 115, 115, 75, 290, 37, 333}, {148, 192, 148, 148, 148, 148, 148, 117}},
    // Goal line: the I backs, three tight ends, the third on the wing.
    {{184, 184, 184, 226, 184, 94, 65, 276}, {148, 192, 223, 192, 192, 117, 148, 117}},
};
// Linemen stand 29 pixels apart and tiles are drawn 27 wide, which leaves a gap of 2 between
// neighbours.
constexpr int kLinemenX[5] = {126, 155, 184, 213, 242};
constexpr int kLineY = 117;

// Line of holes: the lit cell of each hole.
constexpr int kHoleX[8] = {0, 107, 144, 171, 197, 224, 261, 359};
// The last cell ends at 359 + 37 = 396, the full width of the diagram.
constexpr int kHoleWidth[8] = {37, 27, 27, 27, 27, 27, 27, 37};
constexpr int kHolesY = 85, kHolesHeight = 26;

// Route pictures: routes 1-5 (curl, cross, out, slant, fly) for a receiver on the left (row 0)
// and on the right (row 1), 60 x 60 each; the stem, and the two screens below them.
constexpr int kRouteCell = 60;
// Where each route picture starts, from the mark's x: its root sits over the mark's middle.
constexpr int kRouteOffset[6][2] = {{0, 0}, {-17, -17}, {3, -37}, {-37, 3}, {3, -37}, {-17, -17}};
constexpr int kStemX = 0, kStemY = 120, kStemW = 13, kStemH = 40;
constexpr int kScreenLeftX = 20, kScreenRightX = 90, kScreenY = 120, kScreenW = 64, kScreenH = 30;
const COLORREF kPrimaryMark = RGB(255, 215, 0);
const COLORREF kSecondaryMark = RGB(255, 127, 39);

// Where a mark in the middle of the field starts its route: the end of the line on its side,
// or the other end when the other receiver's mark stands between it and its own end.
int RouteX(int x, int other) {
    // Marks this far out already clear the line and keep their x. For the rest, take x 188: its
    // own end is 249. If the other mark is at 230 it stands in between, so the route moves to 121;
    // with no other mark (-1) it stays at 249.
    if (x <= 127 || x >= 267) return x;
    const int own = x < 185 ? 121 : 249, far = own == 121 ? 249 : 121;
    const bool blocked =
        other >= 0 && ((own < x && other >= own && other < x) || (own > x && other <= own && other > x));
    return blocked ? far : own;
}

}  // namespace

// ---- the diagram view ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPlayDiagramView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CPlayDiagramView::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(31, 95, 31));
    if (!m_pPlay) return;
    // Pieces are composed in an off-screen bitmap and copied to the window in one step, so the
    // partly built picture is never shown.
    CDC field, sheet;
    field.CreateCompatibleDC(&dc);
    sheet.CreateCompatibleDC(&dc);
    CBitmap picture;
    // Must be made compatible with the window's DC: a new memory DC holds a monochrome bitmap, and
    // a bitmap made from it would lose the colours.
    picture.CreateCompatibleBitmap(&dc, COffensivePlayDlg::kDiagramWidth, COffensivePlayDlg::kDiagramHeight);
    CBitmap* oldField = field.SelectObject(&picture);
    CBitmap* oldSheet = nullptr;
    // Declared after the DCs, so these bitmaps are destroyed before them. That is why the original
    // bitmaps have to be selected back at the end of the function: GDI cannot delete a bitmap
    // still selected into a DC.
    CBitmap pictures[4];
    const UINT ids[4] = {COffensivePlayDlg::kFieldPicture, COffensivePlayDlg::kTilePicture,
                         COffensivePlayDlg::kHolesPicture, COffensivePlayDlg::kRoutePicture};
    bool loaded[4];
    // A picture that fails to load only drops its own pieces; the others are still drawn.
    for (int i = 0; i < 4; ++i) loaded[i] = pictures[i].LoadBitmap(ids[i]) != FALSE;
    for (const DiagramPiece& p : m_pPlay->DiagramPieces()) {
        if (p.picture == 0) {
            field.FillSolidRect(p.x, p.y, p.width, p.height, p.color);
            continue;
        }
        for (int i = 0; i < 4; ++i)
            if (ids[i] == p.picture && loaded[i]) {
                CBitmap* old = sheet.SelectObject(&pictures[i]);
                // Just the first SelectObject returns the DC's original bitmap. Later calls return
                // one of our pictures, which must not replace the saved handle.
                if (!oldSheet) oldSheet = old;
                field.BitBlt(p.x, p.y, p.width, p.height, &sheet, p.srcX, p.srcY, p.rop);
            }
    }
    dc.BitBlt(0, 0, COffensivePlayDlg::kDiagramWidth, COffensivePlayDlg::kDiagramHeight, &field, 0, 0, SRCCOPY);
    if (oldSheet) sheet.SelectObject(oldSheet);
    field.SelectObject(oldField);
}

// ---- rules -----------------------------------------------------------------------------------

const DialogTemplate& COffensivePlayDlg::Template() { return kOffensivePlay; }

COffensivePlayDlg::COffensivePlayDlg(CWnd* parent) : CDialog(kOffensivePlay, parent) {}

BEGIN_MESSAGE_MAP(COffensivePlayDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_FIRST_SLOT, IDC_FIRST_SLOT + 4, &COffensivePlayDlg::OnSelectSlot)
    ON_EN_SETFOCUS(IDC_DESCRIPTION, &COffensivePlayDlg::OnFocusDescription)
END_MESSAGE_MAP()

const PlayCall* COffensivePlayDlg::Play() const {
    // Without the counts the play count is 0, so the result is null whatever the index. Callers
    // handle null as "no play".
    const int count = m_logic.m_pCounts ? m_logic.m_pCounts->PlayCalls() : 0;
    return m_pPlayCalls && m_playIndex >= 0 && m_playIndex < count ? &m_pPlayCalls[m_playIndex] : nullptr;
}

const char* COffensivePlayDlg::SlotShortName(int formation, int slot) {
    return CSelectOffenseDlg::SlotAbbrev(std::clamp(formation, 0, 17), slot);
}

const char* COffensivePlayDlg::SlotFullName(int formation, int slot) {
    const std::string s = SlotShortName(formation, slot);
    for (const FullName& n : kOtherFullNames)
        if (s == n.shortName) return n.fullName;
    // Slot 0 is allowed here, since a play's carrier can be the quarterback.
    return kFullNames[std::clamp(slot, 0, 5)];
}

int COffensivePlayDlg::ConditionClass(int group, int rating, int uses, int quarter) {
    int capacity = 0;
    // Backs and receivers use different scales. A running back rated 460 gets (460 - 240) / 11 =
    // 20 uses, halved to 10 in quarters 1 and 2. Six uses are then a load of 60, class 3; from
    // quarter 3 on the same six are 30, class 4.
    if (group == kGroupRB) capacity = (rating - 240) / 11;
    else if (group == kGroupFB) capacity = (rating - 240) / 25;
    else if (group == kGroupTE) capacity = (rating - 260) / 21;
    else capacity = (rating - 260) / 17;
    capacity = std::max(0, capacity);
    if (quarter < 3) capacity /= 2;
    // A capacity of 0 would divide by zero, so the load becomes 200 and the first use gives class
    // 0. A player with no uses is still class 4.
    const int load = capacity > 0 ? uses * 100 / capacity : 200;
    if (uses == 0 || load < 50) return 4;
    if (load < 75) return 3;
    if (load < 95) return 2;
    if (load < 130) return 1;
    return 0;
}

void COffensivePlayDlg::BuildCandidates() {
    m_candidates.clear();
    // The roster holds both sides, 46 entries apiece, with side 1 in the second half.
    const int first = m_side == 1 ? 46 : 0;
    const int players = m_logic.m_pCounts ? m_logic.m_pCounts->Players() : 0;
    // Scanning the roster once per uniform number yields rows in number order without a sort.
    // Players sharing a number follow roster order, and numbers outside 1-99 are not listed.
    for (int number = 1; number <= 99; ++number)
        for (int k = 0; k < 46; ++k) {
            // This leaves only the inner loop. Later numbers reach the same test at once, so the
            // list still stops at kMaxCandidates.
            if (static_cast<int>(m_candidates.size()) >= kMaxCandidates) break;
            const GameRosterEntry& r = m_roster[first + k];
            const int p = r[kPlayer], group = r[kPositionGroup];
            // The player index is checked before it is used for the injury status, the player
            // record and the names below.
            if (p < 0 || p >= players || r[kUniform] != number || group < kGroupRB || group > kGroupWR) continue;
            const int injury = m_logic.InjuryStatus(p);
            // Status 4 and up keeps a player off the list; 0-3 select the prefix from
            // kInjuryMarks.
            if (injury >= 4) continue;
            const PlayerRecord& rec = m_logic.m_pPlayers[p];
            const bool back = group == kGroupRB || group == kGroupFB;
            Candidate c;
            c.entry = first + k;
            c.uniform = number;
            // Backs are measured by endurance against rushing attempts, tight ends and receivers
            // by route running against targets.
            c.conditionClass =
                ConditionClass(group, back ? rec.Attribute(kAttrEndurance) : rec.Attribute(kAttrRouteRunning),
                               back ? r[kRushAttempts] : r[kTargets], m_quarter);
            c.text = std::string(kInjuryMarks[std::clamp(injury, 0, 3)]) + std::to_string(number) + " " +
                CLeagueLogic::PositionAbbrev(r[kPosition]) + " ";
            if (m_logic.m_pFirstNames) c.text += std::string(m_logic.m_pFirstNames[p].c_str()) + " ";
            if (m_logic.m_pLastNames) c.text += m_logic.m_pLastNames[p].c_str();
            // The limit applies to the finished row, so a very long name can lose part or all of
            // its condition word.
            c.text = (c.text + kClassWords[c.conditionClass]).substr(0, 80);
            m_candidates.push_back(c);
        }
    for (int slot = 1; slot <= 5; ++slot) {
        m_selected[slot] = -1;
        // Lineups store roster entries, not player numbers, so side 1 compares values 46-91. A
        // starter who is not listed, for example through injury, leaves -1 and an empty list
        // selection.
        for (size_t i = 0; i < m_candidates.size(); ++i)
            if (m_candidates[i].entry == m_lineups[0][slot]) m_selected[slot] = static_cast<int>(i);
    }
}

std::string COffensivePlayDlg::Description() const {
    const PlayCall* p = Play();
    if (!p) return "";
    const int f = std::clamp(m_formation, 0, 17);
    std::string text = CLeagueLogic::FormationName(f);
    if (p->Shotgun() == 1) text += ", Quarterback in Shotgun Position";
    text += ". The ";
    text += SlotFullName(f, std::clamp(static_cast<int>(p->Carrier()), 0, 5));
    const int kind = Clamp07(p->PlayType());
    if (p->IsPass() == 0) {
        text += " runs";
        // PlayType is the hole number on a run. Carrier slot 1 with finesse and hole 1 gives "runs
        // a trap (a finesse play) outside the left tackle."
        text += p->Finesse() ? std::string(kFinesseKinds[kind]) + " (a finesse play)" : kPowerKinds[kind];
        return text + kHolePlaces[kind] + ".";
    }
    // On a pass the same field is the distance band and Carrier is the primary receiver. Route 1
    // with type 2 gives "runs a curl route from five to eight yards as the primary receiver."
    text += std::string(" runs") + kRoutes[Clamp07(p->PrimaryRoute())] + (kind > 0 ? kPassTypes[kind] : "") +
        "as the primary receiver. ";
    // Slot 0 is the quarterback, so 0 here means there is no secondary receiver and the sentence
    // is left out.
    if (p->SecondaryReceiver() > 0) {
        const int second = Clamp07(p->SecondaryPassType());
        text += std::string("The ") + SlotFullName(f, std::clamp(static_cast<int>(p->SecondaryReceiver()), 0, 5)) +
            " runs" + kRoutes[Clamp07(p->SecondaryRoute())] + (second > 0 ? kPassTypes[second] : "") +
            "as the secondary receiver.";
    }
    return text;
}

bool COffensivePlayDlg::SelectRow(int slot, int row) {
    if (slot < 1 || slot > 5) return false;
    // The row is stored before the duplicate test and stays stored if that test refuses it. The
    // user can thus swap two players in two steps: the first pick brings up the message, the
    // second resolves the clash and writes both slots.
    m_selected[slot] = row >= 0 && row < static_cast<int>(m_candidates.size()) ? row : -1;
    return ApplySubstitutions();
}

bool COffensivePlayDlg::ApplySubstitutions() {
    // The pairs are checked before anything is written, so a duplicate leaves the lineup
    // untouched. Rows of -1 do not count as equal.
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            if (m_selected[a] >= 0 && m_selected[a] == m_selected[b]) {
                m_logic.ShowMessage(
                    "You have placed the same player in more than one position in this formation. "
                    "Position changes will be ignored.",
                    "Duplicate Entry", 0);
                return false;
            }
    // A list showing nobody leaves its slot's player where he is.
    for (int slot = 1; slot <= 5; ++slot)
        if (m_selected[slot] >= 0) m_lineups[0][slot] = m_candidates[static_cast<size_t>(m_selected[slot])].entry;
    return true;
}

CPoint COffensivePlayDlg::LayoutPoint(int layout, int point) {
    // Layouts 0-17 have the strength to the left and 18-35 are the same formations mirrored.
    // Layout 20, point 7 uses row 2, where x 333 becomes 370 - 333 = 37; y does not change.
    const int formation = std::clamp(layout % 18, 0, 17);
    const bool right = layout >= 18;
    const Layout& l = kLayouts[formation];
    const int p = std::clamp(point, 0, 7);
    int x = l.x[p];
    // The exception matters because mirroring 184 would give 186 and shift the backs off the
    // quarterback's line.
    if (right && x != kCentre) x = 370 - x;
    return CPoint(x, l.y[p]);
}

int COffensivePlayDlg::Uniform(int slot) const {
    if (slot == 0) return m_quarterbackNumber;
    // The list selection comes before the lineup, so the diagram shows what the lists show. The
    // lineup entry serves slots whose player is not listed, and an empty or out-of-range entry
    // gives number 0.
    if (m_selected[slot] >= 0) return m_candidates[static_cast<size_t>(m_selected[slot])].uniform;
    const int e = m_lineups[0][slot];
    return e >= 0 && e < 92 && m_roster[e][kPlayer] >= 0 ? m_roster[e][kUniform] : 0;
}

std::vector<DiagramPiece> COffensivePlayDlg::DiagramPieces() const {
    std::vector<DiagramPiece> out;
    // Order is significant from here on: the field covers the whole picture, so it must come first
    // and everything else lies on top.
    out.push_back({kFieldPicture, 0, 0, kDiagramWidth, kDiagramHeight, 0, 0, 0});
    const PlayCall* p = Play();
    const bool run = !p || p->IsPass() == 0;
    const int kind = p ? Clamp07(p->PlayType()) : 0;
    if (p && run) {
        // The whole dark strip goes down first, then one lit cell over it. For hole 2 the cell is
        // copied from (144, 26) in the picture to (144, 85) in the diagram.
        out.push_back({kHolesPicture, 0, 0, kDiagramWidth, kHolesHeight, 0, kHolesY, 0});
        out.push_back(
            {kHolesPicture, kHoleX[kind], kHolesHeight, kHoleWidth[kind], kHolesHeight, kHoleX[kind], kHolesY, 0});
    }
    for (int x : kLinemenX) out.push_back({kTilePicture, 0, 0, kTileDrawn, kTileDrawn, x, kLineY, 0});
    const int layout = std::clamp(m_formation, 0, 17) + (m_strengthRight == 1 ? 18 : 0);
    const bool shotgun = p && p->Shotgun() == 1;
    CPoint spot[6];
    // Spots are indexed by lineup slot, with 0 the quarterback. Layout points 0-3 are two versions
    // of the first two players, so slots 2-5 map to points 4-7.
    spot[0] = LayoutPoint(layout, shotgun ? 1 : 0);
    spot[1] = LayoutPoint(layout, shotgun ? 3 : 2);
    for (int s = 2; s <= 5; ++s) spot[s] = LayoutPoint(layout, s + 2);
    for (int s = 0; s <= 5; ++s) {
        const int n = std::clamp(Uniform(s), 0, 99);
        // Number 84 is in column 4, row 8, so its source corner is (116, 232). The cell pitch is
        // 29 although only 27 pixels are copied.
        out.push_back(
            {kTilePicture, (n % 10) * kTile, (n / 10) * kTile, kTileDrawn, kTileDrawn, spot[s].x, spot[s].y, 0});
    }
    if (!p) return out;
    const int primary = std::clamp(static_cast<int>(p->Carrier()), 0, 5);
    const int secondary = p->IsPass() == 1 ? std::clamp(static_cast<int>(p->SecondaryReceiver()), 0, 5) : 0;
    auto mark = [&](int slot, COLORREF color) {
        // The tile ends at y + 27, so the bar sits 2 pixels below it.
        out.push_back({0, 0, 0, 22, 2, spot[slot].x + 4, spot[slot].y + 29, color});
    };
    mark(primary, kPrimaryMark);
    if (secondary > 0) mark(secondary, kSecondaryMark);
    if (run) return out;
    // The routes start from the marks, those in the middle moved to an end of the line.
    const int primaryMark = spot[primary].x + 4;
    const int secondaryMark = secondary > 0 ? spot[secondary].x + 4 : -1;
    const int primaryX = RouteX(primaryMark, secondaryMark);
    // The secondary route is placed against the primary's final x, not its mark, which keeps the
    // two from starting at the same end of the line. With marks at 230 and 188 the primary moves
    // to 249, which blocks the secondary, and it goes to 121.
    const int secondaryX = secondary > 0 ? RouteX(secondaryMark, primaryX) : -1;
    auto route = [&](int markX, int type, int routeNo) {
        type = Clamp07(type);
        routeNo = Clamp07(routeNo);
        // Screens have a fixed place on their side of the field, so markX plays no part. They are
        // drawn only with pass type 0.
        if (type == 0 && routeNo == 7) {
            out.push_back({kRoutePicture, kScreenLeftX, kScreenY, kScreenW, kScreenH, 40, 181, 0, SRCAND});
            return;
        }
        if (type == 0 && routeNo == 6) {
            out.push_back({kRoutePicture, kScreenRightX, kScreenY, kScreenW, kScreenH, 296, 181, 0, SRCAND});
            return;
        }
        int bottom = 109;
        // Types 3-7 get a stem from y 69 down to 109, and the route picture is raised by the same
        // 40 pixels to stand on top of it.
        if (type > 2) {
            out.push_back({kRoutePicture, kStemX, kStemY, kStemW, kStemH, markX + 7, 69, 0, SRCAND});
            bottom = 69;
        }
        if (routeNo < 1 || routeNo > 5) return;
        const int side = markX > 186 ? 1 : 0;
        // For markX 249 and route 2, side is 1: the source is (60, 60) and x is 249 - 37 = 212.
        // The top is 109 - 60 = 49 without a stem and 9 with one. SRCAND lets the field show
        // through the white background.
        out.push_back({kRoutePicture, (routeNo - 1) * kRouteCell, side * kRouteCell, kRouteCell, kRouteCell,
                       markX + kRouteOffset[routeNo][side], bottom - kRouteCell, 0, SRCAND});
    };
    route(primaryX, kind, p->PrimaryRoute());
    if (secondary > 0 && p->SecondaryRoute() > 0) route(secondaryX, p->SecondaryPassType(), p->SecondaryRoute());
    return out;
}

// ---- the screen ------------------------------------------------------------------------------

BOOL COffensivePlayDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a colour scheme the Exit button takes the defaults of ColorScheme.
    const ColorScheme c = m_logic.m_pColors ? *m_logic.m_pColors : ColorScheme{};
    m_exit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(m_logic.m_pColors);
    SetWindowText(m_playName.c_str());
    m_diagram.SubclassDlgItem(IDC_DIAGRAM, this);
    // Until this pointer is set, the view paints nothing but its green background.
    m_diagram.m_pPlay = this;
    // The diagram is a picture: its control takes the picture's size whatever the font's units.
    m_diagram.MoveWindow(0, 0, kDiagramWidth, kDiagramHeight);
    // Has to run before the lists are filled: it creates both their rows and the initial
    // m_selected values.
    BuildCandidates();
    for (int i = 0; i < 5; ++i) {
        CMarrCombo& list = m_lists[i];
        list.SubclassDlgItem(static_cast<UINT>(IDC_FIRST_SLOT + i), this);
        list.m_pColors = m_logic.m_pColors;
        for (const Candidate& cand : m_candidates) list.AddString(cand.text.c_str());
        // A selection of -1 leaves the list showing nobody, and ApplySubstitutions then keeps that
        // slot's player.
        list.SetCurSel(m_selected[i + 1]);
        SetDlgItemText(IDC_FIRST_LABEL + i, SlotShortName(m_formation, i + 1));
    }
    // Set once, because the sentence names positions and not players, so substitutions cannot
    // change it.
    SetDlgItemText(IDC_DESCRIPTION, Description().c_str());
    return TRUE;
}

HBRUSH COffensivePlayDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void COffensivePlayDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

void COffensivePlayDlg::OnSelectSlot(UINT id) {
    const int slot = static_cast<int>(id) - IDC_FIRST_SLOT + 1;
    if (slot < 1 || slot > 5) return;
    // The result is not needed here: the diagram is redrawn after a refused choice too, since
    // Uniform reads the stored row.
    SelectRow(slot, m_lists[slot - 1].GetCurSel());
    m_diagram.Invalidate();
}

void COffensivePlayDlg::OnFocusDescription() {
    // A read-only edit control still shows a caret when it gets the focus, so it is hidden each
    // time that happens.
    if (CWnd* d = GetDlgItem(IDC_DESCRIPTION)) d->HideCaret();
}
