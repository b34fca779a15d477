// How a new injury is recorded: its weeks (1000 added to mark a recurring one, never to the
// special 666), its type and length, the career count, and the sentence that follows; an old
// injury at least as long is only toughed out.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"

TEST(InjuryRecording, WeeksMarksAndSentences) {
    enum Sentence { kNone, kRemain, kSerious, kCareer, kToughing };
    struct Case {
        const char* name;
        int length, recurring, cannotPlayAt, weeksOut;
        int weeksAfter;  // of the hurt man; the old value when it is only toughed out
        Sentence sentence;
    };
    const Case cases[] = {
        {"5 weeks, cannot play", 5, 0, 100, 0, 5, kNone},
        {"9 weeks, cannot play", 9, 0, 100, 0, 9, kSerious},
        {"59 weeks, cannot play", 59, 0, 100, 0, 59, kSerious},
        {"60 weeks, cannot play", 60, 0, 100, 0, 60, kCareer},
        {"666, recurring: never marked", 666, 1, 100, 0, 666, kNone},
        {"8 weeks, recurring: marked", 8, 1, 100, 0, 1008, kNone},
        {"30 weeks, still fit to play", 30, 0, 0, 0, 30, kRemain},
        {"5 weeks over an old 7", 5, 0, 100, 7, 7, kToughing},
        {"7 weeks over an old 7", 7, 0, 100, 7, 7, kToughing},
        {"8 weeks over an old marked 7: stays marked", 8, 0, 100, 1007, 1008, kNone},
        {"5 weeks over an old marked 7", 5, 0, 100, 1007, 1007, kToughing},
        {"recurring 3 weeks over an old 7", 3, 1, 100, 7, 1003, kNone},
    };
    const char* texts[] = {"", "He should be able to remain in the game", "This appears to be a serious injury",
                           "This appears to be a career-threatening injury",
                           "This is an old injury, but he's toughing it out"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f(11);
        CGameWindowDlg& g = f.g();
        // One type that can be drawn, of a fixed length; the other two never are.
        InjuryType& type = f.injuryTypes[0];
        const int words[10] = {0, 1, c.length, c.length, 100, 90, c.cannotPlayAt, c.recurring, 0, 0};
        for (int w = 0; w < 10; ++w) type.w[w] = words[w];
        f.injuryTypes[1].w[4] = 0;
        for (auto& p : f.players) {
            p.w[PlayerRecord::kCareerInjuries] = 5000;  // someone is hurt on this play
            p.w[16] = 0;
            p.w[19] = c.weeksOut;
        }
        f.Situation(0, 50, 1, 10);
        g.SetPlayingTimePolicy();
        g.m_offenseLineup[0] = g.CurrentPasser();
        g.m_formation = 0;
        g.m_playKind = 0;
        g.m_passCall = 0;
        g.m_playType = 3;
        g.AssignOffensivePersonnel();
        g.AssignDefensivePersonnel();
        g.m_playText[0] = 0;
        g.CheckInjuries();
        const std::string text(g.m_playText);
        ASSERT_NE(text.find("was injured on the play."), std::string::npos) << text;
        int hurt = 0;
        for (auto& p : f.players) {
            if (p.w[PlayerRecord::kCareerInjuries] == 5000) {
                EXPECT_EQ(p.w[19], c.weeksOut);
                continue;
            }
            ++hurt;
            EXPECT_EQ(p.w[PlayerRecord::kCareerInjuries], 5001);
            EXPECT_EQ(p.w[19], c.weeksAfter);
            EXPECT_EQ(p.w[16], 1);
            EXPECT_EQ(p.w[18], c.length);
        }
        EXPECT_EQ(hurt, c.sentence == kToughing ? 0 : 1);
        for (int s = kRemain; s <= kToughing; ++s)
            EXPECT_EQ(text.find(texts[s]) != std::string::npos, s == c.sentence) << texts[s] << "\n" << text;
    }
}
