#pragma once
// CInGameDepthChartDlg: "Depth Chart - Running Backs and Receivers", opened from Select Offense
// during a game whose plays the user calls. He re-arranges the running backs, fullbacks, tight
// ends and wide receivers of his team's depth chart and the three situational backfield slots;
// the scout's recommendation can fill the chart, and a player's scouting report shows beside
// the slots. OK checks the chart and writes it to the team record; Cancel writes nothing.
#include <functional>
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "gameday/ScreenScheme.h"
#include "league/DepthRoles.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/ImageList.h"

class CInGameDepthChartDlg : public CDialog {
public:
    enum { IDD = 268 };
    enum {
        IDC_FIRST_SLOT = 1142,  // 1142-1153: running backs 1-3, fullbacks 1-2, tight ends 1-3,
        // flankers 1-2, split ends 1-2
        IDC_THIRD_AND_SHORT = 1154,
        IDC_RECOMMEND = 1163,
        IDC_REPORT_HEADING = 1164,
        IDC_REPORT = 1165,
        IDC_PASSING_DOWN = 1166,
        IDC_NEAR_CERTAIN_PASS = 1169,
    };
    static constexpr int kCombos = 15;
    static constexpr int kMaxEntries = 199;
    static constexpr int kNobody = 199;  // the list entry of an empty slot
    // The depth-chart words the screen keeps (the quarterbacks' three are read, never shown).
    static constexpr int kWords = 18;
    // Each word's depth-chart role: the backs and receivers stand at their own roles' places.
    static constexpr int kRoleOf[kWords] = {kQB1,
                                            kQB2,
                                            kQB3,
                                            kRB1,
                                            kRB2,
                                            kRB3,
                                            kFB1,
                                            kFB2,
                                            kTE1,
                                            kTE2,
                                            kTE3,
                                            kFL1,
                                            kFL2,
                                            kSE1,
                                            kSE2,
                                            kShortYardageBack,
                                            kPassingDownBack,
                                            kCertainPassBack};

    struct Entry {
        int id = 0;
        int group = 0;
        int player = -1;
        std::string comboText;  // up to 45 characters
        std::string headingText;  // up to 50 characters
    };
    struct ReportRow {
        const char* name;
        int value;  // current, or (future - current) x 100000 + current
        int icon;
    };

    CInGameDepthChartDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // ---- Inputs ----
    CLeagueLogic m_logic;  // league state, teams, players, names, scouts, colour scheme
    int m_userTeam = 0;
    // The scout's recommendation: refills the team's live depth chart (the computer coach).
    std::function<void(int team)> m_recommend;
    // ---- Result ----
    int m_changed = 0;

    // ---- rules ----
    void BuildPlayerList();
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The list entry of each of the 18 words (kNobody when empty).
    int SlotEntry(int word) const { return word >= 0 && word < kWords ? m_slot[word] : kNobody; }
    void SetSlotEntry(int word, int entry);
    // The list entries a combo (0-14) offers: its slot's own first, then every other entry the
    // slot kind allows.
    std::vector<int> ComboEntries(int combo) const;
    // The first failed check's message, "" when the chart may be saved.
    std::string CheckChart() const;
    // The scout's chart in the screen only: the team record is as it was afterwards.
    void Recommend();
    // Writes the fifteen slots to the team record.
    void SaveChart();
    std::vector<ReportRow> ReportRows(int entry) const;
    std::string ReportHeading(int entry) const;
    static int WordOfCombo(int combo);  // index into kRoleOf

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnRecommend();
    afx_msg void OnSelectSlot(UINT id);
    afx_msg void OnFocusSlot(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void FillCombos();
    void ShowReport(int entry);
    int ComboIndexOfId(UINT id) const;
    TeamRecord* Team() const;

    std::vector<Entry> m_entries;  // kMaxEntries + 1: the last is nobody
    int m_slot[kWords] = {};
    std::vector<int> m_comboItems[kCombos];
    CMarrCombo m_combos[kCombos];
    CMarrList m_report;
    CMarrBtn m_buttons[3];
    CFont m_headingFont;
    CImageList m_images;
    SchemeBrushes m_brushes;
};
