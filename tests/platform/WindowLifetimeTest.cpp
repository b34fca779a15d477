// A window whose handler ends in `delete this` (a frame closing: OnClose, DestroyWindow,
// PostNcDestroy) is never touched again on the way back out of the message dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/Headless.h"
#include "platform/MessageMap.h"
#include "platform/Wnd.h"

namespace {

constexpr unsigned char kFreed = 0xAB;

// Lives in storage of its own: deleting it fills the storage with kFreed instead of giving it
// back, so a write after the delete shows in the bytes.
class CSelfDeletingWnd : public CWnd {
public:
    static unsigned char* Storage() {
        alignas(alignof(std::max_align_t)) static unsigned char storage[4096];
        return storage;
    }
    static void* operator new(size_t size) {
        EXPECT_LE(size, 4096u);
        return Storage();
    }
    static void operator delete(void* p) { std::memset(p, kFreed, sizeof(CSelfDeletingWnd)); }

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnClose() {
        // A nested message to itself while it closes, as a frame's close sends commands.
        SendMessage(WM_USER + 1);
        DestroyWindow();
    }
    afx_msg LRESULT OnPing(WPARAM, LPARAM) { return 7; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_USER + 1, &CSelfDeletingWnd::OnPing)
END_MESSAGE_MAP()

TEST(WindowLifetime, AWindowDeletedByItsOwnHandlerIsLeftAlone) {
    headless::Reset();
    CSelfDeletingWnd* wnd = new CSelfDeletingWnd;
    ASSERT_TRUE(wnd->Create("STATIC", "Doomed", WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_EQ(wnd->SendMessage(WM_USER + 1), 7);
    wnd->SendMessage(WM_CLOSE);
    const unsigned char* bytes = CSelfDeletingWnd::Storage();
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(CSelfDeletingWnd), [](unsigned char b) { return b == kFreed; }))
        << "the dispatch wrote into the deleted window";
    EXPECT_FALSE(CWnd::IsLive(wnd));
}

}  // namespace
