#pragma once
// The seven record-book screens of the Almanac, one design (RecordBookDlg.h) over seven planes:
//   CCareerRecordsDlg           "Individual Career Records"             career totals
//   CSingleGameRecordsDlg       "Individual Single-Game Records"        regular-season games
//   CPlayoffGameRecordsDlg      "Individual Single-Game Playoff Records" playoff games
//   CSingleSeasonRecordsDlg     "Individual Single-Season Records"      a player's season
//   CTeamSeasonRecordsDlg       "Team Single-Season Records"            a team's season, a game
//   CTeamGameRecordsDlg         "Team Single-Game Records"              a team's regular-season game
//   CTeamPlayoffGameRecordsDlg  "Team Single-Game Playoff Records"      a team's playoff game
#include "history/RecordBookDlg.h"

class CCareerRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 244 };
    CCareerRecordsDlg();
};

class CSingleGameRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 246 };
    CSingleGameRecordsDlg();
};

class CPlayoffGameRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 247 };
    CPlayoffGameRecordsDlg();
};

class CSingleSeasonRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 245 };
    CSingleSeasonRecordsDlg();
};

class CTeamSeasonRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 248 };
    CTeamSeasonRecordsDlg();
};

class CTeamGameRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 249 };
    CTeamGameRecordsDlg();
};

class CTeamPlayoffGameRecordsDlg : public CRecordBookDlg {
public:
    enum { IDD = 250 };
    CTeamPlayoffGameRecordsDlg();
};
