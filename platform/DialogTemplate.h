#pragma once
// Dialog templates: a screen's layout as data, in dialog units, next to the code that uses it.
//
//   static const DialogTemplate kMessage = {
//       146, "", {0, 0, 285, 109}, {"Arial", 8},
//       {
//           {1038, Ctl::GroupBox, {7, 7, 271, 75}, ""},
//           {1039, Ctl::Static, {74, 22, 192, 45}, "", SS_CENTER | SS_CENTERIMAGE},
//           {IDOK, Ctl::Button, {108, 87, 69, 14}, "OK", BS_OWNERDRAW},
//       },
//       DS_CENTER, WS_EX_STATICEDGE | WS_EX_CLIENTEDGE};
//
// A control's style is its kind's usual style combined with the styles given: a type given in
// the type bits of the kind (a button's BS_ type, a static's SS_ type, a combo's CBS_ type)
// replaces the kind's default type, every other bit is added. `hidden` creates the control
// without WS_VISIBLE.
#include <string>
#include <vector>
#include "platform/Styles.h"

enum class Ctl {
    Button,  // push button (give BS_OWNERDRAW for an owner-drawn one)
    DefButton,  // default push button
    CheckBox,  // automatic check box
    Radio,  // automatic radio button
    GroupBox,
    Static,  // text
    Picture,  // bitmap picture; the text names the bitmap resource
    Frame,  // etched or black frame
    Edit,
    ReportList,  // list view in report mode
    ComboBox,  // drop-down list
    Slider,
    Spin,
    Progress,
    RichEdit,
    ListBox,
    Custom,  // placeholder for a control created by code
};

// Rectangles in templates are x, y, width, height.
struct DlgRect {
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogFont {
    const char* face = "Arial";
    int pointSize = 8;
    int weight = 400;
    bool italic = false;
};

struct DlgControl {
    int id = IDC_STATIC;
    Ctl kind = Ctl::Static;
    DlgRect rect;
    const char* text = "";
    DWORD style = 0;
    DWORD exStyle = 0;
    bool hidden = false;
};

struct DialogTemplate {
    UINT id = 0;
    const char* caption = "";
    DlgRect rect;
    DialogFont font;
    std::vector<DlgControl> controls;
    DWORD style = 0;  // added to WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
    DWORD exStyle = 0;
};

// The text of a picture control is its picture's number; PictureText<kPicture>() spells that
// number at compile time, so a template names its pictures by their constants.
namespace dialog_template_detail {
constexpr int DigitCount(unsigned n) { return n < 10 ? 1 : 1 + DigitCount(n / 10); }

template <unsigned N>
struct NumberText {
    char text[DigitCount(N) + 1]{};
    constexpr NumberText() {
        unsigned n = N;
        for (int i = DigitCount(N) - 1; i >= 0; --i, n /= 10) text[i] = static_cast<char>('0' + n % 10);
    }
};

template <unsigned N>
inline constexpr NumberText<N> kNumberText{};
}  // namespace dialog_template_detail

template <unsigned N>
constexpr const char* PictureText() {
    return dialog_template_detail::kNumberText<N>.text;
}

// The full style a template control is created with.
DWORD DlgControlStyle(const DlgControl& c);

// Templates can be found by id by code that only knows the id (CDialog::Create(id, parent)).
// A template registers itself by being handed to a CDialog constructor or to this call.
void RegisterDialogTemplate(const DialogTemplate* t);
const DialogTemplate* FindDialogTemplate(UINT id);
