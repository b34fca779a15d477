// The numbers on the uniform and rating badges read against their fills: a contrast of 4.5 to
// 1 or more. The blue band (0-19) had its numbers in near-black, about 3 to 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/GdiObjects.h"

namespace {

double Luminance(COLORREF c) {
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

double Contrast(COLORREF a, COLORREF b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The fill of a badge is its commonest colour inside the frame, its ink the next.
double BadgeContrast(const BitmapData& strip, int left, int top, int width, int height) {
    std::map<COLORREF, int> count;
    for (int y = top + 1; y < top + height - 1; ++y)
        for (int x = left + 1; x < left + width - 1; ++x) ++count[strip.At(x, y)];
    std::vector<std::pair<int, COLORREF>> byCount;
    for (const auto& [colour, n] : count) byCount.push_back({n, colour});
    std::sort(byCount.rbegin(), byCount.rend());
    if (byCount.size() < 2) return 0;
    return Contrast(byCount[0].second, byCount[1].second);
}

TEST(BadgePictures, EveryNumberReadsAgainstItsFill) {
    const std::string folder = std::string(QRV_BUILD_INSTALL_DIR) + "/pictures/";
    BitmapData uniforms, ratings;
    ASSERT_TRUE(ReadBmpFile(folder + "bmp166.bmp", uniforms));
    ASSERT_TRUE(ReadBmpFile(folder + "bmp154.bmp", ratings));
    for (int i = 0; i < 100; ++i)  // uniform numbers 1-99 then 0, 14 x 12 at 15 x 13
        EXPECT_GE(BadgeContrast(uniforms, i % 10 * 15, i / 10 * 13, 14, 12), 4.5) << "uniform " << (i + 1) % 100;
    for (int v = 0; v <= 100; ++v)  // ratings 0-100, 24 x 12, ten a row
        EXPECT_GE(BadgeContrast(ratings, v % 10 * 24, v / 10 * 12, 24, 12), 4.5) << "rating " << v;
}

}  // namespace
