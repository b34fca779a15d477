#pragma once
// COffensivePlayDlg: "Offensive Play", opened from Select Offense's Describe cell. It shows one
// play of the play book as a diagram for the formation and strength, a sentence describing it,
// and five lists in which the user puts his own choice of players into the formation's skill
// positions (offensive lineup slots 1-5; the quarterback is shown, not changed). It works on
// copies: Select Offense takes lineup slots 1-5 back when it closes.
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "engine/GameState.h"
#include "gameday/ScreenScheme.h"
#include "league/LeagueLogic.h"
#include "platform/DC.h"
#include "platform/Dialog.h"

class COffensivePlayDlg;

// One piece of the diagram: a cell of a picture, or a filled bar (the receivers' marks).
struct DiagramPiece {
    UINT picture;  // 0 for a filled bar
    int srcX, srcY, width, height;
    int x, y;
    COLORREF color;
    DWORD rop = SRCCOPY;  // the routes are black lines on white, laid on the field with AND
};

// The play's diagram, 396 x 256 pixels (a child window of the screen that paints itself).
class CPlayDiagramView : public CWnd {
public:
    const COffensivePlayDlg* m_pPlay = nullptr;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class COffensivePlayDlg : public CDialog {
public:
    enum { IDD = 259 };
    enum {
        IDC_FIRST_LABEL = 1040,  // 1040-1044: lineup slots 1-5
        IDC_FIRST_SLOT = 1566,  // 1566-1570: the lists of slots 1-5
        IDC_DIAGRAM = 1571,
        IDC_DESCRIPTION = 1572,
    };
    static constexpr int kMaxCandidates = 40;
    static constexpr int kDiagramWidth = 396, kDiagramHeight = 256;
    // Pictures of the diagram: the field, the player-number tiles (ten by ten cells of 29
    // pixels, number n at column n mod 10, row n / 10; the first cell, 0, is the lineman's
    // tile), the line of holes (dark on top, lit below) and the route pictures.
    static constexpr UINT kFieldPicture = 270, kTilePicture = 271, kHolesPicture = 272, kRoutePicture = 273;
    static constexpr int kTile = 29, kTileDrawn = 27;

    struct Candidate {
        int entry = -1;
        int uniform = 0;
        int conditionClass = 4;  // 4 full, 3 good, 2 fair, 1 poor, 0 exhausted
        std::string text;
    };

    COffensivePlayDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // ---- Inputs (copies owned by the caller) ----
    CLeagueLogic m_logic;
    PlayCall* m_pPlayCalls = nullptr;
    int m_playIndex = 0;
    std::string m_playName;
    int m_formation = 0, m_strengthRight = 0, m_side = 0, m_quarter = 1, m_quarterbackNumber = 0;
    GameRosterEntry m_roster[92] = {};
    int m_depth[2][84] = {};
    int m_lineups[2][11] = {};  // out: offensive slots 1-5 as the user placed them

    // ---- rules ----
    // The side's backs and receivers who can play, by uniform number, at most 40.
    void BuildCandidates();
    const std::vector<Candidate>& Candidates() const { return m_candidates; }
    // Candidate row of each lineup slot 1-5 (-1 when its player is not listed).
    int SelectedRow(int slot) const { return slot >= 1 && slot <= 5 ? m_selected[slot] : -1; }
    // 0-4 from the uses this game against the capacity (halved in the first half).
    static int ConditionClass(int group, int rating, int uses, int quarter);
    // A slot's short and full names in the formation.
    static const char* SlotShortName(int formation, int slot);
    static const char* SlotFullName(int formation, int slot);
    // The sentence that describes the play.
    std::string Description() const;
    // A list's new row for a slot, then the lineup: the five rows unless two are the same.
    // False (and the message) for a duplicate.
    bool SelectRow(int slot, int row);
    bool ApplySubstitutions();
    // The diagram's pieces in drawing order.
    std::vector<DiagramPiece> DiagramPieces() const;
    // Point (x, y) of the tile of layout L: 0 quarterback, 1 shotgun quarterback, 2 slot 1,
    // 3 slot 1 beside a shotgun quarterback, 4-7 slots 2-5.
    static CPoint LayoutPoint(int layout, int point);

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnSelectSlot(UINT id);
    afx_msg void OnFocusDescription();
    DECLARE_MESSAGE_MAP()

private:
    const PlayCall* Play() const;
    int Uniform(int slot) const;

    std::vector<Candidate> m_candidates;
    int m_selected[6] = {-1, -1, -1, -1, -1, -1};
    CMarrBtn m_exit;
    CMarrCombo m_lists[5];
    CPlayDiagramView m_diagram;
    SchemeBrushes m_brushes;
};
