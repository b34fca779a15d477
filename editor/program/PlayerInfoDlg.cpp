/*
 * Shows one player record for editing and hands it back only when it passes the player file's
 * checks. The caller sets m_record, the names, the pool flag, the start year and the installation;
 * OnInitDialog then fills the controls. Data returns by two routes: a choice in a list goes into
 * m_record at once, while the edits are read together in OnOK. The salary and rating screens work
 * on copies of their words and write them back when accepted. Since m_record can change before OK,
 * m_nResult tells whether the player was accepted: 1 after a successful OK, otherwise 0.
 */
#include "editor/program/PlayerInfoDlg.h"

#include <algorithm>

#include "league/PlayerFile.h"
#include "league/PlayerFileCodes.h"
#include "editor/program/PlayerRatingsDlg.h"
#include "editor/program/PlayerSalaryDlg.h"
#include "platform/DataExchange.h"
#include "platform/Edit.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"

namespace {
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP;
constexpr const char* kOutsideUsa = "Outside USA";
// Both name limits leave out the closing null character, for which Library::String adds one place.
constexpr int kCollegeNameMax = 79;
constexpr int kHomeTownNameMax = 27;

// One labelled field: its label, control id and kind, the edit's limit, and its column.
struct Field {
    const char* label;
    int id;
    Ctl kind;
    int limit;  // characters of an edit (a read-only edit: what it must show); 0 for a list
    DWORD style;
};
// Two columns on a grid of 16 units: the left column's fields from x 76, the right's from 290.
const Field kLeft[] = {
    {"Player Number", CPlayerInfoDlg::IDC_PLAYER_NUMBER, Ctl::Edit, 5, ES_READONLY},
    {"Uniform Number", CPlayerInfoDlg::IDC_UNIFORM_NUMBER, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
    {"First Name", CPlayerInfoDlg::IDC_FIRST_NAME, Ctl::Edit, 15, ES_AUTOHSCROLL | WS_TABSTOP},
    {"Last Name", CPlayerInfoDlg::IDC_LAST_NAME, Ctl::Edit, 18, ES_AUTOHSCROLL | WS_TABSTOP},
    {"Height", CPlayerInfoDlg::IDC_HEIGHT, Ctl::ComboBox, 0, kList},
    {"Weight", CPlayerInfoDlg::IDC_WEIGHT, Ctl::Edit, 3, ES_NUMBER | WS_TABSTOP},
    {"Position", CPlayerInfoDlg::IDC_POSITION, Ctl::ComboBox, 0, kList},
    {"Month", CPlayerInfoDlg::IDC_MONTH, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
    {"Day", CPlayerInfoDlg::IDC_DAY, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
    {"Year of Birth", CPlayerInfoDlg::IDC_YEAR_OF_BIRTH, Ctl::Edit, 4, ES_NUMBER | WS_TABSTOP},
    {"Experience", CPlayerInfoDlg::IDC_EXPERIENCE, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
};
const Field kRight[] = {
    {"Home Town", CPlayerInfoDlg::IDC_HOME_TOWN, Ctl::ComboBox, 0, kList | CBS_SORT},
    {"State", CPlayerInfoDlg::IDC_STATE, Ctl::ComboBox, 0, kList},
    {"College", CPlayerInfoDlg::IDC_COLLEGE, Ctl::ComboBox, 0, kList},
    {"Team before Draft", CPlayerInfoDlg::IDC_TEAM_BEFORE_DRAFT, Ctl::ComboBox, 0, kList},
    {"Team before Season", CPlayerInfoDlg::IDC_TEAM_BEFORE_SEASON, Ctl::ComboBox, 0, kList},
    {"Drafting Team", CPlayerInfoDlg::IDC_DRAFTING_TEAM, Ctl::ComboBox, 0, kList},
    {"Year Drafted (0 if never drafted)", CPlayerInfoDlg::IDC_YEAR_DRAFTED, Ctl::Edit, 4, ES_NUMBER | WS_TABSTOP},
    {"Round", CPlayerInfoDlg::IDC_ROUND, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
    {"Year Signed by Current Team", CPlayerInfoDlg::IDC_YEAR_SIGNED, Ctl::Edit, 4, ES_NUMBER | WS_TABSTOP},
    {"Games Played Last Season", CPlayerInfoDlg::IDC_GAMES_PLAYED, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
    {"Games Started Last Season", CPlayerInfoDlg::IDC_GAMES_STARTED, Ctl::Edit, 2, ES_NUMBER | WS_TABSTOP},
    {"Hall of Fame Points", CPlayerInfoDlg::IDC_HALL_OF_FAME_POINTS, Ctl::Edit, 4, ES_NUMBER | WS_TABSTOP},
};

// The number edits and the record word each one fills.
struct NumberField {
    // OnInitDialog shows and OnOK stores each of these words through the same table, so a plain
    // number field needs one entry here besides its control. Fields that need more than a copy,
    // such as the birthday made from two edits, are handled by name instead. The word must match
    // the record's layout, as nothing here checks it.
    int id;
    int word;
};
const NumberField kNumbers[] = {
    {CPlayerInfoDlg::IDC_WEIGHT, 7},
    {CPlayerInfoDlg::IDC_YEAR_OF_BIRTH, 9},
    {CPlayerInfoDlg::IDC_EXPERIENCE, 12},
    {CPlayerInfoDlg::IDC_YEAR_DRAFTED, 17},
    {CPlayerInfoDlg::IDC_ROUND, 18},
    {CPlayerInfoDlg::IDC_YEAR_SIGNED, 20},
    {CPlayerInfoDlg::IDC_GAMES_PLAYED, 21},
    {CPlayerInfoDlg::IDC_GAMES_STARTED, 22},
    {CPlayerInfoDlg::IDC_HALL_OF_FAME_POINTS, 23},
};

DialogTemplate MakeTemplate() {
    DialogTemplate t{CPlayerInfoDlg::IDD, "Player Information", {0, 0, 470, 232}, {"Arial", 8}, {}, DS_CENTER};
    auto add = [&](const Field& f, int labelX, int labelWidth, int x, int width, int row) {
        // The right column's twelfth row starts at 8 + 16 * 11 = 184 and ends at 196, above the
        // buttons at 208. A further row would run into them.
        const int y = 8 + 16 * row;
        t.controls.push_back({IDC_STATIC, Ctl::Static, {labelX, y + 2, labelWidth, 8}, f.label});
        const bool list = f.kind == Ctl::ComboBox;
        // An edit is as wide as its limit needs, up to the column's width: 5 characters give 60
        // units, while 15 would give 140 and are cut to 100 on the left. For a list the height of
        // 150 includes the part that drops down.
        t.controls.push_back(
            {f.id, f.kind, {x, y, list ? width : std::min(width, 20 + 8 * f.limit), list ? 150 : 12}, "", f.style});
    };
    int row = 0;
    for (const Field& f : kLeft) add(f, 10, 64, 76, f.kind == Ctl::ComboBox ? 70 : 100, row++);
    row = 0;
    for (const Field& f : kRight) add(f, 190, 110, 302, 160, row++);
    t.controls.push_back(
        {CPlayerInfoDlg::IDC_SALARY_DATA, Ctl::Button, {10, 208, 100, 15}, "Salary Data", BS_OWNERDRAW | WS_TABSTOP});
    t.controls.push_back({CPlayerInfoDlg::IDC_PLAYER_RATINGS,
                          Ctl::Button,
                          {120, 208, 100, 15},
                          "Player Ratings",
                          BS_OWNERDRAW | WS_TABSTOP});
    t.controls.push_back({IDOK, Ctl::Button, {282, 208, 86, 15}, "OK", BS_OWNERDRAW | WS_TABSTOP});
    t.controls.push_back({IDCANCEL, Ctl::Button, {376, 208, 86, 15}, "Cancel", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

// A name library of the install folder, freed when the holder goes.
class Library {
public:
    Library(const std::string& folder, const char* name)
        : m_handle(LoadLibraryA(PathJoin(folder, std::string(name) + ".dll").c_str())) {}
    ~Library() {
        if (m_handle) FreeLibrary(m_handle);
    }
    // Not copyable: two holders of one handle would free the library twice.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    explicit operator bool() const { return m_handle != nullptr; }
    // The buffer starts as zeros, so an id without a string comes back as an empty name. The fill
    // methods rely on this to skip gaps in the numbering.
    std::string String(int id, int maxChars) const {
        std::vector<char> buffer(static_cast<size_t>(maxChars) + 1, '\0');
        LoadStringA(m_handle, static_cast<UINT>(id), buffer.data(), maxChars + 1);
        return buffer.data();
    }

private:
    HMODULE m_handle;
};
}  // namespace

// The first town id of the first band that holds towns, or 0 when the three bands are empty. With
// counts 0, 5 and 8 the second band's first id is returned.
int CPlayerInfoDlg::FirstTown(const StateRecord& state) {
    for (int k = 0; k < 3; ++k)
        if (state.TownRange(k, 1) > 0) return state.TownRange(k, 0);
    return 0;
}

std::string CPlayerInfoDlg::HeightText(int inches) {
    // Feet and remaining inches: 74 gives 6'2".
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

// Turns a team number into its row in the team lists: team 5 is row 4. Other values, 0 among them,
// go to the closing row that FillTeamLists adds after the teams, so the order there and the
// numbers here must stay in step.
int CPlayerInfoDlg::TeamPlace(int team) {
    return team >= kFileTeamFirst && team <= kFileTeamLast ? team - 1 : kTeamListLast;
}

CPlayerInfoDlg::CPlayerInfoDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) { m_record.Clear(); }

// The edits have no change handlers; what is typed reaches the record only through OnOK.
BEGIN_MESSAGE_MAP(CPlayerInfoDlg, CEditorDialog)
    ON_CBN_SELCHANGE(IDC_HEIGHT, &CPlayerInfoDlg::OnSelChangeHeight)
    ON_CBN_SELCHANGE(IDC_POSITION, &CPlayerInfoDlg::OnSelChangePosition)
    ON_CBN_SELCHANGE(IDC_STATE, &CPlayerInfoDlg::OnSelChangeState)
    ON_CBN_SELCHANGE(IDC_HOME_TOWN, &CPlayerInfoDlg::OnSelChangeHomeTown)
    ON_CBN_SELCHANGE(IDC_COLLEGE, &CPlayerInfoDlg::OnSelChangeCollege)
    ON_CBN_SELCHANGE(IDC_TEAM_BEFORE_DRAFT, &CPlayerInfoDlg::OnSelChangeTeamBeforeDraft)
    ON_CBN_SELCHANGE(IDC_TEAM_BEFORE_SEASON, &CPlayerInfoDlg::OnSelChangeTeamBeforeSeason)
    ON_CBN_SELCHANGE(IDC_DRAFTING_TEAM, &CPlayerInfoDlg::OnSelChangeDraftingTeam)
    ON_EN_SETFOCUS(IDC_PLAYER_NUMBER, &CPlayerInfoDlg::OnPlayerNumberFocus)
    ON_BN_CLICKED(IDC_SALARY_DATA, &CPlayerInfoDlg::OnSalaryData)
    ON_BN_CLICKED(IDC_PLAYER_RATINGS, &CPlayerInfoDlg::OnPlayerRatings)
END_MESSAGE_MAP()

void CPlayerInfoDlg::DoDataExchange(CDataExchange* dx) {
    CEditorDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HEIGHT, m_cboHeight);
    DDX_Control(dx, IDC_POSITION, m_cboPosition);
    DDX_Control(dx, IDC_HOME_TOWN, m_cboHomeTown);
    DDX_Control(dx, IDC_STATE, m_cboState);
    DDX_Control(dx, IDC_COLLEGE, m_cboCollege);
    DDX_Control(dx, IDC_TEAM_BEFORE_DRAFT, m_cboTeamBeforeDraft);
    DDX_Control(dx, IDC_TEAM_BEFORE_SEASON, m_cboTeamBeforeSeason);
    DDX_Control(dx, IDC_DRAFTING_TEAM, m_cboDraftingTeam);
}

BOOL CPlayerInfoDlg::OnInitDialog() {
    // Comes first because the lists below can be filled only once DoDataExchange has tied the
    // members to their controls.
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnOK, IDOK},
               {&m_btnCancel, IDCANCEL},
               {&m_btnSalary, IDC_SALARY_DATA},
               {&m_btnRatings, IDC_PLAYER_RATINGS}});
    m_nResult = 0;
    m_homeTowns.clear();
    m_homeTowns.reserve(kMaxHomeTowns);
    auto limit = [this](const Field& f) {
        // The kind is tested before the cast, since the list controls in these tables are not
        // edits. The read-only number needs no limit on typing.
        if (f.kind == Ctl::Edit && !(f.style & ES_READONLY))
            static_cast<CEdit*>(GetDlgItem(f.id))->SetLimitText(static_cast<UINT>(f.limit));
    };
    for (const Field& f : kLeft) limit(f);
    for (const Field& f : kRight) limit(f);

    const PlayerFileRecord& r = m_record;
    SetDlgItemInt(IDC_PLAYER_NUMBER, static_cast<UINT>(r.Id()));
    SetDlgItemInt(IDC_UNIFORM_NUMBER, static_cast<UINT>(r.UniformNumber()));
    SetDlgItemText(IDC_FIRST_NAME, m_strFirstName);
    SetDlgItemText(IDC_LAST_NAME, m_strLastName);
    for (int h = kShortestHeight; h <= kTallestHeight; ++h) m_cboHeight.AddString(HeightText(h));
    // The rows run from the shortest height upward without gaps, so the row is the height less
    // kShortestHeight; OnSelChangeHeight adds it back.
    m_cboHeight.SetCurSel(r.Height() - kShortestHeight);
    // A draft pool player is given a position group, another player an exact position. Both lists
    // start at code 1, so row and code differ by one, and OnSelChangePosition must make the same
    // distinction to read the row correctly.
    if (m_bDraftPool) {
        for (int g = 1; g <= PlayerFileCodes::kGroups; ++g) m_cboPosition.AddString(PlayerFileCodes::GroupAbbrev(g));
        m_cboPosition.SetCurSel(PlayerFileCodes::GroupOf(r.Position()) - 1);
    } else {
        for (int p = 1; p <= PlayerFileCodes::kPositions; ++p)
            m_cboPosition.AddString(PlayerFileCodes::PositionAbbrev(p));
        m_cboPosition.SetCurSel(r.Position() - 1);
    }
    // A birthday of 1231 shows as month 12 and day 31; OnOK puts the two together again.
    SetDlgItemInt(IDC_MONTH, static_cast<UINT>(r.Birthday() / 100));
    SetDlgItemInt(IDC_DAY, static_cast<UINT>(r.Birthday() % 100));
    for (const NumberField& n : kNumbers) SetDlgItemInt(n.id, static_cast<UINT>(r[n.word]));
    FillTeamLists();
    // The player number only shows: Tab passes it by.
    GetDlgItem(IDC_PLAYER_NUMBER)->ModifyStyle(WS_TABSTOP, 0);
    // Without the college names the screen stays open, without its college, state and
    // home-town lists.
    if (FillColleges()) FillStates();
    return TRUE;
}

void CPlayerInfoDlg::FillTeamLists() {
    for (int n = kFileTeamFirst; n <= kFileTeamLast; ++n) {
        const std::string item = std::to_string(n) + " - " + (m_pInstall ? m_pInstall->teamNames[n - 1] : "");
        m_cboTeamBeforeSeason.AddString(item);
        m_cboDraftingTeam.AddString(item);
        if (!m_bDraftPool) m_cboTeamBeforeDraft.AddString(item);
    }
    // A draft pool player's team before the draft is fixed, so the list holds that single row and
    // is disabled. TeamPlace does not apply to it.
    if (m_bDraftPool) {
        m_cboTeamBeforeDraft.AddString("49 - Draft Eligible");
        m_cboTeamBeforeDraft.SetCurSel(0);
        m_cboTeamBeforeDraft.EnableWindow(FALSE);
    } else {
        m_cboTeamBeforeDraft.AddString("99 - Free Agent");
        // Setting the selection from code sends no change message, so a new record's 0 shows as
        // Free Agent but stays 0 in the record until the user picks another row.
        m_cboTeamBeforeDraft.SetCurSel(TeamPlace(m_record.TeamBeforeDraft()));
    }
    m_cboTeamBeforeSeason.AddString("99 - Free Agent");
    m_cboDraftingTeam.AddString("99 - Undrafted");
    m_cboTeamBeforeSeason.SetCurSel(TeamPlace(m_record.TeamBeforeSeason()));
    m_cboDraftingTeam.SetCurSel(TeamPlace(m_record.DraftingTeam()));
}

bool CPlayerInfoDlg::FillColleges() {
    const Library colleges(m_pInstall ? m_pInstall->installFolder : "", "Schoolset");
    if (!colleges) {
        Message(kNoColleges, kLibraryTitle, MB_OK | MB_ICONSTOP);
        return false;
    }
    // m_collegeIds holds the college id of each list row, because ids without a name are skipped:
    // names at 1, 2 and 4 give rows 0, 1 and 2 with ids 1, 2 and 4. This works only while the list
    // is unsorted. A college that is not found shows as row 0, and the record keeps its old id
    // until a choice is made.
    m_collegeIds.clear();
    int selected = 0;
    for (int id = 0; id < kMaxColleges; ++id) {
        const std::string name = colleges.String(id, kCollegeNameMax);
        if (name.empty()) continue;
        if (id == m_record.College()) selected = static_cast<int>(m_collegeIds.size());
        m_cboCollege.AddString(std::to_string(id) + " - " + name);
        m_collegeIds.push_back(id);
    }
    m_cboCollege.SetCurSel(m_collegeIds.empty() ? -1 : selected);
    return true;
}

int CPlayerInfoDlg::StateCount() const {
    // The shorter of the two tables counts, so that a row below it can index both: 50 records with
    // 48 names give 48 states. Without an installation the count is 0, and Outside USA is the sole
    // row.
    return m_pInstall ? static_cast<int>(std::min(m_pInstall->states.size(), m_pInstall->stateNames.size())) : 0;
}

void CPlayerInfoDlg::FillStates() {
    for (int s = 0; s < StateCount(); ++s) m_cboState.AddString(m_pInstall->stateNames[static_cast<size_t>(s)].c_str());
    m_cboState.AddString(kOutsideUsa);
    // A state beyond the list (only in a file the editor did not write) shows as outside.
    const int state = m_record.State();
    // States count from 1 in the record and from 0 in the list. A place of -1 stands for outside,
    // whose row follows the last state, and tells FillHomeTowns to offer no towns.
    const int place = state >= 1 && state <= StateCount() ? state - 1 : -1;
    m_cboState.SetCurSel(place < 0 ? StateCount() : place);
    FillHomeTowns(place);
}

// Rebuilds the town list for one state and selects the town named in m_record, so a caller that
// changes the state must set the new town first. If the library does not load, it returns before
// clearing anything and the list stays as it was.
void CPlayerInfoDlg::FillHomeTowns(int statePlace) {
    const Library towns(m_pInstall ? m_pInstall->installFolder : "", "Townset");
    if (!towns) {
        Message(kNoHomeTowns, kLibraryTitle, MB_OK | MB_ICONSTOP);
        return;
    }
    m_cboHomeTown.ResetContent();
    m_homeTowns.clear();
    if (statePlace < 0 || statePlace >= StateCount()) {
        m_cboHomeTown.AddString(kOutsideUsa);
        m_cboHomeTown.SetCurSel(0);
        m_cboHomeTown.EnableWindow(FALSE);
        return;
    }
    // Undoes the disabling left by an earlier choice of Outside USA.
    m_cboHomeTown.EnableWindow(TRUE);
    // Each of the state's three bands names its own first town id; a band may be empty (then
    // its first id is 0), so the bands are walked one by one.
    const StateRecord& st = m_pInstall->states[static_cast<size_t>(statePlace)];
    std::string current;
    for (int k = 0; k < 3; ++k) {
        // A band is a first id and a count: 120 and 3 cover ids 120 to 122. A negative count is
        // taken as 0, so that band adds nothing.
        const int first = st.TownRange(k, 0), end = first + std::max(0, st.TownRange(k, 1));
        for (int id = first; id < end && static_cast<int>(m_homeTowns.size()) < kMaxHomeTowns; ++id) {
            const std::string name = towns.String(id, kHomeTownNameMax);
            if (name.empty()) continue;
            // A name may appear only once, because OnSelChangeHomeTown finds the id by name and
            // could not tell two equal rows apart.
            const bool known = std::any_of(m_homeTowns.begin(), m_homeTowns.end(),
                                           [&](const HomeTown& t) { return t.name == name; });
            if (known) continue;  // the first id keeps the name
            m_homeTowns.push_back({name, id});
            m_cboHomeTown.AddString(name);
            if (id == m_record.HomeTown()) current = name;
        }
    }
    // The list sorts itself, so the row is not the order of adding and has to be looked up by name
    // once the towns are in. If there is no match, row 0 is shown without changing the record.
    const int place = current.empty() ? -1 : m_cboHomeTown.FindStringExact(-1, current.c_str());
    m_cboHomeTown.SetCurSel(place >= 0 ? place : 0);
}

void CPlayerInfoDlg::OnSelChangeHeight() {
    const int place = m_cboHeight.GetCurSel();
    if (place >= 0) m_record.SetHeight(place + kShortestHeight);
}

void CPlayerInfoDlg::OnSelChangePosition() {
    const int place = m_cboPosition.GetCurSel();
    if (place < 0) return;
    // In the draft pool the row names a group, which PositionForGroup turns into one exact
    // position; otherwise the row is the position code less one.
    m_record.SetPosition(m_bDraftPool ? PlayerFileCodes::PositionForGroup(place + 1) : place + 1);
    // Taken from the position just stored, so that the two fields agree.
    m_record.SetPositionGroup(PlayerFileCodes::GroupOf(m_record.Position()));
}

void CPlayerInfoDlg::OnSelChangeState() {
    const int place = m_cboState.GetCurSel();
    if (place < 0) return;
    // The row after the last state is Outside USA, stored as state 0 with town 0.
    if (place >= StateCount()) {
        m_record.SetState(0);
        m_record.SetHomeTown(0);
        FillHomeTowns(-1);
        return;
    }
    m_record.SetState(place + 1);
    // Replaces the old state's town before the list is rebuilt, so that the record does not keep a
    // town of another state and FillHomeTowns can select the new one.
    m_record.SetHomeTown(FirstTown(m_pInstall->states[static_cast<size_t>(place)]));
    FillHomeTowns(place);
}

void CPlayerInfoDlg::OnSelChangeHomeTown() {
    const int place = m_cboHomeTown.GetCurSel();
    if (place < 0) return;
    const std::string name = m_cboHomeTown.GetLBText(place);
    for (const HomeTown& t : m_homeTowns)
        if (t.name == name) m_record.SetHomeTown(t.id);
}

void CPlayerInfoDlg::OnSelChangeCollege() {
    const int place = m_cboCollege.GetCurSel();
    // The upper limit also covers the case where the college library did not load and m_collegeIds
    // is empty.
    if (place >= 0 && place < static_cast<int>(m_collegeIds.size()))
        m_record.SetCollege(m_collegeIds[static_cast<size_t>(place)]);
}

void CPlayerInfoDlg::OnSelChangeTeamBeforeDraft() {
    const int place = m_cboTeamBeforeDraft.GetCurSel();
    if (place < 0) return;
    if (m_bDraftPool) m_record.SetTeamBeforeDraft(kFileTeamDraftPool);
    else m_record.SetTeamBeforeDraft(place == kTeamListLast ? kFileTeamFreeAgent : place + 1);
}

void CPlayerInfoDlg::OnSelChangeTeamBeforeSeason() {
    const int place = m_cboTeamBeforeSeason.GetCurSel();
    if (place >= 0) m_record.SetTeamBeforeSeason(place == kTeamListLast ? kFileTeamFreeAgent : place + 1);
}

void CPlayerInfoDlg::OnSelChangeDraftingTeam() {
    const int place = m_cboDraftingTeam.GetCurSel();
    // The closing row here means undrafted and is stored as 0, unlike the other two team lists,
    // where it stores kFileTeamFreeAgent.
    if (place >= 0) m_record.SetDraftingTeam(place == kTeamListLast ? 0 : place + 1);
}

void CPlayerInfoDlg::OnPlayerNumberFocus() { GetDlgItem(IDC_PLAYER_NUMBER)->HideCaret(); }

void CPlayerInfoDlg::OnSalaryData() {
    CPlayerSalaryDlg dlg(this);
    // The salary values lie side by side in the record from word 76, in the order of the dialog's
    // array. The screen gets a copy, so leaving it without accepting changes nothing here.
    for (int k = 0; k < CPlayerSalaryDlg::kValues; ++k) dlg.m_nValues[k] = m_record[76 + k];
    dlg.DoModal();
    if (dlg.m_nResult != 1) return;
    for (int k = 0; k < CPlayerSalaryDlg::kValues; ++k) m_record[76 + k] = dlg.m_nValues[k];
}

void CPlayerInfoDlg::OnPlayerRatings() {
    CPlayerRatingsDlg dlg(this);
    // Passes the position as currently chosen in the list, since OnSelChangePosition has already
    // stored it in m_record.
    dlg.m_nPosition = m_record.Position();
    for (int k = 0; k < CPlayerRatingsDlg::kValues; ++k) dlg.m_nValues[k] = m_record[CPlayerRatingsDlg::kFirstWord + k];
    dlg.DoModal();
    if (dlg.m_nResult != 1) return;
    for (int k = 0; k < CPlayerRatingsDlg::kValues; ++k) m_record[CPlayerRatingsDlg::kFirstWord + k] = dlg.m_nValues[k];
}

void CPlayerInfoDlg::OnOK() {
    // The edits go into a copy, so a missing name or a failed check leaves m_record as it was and
    // the screen open for correction.
    PlayerFileRecord r = m_record;
    r.SetUniformNumber(EditNumber(IDC_UNIFORM_NUMBER));
    const std::string first = GetDlgItemText(IDC_FIRST_NAME);
    if (first.empty()) {
        Message(kNoFirstName, kNameTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::string last = GetDlgItemText(IDC_LAST_NAME);
    if (last.empty()) {
        Message(kNoLastName, kNameTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Cut to the same limits as the names stored below, so that length and text agree.
    r.SetFirstNameLength(static_cast<int>(std::min<size_t>(first.size(), PlayerFileRecord::kFirstNameMax)));
    r.SetLastNameLength(static_cast<int>(std::min<size_t>(last.size(), PlayerFileRecord::kLastNameMax)));
    // Month 12 and day 31 give 1231. The two-digit limit on the day keeps it below 100, so it
    // cannot spill into the month.
    r.SetBirthday(EditNumber(IDC_MONTH) * 100 + EditNumber(IDC_DAY));
    for (const NumberField& n : kNumbers) r[n.word] = EditNumber(n.id);
    // A record the player file would refuse is not stored: it could never be saved.
    std::string problem = CPlayerFile::CheckRecord(r);
    // The birth check, which needs the start year, runs only when the first check found nothing,
    // so one problem is reported at a time. Its text must fit after "the" in the message.
    if (problem.empty()) problem = CPlayerFile::CheckBirth(r, m_nStartYear);
    if (!problem.empty()) {
        Message("This player cannot be stored: the " + problem + ".", kInvalidTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_record = r;
    m_strFirstName = first.substr(0, PlayerFileRecord::kFirstNameMax);
    m_strLastName = last.substr(0, PlayerFileRecord::kLastNameMax);
    // Set before the base call ends the dialog, once the record and both names are in place for
    // the caller.
    m_nResult = 1;
    CEditorDialog::OnOK();
}
