/*
 * Turns the kind of a template control into its window style, its window kind and the object that
 * carries it. InfoOf supplies default style bits, which DlgControlStyle merges with those of the
 * template. WndKindOf folds related kinds into one window kind, and MakeControlObject chooses the
 * class from that result. A new Ctl value therefore needs a case in both InfoOf and WndKindOf.
 */
#include "platform/ControlFactory.h"

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ListCtrl.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"
#include "platform/Static.h"

namespace {
struct KindInfo {
    DWORD style;
    // The bits that together hold one type number instead of separate flags; 0 means that template
    // bits are simply added.
    DWORD typeMask;
};

KindInfo InfoOf(Ctl kind) {
    switch (kind) {
    case Ctl::Button: return {WS_TABSTOP | BS_PUSHBUTTON, BS_TYPEMASK};
    case Ctl::DefButton: return {WS_TABSTOP | BS_DEFPUSHBUTTON, BS_TYPEMASK};
    case Ctl::CheckBox: return {WS_TABSTOP | BS_AUTOCHECKBOX, BS_TYPEMASK};
    case Ctl::Radio: return {WS_TABSTOP | BS_AUTORADIOBUTTON, BS_TYPEMASK};
    // A group box takes no WS_TABSTOP, as it is a frame with a caption and not a stop for the
    // keyboard.
    case Ctl::GroupBox: return {BS_GROUPBOX, BS_TYPEMASK};
    case Ctl::Static: return {SS_LEFT, SS_TYPEMASK};
    case Ctl::Picture: return {SS_BITMAP, SS_TYPEMASK};
    case Ctl::Frame: return {SS_ETCHEDFRAME, SS_TYPEMASK};
    case Ctl::Edit: return {WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0};
    case Ctl::ReportList: return {WS_TABSTOP | WS_BORDER | LVS_REPORT, LVS_TYPEMASK};
    case Ctl::ComboBox: return {WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, CBS_TYPEMASK};
    case Ctl::Slider: return {WS_TABSTOP | TBS_HORZ, 0};
    case Ctl::Spin: return {UDS_ARROWKEYS, 0};
    case Ctl::Progress: return {WS_BORDER, 0};
    case Ctl::RichEdit: return {WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, 0};
    case Ctl::ListBox: return {WS_TABSTOP | WS_BORDER | WS_VSCROLL, 0};
    case Ctl::Custom: return {0, 0};
    }
    // Reached only by a value outside the cases; leaving out a default case lets compilers warn
    // about an unhandled Ctl.
    return {0, 0};
}
}  // namespace

DWORD DlgControlStyle(const DlgControl& c) {
    KindInfo info = InfoOf(c.kind);
    DWORD style = info.style;
    // A type given by the template replaces the default one, because or-ing two type numbers
    // yields a third. With the Win32 values, BS_AUTOCHECKBOX (3) and BS_AUTORADIOBUTTON (9) would
    // merge to 11, an owner-drawn button. A type number of 0 does not show in this test and leaves
    // the default in place.
    if (c.style & info.typeMask) style &= ~info.typeMask;
    style |= c.style | WS_CHILD;
    // The hidden field decides alone: it overrides WS_VISIBLE in the template's style, and a
    // control that is not hidden becomes visible even if its style lacks the bit.
    if (c.hidden) style &= ~WS_VISIBLE;
    else style |= WS_VISIBLE;
    return style;
}

WndKind WndKindOf(Ctl kind) {
    switch (kind) {
    case Ctl::Button:
    case Ctl::DefButton:
    case Ctl::CheckBox:
    case Ctl::Radio:
    case Ctl::GroupBox: return WndKind::Button;
    case Ctl::Static:
    case Ctl::Picture:
    case Ctl::Frame: return WndKind::Static;
    case Ctl::Edit: return WndKind::Edit;
    case Ctl::ReportList: return WndKind::ListView;
    case Ctl::ComboBox: return WndKind::ComboBox;
    case Ctl::Slider: return WndKind::Slider;
    case Ctl::Spin: return WndKind::Spin;
    case Ctl::Progress: return WndKind::Progress;
    case Ctl::RichEdit: return WndKind::RichEdit;
    case Ctl::ListBox: return WndKind::ListBox;
    case Ctl::Custom: return WndKind::Window;
    }
    return WndKind::Window;
}

std::unique_ptr<CWnd> MakeControlObject(Ctl kind) {
    switch (WndKindOf(kind)) {
    case WndKind::Button: return std::make_unique<CButton>();
    case WndKind::Static: return std::make_unique<CStatic>();
    case WndKind::Edit: return std::make_unique<CEdit>();
    case WndKind::ListView: return std::make_unique<CListCtrl>();
    case WndKind::ComboBox: return std::make_unique<CComboBox>();
    case WndKind::Slider: return std::make_unique<CSliderCtrl>();
    case WndKind::Spin: return std::make_unique<CSpinButtonCtrl>();
    case WndKind::Progress: return std::make_unique<CProgressCtrl>();
    case WndKind::RichEdit: return std::make_unique<CRichEditCtrl>();
    // List boxes and custom controls get a plain CWnd.
    default: return std::make_unique<CWnd>();
    }
}
