#pragma once
// CTrainingCampDlg: the training camp screen ("Training Camp"), opened by Begin Training Camp.
// The user sets his club's camp day by typing the start times of six of its ten sections; the
// others follow (CTrainingCampDay), and every field shows the day as it stands. Each row's
// Details button explains the section in the text area. "Run Training Camp" stores the day's
// training lengths in the user's team record and reports that camp may run; closing the screen
// any other way stores nothing.
#include "controls/MarrBtn.h"
#include "controls/SchemeColors.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "personnel/TrainingCampDay.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CTrainingCampDlg : public CDialog {
public:
    enum { IDD = 205 };
    // The fields of each row, by row 0-9 (hour, minute, am/pm, duration and Details).
    static constexpr int kHourIds[CTrainingCampDay::kRows] = {1498, 1499, 1500, 1501, 1502,
                                                              1503, 1504, 1505, 1506, 1507};
    static constexpr int kMinuteIds[CTrainingCampDay::kRows] = {1488, 1489, 1490, 1491, 1492,
                                                                1493, 1494, 1495, 1496, 1497};
    static constexpr int kAmPmIds[CTrainingCampDay::kRows] = {1478, 1479, 1480, 1481, 1482,
                                                              1483, 1484, 1485, 1486, 1487};
    static constexpr int kDurationIds[CTrainingCampDay::kRows] = {1468, 1469, 1470, 1471, 1472,
                                                                  1473, 1474, 1475, 1476, 1477};
    static constexpr int kDetailsIds[CTrainingCampDay::kRows] = {1107, 1361, 1357, 1108, 1109,
                                                                 1110, 1111, 1112, 1113, 1114};
    enum { IDC_TEXT = 1508 };

    static constexpr const char* kIntroduction =
        "Enter times to set your training camp schedule. You can not control when your team wakes up or goes to "
        "sleep, and the duration of lunch and dinner.";

    // ---- Inputs, set before DoModal: the league (the user's team and its record) ----
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    // ---- Out: 1 when the user chose Run Training Camp and his day was stored ----
    int m_bCampRun = 0;

    CTrainingCampDlg();
    static const DialogTemplate& Template();

    const CTrainingCampDay& Day() const { return m_day; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnLeaveField(UINT id);
    afx_msg void OnFieldFocus(UINT id);
    afx_msg void OnDetails(UINT id);
    afx_msg LRESULT OnRefusalSeen(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Reads an edited field and enters it; on a refusal shows why and puts the stored value back.
    // False when the entry was refused.
    bool EnterField(int id);
    // Sets every field from the day.
    void ShowDay();
    TeamRecord* UserTeam() const;

    CLeagueLogic m_logic;
    CTrainingCampDay m_day;
    CMarrBtn m_btnDetails[CTrainingCampDay::kRows];
    CMarrBtn m_btnRun;
    SchemeBrushes m_brushes;
    // Set while an entry is checked (its message box takes the focus) and once the screen closes,
    // when leaving a field checks nothing.
    bool m_bChecking = false;
    bool m_bClosing = false;
    // Set when leaving a field brought a refusal, until the messages of that press are handled:
    // a press of Run Training Camp that took the focus from the field does not run the camp.
    bool m_bRefused = false;
};
