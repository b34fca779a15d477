#include "app/AlmanacDlg.h"

#include <cstring>

#include "personnel/PastFirstSelectionsDlg.h"
#include "platform/DataExchange.h"

namespace {
constexpr int IDC_LIST = 1011;
constexpr int kFirstAwardWord = 1398;
constexpr int kFirstDraftPick = 17;

const DialogTemplate kAlmanac = {
    CAlmanacDlg::IDD,
    "Almanac",
    {304, 0, 120, 220},
    {"Arial", 8},
    {
        {IDC_LIST,
         Ctl::ReportList,
         {0, 0, 120, 220},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP},
    },
    WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

struct Entry {
    const char* text;
    int icon;
    const char* title;  // refusal, when the entry can be unavailable
    const char* message;
};
const Entry kEntryTable[CAlmanacDlg::kEntries] = {
    {"Individual Statistics", 113, nullptr, nullptr},
    {"Team Statistics", 113, nullptr, nullptr},
    {"Team versus Team", 113, nullptr, nullptr},
    {"Team Performances", 113, nullptr, nullptr},
    {"Quorvane Bowl Winners", 113, "Winners Unavailable",
     "Quorvane Bowl Winner Lists are not available until you have finished your first season."},
    {"Career Records", 114, nullptr, nullptr},
    {"Single-Season Records", 114, nullptr, nullptr},
    {"Single-Game Records", 114, nullptr, nullptr},
    {"Playoff Game Records", 114, nullptr, nullptr},
    {"Team Single-Season Records", 114, nullptr, nullptr},
    {"Team Single-Game Records", 114, nullptr, nullptr},
    {"Team Playoff Game Records", 114, nullptr, nullptr},
    {"Players of the Week", 116, nullptr, nullptr},
    {"Season Awards", 116, "Awards Unavailable", "Awards Lists are not available until the end of the first season."},
    {"Player of the Year", 116, "Winners Unavailable",
     "Player of the Year Lists are not available until you have finished your first season."},
    {"Coach of the Year", 116, "Winners Unavailable",
     "Coach of the Year Lists are not available until you have finished your first season."},
    {"Legend of the Game", 116, "Legends Unavailable",
     "Legend of the Game Lists are not available until you have finished your first season."},
    {"First Draft Pick", 116, nullptr, nullptr},
    {"Hall of Fame", 116, "Hall of Fame Unavailable",
     "The Marrowick Hall of Fame is not open until the sixth season of simulation. Players are not eligible for "
     "induction until they have been retired for five years."},
    {"Balance Sheet", 110, "Balance Sheets Unavailable",
     "Balance sheets are not available until you have finished your first season."},
    {"Franchise Value", 110, nullptr, nullptr},
    {"Attendance Report", 110, "Reports Unavailable",
     "Attendance reports are not available until you have finished your first season."},
    {"Stadium Overview", 110, nullptr, nullptr},
    {"City Information", 110, nullptr, nullptr},
    {"GM Performances", 115, "Records Unavailable",
     "General Manager Performance Lists are not available until you have finished your first season."},
};
}  // namespace

CAlmanacDlg::CAlmanacDlg() : CCommandWindow(kAlmanac) {}

BEGIN_MESSAGE_MAP(CAlmanacDlg, CCommandWindow)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CAlmanacDlg::OnClickList)
END_MESSAGE_MAP()

const char* CAlmanacDlg::EntryText(int entry) { return entry >= 0 && entry < kEntries ? kEntryTable[entry].text : ""; }
int CAlmanacDlg::EntryIcon(int entry) { return entry >= 0 && entry < kEntries ? kEntryTable[entry].icon : 0; }

bool CAlmanacDlg::IsAvailable(int entry, int histories, int firstAward) {
    switch (entry) {
    case 4:
    case 14:
    case 15:
    case 16:
    case 19:
    case 21:
    case 24: return histories != 1;
    case 13: return !(histories == 1 && firstAward < 1);
    case 18: return histories >= 6;
    default: return true;
    }
}

int CAlmanacDlg::Histories() const { return m_pBlocks ? m_pBlocks->counts->SeasonHistories() : 0; }

int CAlmanacDlg::FirstAward() const {
    if (!m_pBlocks || m_pBlocks->histories.empty()) return 0;
    return m_pBlocks->histories.front()[kFirstAwardWord];
}

void CAlmanacDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CAlmanacDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitCommandList(m_list);
    return TRUE;
}

void CAlmanacDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    FitListToClient(m_list);
}

void CAlmanacDlg::FillList() {
    const int histories = Histories(), award = FirstAward();
    FillCommandList(m_list, kEntries, [histories, award](int e) {
        const Entry& entry = kEntryTable[e];
        return CommandRow{IsAvailable(e, histories, award) ? entry.text : std::string("##") + entry.text, entry.icon};
    });
}

void CAlmanacDlg::OnClickList(NMHDR*, LRESULT* result) {
    RunCommand(SelectedCommand(m_list));
    *result = 0;
}

void CAlmanacDlg::RunCommand(int entry) {
    if (entry < 0 || entry >= kEntries) return;
    AttachLogic();
    if (!IsAvailable(entry, Histories(), FirstAward())) {
        m_logic.ShowMessage(kEntryTable[entry].message, kEntryTable[entry].title, 0);
        return;
    }
    if (entry == kFirstDraftPick) {
        CFirstSelectionsDlg selections;
        selections.m_pBlocks = m_pBlocks;
        selections.m_pColors = m_pColors;
        std::memcpy(selections.m_anTeamCity, m_nTeamCities, sizeof selections.m_anTeamCity);
        selections.DoModal();
        return;
    }
    // The statistics, records, honours and franchise screens come with the history and
    // franchise screens; until they are wired an available entry opens nothing.
}

void CAlmanacDlg::ApplyColors() { ApplyColorsToCommandList(m_list); }
