#pragma once
// "Personnel - Single-Back Formations": who fills the skill places of the user's team in the
// Single-Back formations (normal, two tight ends, trips), and their finesse running percentages
// (the frame is CPersonnelFormationsDlg's).
#include "teamplan/PersonnelFormationsDlg.h"

class CPersonnelSingleBackFormationsDlg : public CPersonnelFormationsDlg {
public:
    enum { IDD = 172 };

    CPersonnelSingleBackFormationsDlg();
    static const PersonnelScreen& Table();
    static const DialogTemplate& Template();
};
