/*
 * Gives the team screens their set-up, colours, number reading and computer coach's advice.
 * SetUpScreen checks the league and attaches m_logic to it; UserTeam and UserRecord follow
 * m_pBlocks unchecked, so they may be used only once that check has passed.
 */
#include "teamplan/TeamPlanScreen.h"

#include <cctype>

#include "ai/ComputerCoach.h"
#include "controls/SchemeColors.h"

CTeamPlanScreen::CTeamPlanScreen(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CTeamPlanScreen::~CTeamPlanScreen() = default;

BEGIN_MESSAGE_MAP(CTeamPlanScreen, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

int CTeamPlanScreen::WholeNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // One sign at most is taken: "+-5" stops at the second sign and gives 0, as does a lone "-".
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int value = 0;
    // Digits past the limit are skipped, so the int cannot overflow: "12345678" gives 1234567.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value < 1000000) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

TeamRecord CTeamPlanScreen::Recommendation(Coach coach) {
    TeamRecord& live = UserRecord();
    // The coach writes its result into the live record, so a full copy is kept here and put back
    // once the result has been copied out.
    const TeamRecord saved = live;
    CComputerCoach computer(m_logic);
    if (coach == Coach::kDepthChart) computer.AutoDepthChart(UserTeam());
    else computer.AutoGamePlan(UserTeam(), kPlanEverything);
    const TeamRecord recommended = live;
    live = saved;
    return recommended;
}

bool CTeamPlanScreen::SetUpScreen(std::initializer_list<std::pair<CMarrBtn*, int>> buttons) {
    SetUpColors(buttons);
    // Each test guards the next, and the last two keep UserRecord's index inside the teams.
    const bool league = m_pBlocks && m_pBlocks->state && m_pBlocks->state->UserTeam() >= 0 &&
        m_pBlocks->state->UserTeam() < static_cast<int>(m_pBlocks->teams.size());
    if (!league) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    return true;
}

void CTeamPlanScreen::SetUpColors(std::initializer_list<std::pair<CMarrBtn*, int>> buttons) {
    // Used when the opener gave no colours, so the buttons and brushes are still set up.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (const auto& [button, id] : buttons) button->SetUp(id, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
}

void CTeamPlanScreen::Refuse(const char* text, const char* title) { m_logic.ShowMessage(text, title, 0); }

HBRUSH CTeamPlanScreen::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CTeamPlanScreen::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    if (mis->CtlType == ODT_COMBOBOX) {
        mis->itemHeight = 13;
        return;
    }
    CDialog::OnMeasureItem(id, mis);
}

void CTeamPlanScreen::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
