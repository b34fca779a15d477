/*
 * Fills two lists once when the dialog opens and afterwards only re-sorts the lower one. The
 * caller sets the league blocks, the agent index and the team labels first, and OnInitDialog
 * checks the blocks and the index before it reads through them. ClientRows counts the agent's
 * players per team into m_rows, and each list item carries its index into that vector. SortClients
 * hands those indexes back to CompareAgentClientRows, both for the opening order and for header
 * clicks.
 */
#include "roster/AgentProfileDlg.h"

#include <algorithm>

#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

// Shared by both lists. The details list adds LVS_NOCOLUMNHEADER, so only the clients list has
// headers to click.
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP;

// The details in a short list at the top, the clients by team under it, Exit at the bottom.
const DialogTemplate kTemplate = {
    CAgentProfileDlg::IDD,
    "Agent Profile",
    {0, 0, 200, 250},
    {"Arial", 8},
    {
        {CAgentProfileDlg::IDC_DETAILS, Ctl::ReportList, {7, 7, 186, 50}, "", kList | LVS_NOCOLUMNHEADER},
        {CAgentProfileDlg::IDC_CLIENTS, Ctl::ReportList, {7, 63, 186, 158}, "", kList},
        {IDOK, Ctl::Button, {70, 229, 60, 14}, "Exit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

}  // namespace

const DialogTemplate& CAgentProfileDlg::Template() { return kTemplate; }

CAgentProfileDlg::CAgentProfileDlg() : CRosterScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CAgentProfileDlg, CRosterScreenDlg)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_CLIENTS, &CAgentProfileDlg::OnColumnClickClients)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::vector<CAgentProfileDlg::ClientRow> CAgentProfileDlg::ClientRows(const LeagueBlocks& blocks, int agent,
                                                                      const std::string (&labels)[32]) {
    // Capped at 32 because labels has 32 entries and is indexed by team below. blocks.state must
    // not be null here; OnInitDialog tests it before calling.
    const int teams = std::clamp(blocks.state->TeamCount(), 0, 32);
    std::vector<ClientRow> rows(static_cast<size_t>(teams));
    for (int t = 0; t < teams; ++t) {
        rows[static_cast<size_t>(t)].team = t;
        rows[static_cast<size_t>(t)].label = labels[t];
        rows[static_cast<size_t>(t)].userTeam = t == blocks.state->UserTeam();
    }
    // The range test on the team keeps the index inside rows. With 30 teams, a player whose team
    // is 31 or -1 is skipped, while a team nobody plays for keeps its row with a count of 0.
    for (const PlayerRecord& p : blocks.players)
        if (p.Agent() == agent && p.Team() >= 0 && p.Team() < teams) ++rows[static_cast<size_t>(p.Team())].clients;
    return rows;
}

// Gives the negative, zero or positive answer a list sort expects. Counts run downwards: 5 clients
// against 2 gives -1, so the row with 5 comes first, and equal counts give 0.
int CAgentProfileDlg::CompareAgentClientRows(const ClientRow& a, const ClientRow& b, int column) {
    if (column == kColTeam) return CompareNoCase(a.label, b.label);
    return a.clients == b.clients ? 0 : a.clients > b.clients ? -1 : 1;
}

// ---- the screen --------------------------------------------------------------------------------

void CAgentProfileDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CLIENTS, m_lstClients);
    DDX_Control(dx, IDC_DETAILS, m_lstDetails);
}

BOOL CAgentProfileDlg::OnInitDialog() {
    // The base call runs the data exchange that ties m_lstClients and m_lstDetails to their
    // controls, so the lists can be used only after it.
    CDialog::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnExit, IDOK);
    // Without a league, or with an agent index outside the agents list, the dialog closes before
    // anything reads through m_pBlocks.
    if (!m_pBlocks || !m_pBlocks->state || m_nAgent < 0 || static_cast<size_t>(m_nAgent) >= m_pBlocks->agents.size()) {
        EndDialog(IDOK);
        return TRUE;
    }
    m_logic.Attach(*m_pBlocks);
    // The logic's own colours stay in place when the caller supplied none.
    if (m_pColors) m_logic.m_pColors = m_pColors;
    for (CMarrList* list : {&m_lstClients, &m_lstDetails}) {
        PrepareList(*list);
        list->m_bNoSelection = 1;
    }

    CRect client;
    m_lstClients.GetClientRect(&client);
    m_lstClients.InsertColumn(kColTeam, "Team", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(75, 100, client, TRUE));
    m_lstClients.InsertColumn(kColPlayers, "Players", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(25, 100, client, TRUE));
    m_lstDetails.GetClientRect(&client);
    // Both lists have exactly two columns, so one loop styles the headers of both. The clients
    // columns were inserted above and must exist by now. The "0" and "1" texts don't show, since
    // the details list has no header.
    for (int col = 0; col < 2; ++col) {
        m_lstDetails.InsertColumn(col, col == 0 ? "0" : "1", LVCFMT_LEFT,
                                  CLeagueLogic::ColumnWidth(50, 100, client, FALSE));
        m_lstDetails.StyleColumnHeader(col);
        m_lstClients.StyleColumnHeader(col);
    }

    const AgentRecord& agent = m_pBlocks->agents[static_cast<size_t>(m_nAgent)];
    const std::string name = m_names.Text(m_logic, CNameLibraries::kFirstNames, agent.FirstNameId()) + " " +
        m_names.Text(m_logic, CNameLibraries::kLastNames, agent.LastNameId());
    const std::string details[4][2] = {
        {"$$Name", name},
        {"Age", std::to_string(agent.Age())},
        {"Players Represented", std::to_string(agent.Clients())},
        {"Rank Among Agents", std::to_string(agent.Rank())},
    };
    for (int r = 0; r < 4; ++r) {
        const int item = m_lstDetails.InsertItem(r, details[r][0].c_str(), kDetailIcon);
        m_lstDetails.SetItemData(item, static_cast<DWORD_PTR>(r));
        m_lstDetails.SetItemText(item, 1, details[r][1]);
    }
    // On the last column this width setting stretches it over whatever room is left in the list.
    m_lstDetails.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    m_lstDetails.UpdateStripeBackground();

    m_rows = ClientRows(*m_pBlocks, m_nAgent, m_strTeamLabels);
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const std::string text = (m_rows[r].userTeam ? "**" : "") + m_rows[r].label;
        const int item = m_lstClients.InsertItem(static_cast<int>(r), text.c_str(), kClientIcon);
        // The item data is the row's index in m_rows, not its place on screen. It stays right
        // after sorting only because m_rows itself is never reordered; reordering or shrinking it
        // would tie items to the wrong teams.
        m_lstClients.SetItemData(item, r);
        m_lstClients.SetItemText(item, kColPlayers, std::to_string(m_rows[r].clients));
    }
    m_lstClients.SetColumnWidth(kColPlayers, LVSCW_AUTOSIZE_USEHEADER);
    m_lstClients.UpdateStripeBackground();
    // The comparison reads the item data, so the first sort has to wait until every row is
    // inserted and tagged.
    SortClients(kColPlayers);
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it from Exit
    // to the first control in the tab order.
    return FALSE;
}

// Sorts the items on screen and leaves m_rows as it is. The context can live on the stack because
// the sort finishes before SortItems returns. The callback captures nothing, so the rows and the
// column reach it through the data argument.
void CAgentProfileDlg::SortClients(int column) {
    struct Context {
        const std::vector<ClientRow>* rows;
        int column;
    } ctx{&m_rows, column};
    m_lstClients.SortItems(
        [](LPARAM a, LPARAM b, LPARAM data) {
            const auto* c = reinterpret_cast<const Context*>(data);
            const size_t ra = static_cast<size_t>(a), rb = static_cast<size_t>(b);
            // An index outside m_rows compares as equal instead of being read.
            if (ra >= c->rows->size() || rb >= c->rows->size()) return 0;
            return CompareAgentClientRows((*c->rows)[ra], (*c->rows)[rb], c->column);
        },
        reinterpret_cast<DWORD_PTR>(&ctx));
}

void CAgentProfileDlg::OnColumnClickClients(NMHDR* hdr, LRESULT* result) {
    // The clicked column's index matches kColTeam or kColPlayers because the columns were inserted
    // under those numbers. A second click on the same header gives the same order, not the
    // reverse.
    SortClients(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem);
    *result = 0;
}
