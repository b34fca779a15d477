/*
 * Finds a program's icon files under the install folder and hands the chosen list to the backend,
 * keeping a copy that Current returns.
 */
#include "platform/ProgramIcon.h"

#include "platform/Backend.h"
#include "platform/Paths.h"

namespace ProgramIcon {
namespace {
std::vector<std::string>& Held() {
    static std::vector<std::string> files;
    return files;
}
}  // namespace

std::string FileOf(const std::string& installFolder, const std::string& name, int size) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    return PathJoin({installFolder, "icons", "hicolor", square, "apps", name + ".png"});
}

std::vector<std::string> Files(const std::string& installFolder, const std::string& name) {
    std::vector<std::string> files;
    // A size without a file is skipped, so the result may be empty.
    for (int size : kSizes) {
        std::string file = FileOf(installFolder, name, size);
        if (Paths::FileExists(file)) files.push_back(std::move(file));
    }
    return files;
}

void Set(const std::vector<std::string>& files) {
    // Stored first, so that Current already gives the new list while the backend handles the
    // change.
    Held() = files;
    CurrentBackend().ProgramIconChanged(files);
}

const std::vector<std::string>& Current() { return Held(); }
}  // namespace ProgramIcon
