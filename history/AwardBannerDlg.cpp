/*
 * Draws last season's winner of one award in picture letters on a banner, and opens the list of
 * winners from there. The four small classes only choose an award and a template; the base class
 * does the work and looks up all that differs between awards through m_award. When the window
 * opens, FitToBanner sizes it to the picture. Each paint then takes the three pictures from
 * PicturePaths and the four texts from Lines, and AwardFamily::LayOutLine turns each text into
 * cells to copy.
 */
#include "history/AwardBannerDlg.h"

#include "history/AwardWinnersDlg.h"
#include "platform/DC.h"
#include "platform/Paths.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// These templates are built before main starts and read the award table of another source file,
// whose order of initialization is not fixed against this one. That works as long as the table
// consists of constants, so it must not gain members that are built at run time, such as
// std::string.
const DialogTemplate kBowlTemplate =
    CAwardBannerDlg::MakeTemplate(CBowlWinnerDlg::IDD, AwardFamily::KindOf(AwardFamily::kBowl).bannerCaption);
const DialogTemplate kCoachTemplate =
    CAwardBannerDlg::MakeTemplate(CCoachOfYearDlg::IDD, AwardFamily::KindOf(AwardFamily::kCoach).bannerCaption);
const DialogTemplate kLegendTemplate =
    CAwardBannerDlg::MakeTemplate(CLegendOfGameDlg::IDD, AwardFamily::KindOf(AwardFamily::kLegend).bannerCaption);
const DialogTemplate kPlayerTemplate =
    CAwardBannerDlg::MakeTemplate(CPlayerOfYearDlg::IDD, AwardFamily::KindOf(AwardFamily::kPlayer).bannerCaption);

}  // namespace

// The banner fills the screen; View List and Exit stand under it.
DialogTemplate CAwardBannerDlg::MakeTemplate(UINT idd, const char* caption) {
    return {idd,
            caption,
            {0, 0, 351, 234},
            {"Arial", 8},
            {
                {IDC_BANNER, Ctl::Picture, {7, 7, 337, 203}, "", SS_BITMAP},
                {IDC_VIEW_LIST, Ctl::Button, {7, 214, 70, 14}, "&View List", kButton},
                {IDOK, Ctl::Button, {274, 214, 70, 14}, "E&xit", kButton},
            },
            DS_CENTER};
}

CAwardBannerDlg::CAwardBannerDlg(AwardFamily::Award award, const DialogTemplate& tmpl)
    : CHistoryScreenDlg(tmpl), m_award(award) {}

CBowlWinnerDlg::CBowlWinnerDlg() : CAwardBannerDlg(AwardFamily::kBowl, kBowlTemplate) {}
CCoachOfYearDlg::CCoachOfYearDlg() : CAwardBannerDlg(AwardFamily::kCoach, kCoachTemplate) {}
CLegendOfGameDlg::CLegendOfGameDlg() : CAwardBannerDlg(AwardFamily::kLegend, kLegendTemplate) {}
CPlayerOfYearDlg::CPlayerOfYearDlg() : CAwardBannerDlg(AwardFamily::kPlayer, kPlayerTemplate) {}

BEGIN_MESSAGE_MAP(CAwardBannerDlg, CHistoryScreenDlg)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_VIEW_LIST, &CAwardBannerDlg::OnViewList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::vector<AwardFamily::Line> CAwardBannerDlg::Lines() const {
    using namespace AwardFamily;
    // The last finished season is record 1, as record 0 is the current year's: in 2005 the first
    // line reads "2004 winner" for the bowl and "2004" for the others.
    const int year = m_pBlocks->state->Year() - 1;
    std::vector<Line> lines = {{std::to_string(year) + (m_award == kBowl ? " winner" : ""), false},
                               {KindOf(m_award).title, false}};
    std::string third, fourth;
    // Without a second record both names stay empty, but their lines are still added. The result
    // thus has four lines, one for each entry of kLineTop, which OnPaint indexes by line.
    if (m_pBlocks->histories.size() > 1) {
        const SeasonHistoryRecord& last = m_pBlocks->histories[1];
        if (m_award == kBowl) {
            third = TeamCityName(last.Champion());
            fourth = Nickname(last.Champion());
        } else {
            const Winner w = WinnerOf(last, m_award);
            third = w.first;
            fourth = w.last;
        }
    }
    // Each line chooses its size by itself, so a long last name can be small under a large first
    // name. Thirteen large letters take 13 * 30 = 390 of the 424 pixels; of small ones 19 fit, at
    // 418.
    for (const std::string& text : {third, fourth})
        lines.push_back({text, static_cast<int>(text.size()) <= kLongestLargeLine});
    return lines;
}

std::vector<std::string> CAwardBannerDlg::PicturePaths() const {
    std::vector<std::string> paths;
    const std::string install = m_pBlocks ? m_pBlocks->settings->Path(UniverseSettings::kInstallFolder) : "";
    // OnPaint picks the paths by position, so the table's order of background, large and small
    // letters must stay.
    for (const char* name : AwardFamily::KindOf(m_award).pictures)
        paths.push_back(PathJoin({install, "pictures", name}));
    return paths;
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CAwardBannerDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnViewList, IDC_VIEW_LIST);
    SetUpButton(m_btnExit, IDOK);
    FitToBanner();
    BindLeague();
    return TRUE;
}

// The banner is drawn pixel for pixel: the picture takes the banner's size whatever the
// dialog units come to, the buttons stand under it and the screen closes round both.
void CAwardBannerDlg::FitToBanner() {
    CWnd* picture = GetDlgItem(IDC_BANNER);
    CWnd* viewList = GetDlgItem(IDC_VIEW_LIST);
    CWnd* exit = GetDlgItem(IDOK);
    if (!picture || !viewList || !exit) return;
    CRect frame, button;
    picture->GetWindowRect(&frame);
    ScreenToClient(&frame);
    viewList->GetWindowRect(&button);
    ScreenToClient(&button);
    // Both distances must be read before anything is moved, since they come from the layout the
    // template gave.
    const int margin = frame.left, gap = button.top - frame.bottom;
    picture->MoveWindow(frame.left, frame.top, AwardFamily::kBannerWidth, AwardFamily::kBannerHeight);
    const int top = frame.top + AwardFamily::kBannerHeight + gap;
    viewList->MoveWindow(margin, top, button.Width(), button.Height());
    exit->MoveWindow(margin + AwardFamily::kBannerWidth - button.Width(), top, button.Width(), button.Height());
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The part outside the client area, window less client, is added because MoveWindow takes the
    // outer size. With a margin of 12 the client width is 12 * 2 + 500 = 524.
    const int width = margin * 2 + AwardFamily::kBannerWidth + window.Width() - client.Width();
    // The top margin is used again below the buttons. With a top of 12, a gap of 6 and buttons 23
    // high, top is 368 and the client height 368 + 23 + 12 = 403.
    const int height = top + button.Height() + frame.top + window.Height() - client.Height();
    MoveWindow(window.left, window.top, width, height);
    // Centring depends on the final size, so it follows the resize.
    CenterWindow();
}

void CAwardBannerDlg::OnPaint() {
    // Must come before the early returns: creating it validates the window, and without that
    // Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    if (!m_pBlocks || !m_pBlocks->state) return;
    CWnd* picture = GetDlgItem(IDC_BANNER);
    if (!picture) return;
    CRect frame;
    picture->GetWindowRect(&frame);
    ScreenToClient(&frame);
    dc.IntersectClipRect(frame);
    const std::vector<std::string> paths = PicturePaths();
    CBitmap background, large, small;
    // Loaded separately, so that when one letter picture is absent only the lines of that size are
    // left out.
    const bool haveLarge = large.LoadFromFile(paths[1]), haveSmall = small.LoadFromFile(paths[2]);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    if (background.LoadFromFile(paths[0])) {
        CBitmap* old = memory.SelectObject(&background);
        dc.BitBlt(frame.left, frame.top, AwardFamily::kBannerWidth, AwardFamily::kBannerHeight, &memory, 0, 0, SRCCOPY);
        // The bitmap has to leave the memory DC before the next one is used or it is destroyed,
        // because GDI does not delete a bitmap that is still selected.
        memory.SelectObject(old);
    }
    const std::vector<AwardFamily::Line> lines = Lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        const bool isLarge = lines[k].large;
        if (isLarge ? !haveLarge : !haveSmall) continue;
        CBitmap* old = memory.SelectObject(isLarge ? &large : &small);
        // Glyph positions count from the banner's corner, so the frame's corner is added to each.
        for (const AwardFamily::Glyph& g :
             AwardFamily::LayOutLine(m_logic, lines[k].text, isLarge, AwardFamily::kLineTop[k]))
            dc.BitBlt(frame.left + g.x, frame.top + g.y, g.size, g.size, &memory, g.srcX, g.srcY, SRCCOPY);
        memory.SelectObject(old);
    }
}

void CAwardBannerDlg::OnViewList() {
    using namespace AwardFamily;
    // Takes the list by reference to the base class, so the derived dialog stays whole, and the
    // temporary lives until DoModal returns. The inputs must be copied first, as the list starts
    // to work inside DoModal.
    auto run = [this](CAwardWinnersDlg&& list) {
        CopyInputsTo(list);
        list.DoModal();
    };
    switch (m_award) {
    case kBowl: run(CBowlListDlg()); break;
    case kCoach: run(CCoachesOfYearDlg()); break;
    case kLegend: run(CLegendsOfGameDlg()); break;
    case kPlayer: run(CPlayersOfYearDlg()); break;
    default: break;
    }
}
