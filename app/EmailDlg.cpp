/*
 * Shows the league's mail as a list with the current message in a text pane, and lets the user
 * step through, delete or act on messages. The league state holds the messages and the current
 * slot; the handlers for the list, Prev, Next and Delete change that state and then call FillList,
 * which rebuilds list, pane and buttons from it. List rows carry their slot number, since empty
 * slots leave gaps. The kMailActions table ties a kind of action to the method that opens its
 * screen.
 */
#include "app/EmailDlg.h"
#include "app/TradeScreen.h"
#include "controls/RichTextPieces.h"

#include "platform/DataExchange.h"

namespace {
// Base of the image index: the used value of a slot is added, so a message with value 1 gets image
// 117.
constexpr int kLetterIcon = 116;
// Positions within a message's values, read through MailValue: a 1 at the first says that the
// message has an action, the second holds its kind.
constexpr int kHasActionValue = 2;
constexpr int kActionKindValue = 3;
constexpr int kTradeOffer = 1;
// A trade offer's values: the offering team, the item asked of the user, the two items offered.
constexpr int kOfferingTeamValue = 4, kAskedValue = 5, kFirstOfferedValue = 6, kSecondOfferedValue = 7;

const DialogTemplate kEmail = {
    CEmailDlg::IDD,
    "Electronic Mail",
    {332, 76, 161, 190},
    {"Arial", 8},
    {
        {CEmailDlg::IDC_LIST,
         Ctl::ReportList,
         {4, 4, 153, 50},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP | WS_BORDER},
        {CEmailDlg::IDC_ACTION, Ctl::Button, {55, 57, 51, 14}, "&Action", BS_OWNERDRAW},
        {CEmailDlg::IDC_PANE, Ctl::RichEdit, {4, 74, 153, 94}, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {CEmailDlg::IDC_DELETE, Ctl::Button, {4, 172, 50, 14}, "&Delete", BS_OWNERDRAW},
        {CEmailDlg::IDC_PREV, Ctl::Button, {77, 172, 40, 14}, "&Prev", BS_OWNERDRAW},
        {CEmailDlg::IDC_NEXT, Ctl::Button, {117, 172, 40, 14}, "&Next", BS_OWNERDRAW},
    },
    WS_CHILD | WS_CAPTION | WS_SYSMENU,
    WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE};

// The screen each kind of message action opens.
struct MailAction {
    int kind;
    void (CEmailDlg::*open)(int slot);
};
// A new kind of action needs a method and a row here; the button's state and its click both go by
// this table.
const MailAction kMailActions[] = {
    {kTradeOffer, &CEmailDlg::OpenTradeOffer},
};
}  // namespace

// Searches the same table as OnAction, so the button isn't enabled for a kind that has nothing to
// open. An unknown kind gives false.
bool CEmailDlg::ActionBuilt(int kind) {
    for (const MailAction& a : kMailActions)
        if (a.kind == kind) return a.open != nullptr;
    return false;
}

CEmailDlg::CEmailDlg() : CCommandWindow(kEmail) {}

BEGIN_MESSAGE_MAP(CEmailDlg, CCommandWindow)
    ON_BN_CLICKED(IDC_ACTION, &CEmailDlg::OnAction)
    ON_BN_CLICKED(IDC_DELETE, &CEmailDlg::OnDelete)
    ON_BN_CLICKED(IDC_NEXT, &CEmailDlg::OnNext)
    ON_BN_CLICKED(IDC_PREV, &CEmailDlg::OnPrev)
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CEmailDlg::OnClickList)
    ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, &CEmailDlg::OnKeyDownList)
    ON_NOTIFY(NM_SETFOCUS, IDC_PANE, &CEmailDlg::OnPaneFocus)
END_MESSAGE_MAP()

void CEmailDlg::DoDataExchange(CDataExchange* dx) {
    CCommandWindow::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST, m_list);
    DDX_Control(dx, IDC_PANE, m_pane);
}

// Runs when the window is set up and again after a change of colours. Impl() tells the two cases
// apart: a button that already has one is recoloured, the others go through SetUp.
void CEmailDlg::SetUpButtons() {
    // Used while no scheme is set, so the colours below can be read without a null test for each.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    CRecolorableBtn* buttons[4] = {&m_btnAction, &m_btnDelete, &m_btnPrev, &m_btnNext};
    const UINT ids[4] = {IDC_ACTION, IDC_DELETE, IDC_PREV, IDC_NEXT};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]->Impl()) buttons[i]->Recolor(c.buttonFace, c.buttonText, c.disabledText);
        else buttons[i]->SetUp(ids[i], this, c.buttonFace, c.buttonText, c.disabledText, 2);
    }
}

BOOL CEmailDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches m_list and m_pane, so it comes before
    // either is used.
    CDialog::OnInitDialog();
    InitCommandList(m_list);
    SetUpButtons();
    m_pane.SetReadOnly(TRUE);
    // The pane is only read: it never shows a caret (hidden as it gets the focus, and from now).
    m_pane.HideCaret();
    m_pane.SetBackgroundColor(FALSE, m_pColors ? m_pColors->stripe2 : RGB(255, 255, 255));
    m_nEndPosition = m_pane.GetTextLength();
    // Comes last, because it enables buttons and writes into the pane, which must be ready by
    // then.
    FillList();
    return TRUE;
}

// Null while no game is loaded or no blocks are set, which the handlers test for. ShowMessage and
// OpenTradeOffer use the result untested and rely on their callers for it.
LeagueState* CEmailDlg::State() const { return m_bGameLoaded && m_pBlocks ? m_pBlocks->state.get() : nullptr; }

int CEmailDlg::SelectedSlot() const { return SelectedCommand(m_list); }

// The end position moves on with each piece, so pieces stand in the order of the calls. Whoever
// empties the pane must set it anew, as FillList does.
void CEmailDlg::AppendPiece(const std::string& text, bool bold, COLORREF color) {
    m_nEndPosition = AppendStyledPiece(m_pane, m_nEndPosition, text, bold, color);
}

// Adds the sender in bold blue and the body in dark red to a pane that FillList has just emptied.
// It needs a league state and a used slot.
void CEmailDlg::ShowMessage(int slot) {
    const LeagueState& s = *State();
    AppendPiece(std::string("From: ") + s.MailSender(slot) + "\r\n\r\n", true, RGB(47, 47, 255));
    AppendPiece(s.MailBody(slot), false, RGB(143, 15, 31));
}

// Everything is emptied and disabled first, so without a game or without mail nothing more has to
// be done. Buttons are then enabled where they would have an effect.
void CEmailDlg::FillList() {
    AttachLogic();
    m_list.DeleteAllItems();
    m_btnAction.EnableWindow(FALSE);
    m_btnDelete.EnableWindow(FALSE);
    m_btnPrev.EnableWindow(FALSE);
    m_btnNext.EnableWindow(FALSE);
    // Selecting from 0 to -1 takes in the whole text, and replacing it with nothing empties the
    // pane. The end position is then read again so that the next message starts at the top.
    m_pane.SetSel(0, -1);
    m_pane.ReplaceSel("");
    m_nEndPosition = m_pane.GetTextLength();
    LeagueState* s = State();
    int currentRow = -1;
    if (s) {
        int row = 0;
        for (int slot = 0; slot < LeagueState::kMailSlots; ++slot) {
            if (s->MailUsed(slot) <= 0) continue;
            m_list.InsertItem(row, s->MailSubject(slot), kLetterIcon + s->MailUsed(slot));
            // Row and slot part ways after the first empty slot: with mail in slots 0, 3 and 5,
            // row 1 belongs to slot 3.
            m_list.SetItemData(row, static_cast<DWORD_PTR>(slot));
            if (slot == s->CurrentMail()) currentRow = row;
            ++row;
        }
        if (row > 0) {
            const int current = s->CurrentMail();
            // The current slot can be empty or out of range even though other mail exists; then
            // the list is filled and the pane stays blank.
            if (current >= 0 && current < LeagueState::kMailSlots && s->MailUsed(current) > 0) ShowMessage(current);
            m_btnDelete.EnableWindow(TRUE);
            // A slot that was found counts only if it lies on the right side of the current one.
            // With mail in slots 2 and 7 and 7 current, a next slot of 2 leaves Next disabled.
            const int next = m_logic.NextMailSlot(), prev = m_logic.PrevMailSlot();
            m_btnNext.EnableWindow(next > current ? TRUE : FALSE);
            m_btnPrev.EnableWindow(prev != -1 && prev < current ? TRUE : FALSE);
            if (current >= 0 && current < LeagueState::kMailSlots && s->MailValue(current, kHasActionValue) == 1) {
                // The caption is set even for a kind without a screen; the button then shows it
                // but stays disabled.
                m_btnAction.EnableWindow(ActionBuilt(s->MailValue(current, kActionKindValue)) ? TRUE : FALSE);
                m_btnAction.SetWindowText(s->MailCaption(current));
            }
        }
    }
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    // Still -1 when the current slot holds no mail, and then no row is selected.
    if (currentRow >= 0) {
        m_list.EnsureVisible(currentRow, FALSE);
        m_list.SetItemState(currentRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    m_list.RedrawWindow();
}

void CEmailDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    LeagueState* s = State();
    const int slot = SelectedSlot();
    if (!s || slot < 0) return;
    s->SetCurrentMail(slot);
    FillList();
}

// Up and Down move the current mail in the league state, and FillList then selects the matching
// row. At either end the current mail stays where it is.
void CEmailDlg::OnKeyDownList(NMHDR* hdr, LRESULT* result) {
    *result = 1;
    LeagueState* s = State();
    if (!s) return;
    AttachLogic();
    const UINT key = reinterpret_cast<NMLVKEYDOWN*>(hdr)->wVKey;
    if (key == VK_UP) {
        const int prev = m_logic.PrevMailSlot();
        if (prev != -1 && prev < s->CurrentMail()) s->SetCurrentMail(prev);
    } else if (key == VK_DOWN) {
        const int next = m_logic.NextMailSlot();
        if (next > s->CurrentMail()) s->SetCurrentMail(next);
    }
    FillList();
}

void CEmailDlg::OnPaneFocus(NMHDR*, LRESULT* result) {
    m_pane.HideCaret();
    *result = 0;
}

void CEmailDlg::OnPrev() {
    LeagueState* s = State();
    if (!s) return;
    AttachLogic();
    const int prev = m_logic.PrevMailSlot();
    // No test against the current slot is needed, since FillList disables the button when the
    // previous slot isn't a lower one.
    if (prev != -1) s->SetCurrentMail(prev);
    FillList();
}

void CEmailDlg::OnNext() {
    LeagueState* s = State();
    if (!s) return;
    AttachLogic();
    const int next = m_logic.NextMailSlot();
    if (next != -1) s->SetCurrentMail(next);
    FillList();
}

void CEmailDlg::OnDelete() {
    LeagueState* s = State();
    const int slot = SelectedSlot();
    if (!s || slot < 0) return;
    AttachLogic();
    m_logic.DeleteMail(slot);
    // The deleted slot is made current for a moment, because the search for the previous mail
    // starts from there. With mail left in slots 2 and 7, deleting slot 5 moves on to 2.
    if (s->MailCount() > 0) {
        // The previous occupied slot before the deleted one, wrapping round.
        s->SetCurrentMail(slot);
        const int prev = m_logic.PrevMailSlot();
        if (prev != -1) s->SetCurrentMail(prev);
    }
    FillList();
}

void CEmailDlg::OnAction() {
    LeagueState* s = State();
    if (!s) return;
    // Goes by the current mail of the league state, not by the selected row; FillList keeps the
    // two together.
    const int slot = s->CurrentMail();
    if (slot < 0 || slot >= LeagueState::kMailSlots) return;
    const int kind = s->MailValue(slot, kActionKindValue);
    for (const MailAction& a : kMailActions)
        if (a.kind == kind && a.open) (this->*a.open)(slot);
}

// Passes a changed scheme on to the list, pane and buttons. The list isn't refilled, so the
// message shown stays in place.
void CEmailDlg::ApplyColors() {
    m_list.m_pColors = m_pColors;
    CCommandWindow::ApplyColors();
    m_list.StyleColumnHeader(0);
    m_list.StyleColumnHeader(1);
    m_pane.SetBackgroundColor(FALSE, m_pColors ? m_pColors->stripe2 : RGB(255, 255, 255));
    SetUpButtons();
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
}

// A computer manager's trade offer: the trade screen filled with it. Once the user has answered
// it there the message goes, as the Delete button would take it.
void CEmailDlg::OpenTradeOffer(int slot) {
    const LeagueState& s = *State();
    TradeScreenOpening opening;
    opening.opponent = s.MailValue(slot, kOfferingTeamValue);
    opening.incomingOffer = true;
    // The item asked for goes on the user's side of the trade, the two offered items on the
    // opponent's.
    opening.userItems[0] = s.MailValue(slot, kAskedValue);
    opening.opponentItems[0] = s.MailValue(slot, kFirstOfferedValue);
    opening.opponentItems[1] = s.MailValue(slot, kSecondOfferedValue);
    const TradeScreenOutcome outcome = OpenTradeScreen(*m_pBlocks, m_pColors, opening);
    // OnDelete takes the selected row, so this relies on the offer still being the one selected.
    // An unanswered offer stays in the inbox.
    if (outcome.offerAnswered) OnDelete();
    else FillList();
}
