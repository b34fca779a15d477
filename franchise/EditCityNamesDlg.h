#pragma once
// CEditCityNamesDlg: "Edit City Names and Abbreviations". The user picks a city, types its new
// name and three-letter abbreviation and presses Change; he may change several cities before
// OK. The editor works on its own copy of the names: the game-options window's "Edit City
// Names" fills it, and after OK applies the changed cities to the league and rewrites the
// league's city-name file. Cancel changes nothing.
#include <string>

#include "controls/MarrCombo.h"
#include "franchise/FranchiseScreen.h"

class CEditCityNamesDlg : public CFranchiseScreen {
public:
    enum { IDD = 141 };
    enum { IDC_CHANGE = 3, IDC_CITY = 1016, IDC_NAME = 1017, IDC_ABBREVIATION = 1018 };
    static constexpr int kMaxCities = UniverseSettings::kMaxCities;
    static constexpr int kNameLimit = 28, kAbbreviationLimit = 3;

    CEditCityNamesDlg();
    static const DialogTemplate& Template();

    // ---- In and out ----
    int m_nCities = 0;
    char m_szNames[kMaxCities][30] = {};
    char m_szAbbreviations[kMaxCities][5] = {};
    // Per city: 0 unchanged, else the length of its new name.
    int m_nChanged[kMaxCities] = {};
    bool m_bConfirmed = false;

    // Copies the league's city names and abbreviations in.
    void TakeNames(const LeagueBlocks& blocks);
    // After OK: the changed cities' names, lengths and abbreviations into the league, and the
    // league's city-name file rewritten (false when it could not be; the changes stay).
    bool Apply(LeagueBlocks& blocks, CLeagueLogic& logic) const;

    int SelectedCity() const { return m_nSelected; }
    // "Name (ABC)", the text a city has in the choice.
    std::string ChoiceText(int city) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeCity();
    afx_msg void OnChangeName();
    afx_msg void OnChangeAbbreviation();
    afx_msg void OnChangeButton();
    DECLARE_MESSAGE_MAP()

private:
    void SelectByChoice();
    void UpdateChangeButton();

    int m_nSelected = 0;
    bool m_bNameValid = false, m_bAbbreviationValid = false;
    std::string m_strChoices[kMaxCities];  // kept as they were when the editor opened
    CMarrCombo m_cboCity;
    CMarrBtn m_buttons[3];
};
