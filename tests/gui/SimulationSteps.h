#pragma once
// The steps by which the tests reach a week's games as a user does: the first stage button
// opens the Simulation window, its "Simulate Games" command the week's scoreboard.
#include "app/Football.h"
#include "app/SimulationDlg.h"
#include "season/WeekScoreboardDlg.h"
#include "GuiScript.h"
#include "ScreenCheck.h"

inline GuiScript& OpenSimulationWindow(GuiScript& script, CFootball& view, CWnd* stageButton) {
    return script.Then(
        "the stage button opens the Simulation window", [stageButton] { Click(CentreOf(stageButton)); },
        [&view] {
            CSimulationDlg* sim = view.m_pSimulation;
            return sim && sim->IsWindowVisible() && wxui::OuterWindowOf(sim)->IsShownOnScreen() &&
                sim->m_lstCommands.GetItemCount() > 0;
        });
}

// `board` holds the scoreboard once it is on the screen.
inline GuiScript& OpenScoreboard(GuiScript& script, CFootball& view, CWeekScoreboardDlg*& board) {
    return script.Then(
        "Simulate Games opens the scoreboard", [&view] { Click(CellPoint(view.m_pSimulation->m_lstCommands, 0, 0)); },
        [&board] {
            board = ShownDialog<CWeekScoreboardDlg>();
            return board && wxui::WindowOf(&board->m_list) && wxui::WindowOf(&board->m_list)->IsShownOnScreen();
        });
}
