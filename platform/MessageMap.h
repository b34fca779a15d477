/*
 * Turns window messages into typed member calls through static tables. An ON_ macro writes one
 * MessageMapEntry row whose fn is a msgmap template instantiated for the class and its handler;
 * that function casts the CWnd back to the class and unpacks wParam and lParam into the handler's
 * arguments. BEGIN_MESSAGE_MAP and END_MESSAGE_MAP wrap the rows in GetThisMessageMap and link
 * them to the base class's table. The virtual GetMessageMap returns the table of the object's
 * actual class, where a walk starts.
 */
#pragma once
// Per-class message tables.
//
// A window class declares DECLARE_MESSAGE_MAP() and defines its table in its .cpp:
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(1036, &CMyDlg::OnYes)
//       ON_NOTIFY(LVN_COLUMNCLICK, 1011, &CMyDlg::OnColumnClick)
//       ON_WM_CTLCOLOR()
//       ON_WM_TIMER()
//   END_MESSAGE_MAP()
//
// Dispatch walks the class's table and then its base classes' tables; the first matching
// entry handles the message. A message no table handles gets the window's default behaviour.
// Handler signatures:
//   ON_COMMAND / ON_BN_* / ON_EN_* / ON_CBN_* / ON_CONTROL   void ()
//   ON_COMMAND_RANGE / ON_CONTROL_RANGE                     void (UINT id)
//   ON_NOTIFY / ON_NOTIFY_REFLECT                           void (NMHDR*, LRESULT*)
//   ON_NOTIFY_RANGE                                         void (UINT id, NMHDR*, LRESULT*)
//   ON_MESSAGE                                              LRESULT (WPARAM, LPARAM)
//   ON_UPDATE_COMMAND_UI                                    void (CCmdUI*)
//   ON_WM_xxx()                                             the member On<xxx> of the class
#include "platform/Messages.h"

// Forward declarations are enough here because these types are used only through pointers. The
// window class itself must be complete where its table is defined, since the casts from CWnd* are
// compiled there.
class CWnd;
class CDC;
class CScrollBar;
class CCmdUI;

using MsgThunk = LRESULT (*)(CWnd* self, WPARAM wParam, LPARAM lParam);

// The macros fill this by position, so a change in the order of the fields must be made in the ON_
// macros and the end row too.
struct MessageMapEntry {
    UINT message;  // WM_COMMAND, WM_NOTIFY, a reflected notification or any other message
    UINT code;  // notification code for WM_COMMAND / WM_NOTIFY
    UINT id;  // first control id
    // Inclusive, so a single id is a range with both ends equal.
    UINT lastId;  // last control id (same as id unless a range)
    MsgThunk fn;  // nullptr ends the table
};

struct MessageMap {
    // A function, not a pointer to the map, because the base's map is a local static inside its
    // own GetThisMessageMap. Calling it during the walk also avoids any dependence on
    // initialisation order between files.
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

// Internal message numbers of the model.
constexpr UINT WM_QRV_UPDATECMDUI = 0x0363;

// Arguments of a colour request (WM_CTLCOLOR's lParam).
struct CtlColorArgs {
    // A colour request needs three values and a message has two parameters, so lParam points to
    // this struct. It must stay alive until the send returns.
    CDC* dc;
    CWnd* wnd;
    UINT kind;
};

namespace msgmap {
// The handler is a template argument, so each class and handler pair gets a plain function that
// fits MsgThunk and needs no stored member pointer. The static_cast is unchecked: it holds because
// a table is reached only from objects of its class or of classes derived from it.
template <class T, auto F>
LRESULT Void(CWnd* w, WPARAM, LPARAM) {
    (static_cast<T*>(w)->*F)();
    return 0;
}
// The low word of wParam is the control id and the high word the notification code. For example,
// wParam 0x0001040C gives the handler id 1036.
template <class T, auto F>
LRESULT Id(CWnd* w, WPARAM wp, LPARAM) {
    (static_cast<T*>(w)->*F)(static_cast<UINT>(LOWORD(wp)));
    return 0;
}
template <class T, auto F>
LRESULT Notify(CWnd* w, WPARAM, LPARAM lp) {
    // Starts at 0, so a handler that ignores its result pointer reports 0 to the sender.
    LRESULT result = 0;
    (static_cast<T*>(w)->*F)(reinterpret_cast<NMHDR*>(lp), &result);
    return result;
}
template <class T, auto F>
LRESULT NotifyRange(CWnd* w, WPARAM, LPARAM lp) {
    LRESULT result = 0;
    // The id is taken from the header, not from wParam, so lParam must point to a valid NMHDR.
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lp);
    (static_cast<T*>(w)->*F)(static_cast<UINT>(hdr->idFrom), hdr, &result);
    return result;
}
template <class T, auto F>
LRESULT Raw(CWnd* w, WPARAM wp, LPARAM lp) {
    return (static_cast<T*>(w)->*F)(wp, lp);
}
template <class T, auto F>
LRESULT CmdUI(CWnd* w, WPARAM, LPARAM lp) {
    (static_cast<T*>(w)->*F)(reinterpret_cast<CCmdUI*>(lp));
    return 1;  // handled
}
template <class T, auto F>
LRESULT Timer(CWnd* w, WPARAM wp, LPARAM) {
    (static_cast<T*>(w)->*F)(static_cast<UINT_PTR>(wp));
    return 0;
}
template <class T, auto F>
LRESULT CtlColor(CWnd* w, WPARAM, LPARAM lp) {
    auto* a = reinterpret_cast<CtlColorArgs*>(lp);
    // The handler's result, a brush handle in MFC, goes back to the sender as an integer.
    return reinterpret_cast<LRESULT>((static_cast<T*>(w)->*F)(a->dc, a->wnd, a->kind));
}
// The low word is the width and the high word the height: lParam 0x01E00280 gives 640 by 480. Both
// are read as unsigned, unlike mouse coordinates.
template <class T, auto F>
LRESULT Size(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<UINT>(wp), static_cast<int>(LOWORD(lp)), static_cast<int>(HIWORD(lp)));
    return 0;
}
template <class T, auto F>
LRESULT SysCommand(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<UINT>(wp), lp);
    return 0;
}
template <class T, auto F>
LRESULT DrawItem(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<int>(wp), reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    return TRUE;
}
template <class T, auto F>
LRESULT MeasureItem(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<int>(wp), reinterpret_cast<MEASUREITEMSTRUCT*>(lp));
    return TRUE;
}
template <class T, auto F>
LRESULT CompareItem(CWnd* w, WPARAM wp, LPARAM lp) {
    // Returns the handler's own value, since the answer to this message is the sort order of two
    // items.
    return (static_cast<T*>(w)->*F)(static_cast<int>(wp), reinterpret_cast<COMPAREITEMSTRUCT*>(lp));
}
template <class T, auto F>
LRESULT FocusChange(CWnd* w, WPARAM wp, LPARAM) {
    (static_cast<T*>(w)->*F)(reinterpret_cast<CWnd*>(wp));
    return 0;
}
// The SHORT casts keep the sign of coordinates left of or above the window, as happens while the
// mouse is captured. A low word of 0xFFFB becomes -5; without the cast it would be 65531.
template <class T, auto F>
LRESULT Mouse(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<UINT>(wp),
                             CPoint(static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp))));
    return 0;
}
// The low word of wParam is the scroll code and the high word the thumb position, so the position
// is limited to 16 bits. lParam carries a CScrollBar pointer.
template <class T, auto F>
LRESULT Scroll(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<UINT>(LOWORD(wp)), static_cast<UINT>(HIWORD(wp)),
                             reinterpret_cast<CScrollBar*>(lp));
    return 0;
}
template <class T, auto F>
LRESULT EraseBkgnd(CWnd* w, WPARAM wp, LPARAM) {
    return (static_cast<T*>(w)->*F)(reinterpret_cast<CDC*>(wp));
}
// Splits lParam into the repeat count and the key flags: 0x00500001 gives count 1 and flags 0x50.
// The mask after the shift drops the higher bits of a 64-bit LPARAM.
template <class T, auto F>
LRESULT Key(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<UINT>(wp), static_cast<UINT>(lp & 0xFFFF),
                             static_cast<UINT>((lp >> 16) & 0xFFFF));
    return 0;
}
template <class T, auto F>
LRESULT ShowWindow(CWnd* w, WPARAM wp, LPARAM lp) {
    (static_cast<T*>(w)->*F)(static_cast<BOOL>(wp), static_cast<UINT>(lp));
    return 0;
}
template <class T, auto F>
LRESULT Create(CWnd* w, WPARAM, LPARAM lp) {
    // The result must reach the sender, because in Windows -1 from this handler stops the window's
    // creation.
    return (static_cast<T*>(w)->*F)(reinterpret_cast<CREATESTRUCT*>(lp));
}
}  // namespace msgmap

// Leaves the class in a protected section, so members declared after it need their own access
// specifier. A derived class can still take the address of the static GetThisMessageMap to link
// its table.
#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const MessageMap* GetThisMessageMap(); \
    const MessageMap* GetMessageMap() const override;

// Opens a function body and an array that END_MESSAGE_MAP closes, so only ON_ rows may stand
// between them. The ThisClass alias is what the rows use to name the class, and being inside a
// member function lets them refer to its private and protected handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const MessageMapEntry entries[] = {
// The end row has a null fn, which also keeps a map without handlers from being an empty array. If
// the named base has no table of its own, the name resolves to the one it inherits, so the chain
// skips that class.
#define END_MESSAGE_MAP()                                                      \
    { 0, 0, 0, 0, nullptr }                                                    \
    }                                                                          \
    ;                                                                          \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                               \
    }

// The row brings its own trailing comma, so entries are written without separators. Code 0 is also
// the value of BN_CLICKED, so this row matches a button click as well as a menu command with the
// same id.
#define ON_COMMAND(id, fn) {WM_COMMAND, 0, (UINT)(id), (UINT)(id), &msgmap::Void<ThisClass, fn>},
// Uses the Id thunk, because a handler shared by several controls has to be told which one sent
// the command.
#define ON_COMMAND_RANGE(id1, id2, fn) {WM_COMMAND, 0, (UINT)(id1), (UINT)(id2), &msgmap::Id<ThisClass, fn>},
#define ON_CONTROL(code, id, fn) {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), &msgmap::Void<ThisClass, fn>},
#define ON_CONTROL_RANGE(code, id1, id2, fn) \
    {WM_COMMAND, (UINT)(code), (UINT)(id1), (UINT)(id2), &msgmap::Id<ThisClass, fn>},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
// The casts are needed because braced initialisation rejects narrowing, and a negative int code
// would otherwise fail to compile.
#define ON_NOTIFY(code, id, fn) {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), &msgmap::Notify<ThisClass, fn>},
#define ON_NOTIFY_RANGE(code, id1, id2, fn) \
    {WM_NOTIFY, (UINT)(code), (UINT)(id1), (UINT)(id2), &msgmap::NotifyRange<ThisClass, fn>},
// Adding WM_REFLECT_BASE keeps a notification sent back to the control that raised it apart from
// those its own children send. The id is 0 because the control is handling itself.
#define ON_NOTIFY_REFLECT(code, fn) {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, &msgmap::Notify<ThisClass, fn>},
// Code and id stay 0, as such a message is told apart by its number alone.
#define ON_MESSAGE(msg, fn) {(UINT)(msg), 0, 0, 0, &msgmap::Raw<ThisClass, fn>},
#define ON_UPDATE_COMMAND_UI(id, fn) {WM_QRV_UPDATECMDUI, 0, (UINT)(id), (UINT)(id), &msgmap::CmdUI<ThisClass, fn>},

// The ON_WM_ macros fix the handler's name, so the class must have or inherit a method of that
// name, and an overloaded one won't compile. An inherited non-virtual handler runs the base's
// version.
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &msgmap::Timer<ThisClass, &ThisClass::OnTimer>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &msgmap::Void<ThisClass, &ThisClass::OnPaint>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, &msgmap::Void<ThisClass, &ThisClass::OnDestroy>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &msgmap::Void<ThisClass, &ThisClass::OnClose>},
#define ON_WM_CTLCOLOR() {WM_CTLCOLOR, 0, 0, 0, &msgmap::CtlColor<ThisClass, &ThisClass::OnCtlColor>},
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, &msgmap::Size<ThisClass, &ThisClass::OnSize>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, 0, &msgmap::SysCommand<ThisClass, &ThisClass::OnSysCommand>},
#define ON_WM_DRAWITEM() {WM_DRAWITEM, 0, 0, 0, &msgmap::DrawItem<ThisClass, &ThisClass::OnDrawItem>},
#define ON_WM_MEASUREITEM() {WM_MEASUREITEM, 0, 0, 0, &msgmap::MeasureItem<ThisClass, &ThisClass::OnMeasureItem>},
#define ON_WM_COMPAREITEM() {WM_COMPAREITEM, 0, 0, 0, &msgmap::CompareItem<ThisClass, &ThisClass::OnCompareItem>},
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, &msgmap::FocusChange<ThisClass, &ThisClass::OnSetFocus>},
#define ON_WM_KILLFOCUS() {WM_KILLFOCUS, 0, 0, 0, &msgmap::FocusChange<ThisClass, &ThisClass::OnKillFocus>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &msgmap::Mouse<ThisClass, &ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, &msgmap::Mouse<ThisClass, &ThisClass::OnLButtonUp>},
#define ON_WM_LBUTTONDBLCLK() {WM_LBUTTONDBLCLK, 0, 0, 0, &msgmap::Mouse<ThisClass, &ThisClass::OnLButtonDblClk>},
#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, &msgmap::Scroll<ThisClass, &ThisClass::OnHScroll>},
#define ON_WM_VSCROLL() {WM_VSCROLL, 0, 0, 0, &msgmap::Scroll<ThisClass, &ThisClass::OnVScroll>},
#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, 0, &msgmap::EraseBkgnd<ThisClass, &ThisClass::OnEraseBkgnd>},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, &msgmap::Key<ThisClass, &ThisClass::OnKeyDown>},
#define ON_WM_SHOWWINDOW() {WM_SHOWWINDOW, 0, 0, 0, &msgmap::ShowWindow<ThisClass, &ThisClass::OnShowWindow>},
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, &msgmap::Create<ThisClass, &ThisClass::OnCreate>},
