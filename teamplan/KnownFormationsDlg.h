#pragma once
// The formations one quarterback knows how to run, listed in formation order; every
// quarterback knows the goal-line formation. The player report opens it from a quarterback's
// information list; it only shows.
#include <string>

#include "controls/MarrList.h"
#include "platform/ImageList.h"
#include "teamplan/TeamPlanScreen.h"

struct QuarterbackRecord;

class CKnownFormationsDlg : public CTeamPlanScreen {
public:
    enum { IDD = 185 };
    enum : int { IDC_FORMATIONS = 1011 };
    static constexpr int kArrowIcon = 104;
    static constexpr int kGoalLine = 17;

    CKnownFormationsDlg();
    static const DialogTemplate& Template();

    // ---- in (and the colours) ----
    std::string m_strPlayerName;  // as the player report shows it
    int m_nKnown[18] = {};  // formation f known: 1

    // The flags of a quarterback record: its 17 learnable formations and the goal line.
    void SetKnownFrom(const QuarterbackRecord& qb);

    CMarrList m_lstFormations;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Return on the list, which holds the focus, leaves as Exit does.
    afx_msg void OnReturnList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CMarrBtn m_btnExit;
    CImageList m_images;
};
