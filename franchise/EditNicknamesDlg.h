#pragma once
// CEditNicknamesDlg: "Edit Team Nicknames", the 32 teams in their divisions' boxes, each with
// its home city (read only) and its nickname to edit. OK is open while every nickname has a
// character. The game-options window's "Edit Franchise Nicknames" fills it, and after OK puts
// the nicknames into the league and rewrites the league's nickname file; Cancel changes
// nothing.
#include <string>

#include "franchise/FranchiseScreen.h"

class CEditNicknamesDlg : public CFranchiseScreen {
public:
    enum { IDD = 142 };
    static constexpr int kTeams = 32;
    static constexpr int kNicknameLimit = 28;

    CEditNicknamesDlg();
    static const DialogTemplate& Template();

    // ---- In and out ----
    std::string m_strCities[kTeams];
    std::string m_strNicknames[kTeams];
    bool m_bConfirmed = false;

    // Copies each team's home city name and nickname in.
    void TakeNames();
    // After OK: the nicknames and their lengths into the settings, and the league's nickname
    // file rewritten (false when it could not be; the new nicknames stay).
    bool Apply(UniverseSettings& settings, CLeagueLogic& logic) const;

    // The city edit of team t (its nickname edit is the next id), the team of a box row and
    // the division a box names.
    static int CityEditOf(int team);
    static int TeamAt(int box, int row);
    static const char* BoxTitle(int box);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnChangeNickname(UINT id);
    afx_msg void OnSetFocusCity(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateOkButton();

    bool m_bEmpty[kTeams] = {};
    CMarrBtn m_buttons[2];
};
