#pragma once
// CAgentProfileDlg, "Agent Profile": one player agent, his name, age, how many players he
// represents and his rank among the agents, and how many of his clients play for each of the
// league's teams (the user's team in red), most first; a click on a header sorts by it. Read
// only; the player report opens it from the agent row of its information page.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "roster/NameLibraries.h"
#include "roster/RosterScreen.h"

class CAgentProfileDlg : public CRosterScreenDlg {
public:
    enum { IDD = 188 };
    enum { IDC_CLIENTS = 1011, IDC_DETAILS = 1012 };
    enum { kColTeam, kColPlayers };
    static constexpr int kDetailIcon = 114, kClientIcon = 116;

    // ---- Inputs: the league, the agent and the report's team labels ----
    LeagueBlocks* m_pBlocks = nullptr;
    int m_nAgent = 0;
    std::string m_strTeamLabels[32];

    CAgentProfileDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    struct ClientRow {
        int team = 0;
        std::string label;
        bool userTeam = false;  // listed in red
        int clients = 0;
    };
    // One row per team of the league with the agent's clients on it (players of the draft
    // pool, free agents and retired players are not counted).
    static std::vector<ClientRow> ClientRows(const LeagueBlocks& blocks, int agent, const std::string (&labels)[32]);
    // Column 0 by label, case folded, A first; any other column by count, most first.
    static int CompareAgentClientRows(const ClientRow& a, const ClientRow& b, int column);

    CMarrList m_lstClients;
    CMarrList m_lstDetails;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnColumnClickClients(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void SortClients(int column);
    std::vector<ClientRow> m_rows;
    CNameLibraries m_names;
    CMarrBtn m_btnExit;
};
