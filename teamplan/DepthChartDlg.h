#pragma once
// The frame of the four depth-chart screens: the user's healthy active players listed by
// uniform number, one drop-down per depth-chart slot of the screen offering the players whose
// group may fill it, one drop-down per starter's playing time, and a scouting-report panel on
// the player last chosen or focused. Recommend fills every drop-down from the computer coach's
// depth chart without storing it; OK runs the screen's checks in order, shows the first that
// fails under "Depth Chart Error", or writes exactly the screen's slot and playing-time words
// into the user's team record. The roster-commands window opens the screens after its own
// phase and roster checks.
//
// Each screen (DepthChartBackfieldDlg, DepthChartLineSpecialTeamsDlg,
// DepthChartDefensiveFrontDlg, DepthChartSecondaryDlg) gives its template and its layout: its
// slots, its playing-time rows and its check list.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "platform/ImageList.h"
#include "teamplan/TeamPlanScreen.h"

// One slot of a screen: its drop-down and its depth-chart slot (0-62, word 877 + slot).
struct DepthChartSlot {
    int control;
    int slot;
};

// One starter's playing time: its drop-down and its word (1-9, 9 the most).
struct PlayingTimeRow {
    int control;
    int word;
};

// One OK check. A same-player check fails when both slots of one of its pairs hold the same
// player, counted only when the pair's first slot is filled; an empty-slot check fails when
// any of its slots is empty.
struct DepthChartCheck {
    enum Kind { kSamePlayer, kEmptySlot };
    Kind kind;
    std::vector<std::pair<int, int>> pairs;  // depth-chart slots
    std::vector<int> slots;
    std::string text;

    // Each filled starter against every later one, the text naming the first: "Your starting
    // <position> is also listed ...", one check per starter but the last.
    static std::vector<DepthChartCheck> Starters(const std::vector<int>& slots,
                                                 const std::vector<const char*>& positions);
    // "You have the same <position> at two positions ..." over the pairs.
    static DepthChartCheck SamePosition(std::vector<std::pair<int, int>> pairs, const char* position);
    // "Not all <group> positions are filled ..." over the slots.
    static DepthChartCheck Unfilled(std::vector<int> slots, const char* group);
};

struct DepthChartLayout {
    std::vector<DepthChartSlot> slots;  // in the order they are filled, compared and written
    std::vector<PlayingTimeRow> playingTime;
    std::vector<DepthChartCheck> checks;  // in the order they run
};

// One listed player: the drop-down's text, the panel's text and who he is.
struct DepthChartRow {
    std::string comboText;  // injury marker, position, number, last name
    std::string infoText;  // number, "x-" when out injured, first and last name, position
    int id = 0;
    int group = 0;
    int player = 0;  // index in the player block
    bool outInjured = false;  // weeks out above 0: the panel says " - Injured"
};

// Pieces of the screens' templates, in dialog units: slot drop-downs are 75 wide, playing-time
// drop-downs 55, and the three buttons stand on one row.
namespace DepthChartTemplate {
DlgControl SlotCombo(int id, int x, int y);
DlgControl Label(const char* text, int x, int y, int width = 75, DWORD align = SS_CENTER);
// The box "Starters' Playing Time": each label at x + 6, 3 units lower than its drop-down at
// x + 26; rows 13 apart from the first drop-down at `top`.
void AddPlayingTime(std::vector<DlgControl>& controls, DlgRect box, int top, int firstId,
                    const std::vector<const char*>& labels);
// The box "Scouting Report": the sunken info line over the attribute list.
void AddPanel(std::vector<DlgControl>& controls, DlgRect box);
void AddButtons(std::vector<DlgControl>& controls, int y);
}  // namespace DepthChartTemplate

class CDepthChartDlg : public CTeamPlanScreen {
public:
    enum : int {
        IDC_RECOMMEND = 1163,
        IDC_INFO = 1164,
        IDC_ATTRIBUTES = 1165,
    };
    static constexpr int kRows = 200;
    static constexpr int kBlankRow = 199;  // a slot on this row is empty
    static constexpr int kMaxSlots = 20;
    static constexpr int kMaxPlayingTime = 8;
    static constexpr int kFullRoster = 46;
    static constexpr const char* kTitle = "Depth Chart Error";
    static constexpr const char* kBlankText = "   ";

    CDepthChartDlg(const DialogTemplate& tmpl, const DepthChartLayout& layout);

    const DepthChartLayout& Layout() const { return m_layout; }

    // ---- rules, callable without a window ----
    // The team's listed players: active and able to play, by uniform number, ties in block
    // order; at most 199, so that the blank row stays free.
    static std::vector<DepthChartRow> BuildRows(const CLeagueLogic& logic, int team);
    // The text of the first check that fails when depth-chart slot s holds listed row
    // rows[s] (kBlankRow: empty); "" when every check passes.
    static std::string FirstFailure(const std::vector<DepthChartCheck>& checks, const int rows[63]);
    // The drop-down item of a stored playing time: 9 - time, or "5 (Average)" for a time
    // outside 1-9.
    static int PlayingTimeItem(int time);
    // The warning shown at opening to a team with fewer than 46 active players, or "".
    static std::string ShortRosterWarning(int activePlayers, bool scoutsManageRoster);

    // ---- what the screen shows ----
    const std::vector<DepthChartRow>& Rows() const { return m_rows; }
    // The row slot k of the layout holds now (kBlankRow when empty).
    int SelectedRow(int k) const { return m_selected[k]; }
    // The rows behind the items of slot k's drop-down, item 0 first.
    const std::vector<int>& ItemRows(int k) const { return m_itemRows[k]; }
    // The row shown in the panel, -1 before any.
    int PanelRow() const { return m_panelRow; }

    CMarrCombo m_cboSlot[kMaxSlots];
    CMarrCombo m_cboTime[kMaxPlayingTime];
    CMarrList m_lstAttributes;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnRecommend();
    afx_msg void OnSelChangeSlot(UINT id);
    afx_msg void OnSetFocusSlot(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    int SlotOfControl(int control) const;
    const DepthChartRow& Row(int row) const;
    // Slot k's selected row from a stored id: the listed row with that id, else blank.
    int RowOfId(int id) const;
    void FillSlotCombo(int k);
    void SelectPlayingTime(int k, int time);
    void ShowPlayerInfo(int row);
    void FillAttributeList(int player);
    void SetUpAttributeList();

    DepthChartLayout m_layout;
    std::vector<DepthChartRow> m_rows;
    int m_selected[kMaxSlots] = {};
    std::vector<int> m_itemRows[kMaxSlots];
    int m_panelRow = -1;
    int m_panelPlayer = -1;
    int m_shownTime[kMaxPlayingTime] = {};  // what each playing-time drop-down was last set to
    CMarrBtn m_btnOK, m_btnCancel, m_btnRecommend;
    CImageList m_images;
    CFont m_fntInfo;
};
