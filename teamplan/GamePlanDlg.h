#pragma once
// What the game-plan screens (offensive and defensive tendencies, formation use, miscellaneous
// tendencies) share: a working copy of the user's whole team record that the fields show and
// edit, Recommend (the computer coach's game plan, mode 0, taken into the working copy; the live
// record stays as it was), and the showing and reading of fields. OK checks every field of the
// screen first and only then writes the screen's own words into the live record.
#include <string>

#include "teamplan/TeamPlanScreen.h"

class CGamePlanDlg : public CTeamPlanScreen {
public:
    enum : int { IDC_RECOMMEND = 1084 };

    explicit CGamePlanDlg(const DialogTemplate& tmpl);

    // ---- the tenths rules: percentages with one decimal kept as tenths (0-1000) ----
    // "12.5" for 125: the whole part, a point and the tenth; a minus sign before negatives.
    static std::string TenthsText(int value);
    // Digits, at most one point; any other character makes the field invalid. Only the first
    // digit after the point counts; an empty whole part, fraction or field reads as 0. Valid
    // when the whole part is 0-100 (100.9 is read as 1009 and left to the normalisation).
    static bool ParseTenths(const std::string& text, int& value);
    // Scales the group to a sum of 1000 (each value x 1000 / sum, cut toward zero) and adds
    // what is left to the first value; a group of zeros gets 1000 in its first value.
    static void NormaliseTenths(int* values, int count);

    // The record the fields show: the user's team at opening, then as Recommend left it, with
    // the fields checked so far on OK.
    const TeamRecord& Working() const { return m_work; }

protected:
    // Takes the user's record into the working copy, sets up the buttons and shows the fields.
    bool OpenPlan(std::initializer_list<std::pair<CMarrBtn*, int>> buttons);
    // Shows the working copy in the fields.
    virtual void FillFields() = 0;

    afx_msg void OnRecommend();
    DECLARE_MESSAGE_MAP()

    // Field helpers.
    std::string FieldText(int id) const { return GetDlgItemText(id); }
    int FieldNumber(int id) const { return WholeNumber(FieldText(id)); }
    void ShowNumber(int id, int value) { SetDlgItemText(id, std::to_string(value)); }
    void ShowTenths(int id, int value);
    // An open bound shows its value in an enabled field; a closed one "-", disabled.
    void ShowBound(int id, int value, bool open);
    void LimitField(int id, int chars);

    TeamRecord m_work{};
};
