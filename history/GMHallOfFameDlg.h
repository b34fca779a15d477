#pragma once
// CGMHallOfFameDlg, "General Manager Hall of Fame": the installation's best single seasons and
// best careers of general managers over every league played, each with its rating, season,
// team, record and the date it was made. "Erase All Records" (and Escape, and the close box)
// asks before it sets the erase flag; the opener then clears the records and rewrites their
// file. The Global Game Options window opens it at any time.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"
#include "league/UniverseSettings.h"

class CGMHallOfFameDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 143 };
    enum { IDC_ERASE = IDCANCEL, IDC_SINGLE_SEASON = 1011, IDC_CAREER = 1012 };
    static constexpr int kSlots = UniverseSettings::kGMRecords;
    static constexpr int kCareerSlot = 10;  // slots 0-9 single seasons, 10-19 careers
    static constexpr int kIconSeason = 107, kIconCareer = 108;

    // Set by the opener: the filled slots of each group first, best rating first.
    GMRecordEntry m_records[kSlots];
    int m_nSingleSeasons = 0;
    int m_nCareers = 0;
    // Read back: 1 when the user chose to erase every record.
    int m_bErase = 0;

    CGMHallOfFameDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The inputs from the settings: each group by rating, highest first, without empty
    // records (rating 0), equal ratings in the settings' order.
    void FillFromSettings(const UniverseSettings& settings);
    // The rows of the upper (single seasons) and the lower (careers) list.
    std::vector<ReportRow> BuildRows(bool careers) const;

    CMarrList m_lstSingleSeason, m_lstCareer;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The cancel identifier is the erase button's: Escape and the close box ask the same.
    void OnCancel() override;

private:
    CMarrBtn m_btnExit, m_btnErase;
};
