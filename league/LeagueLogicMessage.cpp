// The program-wide message box.
#include "league/LeagueLogic.h"

int CLeagueLogic::ShowMessage(const char* text, const char* title, int /*yesNo*/) {
    ShowSystemMessageBox(text, title);
    return 0;
}
