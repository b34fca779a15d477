/*
 * Holds the current backend, the queue of posted messages and the font measurements that backends
 * share. PostModelMessage queues a message and notifies the backend, which later has it delivered
 * through SendMessage, in posting order. The queue belongs to the model, so it stays as it is when
 * SetBackend switches backends.
 */
#include "platform/Backend.h"

#include <deque>

#include "platform/DialogTemplate.h"
#include "platform/FontMetrics.h"
#include "platform/Headless.h"

namespace {
FontSpec SpecOf(const DialogFont& font) {
    FontSpec f;
    f.face = font.face ? font.face : "Arial";
    int pt = font.pointSize > 0 ? font.pointSize : 8;
    // Points to pixels at 96 per inch, rounded: 8 points give (768 + 36) / 72 = 11. The minus sign
    // asks for character height, not cell height.
    f.height = -((pt * 96 + 36) / 72);
    f.weight = font.weight;
    f.italic = font.italic;
    return f;
}
}  // namespace

CSize Backend::DialogBaseUnits(const DialogFont& font) {
    // The average width of the letters and the cell height of the font, from the fixed tables.
    FontSpec f = SpecOf(font);
    CSize letters = FontMetrics::TextExtent(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Halves the width per letter pair with rounding: 312 pixels give 12 a pair, then 13 / 2 = 6.
    return {(letters.cx / 26 + 1) / 2, FontMetrics::Metrics(f).tmHeight};
}

int Backend::TextWidth(const DialogFont& font, const std::string& text) {
    return FontMetrics::TextExtent(SpecOf(font), text).cx;
}

namespace {
Backend* g_backend = nullptr;

std::deque<MSG>& Posted() {
    // Created on first use, so a post during static initialization finds a queue.
    static std::deque<MSG> q;
    return q;
}
}  // namespace

Backend& CurrentBackend() { return g_backend ? *g_backend : headless::TheBackend(); }

Backend* SetBackend(Backend* backend) {
    Backend* old = g_backend;
    g_backend = backend;
    return old;
}

void PostModelMessage(CWnd* wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = wnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    Posted().push_back(m);
    CurrentBackend().MessagePosted();
}

bool DeliverOnePostedMessage() {
    if (Posted().empty()) return false;
    MSG m = Posted().front();
    // Removed before the handler runs, which may itself post or deliver messages. The window may
    // have gone since the post, hence the IsLive test.
    Posted().pop_front();
    if (CWnd::IsLive(m.hwnd)) m.hwnd->SendMessage(m.message, m.wParam, m.lParam);
    return true;
}

void DeliverPostedMessages() {
    // Bounded, so that a handler that posts to itself cannot hang the caller.
    for (size_t n = Posted().size() + 1000; n > 0 && DeliverOnePostedMessage(); --n) {
    }
}

void DropPostedMessages(CWnd* wnd) {
    auto& q = Posted();
    for (auto it = q.begin(); it != q.end();) it = it->hwnd == wnd ? q.erase(it) : it + 1;
}
