/*
 * Extends the post-game fixture to a game that can be watched: it builds a play book, sets the
 * counts to match and points the game at the book and the colours. The fixture owns both, so it
 * must outlive the game's use of them.
 */
#include "WatchFixture.h"

PlayCall WatchFixture::Run(int key, int hole, int carrier, int finesse, int shotgun) {
    PlayCall p;
    p.Clear();
    // Formation 3 with the strength right is key 21.
    p.SetFormation(key);
    p.SetIsPass(0);
    p.SetPlayType(hole);
    p.SetCarrier(carrier);
    p.SetFinesse(finesse);
    p.SetShotgun(shotgun);
    return p;
}

PlayCall WatchFixture::Pass(int formation, int type, int receiver, int route, int secondType, int second,
                            int secondRoute, int shotgun) {
    PlayCall p;
    p.Clear();
    p.SetFormation(formation);
    p.SetIsPass(1);
    p.SetPlayType(type);
    // A pass keeps its primary receiver in the carrier field.
    p.SetCarrier(receiver);
    p.SetPrimaryRoute(route);
    p.SetSecondaryPassType(secondType);
    p.SetSecondaryReceiver(second);
    p.SetSecondaryRoute(secondRoute);
    p.SetShotgun(shotgun);
    return p;
}

std::vector<PlayCall> WatchFixture::MakePlayBook() {
    std::vector<PlayCall> book;
    // Each formation adds six runs and four passes, so the book holds 180 plays.
    for (int f = 0; f < 18; ++f) {
        const int carrier = f == 16 ? 0 : 1;
        for (int right = 0; right < 2; ++right) {
            const int key = f + 18 * right;
            // The right-hand holes mirror the left: 3 and 4, 0 and 7, 2 and 5 each add up to 7.
            book.push_back(Run(key, right ? 4 : 3, carrier));
            book.push_back(Run(key, right ? 7 : 0, carrier));
            book.push_back(Run(key, right ? 5 : 2, carrier, 1));
        }
        book.push_back(Pass(f, 1, 3, 1, 2, 4, 4));
        book.push_back(Pass(f, 2, 5, 3));
        book.push_back(Pass(f, 4, 4, 4, 2, 3, 1));
        book.push_back(Pass(f, 7, 5, 5, 5, 4, 5));
    }
    return book;
}

WatchFixture::WatchFixture(unsigned seed, int userTeam) : PostGameFixture(seed) {
    state->SetUserTeam(userTeam);
    // The green scheme in its dark form.
    colors.stripe1 = RGB(239, 239, 239);
    colors.stripe2 = RGB(207, 239, 207);
    colors.background = RGB(31, 127, 95);
    colors.buttonFace = RGB(31, 159, 127);
    colors.buttonText = RGB(239, 239, 239);
    colors.disabledText = RGB(175, 175, 143);
    colors.dropDownText = RGB(31, 127, 95);
    playBook = MakePlayBook();
    counts.SetPlayCalls(static_cast<int>(playBook.size()));
    counts.SetQuarterbacks(static_cast<int>(quarterbacks.size()));
    CGameWindowDlg& G = g();
    // The game holds a bare pointer into the vector, so growing playBook later would leave it
    // dangling.
    G.m_pPlayCalls = playBook.data();
    G.m_pColorScheme = &colors;
}
