#pragma once
// The profile of one head coach (CViewCoachDlg, "View Coach") or lead scout (CViewScoutDlg,
// "View Scout"): his name, team and contract, career results and ratings, stepping through the
// opener's list with Prev and Next. During the staff hiring period the user makes his offers
// here, a yearly salary and a length of 1 to 5 years, to a man who is neither retired nor under
// contract: in the first two weeks an acceptable offer waits for the week's end; from the third
// on the man answers at once. The staff offers screen and the staff list open it and refill
// their lists when an offer was made.
//
// The two screens are one class over the kind; they differ in their record, their words and
// texts, their ratings and their layout.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "personnel/StaffHiringPeriod.h"
#include "personnel/StaffScreen.h"
#include "platform/Edit.h"

class CStaffProfileDlg : public CStaffScreenDlg {
public:
    enum {
        IDC_NAME = 1017,
        IDC_PERFORMANCE = 1012,
        IDC_TEAM = 1386,
        IDC_SALARY_LABEL = 1388,
        IDC_SALARY_VALUE = 1387,
        IDC_CONTRACT_YEARS = 1400,
        IDC_REPUTATION = 1011,
        IDC_COACH_YEARS = 1399,  // the years field and its spin: the coach screen's
        IDC_COACH_YEARS_SPIN = 1402,
        IDC_SALARY = 1389,
        IDC_SALARY_SPIN = 1392,
        IDC_SUBMIT_OFFER = 1390,
        IDC_PREV = 1363,
        IDC_NEXT = 1362,
        IDC_SCOUT_YEARS = 1398,
        IDC_SCOUT_YEARS_SPIN = 1401,
    };
    static constexpr int kIconPerformance = 112, kIconRating = 114;
    static constexpr int kMaxSalary = 30000;  // the salary spin's top ($10,000)

    // ---- Inputs besides the common ones: the men to step through (coach or scout indexes, in
    // the opener's order) and the place of the one to show first ----
    std::vector<int> m_anStaffIndexes;
    int m_nListPosition = 0;
    // ---- Out: 1 once the user's offer was recorded as pending or accepted ----
    int m_bOfferMade = 0;

    explicit CStaffProfileDlg(StaffKind kind);
    static const DialogTemplate& Template(StaffKind kind);
    StaffKind Kind() const { return m_kind; }
    // The years field and spin of this screen.
    int YearsId() const;
    int YearsSpinId() const;

    // ---- rules, callable without a window ----
    // The salary field's text as dollars: a "$" first and commas anywhere are passed over, any
    // other character but a digit is an error. False on an error, a number of 0 or one above
    // $300,000,000; else `units` = dollars / 10,000.
    static bool ReadSalaryText(const std::string& text, int& units);
    // "Wins-Losses", with "-Ties" only when there were ties.
    static std::string RecordText(int wins, int losses, int ties);
    // Whether the offer controls are live for the man: the staff hiring phase, not retired, no
    // contract.
    bool OfferOpen(int man) const;
    int StaffIndex() const { return m_nStaffIndex; }
    int OfferSalary() const { return m_nOfferSalary; }
    int OfferYears() const { return m_nOfferYears; }

    CMarrList m_lstPerformance;
    CMarrList m_lstReputation;
    CEdit m_edtName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSubmitOffer();
    afx_msg void OnDeltaPosSalary(NMHDR* hdr, LRESULT* result);
    afx_msg void OnDeltaPosYears(NMHDR* hdr, LRESULT* result);
    afx_msg void OnNext();
    afx_msg void OnPrev();
    afx_msg void OnNameFocus();
    DECLARE_MESSAGE_MAP()

private:
    void ShowMan();
    void ShowOfferFields();
    void ReadOfferFields();
    void UpdateStepButtons();
    // The texts that name the kind in the messages: "coach" or "scout".
    std::string Message(const char* before, const char* after = "") const;
    // The shown man's words, whichever his kind.
    struct ManWords {
        int lastNameId, firstNameId, team, salary, age, wins, losses, ties, playoffs, bowls, retired, contractYears;
    };
    ManWords Words(int man) const;

    StaffKind m_kind;
    int m_nStaffIndex = 0;
    int m_nOfferSalary = 0;
    int m_nOfferYears = 3;
    bool m_bOfferValid = false;
    bool m_bShownOnce = false;
    CMarrBtn m_btnExit, m_btnPrev, m_btnNext, m_btnSubmit;
    CFont m_fntName;
};

class CViewCoachDlg : public CStaffProfileDlg {
public:
    enum { IDD = 199 };
    CViewCoachDlg() : CStaffProfileDlg(StaffKind::kCoach) {}
};

class CViewScoutDlg : public CStaffProfileDlg {
public:
    enum { IDD = 200 };
    CViewScoutDlg() : CStaffProfileDlg(StaffKind::kScout) {}
};
