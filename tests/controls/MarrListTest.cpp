/*
 * Checks how list rows are painted, by giving hand-built row descriptions to DrawRow and reading
 * the recorded fills, texts, pictures and ellipses back in drawing order. Each column's cell kind
 * decides how its text is turned into a drawing, so most tests set a kind for column 1 and draw
 * one row. The later part opens a dialog with a real list, clicks and paints it, and so covers the
 * columns, headers, stripes and click tracking together. Registered pictures are shared, so the
 * fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/MarrList.h"
#include "platform/Gdi.h"
#include "platform/Dialog.h"
#include "platform/Headless.h"
#include "platform/ImageList.h"

namespace {

constexpr COLORREF kStripe0 = RGB(255, 255, 191);
constexpr COLORREF kStripe1 = RGB(255, 255, 223);
constexpr COLORREF kRed = RGB(191, 0, 0);
constexpr COLORREF kDefaultText = RGB(15, 15, 15);

// A list with a scheme, blank pictures of the documented sizes, and one row to draw.
class MarrListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRegisteredPictures();
        const std::pair<UINT, CSize> pictures[] = {
            {MarrPictures::kPositionBadges, {259, 132}},
            {MarrPictures::kRatingBadges, {240, 132}},
            {MarrPictures::kBars, {101, 35}},
            {MarrPictures::kUniformBadges, {150, 130}},
            {MarrPictures::kGradeBadges, {149, 12}},
            {MarrPictures::kThreePictures, {58, 12}},
            {MarrPictures::kWeather, {47, 11}},
            {MarrPictures::kPills, {74, 12}},
            {MarrPictures::kCheckBoxes, {35, 9}},
            {MarrPictures::kCallView, {72, 12}},
            {MarrPictures::kRowPictures, {230, 44}},
        };
        // Only the sizes matter: the tests compare source and target rectangles, never pixels.
        for (const auto& p : pictures) RegisterPicture(p.first, BitmapData(p.second.cx, p.second.cy));
        scheme.stripe1 = kStripe0;
        scheme.stripe2 = kStripe1;
        list.m_pColors = &scheme;
    }
    void TearDown() override { ClearRegisteredPictures(); }

    // A row of the given texts in columns of the given widths, 16 pixels high at `top`.
    MarrRowInfo Row(int n, std::vector<std::string> texts, std::vector<int> widths = {100, 160}) {
        // With the default widths a row has two columns even if it gets one text, so its cells end
        // at 100 + 160 = 260, while the client area reaches to 400.
        MarrRowInfo r;
        r.row = n;
        r.texts = std::move(texts);
        for (int w : widths) r.columns.push_back({w, LVCFMT_LEFT});
        r.Layout(0, 16 * n, 16, 0);
        r.clientRight = 400;
        return r;
    }

    // The sink is cleared first and then returned by reference, so what a test needs from one row
    // must be read before it draws the next.
    RecordingSink& Draw(const MarrRowInfo& r) {
        sink.Clear();
        CDC dc(&sink);
        list.DrawRow(&dc, r);
        return sink;
    }

    ColorScheme scheme;
    CMarrList list;
    RecordingSink sink{400, 300};
};

TEST_F(MarrListTest, RowsAlternateStripesAndTheEmptyAreaContinuesThem) {
    const DrawCall& even = Draw(Row(0, {"A"})).First(DrawOp::FillRect);
    EXPECT_EQ(even.color, kStripe1);
    EXPECT_EQ(even.rect, CRect(0, 0, 400, 16));  // stretched to the client width
    EXPECT_EQ(Draw(Row(1, {"B"})).First(DrawOp::FillRect).color, kStripe0);
    // Even rows take stripe2 and odd rows stripe1. The number may also be one past the last row,
    // which gives the colour of the empty area below.
    EXPECT_EQ(list.StripeBackground(4), kStripe1);
    EXPECT_EQ(list.StripeBackground(3), kStripe0);

    list.m_bStretchToClient = 0;
    list.m_nClientWidth = 0;
    // Without stretching the fill ends at the last column, 260, instead of the client edge at 400.
    EXPECT_EQ(Draw(Row(2, {"C"})).First(DrawOp::FillRect).rect, CRect(0, 32, 260, 48));
}

// A marker colours the whole row; a cut row (a command not there to use) is grey whatever
// its marker.
TEST_F(MarrListTest, MarkersAreRemovedAndColourTheWholeRow) {
    struct Case {
        const char* text;
        int plain;
        UINT state;
        COLORREF color;
    };
    const COLORREF grey = RGB(128, 128, 128);
    const Case cases[] = {
        {"**Smith", 0, 0, kRed},         {"$$Smith", 0, 0, RGB(47, 47, 255)}, {"##Smith", 0, 0, RGB(15, 175, 15)},
        {"**Smith", 1, 0, kDefaultText}, {"Smith", 0, 0, kDefaultText},       {"Smith", 0, LVIS_CUT, grey},
        {"##Smith", 0, LVIS_CUT, grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.state ? " cut" : ""));
        // With m_bPlainMarkers set the marker is still removed but gives no colour: **Smith is
        // drawn as Smith in the default text colour.
        list.m_bPlainMarkers = c.plain;
        MarrRowInfo r = Row(0, {c.text, "12"});
        r.state = c.state;
        const RecordingSink& s = Draw(r);
        EXPECT_EQ(s.Texts(), (std::vector<std::string>{"Smith", "12"}));
        EXPECT_EQ(s.Nth(DrawOp::DrawText, 0).color, c.color);
        EXPECT_EQ(s.Nth(DrawOp::DrawText, 1).color, c.color);  // every cell of the row
        EXPECT_EQ(s.Nth(DrawOp::DrawText, 0).bkMode, TRANSPARENT);
    }
}

TEST_F(MarrListTest, SelectedRowIsWhiteOnHighlightWithOneFocusFrame) {
    // The red marker is there to show that the highlight's white text wins over the marker's
    // colour.
    MarrRowInfo r = Row(0, {"**Smith"});
    r.state = LVIS_SELECTED | LVIS_FOCUSED;
    r.listHasFocus = true;
    const RecordingSink& s = Draw(r);
    EXPECT_EQ(s.First(DrawOp::FillRect).color, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(s.First(DrawOp::DrawText).color, RGB(255, 255, 255));
    EXPECT_EQ(s.Count(DrawOp::FocusRect), 1u);

    r.listHasFocus = false;  // without focus or "show selection always" it is a plain row
    EXPECT_EQ(Draw(r).First(DrawOp::FillRect).color, kStripe1);
    r.listStyle = LVS_SHOWSELALWAYS;
    EXPECT_EQ(Draw(r).First(DrawOp::FillRect).color, GetSysColor(COLOR_HIGHLIGHT));

    r.listHasFocus = true;
    list.m_bNoSelection = 2;  // highlight stays, the focus frame goes
    EXPECT_EQ(Draw(r).Count(DrawOp::FocusRect), 0u);
    EXPECT_EQ(Draw(r).First(DrawOp::FillRect).color, GetSysColor(COLOR_HIGHLIGHT));
    list.m_bNoSelection = 1;  // neither
    EXPECT_EQ(Draw(r).First(DrawOp::FillRect).color, kStripe1);
    // Once the highlight is gone, the row's ** marker colours the text red again.
    EXPECT_EQ(Draw(r).First(DrawOp::DrawText).color, kRed);
}

TEST_F(MarrListTest, RangeBarShowsCurrentAndGrowth) {
    list.m_nCellKind[1] = kCellRangeBar;
    // The number packs two values, growth * 100000 + current: 2500040 is a current 40 with a
    // growth of 25. The caption shows the current value and the sum, 40/65.
    const RecordingSink& s = Draw(Row(0, {"Smith", std::to_string(25 * 100000 + 40)}, {100, 200}));
    auto fills = s.All(DrawOp::FillRect);
    // Fill 0 is the row's background, so the bar's parts start at index 1.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(fills[1].rect, CRect(106, 3, 146, 13));  // red, 40 pixels from x = 6
    EXPECT_EQ(fills[1].color, kRed);
    EXPECT_EQ(fills[2].rect, CRect(146, 3, 171, 13));  // green, 25 pixels after it
    EXPECT_EQ(fills[2].color, RGB(31, 207, 31));
    const DrawCall* text = s.FindText("40/65");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect.left, 100 + 109);

    // A value below 100000 has no growth, so the caption is the bare number and no green part is
    // drawn.
    const RecordingSink& plain = Draw(Row(0, {"Smith", "40"}, {100, 200}));
    EXPECT_NE(plain.FindText("40"), nullptr);
    size_t bars = 0;
    for (const DrawCall& f : plain.All(DrawOp::FillRect))
        if (f.color == RGB(31, 207, 31)) ++bars;
    EXPECT_EQ(bars, 0u);
}

TEST_F(MarrListTest, WeatherNeedsATemperatureAboveOne) {
    list.m_nCellKind[1] = kCellWeather;
    EXPECT_EQ(Draw(Row(0, {"Game", "0"})).Texts(), std::vector<std::string>{"Game"});
    EXPECT_EQ(Draw(Row(0, {"Game", std::to_string(1000 + 1 + 50)})).Count(DrawOp::Blit), 0u);
    // The thousands choose the picture and the rest is the temperature plus 50: 1085 gives picture
    // 1, at x = 12 in the strip, and 85 - 50 = 35 degrees. The 1051 above comes to 1 degree and
    // draws no picture.
    const RecordingSink& s = Draw(Row(0, {"Game", std::to_string(1000 + 35 + 50)}));
    ASSERT_EQ(s.Count(DrawOp::Blit), 1u);
    const DrawCall& pic = s.First(DrawOp::Blit);
    EXPECT_EQ(pic.sourceId, static_cast<int>(MarrPictures::kWeather));
    EXPECT_EQ(pic.srcRect, CRect(12, 0, 23, 11));  // rain
    EXPECT_EQ(pic.rect, CRect(106, 1, 117, 12));
    EXPECT_NE(s.FindText("35 degrees"), nullptr);
}

TEST_F(MarrListTest, GradeSquareWordsAndPlainValues) {
    list.m_nCellKind[1] = kCellGradeSquare;
    const RecordingSink& low = Draw(Row(0, {"X", "450"}));
    EXPECT_NE(low.FindText("450"), nullptr);
    EXPECT_EQ(low.Count(DrawOp::FillRect), 1u);  // the row only

    struct Case {
        int value;
        COLORREF square;
        const char* word;
    };
    // For 585 the colour is (585 - 500) / 5 = 17. The ends do not follow that division: 503 takes
    // colour 1 instead of 0, and 600 takes 19 instead of 20.
    for (const Case& c :
         {Case{585, CMarrList::GradeColor(17), "Terrific"}, Case{600, CMarrList::GradeColor(19), "Excellent"},
          Case{503, CMarrList::GradeColor(1), "Terrible"}}) {
        SCOPED_TRACE(c.value);
        const RecordingSink& s = Draw(Row(0, {"X", std::to_string(c.value)}));
        EXPECT_EQ(s.Nth(DrawOp::FillRect, 1).color, c.square);
        EXPECT_EQ(s.Nth(DrawOp::FillRect, 1).rect, CRect(106, 3, 118, 13));
        EXPECT_NE(s.FindText(c.word), nullptr);
    }
    EXPECT_EQ(CMarrList::GradeColor(17), RGB(255, 255, 15));
}

TEST_F(MarrListTest, LongTextIsShortenedAndLeftAlignedEvenInARightAlignedColumn) {
    for (int kind : {0, 10}) {
        SCOPED_TRACE(kind);
        list.m_nCellKind[1] = kind;
        // At 90 pixels the column is too narrow for the long name but wide enough for the short
        // one, so the same column shows both outcomes.
        MarrRowInfo r = Row(0, {"X", "Somebody With A Very Long Name Indeed"}, {100, 90});
        r.columns[1].format = LVCFMT_RIGHT;
        const DrawCall& cut = Draw(r).Last(DrawOp::DrawText);
        ASSERT_GE(cut.text.size(), 4u);
        EXPECT_EQ(cut.text.substr(cut.text.size() - 3), "...");
        // A cut text gives up the column's right alignment; a text that fits keeps it, as checked
        // below.
        EXPECT_EQ(cut.flags & (DT_RIGHT | DT_CENTER), 0u);

        r.texts[1] = "Short";
        const DrawCall& fits = Draw(r).Last(DrawOp::DrawText);
        EXPECT_EQ(fits.text, "Short");
        EXPECT_EQ(fits.flags & DT_RIGHT, DT_RIGHT);
    }
    list.m_bHideCellText = 1;
    list.m_nCellKind[1] = kCellText;
    // Hiding applies to the cell in column 1; the first column's text is still drawn.
    EXPECT_EQ(Draw(Row(0, {"X", "Hidden"})).Texts(), std::vector<std::string>{"X"});
}

TEST_F(MarrListTest, ShorteningFitsTextMarginAndDotsIntoTheWidth) {
    CDC dc(&sink);
    const std::string text = "Abcdefghijklmnop";
    const int full = dc.GetTextExtent(text).cx;
    bool cut = true;
    // The text and its margin of 12 fill the width exactly, which still counts as fitting; one
    // pixel less, below, forces the cut.
    EXPECT_EQ(CMarrList::Shorten(&dc, text, full + 12, 12, &cut), text);
    EXPECT_FALSE(cut);
    const std::string s = CMarrList::Shorten(&dc, text, full + 11, 12, &cut);
    EXPECT_TRUE(cut);
    // Takes the three dots off again and measures the piece and the dots separately, so that both
    // and the margin are checked against the width.
    EXPECT_LE(dc.GetTextExtent(s.substr(0, s.size() - 3)).cx + 12 + dc.GetTextExtent("...").cx, full + 11);
    EXPECT_EQ(CMarrList::Shorten(&dc, text, 1, 12), "A...");  // one character is always kept
    // An empty text stays empty and gets no dots, even where the margin alone is wider than the
    // cell.
    EXPECT_EQ(CMarrList::Shorten(&dc, "", 1, 12), "");
}

TEST_F(MarrListTest, PictureCellsTakeTheirPieceOfTheStrip) {
    struct Case {
        int kind;
        std::string value;
        UINT picture;
        CRect src;
        CRect dst;  // in a cell from x = 100 to 200
    };
    // Badge strips are grids read row by row. Rating badges are 24 by 12, ten to a row: 57 is
    // column 7 and row 5, so x = 168 and y = 60. Position badges are 37 wide, seven to a row: kind
    // 8 uses 15 directly, column 1 and row 2, while kind 5 translates 9 to piece 37, column 2 and
    // row 5. Uniform badges lie 15 by 13 apart and count from 1, so 23 is piece 22, and 0 is the
    // last piece, 99.
    const Case cases[] = {
        {2, "57", MarrPictures::kRatingBadges, {168, 60, 192, 72}, {106, 1, 130, 13}},
        {5, "9", MarrPictures::kPositionBadges, {74, 60, 111, 72}, {106, 1, 143, 13}},
        {8, "15", MarrPictures::kPositionBadges, {37, 24, 74, 36}, {106, 1, 143, 13}},
        {9, "100", MarrPictures::kRatingBadges, {0, 120, 24, 132}, {138, 1, 162, 13}},
        {14, "0", MarrPictures::kUniformBadges, {135, 117, 149, 129}, {138, 1, 152, 13}},
        {14, "23", MarrPictures::kUniformBadges, {30, 26, 44, 38}, {138, 1, 152, 13}},
        {7, "1", MarrPictures::kCheckBoxes, {12, 0, 23, 9}, {145, 2, 156, 11}},
        {17, "72", MarrPictures::kGradeBadges, {25, 0, 49, 12}, {106, 1, 130, 13}},
        {18, "2", MarrPictures::kThreePictures, {42, 0, 58, 12}, {142, 1, 158, 13}},
        {19, "1", MarrPictures::kPills, {25, 0, 49, 12}, {138, 1, 162, 13}},
        {20, "1", MarrPictures::kCallView, {36, 0, 72, 12}, {132, 1, 168, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        list.m_nCellKind[1] = c.kind;
        const RecordingSink& s = Draw(Row(0, {"X", c.value}, {100, 100}));
        ASSERT_EQ(s.Count(DrawOp::Blit), 1u);
        EXPECT_EQ(s.First(DrawOp::Blit).sourceId, static_cast<int>(c.picture));
        EXPECT_EQ(s.First(DrawOp::Blit).srcRect, c.src);
        // Pieces either start 6 pixels inside the cell or are centred: 24 pixels in the 100 wide
        // cell start at 100 + 38 = 138. The uniform badge also starts at 138, although it is only
        // 14 wide.
        EXPECT_EQ(s.First(DrawOp::Blit).rect, c.dst);
    }
    // Values with no picture draw nothing.
    for (auto [kind, value] : {std::pair{7, "2"}, {18, "3"}, {20, "2"}, {5, "60"}}) {
        // At the step of 12 used for value 1, a third check box would still fit into the strip,
        // from 24 to 35, so the limit for kind 7 is on the value, not on the strip's width.
        list.m_nCellKind[1] = kind;
        EXPECT_EQ(Draw(Row(0, {"X", value}, {100, 100})).Count(DrawOp::Blit), 0u) << kind;
    }
}

TEST_F(MarrListTest, PictureBarTakesRedGreenAndGreyParts) {
    list.m_nCellKind[1] = kCellBarWithText;
    // Growth 20 and current 50, packed as for the range bar. The strip holds three bars 12 pixels
    // apart: x 0 to 50 comes from the one at y = 12, 50 to 70 from y = 24 and the rest up to 100
    // from y = 0. Each part is cut at the same x it is drawn at, so the three join into one bar.
    const RecordingSink& s = Draw(Row(0, {"X", std::to_string(20 * 100000 + 50)}, {100, 200}));
    auto blits = s.All(DrawOp::Blit);
    ASSERT_EQ(blits.size(), 3u);
    EXPECT_EQ(blits[0].srcRect, CRect(0, 12, 50, 23));
    EXPECT_EQ(blits[0].rect, CRect(106, 2, 156, 13));
    EXPECT_EQ(blits[1].srcRect, CRect(50, 24, 70, 35));
    EXPECT_EQ(blits[2].srcRect, CRect(70, 0, 100, 11));
    EXPECT_NE(s.FindText("50/70"), nullptr);
    // The plain bar kind draws no caption, so the value 100 does not appear among the texts.
    list.m_nCellKind[1] = kCellBar;
    EXPECT_EQ(Draw(Row(0, {"X", "100"}, {100, 200})).Texts(), std::vector<std::string>{"X"});
}

TEST_F(MarrListTest, DotsAndGradeDots) {
    list.m_nCellKind[1] = kCellDotScale;
    const RecordingSink& s = Draw(Row(0, {"X", "37"}));
    auto dots = s.All(DrawOp::Ellipse);
    ASSERT_EQ(dots.size(), 8u);  // 4 dots, each outer and inner
    // Each dot records its outer ellipse and then its inner one, so 6 and 7 belong to the fourth
    // dot.
    EXPECT_EQ(dots[6].rect, CRect(118, 3, 126, 13));
    EXPECT_EQ(dots[7].brush.color, CMarrList::GradeColor(6));
    EXPECT_EQ(s.FindText("37")->rect.left, 100 + 15 + 16);

    list.m_nCellKind[1] = kCellGradeDot;
    const RecordingSink& g = Draw(Row(0, {"X", "63"}));
    // 63 / 5 = 12 is the colour number. Index 1 is the inner ellipse, which carries the grade's
    // colour.
    EXPECT_EQ(g.Nth(DrawOp::Ellipse, 1).brush.color, CMarrList::GradeColor(12));
    EXPECT_NE(g.FindText("Very Good"), nullptr);
    EXPECT_NE(Draw(Row(0, {"X", "250"})).FindText("Not Applicable"), nullptr);
    // 250 gets its own words and colour 20 instead of a grade.
    EXPECT_EQ(Draw(Row(0, {"X", "250"})).Nth(DrawOp::Ellipse, 1).brush.color, CMarrList::GradeColor(20));
}

TEST_F(MarrListTest, RedMarkerCellColoursTheCellsToItsRight) {
    list.m_nCellKind[1] = kCellMarkedText;
    // Cells are drawn from left to right, and the red carries on from the marked cell: the
    // unmarked 9 after it turns red, while X before it keeps the default colour.
    const RecordingSink& s = Draw(Row(0, {"X", "**Hurt", "9"}, {100, 80, 80}));
    EXPECT_EQ(s.FindText("Hurt")->color, kRed);
    EXPECT_EQ(s.FindText("9")->color, kRed);
    EXPECT_EQ(s.FindText("X")->color, kDefaultText);
}

TEST_F(MarrListTest, SplitFirstColumnDrawsThreePieces) {
    // The kind that draws a bar in column 1 splits the text when set for column 0.
    list.m_nCellKind[0] = kCellRangeBar;
    const RecordingSink& s = Draw(Row(0, {"Bears $24% - 17"}, {300}));
    // The $ opens the coloured piece and the % closes it; neither is drawn, and the rest goes back
    // to the default colour.
    EXPECT_EQ(s.Texts(), (std::vector<std::string>{"Bears ", "24", " - 17"}));
    EXPECT_EQ(s.Nth(DrawOp::DrawText, 1).color, RGB(47, 47, 255));
    EXPECT_EQ(s.Nth(DrawOp::DrawText, 2).color, kDefaultText);
    CDC dc(&sink);
    // The second piece starts where the first ends: the cell's 2 pixel inset plus the measured
    // width of the first piece.
    EXPECT_EQ(s.Nth(DrawOp::DrawText, 1).rect.left, 2 + dc.GetTextExtent("Bears ").cx);
    EXPECT_EQ(Draw(Row(0, {"Lions #3"}, {300})).Nth(DrawOp::DrawText, 1).color, RGB(207, 143, 0));
    // A % without an opening mark does not split anything and is drawn as ordinary text.
    EXPECT_EQ(Draw(Row(0, {"No split 50%"}, {300})).Texts(), std::vector<std::string>{"No split 50%"});
}

TEST_F(MarrListTest, ClickedColumnIgnoresColumnZeroAndPlacesPastTheLast) {
    // Four cells, the last ending at 260. 210 lies in column 3; 20 is in column 0 and 300 past the
    // end, so both leave the 3 in place. 150 is the edge between two cells and counts for the
    // right one, column 2.
    const std::vector<CRect> cells = {{0, 0, 100, 16}, {100, 0, 150, 16}, {150, 0, 200, 16}, {200, 0, 260, 16}};
    list.TrackClickedColumn(210, cells);
    EXPECT_EQ(list.m_nClickedColumn, 3);
    list.TrackClickedColumn(20, cells);
    EXPECT_EQ(list.m_nClickedColumn, 3);
    list.TrackClickedColumn(300, cells);
    EXPECT_EQ(list.m_nClickedColumn, 3);
    list.TrackClickedColumn(150, cells);
    EXPECT_EQ(list.m_nClickedColumn, 2);
}

TEST_F(MarrListTest, RowImageIsDrawnOnTheStripe) {
    CImageList images;
    images.Create(12, 12, ILC_COLOR24 | ILC_MASK, 2, 2);
    CBitmap strip;
    // The strip is two 12 pixel images wide, so adding it once supplies images 0 and 1.
    strip.CreateFromPixels(24, 12, std::vector<COLORREF>(24 * 12, RGB(9, 9, 9)));
    images.Add(&strip, RGB(255, 0, 255));
    // Filled by hand because Row has no way to pass images. The columns and the image list are set
    // before Layout computes the positions.
    MarrRowInfo r;
    r.row = 1;
    r.texts = {"A"};
    r.columns = {{100, 0}};
    r.smallImages = &images;
    r.image = 1;
    r.Layout(0, 16, 16, 0);
    const RecordingSink& s = Draw(r);
    ASSERT_EQ(s.Count(DrawOp::Image), 1u);
    EXPECT_EQ(s.First(DrawOp::Image).index, 1);
    EXPECT_EQ(s.First(DrawOp::Image).rect.TopLeft(), CPoint(0, 16));
    EXPECT_EQ(s.First(DrawOp::DrawText).rect.left, 12 + 2);  // the label starts after the icon
}

}  // namespace

namespace {

const DialogTemplate kListScreen = {
    701,
    "List",
    {0, 0, 300, 150},
    {"Arial", 8},
    {{1011, Ctl::ReportList, {5, 5, 280, 120}, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED}}};

// A list screen as the screens build one: columns, styled headers, rows, stripes.
class CListScreen : public CDialog {
public:
    CListScreen() : CDialog(kListScreen) {}
    CMarrList m_list;
    ColorScheme scheme;
    std::vector<int> clicks;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        scheme.stripe1 = RGB(255, 255, 191);
        scheme.stripe2 = RGB(255, 255, 223);
        // The list is attached first, since the calls below work on the window that m_list takes
        // over here.
        m_list.SubclassDlgItem(1011, this);
        m_list.m_pColors = &scheme;
        const char* heads[] = {"Name", "Pos", "Age", "Rating"};
        for (int c = 0; c < 4; ++c) m_list.InsertColumn(c, heads[c], LVCFMT_LEFT, c == 0 ? 120 : 60);
        // Headers are styled in a second pass, once the columns they belong to exist.
        for (int c = 0; c < 4; ++c) m_list.StyleColumnHeader(c);
        const char* rows[][4] = {
            {"**Moss", "QB", "31", "77"}, {"Avery", "RB", "24", "61"}, {"Quinn", "TE", "27", "58"}};
        for (int r = 0; r < 3; ++r) {
            // InsertItem sets the text of column 0, so the inner loop starts at column 1.
            m_list.InsertItem(r, rows[r][0]);
            m_list.SetItemData(r, static_cast<DWORD_PTR>(r));
            for (int c = 1; c < 4; ++c) m_list.SetItemText(r, c, rows[r][c]);
        }
        // Called after the rows are in, because the background continues the stripes from the row
        // count: three rows give the colour of row 3.
        m_list.UpdateStripeBackground();
        return TRUE;
    }
    // Records the column the list has already tracked when the click notification reaches the
    // dialog.
    void OnClick(NMHDR*, LRESULT*) { clicks.push_back(m_list.m_nClickedColumn); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListScreen, CDialog)
    ON_NOTIFY(NM_CLICK, 1011, &CListScreen::OnClick)
END_MESSAGE_MAP()

TEST(MarrListScreenTest, PaintsStripedRowsAndStyledTitlesAndTracksTheClickedColumn) {
    headless::Reset();
    CListScreen dlg;
    headless::Driver d;
    std::vector<std::string> rowTexts, titleTexts;
    std::vector<COLORREF> fills;
    COLORREF titleBack = 0, listBack = 0;
    // These steps are queued and run in this order once DoModal has opened the dialog. The results
    // are copied inside the step, while the windows still exist.
    d.ClickRow(1011, 1, 3)
        .ClickRow(1011, 0, 0)
        .Do([&](CWnd&) {
            listBack = dlg.m_list.GetBkColor();
            headless::Paint(dlg.m_list);
            if (RecordingSink* s = headless::SinkOf(&dlg.m_list)) {
                rowTexts = s->Texts();
                for (const DrawCall& c : s->All(DrawOp::FillRect)) fills.push_back(c.color);
            }
            // The header is a window of its own, painted separately and recorded in its own sink.
            headless::Paint(dlg.m_list.m_wndHeader);
            if (RecordingSink* s = headless::SinkOf(&dlg.m_list.m_wndHeader)) {
                titleTexts = s->Texts();
                if (s->Has(DrawOp::FillRect)) titleBack = s->First(DrawOp::FillRect).color;
            }
        })
        .End(IDOK);
    dlg.DoModal();
    // The second click is in column 0, which tracking ignores, so it reports the 3 left by the
    // first click.
    EXPECT_EQ(dlg.clicks, (std::vector<int>{3, 3}));
    EXPECT_EQ(listBack, RGB(255, 255, 191));  // three rows: the area below continues with entry 0
    EXPECT_EQ(
        rowTexts,
        (std::vector<std::string>{"Moss", "QB", "31", "77", "Avery", "RB", "24", "61", "Quinn", "TE", "27", "58"}));
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0], GetSysColor(COLOR_HIGHLIGHT));  // row 0 was clicked last: selected
    // Row 1 is odd and takes stripe1; row 2 is even and takes stripe2.
    EXPECT_EQ(fills[1], RGB(255, 255, 191));
    EXPECT_EQ(fills[2], RGB(255, 255, 223));
    EXPECT_EQ(titleTexts, (std::vector<std::string>{"Name", "Pos", "Age", "Rating"}));
    EXPECT_EQ(titleBack, RGB(255, 255, 191));
}

// A paint of rows stretched to the client width invalidates the part of the paint area right
// of the rows, from one pixel inside their end, or from the paint area's own left edge when the
// paint starts further right; nothing when the rows reach the client width.
TEST(MarrListStretch, RepaintIsThePaintAreaRightOfTheRows) {
    const CRect rows(0, 0, 300, 16);
    struct Case {
        CRect paint, expected;
    } cases[] = {
        {CRect(0, 0, 500, 200), CRect(299, 0, 480, 200)},
        {CRect(350, 40, 500, 90), CRect(350, 40, 480, 90)},  // a paint that starts right of the rows
        {CRect(100, 20, 320, 60), CRect(299, 20, 480, 60)},
    };
    // The right edge is the client width, 480, whether the paint ends before it at 320 or beyond
    // it at 500. Top and bottom are taken from the paint area.
    for (const Case& c : cases) EXPECT_EQ(CMarrList::StretchedRowsRepaint(rows, c.paint, 480), c.expected);
    EXPECT_TRUE(CMarrList::StretchedRowsRepaint(CRect(0, 0, 480, 16), CRect(0, 0, 500, 200), 480).IsRectEmpty());
}

}  // namespace
