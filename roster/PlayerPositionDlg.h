#pragma once
// CPlayerPositionDlg, "Choose New Player Position": the positions a player of the user's team
// may move to (kin to his own and within the new position's weight limits; never quarterback),
// and on OK the warning that the change is permanent, with how much of his ratings he keeps
// and how his experience at the new position compares. The player report opens it, and on a
// confirmed change moves the player (league/PositionChange.h) with the retention handed back.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "league/LeagueBlocks.h"
#include "roster/RosterScreen.h"

class CPlayerPositionDlg : public CRosterScreenDlg {
public:
    enum { IDD = 183 };
    enum { IDC_POSITION = 1139 };

    // ---- Inputs: the league, the player and his position and weight ----
    LeagueBlocks* m_pBlocks = nullptr;
    int m_nPlayer = 0;
    int m_nPosition = 0;
    int m_nWeight = 0;
    // ---- Results: the chosen position and the share of his ratings kept (999: untouched);
    // confirmed only after Yes, which also counts the change on the player ----
    int m_nNewPosition = 0;
    int m_nRetention = 0;
    bool m_bConfirmed = false;

    CPlayerPositionDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The positions offered to a player at `position` weighing `weight`, in code order.
    static std::vector<int> OfferedPositions(int position, int weight);
    // Whether a move between the two positions is one a player can make at all.
    static bool Kin(int from, int to);
    static bool WeightFits(int position, int weight);
    // The share of his ratings a player keeps moving: the positions' base share, plus 13 for a
    // player in his first two years (3 for an older one), less the weight penalty (how far his
    // weight is from the new position's typical weight, in per cent of it); at least 25.
    // 999 stays 999.
    static int Retention(int from, int to, int experience, int weight);
    // The question asked before the change: the retention and the experience he loses (his
    // experience at the old position less his experience at the new one).
    static std::string ConfirmText(int retention, int experienceDrop);

    const std::vector<int>& Offered() const { return m_offered; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<int> m_offered;
    bool m_bNoPosition = false;
    CMarrCombo m_cboPosition;
    CMarrBtn m_btnOK, m_btnCancel;
};
