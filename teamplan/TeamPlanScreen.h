#pragma once
// What the depth-chart, personnel and game-plan screens share: the league they are given, the
// user's team they edit, their colours and brushes, the recommendation of the computer coach
// (worked out on the live team record, which is put back as it was) and the reading of a
// whole-number field. Each screen writes the user's team record itself, and only on OK.
#include <initializer_list>
#include <string>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CTeamPlanScreen : public CDialog {
public:
    explicit CTeamPlanScreen(const DialogTemplate& tmpl);
    ~CTeamPlanScreen() override;

    // ---- in: set by the opener before the modal run ----
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;

    // ---- rules, callable without a window ----
    // A field's text read as the C library reads a decimal number: leading blanks, one sign,
    // the digits up to the first other character; no digits read as 0. Far too long numbers
    // stop growing at a million, out of every field's range.
    static int WholeNumber(const std::string& text);

    // What the computer coach would set for the user's team: the whole team record after the
    // automatic depth chart, or the automatic game plan in the mode the screens use (0). The
    // live record is the same before and after.
    enum class Coach { kDepthChart, kGamePlan };
    TeamRecord Recommendation(Coach coach);

protected:
    // Binds the screen's rules object to the league and sets up the scheme buttons and brushes;
    // false, and the screen closed, without a league or a user's team.
    bool SetUpScreen(std::initializer_list<std::pair<CMarrBtn*, int>> buttons);
    // The scheme buttons and brushes alone, for a screen that shows no league data.
    void SetUpColors(std::initializer_list<std::pair<CMarrBtn*, int>> buttons);
    int UserTeam() const { return m_pBlocks->state->UserTeam(); }
    TeamRecord& UserRecord() { return m_pBlocks->teams[static_cast<size_t>(UserTeam())]; }
    // Shows a refusal with OK only, in the screen's colours.
    void Refuse(const char* text, const char* title);

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    // Drop-down entries 13 pixels high, so that a closed drop-down fits the 12 dialog units
    // between the rows of the screens' slots.
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis);
    DECLARE_MESSAGE_MAP()

    CLeagueLogic m_logic;

private:
    SchemeBrushes m_brushes;
};
