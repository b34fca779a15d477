// The name libraries of the install folder (Givenset.txt, Surnset.txt, Schoolset.txt,
// Townset.txt): read as the start-up reads them, their list counts taken from the strings the
// start-up takes them from, and names drawn and stored as a new player's.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"
#include "league/TextSlot.h"
#include "personnel/DraftClass.h"
#include "platform/NameLibrary.h"

namespace {

int Count(HMODULE library, UINT id) {
    char buffer[80] = {};
    LoadStringA(library, id, buffer, sizeof buffer);
    return std::atoi(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool folderSet = [] {
        SetLibraryFolder(fuzz::ScratchFolder());
        return true;
    }();
    (void)folderSet;
    fuzz::WriteScratchFile("Givenset.txt", data, size);
    fuzz::WriteScratchFile("Surnset.txt", data, size);
    HMODULE first = LoadLibraryA("Givenset");
    HMODULE last = LoadLibraryA((fuzz::ScratchFolder() + "/Surnset.dll").c_str());
    FUZZ_EXPECT((first == nullptr) == (last == nullptr));
    if (!first) return 0;
    CLeagueLogic logic;
    for (int k = 0; k < 4; ++k) logic.m_nFirstNameCount[k] = Count(first, static_cast<UINT>(1000 * k + 999));
    logic.m_nLastNameCount[0] = Count(last, 999);
    logic.m_nLastNameCount[1] = Count(last, 9999);
    SeedRandom(1);
    LastNameSlot lastName;
    FirstNameSlot firstName;
    for (int n = 0; n < 20; ++n) {
        const int lastLength = LoadNameIntoSlot(last, logic.RandomLastName(), lastName);
        const int firstLength = LoadNameIntoSlot(first, logic.RandomFirstName(n % 3), firstName);
        FUZZ_EXPECT(lastLength >= 0 && lastLength < LastNameSlot::kSize);
        FUZZ_EXPECT(firstLength >= 0 && firstLength < FirstNameSlot::kSize);
    }
    FreeLibrary(first);
    FreeLibrary(last);
    return 0;
}
