// The penalty choice: the two buttons' texts, the decision word of each kind of play, and the
// close box that leaves the decision to the computer.
#include <gtest/gtest.h>

#include "WatchFixture.h"
#include "gameday/PenaltyDlg.h"
#include "platform/Headless.h"

namespace {

void Name(CPenaltyDlg& d) {
    d.m_sideName[0] = "Homeville";
    d.m_sideName[1] = "Awayton";
}

}  // namespace

TEST(PenaltyChoiceRules, ButtonTexts) {
    CPenaltyDlg d;
    Name(d);
    // A defensive foul giving the offence (the visitors) a first down in the home side's half.
    d.m_acceptedSide = 1, d.m_acceptedDown = 1, d.m_acceptedToGo = 10, d.m_acceptedSpot = 62;
    d.m_declinedSide = 1, d.m_declinedDown = 3, d.m_declinedToGo = 4, d.m_declinedSpot = 50;
    EXPECT_EQ(d.AcceptText(), "ACCEPT: Awayton Ball: 1st Down and 10 on the Homeville 38");
    EXPECT_EQ(d.DeclineText(), "DECLINE: Awayton Ball: 3rd Down and 4 on the 50");
    d.m_declinedDown = 5, d.m_declinedSpot = 31;  // short on fourth down
    EXPECT_EQ(d.DeclineText(), "DECLINE: Awayton Ball: Will lose ball on downs at the Awayton 31");
    d.m_acceptedDown = 5;
    EXPECT_EQ(d.AcceptText(), "ACCEPT: Awayton Ball: 1st Down and 10 on the Homeville 38");
    const char* outcomes[4] = {"", "DECLINE: Awayton Field Goal", "DECLINE: Awayton Touchdown",
                               "DECLINE: Awayton gives up Safety"};
    for (int k = 1; k <= 3; ++k) {
        d.m_declinedOutcome = k;
        EXPECT_EQ(d.DeclineText(), outcomes[k]);
    }
    d.m_acceptedSide = 0;
    d.m_acceptedSafety = 1;
    EXPECT_EQ(d.AcceptText(), "ACCEPT: Homeville gives up Safety");
}

TEST(PenaltyChoiceRules, DecisionWords) {
    struct Case {
        int kind, offensive, code, penaltyClass, reKick, accepted, word;
    };
    const Case cases[] = {
        {1, 0, 10, 0, 0, 1, 1}, {1, 0, 10, 0, 0, 0, 0}, {2, 1, 40, 0, 1, 1, 1}, {2, 1, 54, 0, 0, 1, 2},
        {2, 0, 52, 0, 0, 1, 2}, {3, 1, 56, 0, 1, 1, 1}, {4, 0, 44, 0, 0, 1, 2}, {4, 0, 42, 0, 0, 1, 1},
        {4, 0, 43, 0, 0, 1, 1}, {4, 1, 47, 0, 0, 1, 2}, {4, 1, 48, 0, 0, 1, 1}, {5, 0, 16, 2, 0, 1, 2},
        {5, 0, 4, 0, 0, 1, 1},  {6, 0, 23, 2, 0, 1, 2}, {6, 0, 8, 1, 0, 1, 1},  {6, 0, 8, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PendingPenalty pp{};
        pp.offensiveFoul = c.offensive;
        pp.defensiveFoul = 1 - c.offensive;
        pp.code = c.code;
        pp.penaltyClass = c.penaltyClass;
        pp.reKick = c.reKick;
        EXPECT_EQ(CPenaltyDlg::DecisionWord(c.kind, c.accepted == 1, pp), c.word) << c.kind << " code " << c.code;
    }
}

// A foul the user's side may choose on: the window shows Penalty Choice; accepting, declining or
// closing the screen each finish the play (closing it as the computer would have decided).
TEST(PenaltyChoice, TheChoiceFinishesThePlay) {
    int accepted = 0, declined = 0, closed = 0;
    for (unsigned seed = 1; seed < 400 && (accepted == 0 || declined == 0 || closed == 0); ++seed) {
        headless::Reset();
        WatchFixture f(seed, 0);
        CGameWindowDlg& g = f.g();
        g.m_watched = 1;
        g.m_userTeamIsSide0 = 1;
        g.m_userCallsPlays = 1;
        // Side 1's offence runs: a foul by it is the user's to choose on.
        f.Situation(1, 40, 2, 8, 1, 10, 0);
        for (int play = 0; play < 60 && g.m_penaltyPending == 0; ++play) f.PlayRun();
        if (g.m_penaltyPending == 0) continue;
        const int kind = g.m_penaltyPending;
        const PendingPenalty staged = g.m_pendingPenalty;
        const int way = (accepted == 0) ? 0 : (declined == 0) ? 1 : 2;
        headless::Driver d;
        if (way == 0) d.Click(CPenaltyDlg::IDC_ACCEPT);
        else if (way == 1) d.Click(CPenaltyDlg::IDC_DECLINE);
        std::string text;
        d.Do([&](CWnd& s) { text = s.GetDlgItemText(CPenaltyDlg::IDC_PENALTY_TEXT); });
        ChoosePenalty(g, nullptr);
        EXPECT_EQ(g.m_penaltyPending, 0);
        EXPECT_EQ(kind, 5);
        if (way == 0) {
            EXPECT_EQ(g.m_down, staged.acceptedDown == 5 ? 1 : staged.acceptedDown) << seed;
            ++accepted;
        } else if (way == 1) {
            ++declined;
        } else {
            ++closed;
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(declined, 0);
    EXPECT_GT(closed, 0);
    headless::Reset();
}
