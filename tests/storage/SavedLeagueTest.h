#pragma once
// One universe folder with league A saved under key 00000001 and a second league B in play:
// the fixture of the tests that save, damage and load a save. A load into B must leave B as it
// was unless it succeeded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "SavedGameFixture.h"

namespace fixture {

class SavedLeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        SetUpUniverse(a, dir.path, sizes.cities);
        FillLeague(a, 1, sizes);
        logicA.Attach(a);
        SetUpUniverse(b, dir.path, sizes.cities);
        FillLeague(b, 2, sizes);
        logicB.Attach(b);
        ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    }
    void TearDown() override { FileOps::ClearFault(); }

    // Loads key 00000001 into B.
    SaveFailure LoadIntoB() {
        const uint64_t before = Fingerprint(b);
        const SaveFailure f = LoadSavedGame(b, logicB, "00000001");
        if (f != SaveFailure::kNone) {
            EXPECT_EQ(Fingerprint(b), before) << SaveFailureText(f);
        }
        return f;
    }

    Scratch dir;
    Sizes sizes;
    LeagueBlocks a, b;
    CLeagueLogic logicA, logicB;
    std::string base = dir.File("00000001");
};

}  // namespace fixture
