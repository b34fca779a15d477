#include "app/LeagueYear.h"

#include "franchise/CityMarket.h"
#include "season/SeasonRollover.h"

// End Season: after the user confirms, the season rollover builds the new season and hands
// over to staff hiring (or ends a fired user's career). A rollover that could not finish has
// left the league as it was and says why; the next press tries again.
void CLeagueYear::EndSeason() {
    const int answer = m_logic.ShowMessage(
        "Ending the season will erase this year's statistics and schedule. Do you wish to continue?",
        "Confirm End of Season", 1);
    if (answer != 1) return;
    SeasonRolloverServices services;
    services.updateCityMarkets = UpdateCityMarkets;
    services.waitCursor = [this](bool on) { Wait(on); };
    const SeasonRolloverOutcome out = RollOverSeason(m_blocks, m_logic, services);
    m_logic.Attach(m_blocks);
    if (!out.rolledOver) {
        m_logic.ShowMessage(out.failureText.c_str(), out.failureTitle.c_str(), 0);
        return;
    }
    if (out.saveWanted && m_host.saveGame) m_host.saveGame();
    Refresh();
}
