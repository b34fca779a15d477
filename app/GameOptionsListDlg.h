#pragma once
// CGameOptionsListDlg: the small "Global Game Options" command window, usable with or without
// a league: the general-manager records, the nickname and city-name editors and the global
// options screen. After a confirmed change it writes the matching universe file and, for the
// options, recolours every command window.
#include "app/CommandWindow.h"

class CRosterCommandsDlg;
class CSimulationDlg;
class CEmailDlg;
class CAlmanacDlg;

class CGameOptionsListDlg : public CCommandWindow {
public:
    enum { IDD = 158 };
    enum { IDC_LIST = 1011 };  // the list of commands
    enum Command { kGMRecords = 0, kNicknames = 1, kCityNames = 2, kGlobalOptions = 3 };

    CGameOptionsListDlg();

    // The other four windows, for the colour refresh (set by the view).
    CRosterCommandsDlg* m_pRosterCommands = nullptr;
    CSimulationDlg* m_pSimulation = nullptr;
    CEmailDlg* m_pEmail = nullptr;
    CAlmanacDlg* m_pAlmanac = nullptr;

    void FillList();
    void ApplyColors() override;
    // Runs a command as a click on its row would (nothing while its screen has not landed).
    void RunCommand(int command);
    // Whether the command's screen has landed (its row in kCommandTable has an opener).
    static bool IsBuilt(int command);
    // "Edit Global Options": the options screen; after OK the settings file and the colours.
    void RunGlobalOptions(int command);
    // "View General Manager Records": the general-manager hall of fame; when the user erases
    // it, every record is cleared and the records file rewritten.
    void RunGMRecords(int command);
    // "Edit Franchise Nicknames" and "Edit City Names": the editors; after OK the names go into
    // the league and its nickname or city-name file is rewritten.
    void RunEditNicknames(int command);
    void RunEditCityNames(int command);

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
