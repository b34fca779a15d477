#pragma once
// "Personnel - Pro Formations": who fills the skill places of the user's team in the Pro
// formations (normal, two tight ends, flanker in the slot), and their finesse running percentages
// (the frame is CPersonnelFormationsDlg's).
#include "teamplan/PersonnelFormationsDlg.h"

class CPersonnelProFormationsDlg : public CPersonnelFormationsDlg {
public:
    enum { IDD = 169 };

    CPersonnelProFormationsDlg();
    static const PersonnelScreen& Table();
    static const DialogTemplate& Template();
};
