/*
 * Shows a place on its state's picture and lists the teams with their distances from it. The
 * opener sets the mode, the index and the team labels first; the set-up then resolves them into
 * state, coordinates, caption, map point and distances, and only afterwards fills the list from
 * those results. Painting uses the stored state and point and does not search again. The distances
 * and labels are kept by team number, which each list item carries as its data, so sorting leaves
 * them in place.
 */
#include "franchise/HomeTownDlg.h"

#include <algorithm>

#include "franchise/FranchiseTexts.h"
#include "personnel/DraftClass.h"
#include "personnel/PersonnelLists.h"
#include "personnel/StaffNames.h"
#include "personnel/StaffScreen.h"
#include "platform/DC.h"
#include "platform/Paths.h"

namespace {

// The state picture fills the left of the screen in its frame (the picture is 422 x 359
// pixels; the frame is fitted to it when the screen opens); the teams' list and Exit on the
// right.
const DialogTemplate kTemplate = {
    CHomeTownDlg::IDD,
    "Home Town",
    {0, 0, 422, 242},
    {"Arial", 8},
    {
        {CHomeTownDlg::IDC_PICTURE, Ctl::Frame, {7, 7, 284, 228}, "", 0, WS_EX_CLIENTEDGE},
        {CHomeTownDlg::IDC_TEAMS,
         Ctl::ReportList,
         {298, 7, 117, 208},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDOK, Ctl::Button, {321, 221, 70, 14}, "Exit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

// Left and top of each marker's cell, indexed by the Marker enum, so the order must match it. The
// cells are 20 pixels wide but start 21 apart, which leaves one pixel between them: kHelmet is at
// (0, 21), kPushPin at (21, 21).
constexpr int kMarkerCellX[4] = {0, 21, 0, 21};
constexpr int kMarkerCellY[4] = {0, 0, 21, 21};
constexpr int kFrameEdge = 2;  // the sunken edge inside the frame's rectangle

// Carries the whole dialog because the comparison needs both its labels and its distances.
struct SortContext {
    const CHomeTownDlg* dlg;
    int column;
};
// a and b are the team numbers stored as item data, not list positions.
int CompareByContext(LPARAM a, LPARAM b, LPARAM data) {
    const auto* ctx = reinterpret_cast<const SortContext*>(data);
    return CHomeTownDlg::CompareRows(*ctx->dlg, static_cast<int>(a), static_cast<int>(b), ctx->column);
}

}  // namespace

const DialogTemplate& CHomeTownDlg::Template() { return kTemplate; }

CHomeTownDlg::CHomeTownDlg() : CFranchiseScreen(kTemplate) {}

BEGIN_MESSAGE_MAP(CHomeTownDlg, CFranchiseScreen)
    ON_WM_PAINT()
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CHomeTownDlg::OnColumnClick)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CHomeTownDlg::BuildTeamLabels() {
    // Fills all 32 slots whatever the number of teams in the league; each slot holds 40
    // characters.
    for (int t = 0; t < 32; ++t) CopyToSlot(m_szTeamLabels[t], 40, TeamLabelOf(t).c_str());
}

// In the record's reference pairs, index 0 is the north or west line and index 1 the south or
// east. Each latitude must stay paired with its pixel row and each longitude with its column, or
// the marker lands in the wrong spot.
StateMapCalibration CHomeTownDlg::CalibrationOf(const StateRecord& s) {
    StateMapCalibration c;
    c.northLatitude = s.RefLatitude(0);
    c.southLatitude = s.RefLatitude(1);
    c.westLongitude = s.RefLongitude(0);
    c.eastLongitude = s.RefLongitude(1);
    c.northRow = s.NorthRow();
    c.southRow = s.SouthRow();
    c.westColumn = s.WestColumn();
    c.eastColumn = s.EastColumn();
    return c;
}

const char* CHomeTownDlg::PictureFileOf(int state) const {
    const auto& abbreviations = m_pBlocks->stateAbbrevs;
    // States count from 1 while the abbreviations are indexed from 0. The test for state < 1 comes
    // first, so the cast to an unsigned type never sees a negative number.
    if (state < 1 || state > StateRecord::kStates || static_cast<size_t>(state) > abbreviations.size())
        return "nham.bmp";
    return StatePictureFile(abbreviations[static_cast<size_t>(state - 1)].c_str());
}

CHomeTownDlg::Marker CHomeTownDlg::MarkerOf(int mode, int index) {
    // The house's colour depends only on whether the player's index is odd or even, so a given
    // player gets the same one each time.
    if (mode == kPlayerTown) return index % 2 != 0 ? kRedHouse : kCreamHouse;
    if (mode == kFreeCity) return kPushPin;
    return kHelmet;
}

// A player without a team number from 0 to 31 gives -1. In the other modes the team is read from
// the mode itself: 107 means team 7, while kFreeCity lies below kTeamCity and gives -1.
int CHomeTownDlg::PlaceTeam() const {
    if (m_nMode == kPlayerTown) {
        const int team = m_pBlocks->players[static_cast<size_t>(m_nIndex)].Team();
        return team >= 0 && team < 32 ? team : -1;
    }
    return m_nMode >= kTeamCity ? m_nMode - kTeamCity : -1;
}

// Resolves the mode and index into the members that the painting, the caption and the rows use. A
// false return comes before the point and the distances are worked out, so those keep their
// earlier values. It needs m_anTeamCity filled in beforehand.
bool CHomeTownDlg::FindPlace(const std::string& townName) {
    const LeagueBlocks& b = *m_pBlocks;
    auto stateName = [&b](int state) -> std::string {
        return state >= 1 && static_cast<size_t>(state) <= b.stateNames.size()
            ? b.stateNames[static_cast<size_t>(state - 1)].c_str()
            : "";
    };
    if (m_nMode == kPlayerTown) {
        if (m_nIndex < 0 || static_cast<size_t>(m_nIndex) >= b.players.size()) return false;
        const PlayerRecord& p = b.players[static_cast<size_t>(m_nIndex)];
        m_nState = p.HomeState();
        // Home towns count from 1, so a stored 0 becomes -1 and is turned away by the next test.
        const int entry = p.HomeTown() - 1;
        if (entry < 0 || static_cast<size_t>(entry) >= b.homeTowns.size()) return false;
        m_nLatitude = b.homeTowns[static_cast<size_t>(entry)].Latitude();
        m_nLongitude = b.homeTowns[static_cast<size_t>(entry)].Longitude();
        // Without the town's name the caption names the state alone.
        m_caption = townName.empty() ? stateName(m_nState) : townName + ", " + stateName(m_nState);
    } else {
        if (m_nIndex < 0 || m_nIndex >= CityCount()) return false;
        const CityRecord& c = b.cities[static_cast<size_t>(m_nIndex)];
        m_nState = c.State();
        m_nLatitude = c.Latitude();
        m_nLongitude = c.Longitude();
        m_caption = CityNameOf(b, m_nIndex) + ", " + stateName(m_nState);
        // The upper bound keeps the index within the 32 teams when the mode is larger than
        // kTeamCity + 31.
        if (m_nMode >= kTeamCity && m_nMode - kTeamCity < 32)
            m_caption += std::string(" (") + m_szNicknames[m_nMode - kTeamCity] + ")";
    }
    // Cleared first, so that a state without a record does not keep the point of a place found
    // earlier.
    m_point = {};
    if (m_nState >= 1 && static_cast<size_t>(m_nState) <= b.states.size())
        m_point =
            PlaceOnStateMap(CalibrationOf(b.states[static_cast<size_t>(m_nState - 1)]), m_nLatitude, m_nLongitude);
    for (int t = 0; t < 32; ++t) {
        const int city = m_anTeamCity[t];
        // A team without a valid city gets distance 0, which puts it at the top when the list is
        // sorted by distance.
        m_distance[t] = city >= 0 && city < CityCount() ? m_logic.CityDistance(city, m_nLatitude, m_nLongitude) : 0;
    }
    return true;
}

// The user's team is tested first, so when it is also the place's team it shows "**" and not "$$".
std::string CHomeTownDlg::RowText(int team) const {
    const std::string label = m_szTeamLabels[team];
    if (m_pBlocks->state && team == m_pBlocks->state->UserTeam()) return "**" + label;
    if (team == PlaceTeam()) return "$$" + label;
    return label;
}

// Compares the plain labels, so the "**" and "$$" marks have no effect on the order. A column
// other than these two makes all rows equal.
int CHomeTownDlg::CompareRows(const CHomeTownDlg& dlg, int a, int b, int column) {
    if (column == kColTeam) return CompareNoCase(dlg.m_szTeamLabels[a], dlg.m_szTeamLabels[b]);
    if (column == kColDistance) return SortAscending(dlg.m_distance[a], dlg.m_distance[b]);
    return 0;
}

// ---- screen ----------------------------------------------------------------------------------

BOOL CHomeTownDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK};
    InitCommon(&m_btnExit, kButtons, 1);

    std::string town;
    {
        // The name library is read for the set-up only. Without it the screen still shows the
        // place, only without the town's name.
        CNameLibrary towns(m_pBlocks->settings->Path(UniverseSettings::kHomeTownLibraryPath));
        if (!towns) ReportNameLibraryFailure(m_logic);
        else if (m_nMode == kPlayerTown && m_nIndex >= 0 && static_cast<size_t>(m_nIndex) < m_pBlocks->players.size())
            town = towns.Text(m_pBlocks->players[static_cast<size_t>(m_nIndex)].HomeTown());
    }
    // Has to come before the rows are inserted, since their distances and marks are read from what
    // it finds. If the place does not exist, the window keeps the template's title.
    if (FindPlace(town)) SetWindowText(m_caption.c_str());

    PrepareList(m_list, IDC_TEAMS, true);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(kColTeam, "Team", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(75, 100, client, TRUE));
    m_list.InsertColumn(kColDistance, "Dist.", LVCFMT_RIGHT, CLeagueLogic::ColumnWidth(25, 100, client, TRUE));
    m_list.StyleColumnHeader(kColTeam);
    m_list.StyleColumnHeader(kColDistance);
    for (int t = 0; t < TeamCount(); ++t) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), RowText(t).c_str(), kRowIcon);
        // RowText and the distances are looked up by team number, so the item must keep it once
        // sorting has moved the row.
        m_list.SetItemData(row, static_cast<DWORD_PTR>(t));
        m_list.SetItemText(row, kColDistance, std::to_string(m_distance[t]).c_str());
    }
    FitLastColumn(m_list, kColDistance);
    m_list.UpdateStripeBackground();
    // Runs after the last row is in, as items inserted later would not be sorted.
    SortRows(kColDistance);

    // The frame holds the picture whole, whatever the font makes of the template's units.
    if (CWnd* frame = GetDlgItem(IDC_PICTURE)) {
        CRect r;
        frame->GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates, but MoveWindow places a child within its
        // parent's client area, so the corner is converted first. The edge is added on both sides:
        // a picture 422 pixels wide needs a frame of 426.
        ScreenToClient(&r);
        frame->MoveWindow(r.left, r.top, kStatePictureWidth + 2 * kFrameEdge, kStatePictureHeight + 2 * kFrameEdge);
    }
    Invalidate();
    return TRUE;
}

void CHomeTownDlg::SortRows(int column) {
    SortContext ctx{this, column};
    m_list.SortItems(&CompareByContext, reinterpret_cast<DWORD_PTR>(&ctx));
}

void CHomeTownDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    SortRows(reinterpret_cast<const NMLISTVIEW*>(hdr)->iSubItem);
    *result = 0;
}

void CHomeTownDlg::OnPaint() {
    // Created before any early return, because constructing it and letting it go is what validates
    // the window; without that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    // Cleared up front so that each early return below reports the picture as not shown.
    m_bPictureShown = false;
    const CWnd* frame = GetDlgItem(IDC_PICTURE);
    if (!frame || m_nState == 0) return;
    CRect at;
    frame->GetWindowRect(&at);
    ScreenToClient(&at);
    const int x = at.left + kFrameEdge, y = at.top + kFrameEdge;
    // The picture is read from its file on every paint; a missing one leaves the frame blank.
    CBitmap picture;
    const std::string path =
        PathJoin({m_pBlocks->settings->Path(UniverseSettings::kInstallFolder), "pictures", PictureFileOf(m_nState)});
    if (!picture.LoadFromFile(path)) return;
    CDC pictureDC;
    pictureDC.CreateCompatibleDC(&dc);
    CBitmap* old = pictureDC.SelectObject(&picture);
    dc.BitBlt(x, y, kStatePictureWidth, kStatePictureHeight, &pictureDC, 0, 0, SRCCOPY);
    // The old bitmap goes back in before the DC and the picture are destroyed, since GDI does not
    // delete a bitmap that is still selected into a DC.
    pictureDC.SelectObject(old);
    m_bPictureShown = true;

    CBitmap markers;
    // Reached only once the picture has been drawn, so a marker never appears on an empty frame.
    if (!m_point.placed || !markers.LoadBitmap(kMarkerPicture)) return;
    CDC markerDC;
    markerDC.CreateCompatibleDC(&dc);
    CBitmap* oldMarker = markerDC.SelectObject(&markers);
    const Marker m = MarkerOf(m_nMode, m_nIndex);
    // Half the marker's size is taken off to centre it on the point: for column 200 the cell
    // covers columns 190 to 209 of the picture. SRCCOPY copies the whole square, its background
    // included.
    dc.BitBlt(x + m_point.column - kMarkerSize / 2, y + m_point.row - kMarkerSize / 2, kMarkerSize, kMarkerSize,
              &markerDC, kMarkerCellX[m], kMarkerCellY[m], SRCCOPY);
    markerDC.SelectObject(oldMarker);
}
