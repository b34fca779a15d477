// The pictures of the install folder (pictures/*.bmp) as the screens load them: refused, or
// read with a size the file holds.
#include "fuzz/FuzzSupport.h"
#include "platform/GdiObjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("picture.bmp", data, size);
    BitmapData bitmap;
    if (!ReadBmpFile(path, bitmap)) return 0;
    FUZZ_EXPECT(bitmap.width > 0 && bitmap.height > 0);
    FUZZ_EXPECT(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) <= size * 8);
    return 0;
}
