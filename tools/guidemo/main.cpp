// guidemo: opens the control showcase in real windows.
//   guidemo                      the dialog, until the user closes it
//   guidemo --shot shot.png      also saves a screenshot once it is drawn, then closes it
#include <cstring>
#include <string>

#include "platform/Gdi.h"
#include "platform/wx/WxBackend.h"
#include "tools/guidemo/ShowcaseDlg.h"

#include <wx/image.h>
#include <wx/timer.h>

int main(int argc, char** argv) {
    std::string shot;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--shot") == 0) shot = argv[i + 1];
    if (!wxui::Start(argc, argv)) return 2;
    SetPictureFolder(QRV_PICTURE_DIR);
    int rc = 0;
    {
        CShowcaseDlg dlg;
        wxTimer snap;
        if (!shot.empty()) {
            snap.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (!wxui::CaptureScreen().SaveFile(shot.c_str(), wxBITMAP_TYPE_PNG)) rc = 1;
                if (dlg.GetSafeHwnd()) dlg.EndDialog(IDCANCEL);
            });
            snap.StartOnce(1500);
        }
        dlg.DoModal();
    }
    wxui::Stop();
    return rc;
}
