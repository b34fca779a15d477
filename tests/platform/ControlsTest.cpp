/*
 * Runs the platform's dialog controls without a screen and checks what they report, store and
 * draw. Most tests queue steps on a headless::Driver and then call DoModal, which plays them
 * against CAllDlg, a dialog holding one or more of each control kind under test. Its handlers
 * append to a log, so a test can compare the exact sequence of notifications, while Do steps
 * inspect the controls as long as the dialog is open. Steps must be queued before the modal call,
 * since that call returns only once the dialog has ended. The bars are tested apart, on a modeless
 * frame that is called directly.
 */
#include <gtest/gtest.h>
#include "platform/ImageList.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/Bars.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/CommonDialogs.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/Headless.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"

namespace {

enum {
    IDC_LIST = 1011,
    IDC_COMBO = 1020,
    IDC_SORTED = 1021,
    IDC_SLIDER = 1030,
    IDC_SPIN = 1031,
    IDC_PROGRESS = 1032,
    IDC_LOG = 1040,
    IDC_NAME = 1050,
    IDC_GO = 1060,
    IDC_ASK = 1061,
    IDC_LOCK = 1062,
    IDC_PICTURE = 1070,
    IDC_GROUP = 1071,
    IDC_LABEL = 1072,
};

// IDC_COMBO and IDC_SORTED differ only in CBS_SORT, so filling both with the same strings shows
// what sorting alone changes. The owner-draw styles send painting to the DrawItem overrides of the
// subclassed controls.
const DialogTemplate kAll = {
    600,
    "Everything",
    {0, 0, 400, 260},
    {"Arial", 8},
    {
        {IDC_PICTURE, Ctl::Picture, {5, 5, 20, 20}, "147"},
        {IDC_GROUP, Ctl::GroupBox, {30, 5, 200, 40}, "Group"},
        {IDC_LABEL, Ctl::Static, {35, 15, 100, 10}, "Label"},
        {IDC_LIST, Ctl::ReportList, {5, 50, 250, 100}, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED},
        {IDC_COMBO, Ctl::ComboBox, {260, 50, 100, 80}, "", CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
        {IDC_SORTED, Ctl::ComboBox, {260, 70, 100, 80}, "", CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT},
        {IDC_SLIDER, Ctl::Slider, {260, 90, 100, 15}},
        {IDC_SPIN, Ctl::Spin, {260, 110, 10, 14}},
        {IDC_PROGRESS, Ctl::Progress, {260, 130, 100, 10}},
        {IDC_LOG, Ctl::RichEdit, {5, 155, 250, 60}, "", ES_READONLY},
        {IDC_NAME, Ctl::Edit, {260, 150, 100, 12}},
        {IDC_GO, Ctl::Button, {260, 170, 60, 14}, "Go", BS_OWNERDRAW},
        {IDC_ASK, Ctl::Button, {260, 190, 60, 14}, "Ask", BS_OWNERDRAW},
        {IDC_LOCK, Ctl::CheckBox, {260, 210, 60, 10}, "Lock"},
        {IDOK, Ctl::Button, {330, 240, 60, 14}, "OK", BS_OWNERDRAW},
    }};

// A combo whose entries may start with a two-character marker that sorting ignores.
class CMarkerCombo : public CComboBox {
public:
    // Removes at most one leading marker: "**Alpha" gives "Alpha", while text without a marker
    // comes back unchanged. Null counts as an empty string, and text shorter than two characters
    // matches no marker.
    static std::string Shown(const char* t) {
        std::string s = t ? t : "";
        for (const char* m : {"**", "$$", "##", "&&", "%%"})
            if (s.compare(0, 2, m) == 0) return s.substr(2);
        return s;
    }
    // Reads both item data values as C strings, so it depends on the combo passing the entries'
    // text there. The strcmp result is reduced to -1, 0 or 1, and 0 means equal apart from the
    // marker.
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override {
        int r = std::strcmp(Shown(reinterpret_cast<const char*>(cis->itemData1)).c_str(),
                            Shown(reinterpret_cast<const char*>(cis->itemData2)).c_str());
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back(static_cast<int>(dis->itemID)); }
    std::vector<int> drawn;
};

class CRowList : public CListCtrl {
public:
    // Each row makes one fill and one text call, with blue for a selected row. The painting test
    // counts on this when it finds selected rows by their fill colour.
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(0, 0, 255) : RGB(255, 255, 255));
        dc->TextOut(dis->rcItem.left + 2, dis->rcItem.top, GetItemText(static_cast<int>(dis->itemID), 0));
    }
};

class CPaintedButton : public CButton {
public:
    // Keeps the state flags of each paint, so that a test can look at the latest one through
    // states.back().
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        states.push_back(dis->itemState);
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, RGB(1, 2, 3));
    }
    std::vector<UINT> states;
};

struct Player {
    const char* name;
    int rating;
};
// Avery and Baker share 88 on purpose, to show how a sort treats equal keys. The list's item data
// are indexes into this table, so its order must not change without the expected log texts.
const Player kPlayers[] = {{"Moss", 71}, {"Avery", 88}, {"Quinn", 64}, {"Baker", 88}};

class CAllDlg : public CDialog {
public:
    CAllDlg() : CDialog(kAll) {}
    std::vector<std::string> log;
    int sortColumn = -1;
    CRowList m_list;
    CMarkerCombo m_combo, m_sorted;
    CPaintedButton m_go;

    // Gets the two rows' item data, not their positions, and looks the players up by it. Column 0
    // sorts names upward; any other column sorts ratings downward, so 88 against 71 returns -1 and
    // comes first.
    static int CALLBACK_Compare(LPARAM a, LPARAM b, LPARAM column) {
        const Player& x = kPlayers[a];
        const Player& y = kPlayers[b];
        if (column == 0) return std::strcmp(x.name, y.name);
        return x.rating == y.rating ? 0 : (x.rating > y.rating ? -1 : 1);  // larger first
    }

protected:
    BOOL OnInitDialog() override {
        // The base call comes first and the SubclassDlgItem calls follow, because the members can
        // be filled only after they are attached to the dialog's controls.
        CDialog::OnInitDialog();
        m_list.SubclassDlgItem(IDC_LIST, this);
        m_combo.SubclassDlgItem(IDC_COMBO, this);
        m_sorted.SubclassDlgItem(IDC_SORTED, this);
        m_go.SubclassDlgItem(IDC_GO, this);
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        m_list.InsertColumn(1, "Rating", LVCFMT_RIGHT, 50);
        for (int i = 0; i < 4; ++i) {
            m_list.InsertItem(i, kPlayers[i].name);
            m_list.SetItemText(i, 1, std::to_string(kPlayers[i].rating));
            // Ties the row to its kPlayers index; sorting and the click log both rely on it.
            m_list.SetItemData(i, static_cast<DWORD_PTR>(i));
        }
        for (const char* s : {"Zeta", "**Alpha", "Mid", "$$Beta"}) {
            m_combo.AddString(s);
            m_sorted.AddString(s);
        }
        // Selecting from code must not notify: the expected log in the first test has no entry for
        // "Zeta".
        m_combo.SetCurSel(0);
        auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER));
        slider->SetRange(0, 10);
        slider->SetPos(5);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN))->SetRange(1, 3);
        static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetRange32(0, 1000);
        // The timer fires every 200 ms, and its id 1281 appears in the "tick" entries.
        SetTimer(1281, 200);
        return TRUE;
    }
    void OnGo() { log.push_back("go"); }
    void OnAsk() {
        // The message box is a second modal window inside the first, so a test that clicks this
        // button needs another driver to answer it.
        int answer = MessageBox("Trade him?", "Trade", MB_YESNO);
        log.push_back(answer == IDYES ? "yes" : "no");
    }
    void OnListClick(NMHDR* hdr, LRESULT*) {
        auto* nm = reinterpret_cast<NMITEMACTIVATE*>(hdr);
        log.push_back("click " + std::to_string(nm->iItem) + "/" + std::to_string(nm->iSubItem) + " data " +
                      std::to_string(m_list.GetItemData(nm->iItem)));
    }
    void OnListDouble(NMHDR*, LRESULT*) { log.push_back("double"); }
    void OnListFocus(NMHDR*, LRESULT*) { log.push_back("list focus"); }
    void OnListKey(NMHDR* hdr, LRESULT*) {
        log.push_back("key " + std::to_string(reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey));
    }
    void OnColumnClick(NMHDR* hdr, LRESULT*) {
        sortColumn = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
        // The column number travels through SortItems as its data argument and arrives as the
        // third parameter of the compare function.
        m_list.SortItems(&CALLBACK_Compare, static_cast<DWORD_PTR>(sortColumn));
    }
    void OnComboChange() { log.push_back("combo " + m_combo.GetLBText(m_combo.GetCurSel())); }
    void OnComboFocus() { log.push_back("combo focus"); }
    void OnSliderReleased(NMHDR*, LRESULT*) {
        log.push_back("slider " + std::to_string(static_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))->GetPos()));
    }
    // iPos is the position before the step and iDelta the requested change. The entry is logged
    // before the decision, so a refused step is logged too; a nonzero result keeps the old
    // position.
    void OnSpin(NMHDR* hdr, LRESULT* result) {
        auto* nm = reinterpret_cast<NMUPDOWN*>(hdr);
        log.push_back("spin " + std::to_string(nm->iPos) + "+" + std::to_string(nm->iDelta));
        *result = nm->iPos + nm->iDelta > 3;  // refuse to go past 3
    }
    void OnNameChange() { log.push_back("name " + GetDlgItemText(IDC_NAME)); }
    void OnTimer(UINT_PTR id) {
        auto* bar = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS));
        bar->OffsetPos(100);
        log.push_back("tick " + std::to_string(id));
        // Each tick adds 100, so the third one reaches 300, stops the timer and writes the text,
        // which therefore appears once.
        if (bar->GetPos() >= 300) {
            KillTimer(id);
            auto* rich = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_LOG));
            CHARFORMAT cf;
            // The mask tells which fields count: without CFM_BOLD or CFM_COLOR the matching
            // setting below would be ignored.
            cf.dwMask = CFM_COLOR | CFM_BOLD;
            cf.dwEffects = CFE_BOLD;
            cf.crTextColor = RGB(191, 0, 0);
            rich->SetSel(-1, -1);
            // The format has to be set before ReplaceSel, so that the inserted text takes it and
            // forms a single bold, coloured run.
            rich->SetSelectionCharFormat(cf);
            rich->ReplaceSel("Pick is in\r\n");
        }
    }
    DECLARE_MESSAGE_MAP()
};

// Notification handlers receive a general NMHDR and cast it to the structure of their code, so an
// entry and its handler must change together: UDN_DELTAPOS goes with NMUPDOWN, LVN_KEYDOWN with
// NMLVKEYDOWN.
BEGIN_MESSAGE_MAP(CAllDlg, CDialog)
    ON_BN_CLICKED(IDC_GO, &CAllDlg::OnGo)
    ON_BN_CLICKED(IDC_ASK, &CAllDlg::OnAsk)
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CAllDlg::OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CAllDlg::OnListDouble)
    ON_NOTIFY(NM_SETFOCUS, IDC_LIST, &CAllDlg::OnListFocus)
    ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, &CAllDlg::OnListKey)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_LIST, &CAllDlg::OnColumnClick)
    ON_CBN_SELCHANGE(IDC_COMBO, &CAllDlg::OnComboChange)
    ON_CBN_SETFOCUS(IDC_COMBO, &CAllDlg::OnComboFocus)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER, &CAllDlg::OnSliderReleased)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &CAllDlg::OnSpin)
    ON_EN_CHANGE(IDC_NAME, &CAllDlg::OnNameChange)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
protected:
    // The headless state is shared between tests; a message left from an earlier one would upset
    // the check of Messages().at(0).
    void SetUp() override { headless::Reset(); }
};

// Reads the names from top to bottom as displayed, so the result shows the effect of a sort.
std::vector<std::string> Names(CListCtrl& list) {
    std::vector<std::string> v;
    for (int i = 0; i < list.GetItemCount(); ++i) v.push_back(list.GetItemText(i, 0));
    return v;
}

TEST_F(ControlsTest, EveryControlKindAnswersTheDriver) {
    CAllDlg dlg;
    // Two modal windows open in this test: d drives the dialog and ask the message box raised by
    // the Ask button.
    headless::Driver d, ask;
    d.ClickRow(IDC_LIST, 2, 1)
        .DoubleClickRow(IDC_LIST, 0)
        .ListKey(IDC_LIST, VK_DOWN)
        .SelectCombo(IDC_COMBO, 2)
        .Slide(IDC_SLIDER, 8)
        .Spin(IDC_SPIN, 1)
        .Spin(IDC_SPIN, 1)
        .Spin(IDC_SPIN, 1)
        .Type(IDC_NAME, "Lee")
        .Click(IDC_GO)
        .Click(IDC_ASK)
        .Advance(1000)
        .Do([&dlg](CWnd& w) {
            EXPECT_EQ(dlg.m_list.GetNextItem(-1, LVNI_SELECTED), 1);  // moved down from row 0
            // Of the three spin steps, 1+1 and 2+1 are accepted and 3+1 is refused, which leaves
            // 3.
            EXPECT_EQ(static_cast<CSpinButtonCtrl*>(w.GetDlgItem(IDC_SPIN))->GetPos(), 3);
            EXPECT_EQ(static_cast<CProgressCtrl*>(w.GetDlgItem(IDC_PROGRESS))->GetPos(), 300);
            auto runs = static_cast<CRichEditCtrl*>(w.GetDlgItem(IDC_LOG))->GetRuns();
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].text, "Pick is in\r\n");
            EXPECT_TRUE(runs[0].bold);
            EXPECT_EQ(runs[0].color, RGB(191, 0, 0));
        })
        .End(IDOK);
    ask.Answer(IDYES);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A double click logs a plain click first and then "double". Focus is logged once per visit,
    // not for each step on the list. Advance(1000) has room for five ticks of 200 ms, but only
    // three appear because the handler stops the timer.
    std::vector<std::string> want = {
        "list focus", "click 2/1 data 2", "click 0/0 data 0", "double",   "key 40",   "combo focus", "combo Mid",
        "slider 8",   "spin 1+1",         "spin 2+1",         "spin 3+1", "name Lee", "go",          "yes",
        "tick 1281",  "tick 1281",        "tick 1281",
    };
    EXPECT_EQ(dlg.log, want);
    EXPECT_EQ(headless::Messages().at(0).text, "Trade him?");
}

// Moss starts in row 0 with item data 0 and moves to row 2 in the name sort. The item data, the
// selection and the rating column must all move along.
TEST_F(ControlsTest, ItemDataAndSelectionFollowTheRowsThroughSorts) {
    CAllDlg dlg;
    headless::Driver d;
    d.ClickRow(IDC_LIST, 0)  // Moss, item data 0
        .ColumnClick(IDC_LIST, 0)
        .Do([&dlg](CWnd&) {
            EXPECT_EQ(Names(dlg.m_list), (std::vector<std::string>{"Avery", "Baker", "Moss", "Quinn"}));
            EXPECT_EQ(dlg.m_list.GetItemData(2), 0u);
            EXPECT_EQ(dlg.m_list.GetNextItem(-1, LVNI_SELECTED), 2);
            EXPECT_EQ(dlg.m_list.GetItemText(2, 1), "71");
        })
        .ColumnClick(IDC_LIST, 1)
        .Do([&dlg](CWnd&) {
            // Larger ratings first; the two 88s keep their previous order.
            EXPECT_EQ(Names(dlg.m_list), (std::vector<std::string>{"Avery", "Baker", "Moss", "Quinn"}));
            // Checks after the second sort that each row's item data still leads to the player
            // whose name it shows.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(kPlayers[dlg.m_list.GetItemData(i)].name, dlg.m_list.GetItemText(i, 0));
        })
        .ClickRow(IDC_LIST, 3)
        .End(IDOK);
    dlg.DoModal();
    // The last row is Quinn, whose index in kPlayers is 2, so the click reports row 3 but data 2.
    EXPECT_EQ(dlg.log.back(), "click 3/0 data 2");
}

TEST_F(ControlsTest, SortedOwnerDrawnCombosCompareWithoutMarkers) {
    CAllDlg dlg;
    headless::Driver d;
    d.Do([&dlg](CWnd&) {
         std::vector<std::string> order;
         for (int i = 0; i < dlg.m_sorted.GetCount(); ++i) order.push_back(dlg.m_sorted.GetLBText(i));
         // A comparison of raw text would put "$$Beta" before "**Alpha", since '$' sorts below
         // '*'. Without markers, Alpha comes first.
         EXPECT_EQ(order, (std::vector<std::string>{"**Alpha", "$$Beta", "Mid", "Zeta"}));
         dlg.m_sorted.AddString("##Mid");  // equal to "Mid" without its marker: goes after it
         EXPECT_EQ(dlg.m_sorted.GetLBText(3), "##Mid");
         EXPECT_EQ(dlg.m_combo.GetLBText(1), "**Alpha");  // unsorted box keeps the order
         // The search ignores case, and -1 starts it from the first entry.
         EXPECT_EQ(dlg.m_combo.FindStringExact(-1, "mid"), 2);
     })
        .SelectComboText(IDC_COMBO, "$$beta")
        .End(IDOK);
    dlg.DoModal();
    // The text given to the driver differs in case from the entry; the log shows the entry as
    // stored.
    EXPECT_EQ(dlg.log.back(), "combo $$Beta");
}

TEST_F(ControlsTest, PaintingRecordsOwnerDrawnRowsAndButtons) {
    CAllDlg dlg;
    headless::Driver d;
    // The click selects row 1 and the focus then moves to the button, so one paint covers a
    // selected row and a focused button.
    d.ClickRow(IDC_LIST, 1)
        .Focus(IDC_GO)
        .Do([&dlg](CWnd& w) {
            // Painting has to come before the sink and the recorded states are read.
            headless::Paint(w);
            RecordingSink* rows = headless::SinkOf(&dlg.m_list);
            ASSERT_NE(rows, nullptr);
            EXPECT_EQ(rows->Texts(), (std::vector<std::string>{"Moss", "Avery", "Quinn", "Baker"}));
            EXPECT_EQ(rows->First(DrawOp::FillRect).color, RGB(255, 255, 255));
            // Row 1 is selected: drawn blue.
            int blue = 0;
            for (const DrawCall& c : rows->Calls()) blue += c.op == DrawOp::FillRect && c.color == RGB(0, 0, 255);
            EXPECT_EQ(blue, 1);
            ASSERT_FALSE(dlg.m_go.states.empty());
            // Compares the whole state, so focus must be the only flag set. The later check masks
            // ODS_DISABLED and accepts other flags beside it.
            EXPECT_EQ(dlg.m_go.states.back(), ODS_FOCUS);
            EXPECT_FALSE(dlg.m_combo.drawn.empty());
            w.GetDlgItem(IDC_GO)->EnableWindow(FALSE);
            headless::Paint(*w.GetDlgItem(IDC_GO));
            EXPECT_EQ(dlg.m_go.states.back() & ODS_DISABLED, ODS_DISABLED);
        })
        .End(IDOK);
    dlg.DoModal();
}

TEST_F(ControlsTest, ColumnsToleratesMissingAndAutosizeFillsTheLastColumn) {
    CAllDlg dlg;
    headless::Driver d;
    d.Do([&dlg](CWnd&) {
         // Deleting a column that does not exist returns false and leaves the two real ones in
         // place.
         EXPECT_FALSE(dlg.m_list.DeleteColumn(5));
         EXPECT_EQ(dlg.m_list.GetColumnCount(), 2);
         CRect client;
         dlg.m_list.GetClientRect(&client);
         // On the last column this width takes all the space the others leave, so both widths add
         // up to the client width. It must be checked before column 1 is deleted below.
         dlg.m_list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
         EXPECT_EQ(dlg.m_list.GetColumnWidth(0) + dlg.m_list.GetColumnWidth(1), client.Width());
         EXPECT_TRUE(dlg.m_list.DeleteColumn(1));
         // Reading a cell of a deleted column gives empty text.
         EXPECT_EQ(dlg.m_list.GetItemText(0, 1), "");
         EXPECT_EQ(dlg.m_list.GetHeaderCtrl()->GetItemCount(), 1);
         CRect r0, r1;
         dlg.m_list.GetItemRect(0, &r0, LVIR_BOUNDS);
         dlg.m_list.GetItemRect(1, &r1, LVIR_BOUNDS);
         EXPECT_EQ(r1.top - r0.top, dlg.m_list.GetRowHeight());
         EXPECT_TRUE(dlg.m_list.EnsureVisible(3, FALSE));
         // The first column's automatic width makes room for the row's small picture too.
         dlg.m_list.SetColumnWidth(0, LVSCW_AUTOSIZE);
         const int bare = dlg.m_list.GetColumnWidth(0);
         CImageList icons;
         icons.Create(12, 12, ILC_COLOR24 | ILC_MASK, 4, 4);
         dlg.m_list.SetImageList(&icons, LVSIL_SMALL);
         dlg.m_list.SetColumnWidth(0, LVSCW_AUTOSIZE);
         // The picture is 12 wide and 2 more are added, hence 14 over the width without pictures.
         EXPECT_EQ(dlg.m_list.GetColumnWidth(0), bare + 14);
         // The image list is local to this step while the list control lives on, so it is detached
         // before it is destroyed.
         dlg.m_list.SetImageList(nullptr, LVSIL_SMALL);
     }).End(IDOK);
    dlg.DoModal();
}

TEST_F(ControlsTest, CommonDialogsAreAnsweredByTheDriver) {
    // The four drivers answer the dialogs in the order these open: file, cancelled colour, chosen
    // colour, print. Reordering either side would pair them wrongly.
    headless::Driver file, cancelColour, colour, print;
    file.ChooseFile("/tmp/players");
    cancelColour.End(IDCANCEL);
    colour.ChooseColor(RGB(1, 2, 3));
    print.Print(2);
    CFileDialog open(TRUE, "qdt", "players.qdt", OFN_FILEMUSTEXIST, "Data (*.qdt)|*.qdt||");
    ASSERT_EQ(open.DoModal(), IDOK);
    // The driver gives a name without an extension, and the dialog adds its default one, "qdt".
    EXPECT_EQ(open.GetPathName(), "/tmp/players.qdt");
    CColorDialog c1(RGB(9, 9, 9), CC_FULLOPEN), c2(RGB(9, 9, 9), CC_FULLOPEN);
    EXPECT_EQ(c1.DoModal(), IDCANCEL);
    // Cancelling leaves the colour passed to the constructor.
    EXPECT_EQ(c1.GetColor(), RGB(9, 9, 9));
    EXPECT_EQ(c2.DoModal(), IDOK);
    EXPECT_EQ(c2.GetColor(), RGB(1, 2, 3));
    CPrintDialog p(FALSE, PD_RETURNDC);
    ASSERT_EQ(p.DoModal(), IDOK);
    EXPECT_EQ(p.GetCopies(), 2);
    EXPECT_NE(p.GetPrinterDC(), nullptr);
    // PD_RETURNDC hands the device context to the caller, who has to delete it.
    DeleteDC(p.GetPrinterDC());
}

// Only button 1035 has handlers in the frame below; 1036 has none, to show what the update does
// with such a button.
const DialogTemplate kBar = {128,
                             "",
                             {0, 0, 267, 16},
                             {"Arial", 8},
                             {{1035, Ctl::Button, {0, 1, 85, 14}, "One"}, {1036, Ctl::Button, {90, 1, 85, 14}, "Two"}}};

class CFrameProbe : public CDialog {
public:
    CFrameProbe() : CDialog(kAll) {}
    std::vector<std::string> log;
    void OnStage1() { log.push_back("stage 1"); }
    void OnUpdateStage1(CCmdUI* ui) { ui->SetText("Begin Draft"); }
    void OnUpdatePane(CCmdUI* ui) { ui->SetText("Year: 2004"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFrameProbe, CDialog)
    ON_COMMAND(1035, &CFrameProbe::OnStage1)
    ON_UPDATE_COMMAND_UI(1035, &CFrameProbe::OnUpdateStage1)
    ON_UPDATE_COMMAND_UI(59142, &CFrameProbe::OnUpdatePane)
END_MESSAGE_MAP()

TEST_F(ControlsTest, BarsRouteCommandsAndUpdatesToTheirOwner) {
    CFrameProbe frame;
    // The frame is modeless, so its calls return at once and no driver is needed.
    ASSERT_TRUE(frame.Create(600));
    frame.ShowWindow(SW_SHOW);
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(&frame, kBar, CBRS_TOP, AFX_IDW_DIALOGBAR));
    // The bar asks the given owner about its buttons: the owner's update handler replaces the
    // caption "One" with "Begin Draft".
    bar.UpdateButtons(&frame);
    EXPECT_EQ(bar.GetDlgItemText(1035), "Begin Draft");
    EXPECT_FALSE(bar.GetDlgItem(1036)->IsWindowEnabled());  // no handler: disabled
    // The click lands on the bar, but the command reaches the frame's handler, as the log shows.
    headless::Click(bar, 1035);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"stage 1"}));

    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    const UINT panes[] = {ID_SEPARATOR, 59142};
    status.SetIndicators(panes, 2);
    status.UpdatePanes(&frame);
    // CommandToIndex turns the command id into the pane's position, so the check does not depend
    // on where the pane stands in the array.
    EXPECT_EQ(status.GetPaneText(status.CommandToIndex(59142)), "Year: 2004");
    CRect r0, r1, client;
    status.GetItemRect(0, &r0);
    status.GetItemRect(1, &r1);
    status.GetClientRect(&client);
    // The last pane ends at the right edge of the bar and the separator pane ends where it begins,
    // leaving no gap between them.
    EXPECT_EQ(r1.right, client.Width());
    EXPECT_EQ(r0.right, r1.left);
}

}  // namespace
