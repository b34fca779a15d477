#pragma once
// "Personnel - Strong Formations": who fills the skill places of the user's team in the Strong
// formations (normal, two tight ends, three receivers), and their finesse running percentages (the
// frame is CPersonnelFormationsDlg's).
#include "teamplan/PersonnelFormationsDlg.h"

class CPersonnelStrongFormationsDlg : public CPersonnelFormationsDlg {
public:
    enum { IDD = 171 };

    CPersonnelStrongFormationsDlg();
    static const PersonnelScreen& Table();
    static const DialogTemplate& Template();
};
