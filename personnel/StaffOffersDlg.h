#pragma once
// CStaffOffersDlg: the staff hiring period's screen, opened by the stage button in the staff
// hiring phase. It lists every coach and scout who holds an offer from any team or was hired in
// this period, with the number of offers, the best one and its team. From it the user opens a
// man's profile (where he makes his offers), withdraws his pending offer, opens the full lists
// of coaches or scouts, ends the week (End Stage) or skips the weeks left. Everything it does is
// in the staff records; closing it after the period's end clears the offers, and the stage
// action then moves the league on.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "personnel/StaffHiringPeriod.h"
#include "personnel/StaffScreen.h"

class CStaffNames;

class CStaffOffersDlg : public CStaffScreenDlg {
public:
    enum { IDD = 198 };
    enum {
        IDC_OFFERS = 1370,
        IDC_VIEW = 1364,
        IDC_WITHDRAW_OFFER = 1365,
        IDC_LIST_SCOUTS = 1366,
        IDC_LIST_COACHES = 1367,
        IDC_END_STAGE = 1368,
        IDC_SKIP_REMAINING = 1369,
    };
    enum { kColName, kColKind, kColOffers, kColHighOffer, kColTeam, kColumns };
    static constexpr int kIconCoach = 110, kIconScout = 114;

    // One listed man. His row number is his coach index, or the coach count plus his scout
    // index.
    struct Row {
        int row = 0;
        StaffKind kind = StaffKind::kCoach;
        int man = 0;
        std::string name;  // as shown, "**" first when the user's team is involved
        std::string sortName;
        int offers = 0;
        int amount = 0;
        std::string offersText, highOfferText, team;
    };

    // Set by the opener besides the common inputs: how many of the first ten seasons of the
    // user's franchise are still to come (0-10).
    int m_nFranchiseSeasonsToCome = 0;

    CStaffOffersDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // "2005 Staff Hiring Period, Week 2 of 3", or "... End" once the period is over.
    static std::string WeekCaption(int year, int subStage);
    // The High Offer column: "$2.50 mil., 3 yrs.", "$850,000, 2 yrs.".
    static std::string HighOfferText(int amount, int years);
    // The name as listed: "Last, First", cut to 20 letters of names when both are long (the
    // first name to 10, the last to what is left).
    static std::string ListName(std::string last, std::string first);
    void BuildRows(const CStaffNames& names);
    static int CompareOfferRows(const Row& a, const Row& b, int column);
    const std::vector<Row>& Rows() const { return m_rows; }
    bool Skipping() const { return m_bSkipping; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDestroy();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnDblClkList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnViewStaff();
    afx_msg void OnWithdrawOffer();
    afx_msg void OnListScouts();
    afx_msg void OnListCoaches();
    afx_msg void OnEndStage();
    afx_msg void OnSkipRemainingStages();
    DECLARE_MESSAGE_MAP()

private:
    bool FillList();
    void SortList();
    void UpdateRowButtons();
    void KeepFocusOnEnabledButton();
    const Row* SelectedRow() const;
    // Asks for the head coach and the lead scout the user's team lacks; false on a No.
    bool ConfirmStaffHired();
    void EndStage();
    void OpenStaffList(int kind);

    int m_nSortColumn = kColKind;
    bool m_bSkipping = false;
    std::vector<Row> m_rows;
    CMarrBtn m_buttons[7];
};
