#pragma once
// "Personnel - Miscellaneous Formations": who fills the skill places of the user's team in the
// Single-Back formation with four receivers, the five-receiver spread and the goal-line formation
// with three tight ends, and their finesse running percentages (the frame is
// CPersonnelFormationsDlg's).
#include "teamplan/PersonnelFormationsDlg.h"

class CPersonnelMiscFormationsDlg : public CPersonnelFormationsDlg {
public:
    enum { IDD = 173 };

    CPersonnelMiscFormationsDlg();
    static const PersonnelScreen& Table();
    static const DialogTemplate& Template();
};
