// The user's actions on lists, combo boxes, sliders and spin buttons.
#include "platform/Headless.h"

namespace headless {
namespace {
[[noreturn]] void NotYet(const char* what) { throw DriverError(std::string(what) + ": not modelled yet"); }
}  // namespace
void ClickRow(CWnd&, int, int, int) { NotYet("ClickRow"); }
void DoubleClickRow(CWnd&, int, int, int) { NotYet("DoubleClickRow"); }
void ColumnClick(CWnd&, int, int) { NotYet("ColumnClick"); }
void ListKey(CWnd&, int, UINT) { NotYet("ListKey"); }
void ListReturn(CWnd&, int) { NotYet("ListReturn"); }
void SelectCombo(CWnd&, int, int) { NotYet("SelectCombo"); }
void SelectComboText(CWnd&, int, const std::string&) { NotYet("SelectComboText"); }
void Slide(CWnd&, int, int) { NotYet("Slide"); }
void Spin(CWnd&, int, int) { NotYet("Spin"); }
}  // namespace headless
