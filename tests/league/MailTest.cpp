/*
 * Drives the mail ring through CLeagueLogic: ComposeMail prepares a message, and PostMail puts it
 * in one of the 20 slots, makes that slot current and returns the number of messages. Moving,
 * deleting and clearing work on the same slots and the same current mark. Occupy writes slots
 * straight into the state, past the logic, to build gaps or a full ring.
 */
#include <gtest/gtest.h>
#include <string>
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

class MailTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.NewGame();
        logic.Attach(b);
    }
    int Post(const std::string& subject, const int* values = nullptr) {
        logic.ComposeMail("Head Coach", subject, "Body of " + subject, "", values);
        return logic.PostMail();
    }
    void Occupy(int from, int to) {
        for (int i = from; i <= to; ++i) {
            MailSlot m;
            m.used = true;
            m.subject = "old " + std::to_string(i);
            b.state->SetMail(i, m);
        }
        // SetMail does not count, so the total is raised by hand. Adding to the old count lets
        // calls be stacked, as long as their ranges are not yet in use.
        b.state->SetMailCount(to - from + 1 + b.state->MailCount());
    }
    LeagueBlocks b;
    CLeagueLogic logic;
};

TEST_F(MailTest, FirstMessageGoesToSlotZero) {
    // With no mail at all the current mark is ignored: the message goes to 0, not 8.
    b.state->SetCurrentMail(7);
    EXPECT_EQ(Post("Hello"), 1);
    EXPECT_EQ(b.state->CurrentMail(), 0);
    EXPECT_EQ(b.state->Mail(0).subject, "Hello");
    EXPECT_EQ(b.state->Mail(0).sender, "Head Coach");
}

TEST_F(MailTest, NextFreeSlotAfterTheCurrentWrapping) {
    Occupy(5, 19);
    // Slots 6 to 19 are taken, so the search wraps round to 0.
    b.state->SetCurrentMail(5);
    EXPECT_EQ(Post("New"), 16);
    EXPECT_EQ(b.state->Mail(0).subject, "New");
}

TEST_F(MailTest, FullRingOverwritesTheSlotBeforeTheCurrent) {
    Occupy(0, 19);
    b.state->SetCurrentMail(5);
    EXPECT_EQ(Post("Newest"), 20);
    // The count stays at 20, as 4 is replaced, while its neighbour 3 is untouched.
    EXPECT_EQ(b.state->Mail(4).subject, "Newest");
    EXPECT_EQ(b.state->Mail(3).subject, "old 3");
}

TEST_F(MailTest, TradeOfferActionValuesAndLongBody) {
    // Read back counting from 1: values[3], the 12, is MailValue 4.
    const int values[7] = {1, 0, 1, 12, 345, 7, -1};
    logic.ComposeMail("General Manager", "Trade Offer", std::string(2500, 'x'), "View Trade", values);
    logic.PostMail();
    const MailSlot m = b.state->Mail(0);
    EXPECT_EQ(m.body.size(), 1999u);
    EXPECT_EQ(b.state->MailBodyLength(0), 1999);
    EXPECT_EQ(b.state->MailValue(0, 3), 1);  // kind: trade offer
    EXPECT_EQ(b.state->MailValue(0, 4), 12);  // offering team
    EXPECT_EQ(b.state->MailValue(0, 5), 345);  // its offered item
    EXPECT_EQ(b.state->MailValue(0, 7), -1);
    EXPECT_EQ(m.caption, "View Trade");
}

TEST_F(MailTest, NavigationAroundTheRing) {
    Post("only");
    // A lone message has no neighbour; it is not offered as its own.
    EXPECT_EQ(logic.NextMailSlot(), -1);
    EXPECT_EQ(logic.PrevMailSlot(), -1);
    Occupy(3, 3);
    Occupy(17, 17);
    EXPECT_EQ(logic.NextMailSlot(), 3);
    EXPECT_EQ(logic.PrevMailSlot(), 17);
    b.state->SetCurrentMail(17);
    EXPECT_EQ(logic.NextMailSlot(), 0);
}

TEST_F(MailTest, DeleteAndClear) {
    Post("a");
    Post("b");
    b.state->SetCurrentMail(1);
    logic.DeleteMail(0);
    EXPECT_EQ(b.state->MailCount(), 1);
    EXPECT_EQ(b.state->CurrentMail(), 1);
    EXPECT_EQ(b.state->MailUsed(0), 0);
    EXPECT_EQ(b.state->MailSubjectLength(0), 0);
    // Deleting a free slot, or one outside the ring, leaves the count alone.
    logic.DeleteMail(0);
    logic.DeleteMail(25);
    EXPECT_EQ(b.state->MailCount(), 1);
    logic.ClearMail();
    EXPECT_EQ(b.state->MailCount(), 0);
    EXPECT_EQ(b.state->CurrentMail(), 0);
    EXPECT_EQ(b.state->MailUsed(1), 0);
}
