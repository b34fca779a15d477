#pragma once
// "Personnel - I Formations": who fills the skill places of the user's team in the I formations
// (normal, two tight ends, flanker in the slot), and their finesse running percentages (the frame
// is CPersonnelFormationsDlg's).
#include "teamplan/PersonnelFormationsDlg.h"

class CPersonnelIFormationsDlg : public CPersonnelFormationsDlg {
public:
    enum { IDD = 168 };

    CPersonnelIFormationsDlg();
    static const PersonnelScreen& Table();
    static const DialogTemplate& Template();
};
