#pragma once
// "Edit Player Ratings": the overall rating tier, the percentage of potential reached and the
// individual attributes that matter for the player's position, each "Overall" (the game derives
// it from the overall rating) or a level 1-9. The Player Information screen opens it on a copy
// of words 24-75 and takes them back after OK.
#include "controls/MarrBtn.h"
#include "league/PlayerFileRecord.h"
#include "editor/program/EditorLook.h"
#include "editor/program/TileCombo.h"

class CPlayerRatingsDlg : public CEditorDialog {
public:
    enum { IDD = 136 };
    enum : int {
        IDC_OVERALL_CAPTION = 1026,
        IDC_OVERALL = 1027,
        IDC_POTENTIAL_CAPTION = 1028,
        IDC_POTENTIAL = 1029,
    };
    static constexpr int kRows = 22;
    static constexpr int kValues = 52;  // value k is record word 24 + k
    static constexpr int kFirstWord = 24;
    static constexpr int kGroups = 8;
    static constexpr int kPlayStyleWord = 27;  // quarterbacks: 1-3, listed from place 0

    // The caption static and the list of attribute row r.
    static int RowCaptionId(int row);
    static int RowListId(int row);
    // The row of a list id, -1 for none.
    static int RowOfList(int id);
    // Rating group 0-7 of a position code (codes outside 1-27 rate as quarterbacks).
    static int GroupOf(int position);
    // Record word shown in row r of a group, 0 when the group leaves the row empty.
    static int RowWord(int group, int row);
    // The texts of a row's list for a group, and the place that shows a value (-1: none).
    static bool IsPlayStyleRow(int group, int row);
    static int PlaceOfValue(int group, int row, int value);
    static int ValueOfPlace(int group, int row, int place);

    explicit CPlayerRatingsDlg(CWnd* parent = nullptr);

    // In: the position code. In and out: the values of words 24-75.
    int m_nPosition = 1;
    int m_nValues[kValues] = {};
    // Out: 1 after OK.
    int m_nResult = 0;

    static constexpr const char* kPotentialTitle = "Choose New Percentage";
    static constexpr const char* kPotentialText = "The potential percentage must be set between 0 and 100";

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeOverall();
    afx_msg void OnSelChangeRow(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    int Value(int word) const { return m_nValues[word - kFirstWord]; }
    void SetValue(int word, int v) { m_nValues[word - kFirstWord] = v; }
    CMarrBtn m_btnOK, m_btnCancel;
    CTileCombo m_cboOverall;
    CTileCombo m_cboRows[kRows];
};
