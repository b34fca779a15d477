/*
 * Common ground of the game-plan screens: it converts between tenths and text, scales weights to
 * 100.0 and manages the working record m_work. OpenPlan and OnRecommend each replace m_work and
 * then call FillFields, which the derived screen overrides to show its own part. Storing the
 * edited values is left to the derived screen's OK.
 */
#include "teamplan/GamePlanDlg.h"

#include <cstdlib>

#include "platform/Edit.h"

CGamePlanDlg::CGamePlanDlg(const DialogTemplate& tmpl) : CTeamPlanScreen(tmpl) {}

BEGIN_MESSAGE_MAP(CGamePlanDlg, CTeamPlanScreen)
    ON_BN_CLICKED(IDC_RECOMMEND, &CGamePlanDlg::OnRecommend)
END_MESSAGE_MAP()

// ---- tenths ------------------------------------------------------------------------------------

std::string CGamePlanDlg::TenthsText(int value) {
    // The sign is added separately because -5 / 10 is 0 and would lose it; -5 gives "-0.5".
    const int magnitude = std::abs(value);
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

bool CGamePlanDlg::ParseTenths(const std::string& text, int& value) {
    int whole = 0, tenth = 0, fractionDigits = 0;
    bool point = false;
    for (char ch : text) {
        if (ch == '.') {
            if (point) return false;
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            if (!point) {
                // Growth stops above 1000, so a long number cannot overflow yet is still refused
                // below.
                if (whole <= 1000) whole = whole * 10 + (ch - '0');
            } else if (fractionDigits++ == 0) {
                // Later decimals are dropped, not rounded: "12.39" gives 123.
                tenth = ch - '0';
            }
        } else {
            return false;
        }
    }
    if (whole > 100) return false;
    value = whole * 10 + tenth;
    return true;
}

void CGamePlanDlg::NormaliseTenths(int* values, int count) {
    if (count <= 0) return;
    long long sum = 0;
    for (int i = 0; i < count; ++i) sum += values[i];
    if (sum > 0) {
        long long scaled = 0;
        for (int i = 0; i < count; ++i) {
            values[i] = static_cast<int>(values[i] * 1000LL / sum);
            scaled += values[i];
        }
        // Division rounds down, so the first value takes the missing tenths, even if it was 0.
        values[0] += static_cast<int>(1000 - scaled);
    } else {
        values[0] += 1000;
    }
}

// ---- the screen --------------------------------------------------------------------------------

bool CGamePlanDlg::OpenPlan(std::initializer_list<std::pair<CMarrBtn*, int>> buttons) {
    if (!SetUpScreen(buttons)) return false;
    m_work = UserRecord();
    FillFields();
    return true;
}

void CGamePlanDlg::OnRecommend() {
    // This replaces the whole working record, so typed but unsaved entries are lost.
    m_work = Recommendation(Coach::kGamePlan);
    FillFields();
}

void CGamePlanDlg::ShowTenths(int id, int value) { SetDlgItemText(id, TenthsText(value)); }

void CGamePlanDlg::ShowBound(int id, int value, bool open) {
    SetDlgItemText(id, open ? std::to_string(value) : std::string("-"));
    GetDlgItem(id)->EnableWindow(open);
}

void CGamePlanDlg::LimitField(int id, int chars) {
    // A missing control or one that is not an edit field is skipped.
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->SetLimitText(static_cast<UINT>(chars));
}
