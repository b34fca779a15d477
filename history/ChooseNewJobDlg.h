#pragma once
// CChooseNewJobDlg, "Choose a New Job": in the first week of staff hiring the user may leave
// his team for another that will hire him. Every team is listed with its all-time record, its
// championships and whether it is amenable; amenable teams first. A team is amenable when the
// user's prestige, less a handicap for a young league, exceeds its own, and its all-time
// results give a digit low enough for the margin. The answer rests on the all-time counters,
// not on chance, so it stays the same when the screen is opened again in the off-season.
// "Accept Job" (enabled on an amenable team's row) asks to confirm and moves the user to that
// team; the user-team index is the screen's one lasting effect. The stage button "Choose New
// Team" opens it.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CChooseNewJobDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 144 };
    enum { IDC_TEAMS = 1012, IDC_ACCEPT_JOB = 1020 };
    enum { kColTeam, kColRecord, kColChamps, kColAmenable, kColumns };
    // A team's answer, and its row's image (113 + state).
    enum Amenable { kOwnTeam = 0, kNotAmenable = 1, kAmenable = 2 };
    static constexpr int kFirstStateIcon = 113;
    static constexpr int kDisplayNameSlot = 30;

    // Set by the opener (and the inputs of every history screen): each team's display name
    // ("**" before the user's), its prestige 0-100 and the league's first season.
    char m_szDisplayNames[kTeams][kDisplayNameSlot] = {};
    int m_anPrestige[kTeams] = {};
    int m_nFirstSeason = 0;

    CChooseNewJobDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The handicap of a league `seasons` years after its first season: 3 a season short of 20.
    static int Handicap(int seasons);
    // A team's answer to the user with prestige `user`, from the margin and its all-time
    // regular-season wins and losses and its playoff appearances.
    static Amenable Answer(int userPrestige, int handicap, int teamPrestige, int wins, int losses,
                           int playoffAppearances);
    // Every team's answer (the user's own kOwnTeam).
    void ComputeAnswers();
    Amenable AnswerOf(int team) const { return m_states[team]; }
    std::vector<ReportRow> BuildRows() const;
    int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int CompareRows(int a, int b) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnAcceptJob();
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::string DisplayName(int team) const;
    // The team of the selected row, -1 when none is selected.
    int SelectedTeam() const;
    void UpdateAcceptButton();

    Amenable m_states[kTeams] = {};
    int m_nSortColumn = kColAmenable;
    CMarrBtn m_btnExit, m_btnAccept;
};
