// A game's play-by-play log or box score (<number>.qlg, .qbx) in the Game Text screen and
// printed from it: any bytes, any line lengths.
#include "fuzz/FuzzSupport.h"
#include "platform/Headless.h"
#include "platform/Printing.h"
#include "storage/GameTextViewerDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    headless::Reset();
    CGameTextDlg dlg;
    dlg.m_strFilePath = fuzz::WriteScratchFile("00000001.qlg", data, size);
    dlg.m_strTitle = "Week 03, 2004 -- ABC 07, at XYZ 21";
    headless::Driver view;
    view.Click(CGameTextDlg::kPrintId).End(IDOK);
    headless::Driver print;
    print.Print();
    dlg.DoModal();
    return 0;
}
