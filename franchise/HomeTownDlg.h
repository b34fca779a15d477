#pragma once
// CHomeTownDlg: "Home Town", one place on the picture of its state with a marker on it (a
// player's home town, a city without a team, or a team's home city) and every team with its
// distance from the place, nearest first. The player report opens it for a player, the city
// information screen for its city. It changes nothing.
#include <string>
#include <vector>

#include "franchise/FranchiseScreen.h"
#include "franchise/StateMapPoint.h"

class CHomeTownDlg : public CFranchiseScreen {
public:
    enum { IDD = 191 };
    enum { IDC_TEAMS = 1011, IDC_PICTURE = 1281 };
    enum { kColTeam, kColDistance, kColumns };
    static constexpr int kRowIcon = 110;
    // What the place is: a player's home town, a city no team calls home, or team t's home
    // city (kTeamCity + t).
    enum Mode { kPlayerTown = 1, kFreeCity = 2, kTeamCity = 100 };
    // The markers: cells of 20 x 20 pixels in picture 190.
    static constexpr UINT kMarkerPicture = 190;
    enum Marker { kRedHouse, kCreamHouse, kHelmet, kPushPin };
    static constexpr int kMarkerSize = 20;

    CHomeTownDlg();
    static const DialogTemplate& Template();

    // ---- Inputs, set before DoModal (besides the league, scheme, cities and nicknames) ----
    int m_nMode = kFreeCity;
    int m_nIndex = 0;  // the player (kPlayerTown), else the city
    char m_szTeamLabels[32][40] = {};
    // Fills the labels as every opener builds them.
    void BuildTeamLabels();

    // ---- Rules, callable without a window ----
    // The state's map calibration (words 9-16 of its record).
    static StateMapCalibration CalibrationOf(const StateRecord& state);
    // The picture file of a state 1-51, by its abbreviation ("alab.bmp" ...; any other state
    // "nham.bmp").
    const char* PictureFileOf(int state) const;
    static Marker MarkerOf(int mode, int index);
    // Finds the place, its caption and its state; false when the place does not exist.
    bool FindPlace(const std::string& townName);
    const std::string& Caption() const { return m_caption; }
    int State() const { return m_nState; }
    const StateMapPoint& MarkerPoint() const { return m_point; }
    // The team of the place (the player's team, or team t in kTeamCity + t), -1 for none.
    int PlaceTeam() const;
    // Distances in miles and row texts of the teams.
    int Distance(int team) const { return m_distance[team]; }
    std::string RowText(int team) const;
    static int CompareRows(const CHomeTownDlg& dlg, int a, int b, int column);

    // Whether the state picture could be read on the last paint.
    bool PictureShown() const { return m_bPictureShown; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void SortRows(int column);
    int HomeTownLibraryTown(std::string& name);

    CMarrList m_list;
    CMarrBtn m_btnExit;
    std::string m_caption;
    int m_nState = 0;
    int m_nLatitude = 0, m_nLongitude = 0;
    StateMapPoint m_point;
    int m_distance[32] = {};
    bool m_bPictureShown = false;
};
