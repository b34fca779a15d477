/*
 * Checks what reaches the pixels: a memory DC paints into the CBitmap selected into it, and the
 * tests read the result back through the bitmap's BitmapData. They cover clipping, blits, raster
 * operations and stretching, how long pixels live when a bitmap is deleted while selected, and the
 * generation numbers that caches rely on. The file tests write small BMP files into a scratch
 * folder and load them by number or by path. Registered pictures and the picture folder are
 * global, so the tests that set them clear them again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScratchDir.h"
#include "platform/Gdi.h"

namespace {

// Pixels whose x + y is even get a, the others b, so (0, 0) is a and (1, 0) is b.
BitmapData Checker(int w, int h, COLORREF a, COLORREF b) {
    BitmapData d(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d.Set(x, y, ((x + y) & 1) ? b : a);
    return d;
}

// Needs a bitmap that has pixels: Data() is null once the bitmap is deleted.
COLORREF Pixel(CBitmap& bmp, int x, int y) { return bmp.Data()->At(x, y); }

}  // namespace

TEST(GdiMemory, MemoryDCPaintsIntoTheSelectedBitmap) {
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(20, 10, 1, 24, nullptr));
    CBitmap* old = mem.SelectObject(&bmp);
    // A new memory DC already holds the stock bitmap, so the first selection returns that and not
    // null.
    EXPECT_EQ(old, GetStockObject(DEFAULT_BITMAP));

    mem.FillSolidRect(CRect(0, 0, 20, 10), RGB(10, 20, 30));
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush brush(RGB(0, 255, 0));
    mem.SelectObject(&pen);
    mem.SelectObject(&brush);
    mem.Rectangle(2, 2, 8, 8);
    mem.MoveTo(10, 0);
    // Paints rows 0 to 4 of column 10; the checks below look at both sides of the end.
    mem.LineTo(10, 5);

    EXPECT_EQ(Pixel(bmp, 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(Pixel(bmp, 2, 2), RGB(255, 0, 0));  // outline
    EXPECT_EQ(Pixel(bmp, 7, 7), RGB(255, 0, 0));  // outline, inside the right/bottom edge
    EXPECT_EQ(Pixel(bmp, 8, 8), RGB(10, 20, 30));  // right/bottom edge excluded
    EXPECT_EQ(Pixel(bmp, 4, 4), RGB(0, 255, 0));  // interior
    EXPECT_EQ(Pixel(bmp, 10, 4), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(bmp, 10, 5), RGB(10, 20, 30)) << "a line stops before its end point";
    // The memory DC records as well.
    auto* record = dynamic_cast<RecordingSink*>(mem.GetSink());
    // Stops the test here on null, because the next line reads through the pointer.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Count(DrawOp::Rectangle), 1u);
}

TEST(GdiMemory, ClipLimitsPaintingInAMemoryDC) {
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap bmp;
    bmp.CreateBitmap(10, 10, 1, 24, nullptr);
    mem.SelectObject(&bmp);
    // The right and bottom edges are exclusive, so only the four pixels from (2, 2) to (3, 3) can
    // be painted.
    mem.IntersectClipRect(2, 2, 4, 4);
    mem.FillSolidRect(0, 0, 10, 10, RGB(255, 255, 255));
    EXPECT_EQ(Pixel(bmp, 2, 2), RGB(255, 255, 255));
    // Pixels outside the clip keep the black that a bitmap created without data starts with.
    EXPECT_EQ(Pixel(bmp, 4, 4), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(bmp, 1, 3), RGB(0, 0, 0));
}

TEST(GdiMemory, BitBltCopiesCellsAndRecordsTheSource) {
    BitmapData sheet = Checker(4, 4, RGB(200, 0, 0), RGB(0, 0, 200));
    // Registering the picture lets LoadBitmap find number 223 without a file.
    RegisterPicture(223, sheet);
    CBitmap glyphs;
    ASSERT_TRUE(glyphs.LoadBitmap(223));
    CDC src;
    src.CreateCompatibleDC(nullptr);
    src.SelectObject(&glyphs);

    RecordingSink window(100, 100);
    CDC dc(&window);
    ASSERT_TRUE(dc.BitBlt(10, 20, 2, 2, &src, 1, 1, SRCCOPY));
    const DrawCall& b = window.First(DrawOp::Blit);
    EXPECT_EQ(b.rect, CRect(10, 20, 12, 22));
    EXPECT_EQ(b.srcRect, CRect(1, 1, 3, 3));
    EXPECT_EQ(b.flags, SRCCOPY);
    // The record names the picture the pixels came from, so a test can tell which sheet was used
    // as well as which cell.
    EXPECT_EQ(b.sourceId, 223);
    // The registry is shared by the whole program, and a leftover 223 would be found by later
    // tests.
    ClearRegisteredPictures();

    CDC notMemory(&window);
    EXPECT_FALSE(dc.BitBlt(0, 0, 2, 2, &notMemory, 0, 0, SRCCOPY)) << "a window has no pixels to read";
}

TEST(GdiMemory, RasterOperationsCombineSourceAndDestination) {
    struct Case {
        DWORD rop;
        COLORREF expect;
    };
    const COLORREF dest = RGB(0x0F, 0xF0, 0x33);
    const COLORREF source = RGB(0xFF, 0x0F, 0x11);
    // Per channel, with destination (0F, F0, 33) and source (FF, 0F, 11): OR gives (FF, FF, 33),
    // AND gives (0F, 00, 11) and XOR gives (F0, FF, 22).
    const Case cases[] = {
        {SRCCOPY, source},
        {SRCPAINT, dest | source},
        {SRCAND, dest & source},
        {SRCINVERT, dest ^ source},
    };
    for (const Case& c : cases) {
        // Made anew for each case, because the blit overwrites the destination pixel that the next
        // case needs.
        CDC srcDC, dstDC;
        srcDC.CreateCompatibleDC(nullptr);
        dstDC.CreateCompatibleDC(nullptr);
        CBitmap s, d;
        s.CreateFromPixels(1, 1, {source});
        d.CreateFromPixels(1, 1, {dest});
        srcDC.SelectObject(&s);
        dstDC.SelectObject(&d);
        ASSERT_TRUE(dstDC.BitBlt(0, 0, 1, 1, &srcDC, 0, 0, c.rop));
        EXPECT_EQ(d.Data()->At(0, 0), c.expect) << std::hex << c.rop;
    }
}

TEST(GdiMemory, StretchBltScalesTheWholePicture) {
    // A 2 x 1 picture (red | blue) stretched onto 6 x 3.
    CBitmap pic;
    pic.CreateFromPixels(2, 1, {RGB(255, 0, 0), RGB(0, 0, 255)});
    CDC src;
    src.CreateCompatibleDC(nullptr);
    src.SelectObject(&pic);

    CDC dst;
    dst.CreateCompatibleDC(&src);
    CBitmap canvas;
    // The reference is src, which has a colour bitmap selected. On Windows a new memory DC such as
    // dst holds a monochrome bitmap and would give a monochrome canvas.
    canvas.CreateCompatibleBitmap(&src, 6, 3);
    dst.SelectObject(&canvas);
    ASSERT_TRUE(dst.StretchBlt(0, 0, 6, 3, &src, 0, 0, 2, 1, SRCCOPY));
    // Each source pixel covers three columns and all three rows: columns 0 to 2 are red and 3 to 5
    // blue.
    EXPECT_EQ(canvas.Data()->At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Data()->At(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Data()->At(3, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Data()->At(5, 2), RGB(0, 0, 255));
}

TEST(GdiMemory, BitmapFormatCanBeCopiedForAClientSizedPicture) {
    CBitmap title;
    title.CreateBitmap(700, 494, 1, 24, nullptr);
    BITMAP bm;
    ASSERT_TRUE(title.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 700);
    EXPECT_EQ(bm.bmBitsPixel, 24);
    // Rows are padded to 16 bits: 24 * 700 = 16800 bits, (16800 + 15) / 16 = 1050 words, 2100
    // bytes.
    EXPECT_EQ(bm.bmWidthBytes, ((24 * 700 + 15) / 16) * 2);
    // Only the size is changed; bmWidthBytes still describes 700 pixels, and the new bitmap must
    // come out at 1024 x 768 all the same.
    bm.bmWidth = 1024;
    bm.bmHeight = 768;
    CBitmap client;
    ASSERT_TRUE(client.CreateBitmapIndirect(&bm));
    EXPECT_EQ(client.GetBitmapDimension(), CSize(1024, 768));
}

// A bitmap deleted (and its object freed) while a memory DC has it selected keeps its pixels for
// the DC: the DC paints into them and other DCs copy from it, until the DC selects another bitmap
// and the pixels are let go.
TEST(GdiMemory, DeletedBitmapStaysValidWhileSelected) {
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    auto bmp = std::make_unique<CBitmap>();
    ASSERT_TRUE(bmp->CreateBitmap(4, 4, 1, 24, nullptr));
    CBitmap* old = mem.SelectObject(bmp.get());
    ASSERT_NE(old, nullptr);
    // A weak pointer watches the pixels without owning them, so expired() tells whether anybody
    // else still does.
    const std::weak_ptr<BitmapData> pixels = bmp->Data();
    EXPECT_TRUE(bmp->DeleteObject());
    EXPECT_FALSE(bmp->IsCreated());
    EXPECT_EQ(bmp->Data(), nullptr) << "the deleted object holds no pixels";
    // Frees the object as well, which leaves the DC as the only owner of the pixels.
    bmp.reset();
    ASSERT_FALSE(pixels.expired()) << "the DC keeps the pixels of its selected bitmap";

    mem.FillSolidRect(0, 0, 4, 4, RGB(1, 1, 1));
    mem.FillSolidRect(1, 2, 1, 1, RGB(7, 8, 9));
    {
        // This strong reference lives in a block of its own. If it lasted to the end of the test,
        // the pixels could not expire when the DC lets go.
        const std::shared_ptr<BitmapData> kept = pixels.lock();
        ASSERT_EQ(kept->pixels.size(), 16u) << "the pixels keep their size";
        EXPECT_EQ(kept->At(0, 0), RGB(1, 1, 1)) << "painted after the delete";
        EXPECT_EQ(kept->At(1, 2), RGB(7, 8, 9));
    }
    // The DC still reports the depth of the bitmap it holds, though the CBitmap object is gone.
    EXPECT_EQ(mem.CurrentBitmapBits(), 24);

    CBitmap copy;
    ASSERT_TRUE(copy.CreateBitmap(4, 4, 1, 24, nullptr));
    CDC other;
    ASSERT_TRUE(other.CreateCompatibleDC(nullptr));
    other.SelectObject(&copy);
    ASSERT_TRUE(other.BitBlt(0, 0, 4, 4, &mem, 0, 0, SRCCOPY)) << "the DC still has pixels to copy from";
    EXPECT_EQ(copy.Data()->At(3, 3), RGB(1, 1, 1));
    EXPECT_EQ(copy.Data()->At(1, 2), RGB(7, 8, 9));

    // Selecting another bitmap drops the DC's hold, the last one left, so the pixels are freed at
    // this point.
    mem.SelectObject(old);
    EXPECT_TRUE(pixels.expired()) << "deselected, the pixels are released";
}

// A toolkit sink caches a bitmap's pixels by its address and generation: a bitmap made where a
// freed one stood, or loaded anew, must never carry the generation of the one before.
TEST(GdiMemory, EveryBitmapHasAGenerationOfItsOwn) {
    auto first = std::make_unique<BitmapData>(4, 4);
    const unsigned before = first->generation;
    // Freed before the second one is made, so the allocator may hand out the same address again
    // and only the generation tells the two apart.
    first.reset();
    auto second = std::make_unique<BitmapData>(4, 4);
    EXPECT_NE(second->generation, before);
    RegisterPicture(9901, BitmapData(2, 2));
    CBitmap a, b;
    ASSERT_TRUE(a.LoadBitmap(9901));
    ASSERT_TRUE(b.LoadBitmap(9901));
    EXPECT_NE(a.Data()->generation, b.Data()->generation) << "two loads of one picture";
    // Taken before painting, so it can be compared with the value after the fill.
    const unsigned loaded = a.Data()->generation;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&a);
    dc.FillSolidRect(0, 0, 1, 1, RGB(1, 2, 3));
    EXPECT_NE(a.Data()->generation, loaded) << "a change is a new generation";
    dc.SelectObject(old);
    ClearRegisteredPictures();
}

TEST(GdiMemory, FocusRectTwiceRestoresThePicture) {
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap bmp;
    bmp.CreateBitmap(8, 8, 1, 24, nullptr);
    mem.SelectObject(&bmp);
    mem.FillSolidRect(0, 0, 8, 8, RGB(40, 50, 60));
    // A copy of the pixels, because Data() gives access to the live ones that the next call
    // changes.
    std::vector<COLORREF> before = bmp.Data()->pixels;
    mem.DrawFocusRect(CRect(1, 1, 7, 7));
    // Shows that the first call did draw something; otherwise the comparison at the end would
    // prove nothing.
    EXPECT_NE(bmp.Data()->pixels, before);
    // The frame is combined with the pixels by XOR, so the same frame drawn again cancels itself.
    mem.DrawFocusRect(CRect(1, 1, 7, 7));
    EXPECT_EQ(bmp.Data()->pixels, before);
}

TEST(GdiMemory, DisplayInformationContextAndStockFormat) {
    CDC ic;
    // An information context is refused for the printer spooler's driver and given for the
    // display.
    EXPECT_FALSE(ic.CreateIC("WINSPOOL", nullptr, nullptr, nullptr));
    ASSERT_TRUE(ic.CreateIC("DISPLAY", nullptr, nullptr, nullptr));
    EXPECT_GT(ic.GetDeviceCaps(HORZRES), 0);
    CDC mem;
    // The information context serves as the reference for a memory DC, in the place of a window's
    // DC.
    mem.CreateCompatibleDC(&ic);
    EXPECT_TRUE(mem.IsMemoryDC());
    EXPECT_TRUE(ic.DeleteDC());
}

class BmpFileTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    // Initialised from scratch, which therefore has to be declared first.
    std::filesystem::path dir = scratch.path;
    // The folder setting outlives the test, while the scratch folder belongs to it.
    void TearDown() override { SetPictureFolder(""); }
    // A 24-bit bottom-up BMP of the given pixels.
    void Write(const std::string& name, int w, int h, const std::vector<COLORREF>& px) {
        // BMP rows are padded to a multiple of 4 bytes: 3 pixels need 9 bytes and take 12.
        int stride = ((w * 24 + 31) / 32) * 4;
        // 54 bytes are the 14-byte file header and the 40-byte info header. The zero fill also
        // serves the row padding and the header fields not set below, such as compression 0 for
        // plain pixels.
        std::vector<unsigned char> b(54 + static_cast<size_t>(stride) * h, 0);
        // Writes the lowest byte first, as the format demands, whatever the byte order of the
        // machine.
        auto put32 = [&](size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        };
        b[0] = 'B';
        b[1] = 'M';
        put32(2, static_cast<std::uint32_t>(b.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<std::uint32_t>(w));
        put32(22, static_cast<std::uint32_t>(h));
        b[26] = 1;
        b[28] = 24;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                COLORREF c = px[static_cast<size_t>(y * w + x)];
                // px runs from the top row down and the file from the bottom row up, so row y goes
                // to row h - 1 - y. With 2 rows of 12 bytes, the top row starts at 54 + 12 = 66.
                size_t at = 54 + static_cast<size_t>((h - 1 - y) * stride + x * 3);
                // The format stores blue first, then green, then red.
                b[at] = static_cast<unsigned char>(GetBValue(c));
                b[at + 1] = static_cast<unsigned char>(GetGValue(c));
                b[at + 2] = static_cast<unsigned char>(GetRValue(c));
            }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

TEST_F(BmpFileTest, NumberedPicturesLoadFromThePictureFolder) {
    Write("bmp169.bmp", 3, 2,
          {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)});
    // LoadBitmap(169) looks for bmp169.bmp in this folder.
    SetPictureFolder(dir.string());
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmap(169));
    EXPECT_EQ(bmp.GetBitmapDimension(), CSize(3, 2));
    EXPECT_EQ(bmp.Data()->At(0, 0), RGB(1, 2, 3));
    // The last pixel of the last row comes out right only if the row order and the padding are
    // both handled.
    EXPECT_EQ(bmp.Data()->At(2, 1), RGB(16, 17, 18));
    EXPECT_EQ(bmp.Data()->resourceId, 169);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(170));
}

TEST_F(BmpFileTest, DamagedFilesAreRefused) {
    Write("ok.bmp", 4, 4, std::vector<COLORREF>(16, RGB(9, 9, 9)));
    std::filesystem::path p = dir / "ok.bmp";
    auto size = std::filesystem::file_size(p);
    // A 4 x 4 picture takes 54 + 4 * 12 = 102 bytes, so 92 remain and the headers promise more
    // rows than the file holds.
    std::filesystem::resize_file(p, size - 10);  // pixel rows cut short
    CBitmap bmp;
    EXPECT_FALSE(bmp.LoadFromFile(p.string()));
    // Has no BMP signature at its start, so it is refused for its content and not for its name.
    std::ofstream(dir / "text.bmp") << "not a picture";
    EXPECT_FALSE(bmp.LoadFromFile((dir / "text.bmp").string()));
    EXPECT_FALSE(bmp.LoadFromFile((dir / "absent.bmp").string()));
}

// Drawing into a bitmap gives it a generation no other bitmap had: a bitmap made in the place of
// a freed one (a picture composed anew for each paint) is never taken for the old one by a
// toolkit that caches what it made of a bitmap's pixels.
TEST(GdiMemory, DrawingGivesABitmapAGenerationOfItsOwn) {
    unsigned generations[2] = {};
    // Both rounds take the same steps, so a counter that began afresh in every bitmap would give
    // the same number twice.
    for (unsigned& generation : generations) {
        CBitmap picture;
        ASSERT_TRUE(picture.CreateBitmap(8, 8, 1, 24, nullptr));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, 8, 8, RGB(200, 0, 0));
        // Read while the picture still exists, since the bitmap and its pixels go away at the end
        // of the round.
        generation = picture.Data()->generation;
        dc.SelectObject(old);
    }
    EXPECT_NE(generations[0], generations[1]);
}
