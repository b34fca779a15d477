#pragma once
// CCityRankingsDlg: "City Rankings", every city of the league with its region and the datum of
// a chosen category (how much it wants a franchise, population, growth, income, poverty,
// entertainment competition, trend-setting); cities with a team in red. A row opens the city
// information screen for its city, and the stadium proposal reads back the city clicked last.
// CTrendRegionsDlg: "Trend-Setting Regions", the nine regions' growth as gauge bars.
// The Almanac's "City Information" opens the rankings; neither changes anything.
#include <string>
#include <vector>

#include "controls/MarrCombo.h"
#include "franchise/FranchiseScreen.h"

class CCityRankingsDlg : public CFranchiseScreen {
public:
    enum { IDD = 196 };
    enum { IDC_CITIES = 1011, IDC_VIEW_TRENDS = 1358, IDC_CATEGORY = 1359 };
    enum { kColCity, kColRegion, kColData, kColumns };
    static constexpr int kCategories = 7;
    static constexpr int kRowIcon = 115;

    CCityRankingsDlg();
    static const DialogTemplate& Template();

    // Out: the city of the row clicked last, -1 for none.
    int m_nClickedCity = -1;

    // ---- Rules, callable without a window ----
    struct CityRow {
        std::string name;
        int region = 0;
        int data[kCategories] = {};  // wants franchise, population, growth, income, poverty, competition, trend
    };
    // The rows of every city, by city index.
    void BuildRows();
    const std::vector<CityRow>& Rows() const { return m_rows; }
    static const char* CategoryText(int category);
    static const char* ColumnHeader(int category);
    // The Data column's text of a city in a category.
    std::string DataText(int city, int category) const;
    // Below 0 puts a first: names ascending (case ignored), regions and data descending.
    int Compare(int a, int b, int column) const;
    bool HasTeam(int city) const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSelChangeCategory();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnViewTrends();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void SortRows();

    std::vector<CityRow> m_rows;
    int m_nCategory = 0;
    int m_nSortColumn = kColData;
    CMarrList m_list;
    CMarrCombo m_cboCategory;
    CMarrBtn m_buttons[2];
};

class CTrendRegionsDlg : public CFranchiseScreen {
public:
    enum { IDD = 197 };
    enum { IDC_REGIONS = 1011 };
    static constexpr int kRegions = 9;
    static constexpr int kRowIcon = 116;

    CTrendRegionsDlg();
    static const DialogTemplate& Template();

    // A region's growth rating 0-100 from its trend (-20 to 20 in play): 0 at -25, 50 at 0.
    static int Rating(int trend);

protected:
    BOOL OnInitDialog() override;

private:
    CMarrList m_list;
    CMarrBtn m_btnExit;
};
