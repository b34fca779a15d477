#pragma once
// "Personnel - Weak Formations": who fills the skill places of the user's team in the Weak
// formations (normal, two tight ends, three receivers), and their finesse running percentages (the
// frame is CPersonnelFormationsDlg's).
#include "teamplan/PersonnelFormationsDlg.h"

class CPersonnelWeakFormationsDlg : public CPersonnelFormationsDlg {
public:
    enum { IDD = 170 };

    CPersonnelWeakFormationsDlg();
    static const PersonnelScreen& Table();
    static const DialogTemplate& Template();
};
