#pragma once
// CCityInfoDlg: "City Information", one city of the league's city table: its home team, or
// else the closest team and how far it is; its region; how many teams lie within 50, 100, 250
// and 500 miles; seven economic and ten weather figures. The user may switch to any city, and
// View City shows the city on its state's map (CHomeTownDlg). The city rankings, the stadium
// proposal and the ticket-price screens open it; the stadium proposal reads back the city shown
// last. It changes nothing.
#include <string>

#include "controls/MarrCombo.h"
#include "franchise/CityNeighbours.h"
#include "franchise/FranchiseScreen.h"

class CCityInfoDlg : public CFranchiseScreen {
public:
    enum { IDD = 195 };
    enum {
        IDC_ECONOMY = 1011,
        IDC_WEATHER = 1012,
        IDC_WITHIN_250 = 1108,
        IDC_WITHIN_500 = 1109,
        IDC_CITY = 1329,
        IDC_HOME_LABEL = 1354,
        IDC_HOME_TEXT = 1355,
        IDC_REGION = 1356,
        IDC_WITHIN_100 = 1357,
        IDC_WITHIN_50 = 1361,
        IDC_VIEW_CITY = 1360,
    };
    static constexpr int kEconomyIcon = 111, kWeatherIcon = 115;

    CCityInfoDlg();
    static const DialogTemplate& Template();

    // In: the city shown first; out: the city shown last.
    int m_nCity = 0;

    // ---- Rules, callable without a window ----
    // The economic rows (label, value) and the weather rows of a city.
    struct Row {
        const char* label;
        std::string value;
    };
    static constexpr int kEconomyRows = 7, kWeatherRows = 10;
    void EconomyRows(int city, Row rows[kEconomyRows]) const;
    void WeatherRows(int city, Row rows[kWeatherRows]) const;
    CityNeighbours Neighbours(int city) const;
    // "Home of the" and the nickname, or "Closest team is" and its city and distance.
    std::string HomeLabel(const CityNeighbours& n) const;
    std::string HomeText(const CityNeighbours& n) const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSelChangeCity();
    afx_msg void OnViewCity();
    DECLARE_MESSAGE_MAP()

private:
    void ShowCity();

    CMarrList m_lstEconomy, m_lstWeather;
    CMarrCombo m_cboCity;
    CMarrBtn m_buttons[2];
};
