#pragma once
// The program's icon: the picture the window manager shows in the title bar and the task
// switcher of every window of the program, the same as its desktop entry's. It is read from the
// install folder, which holds the icons as a desktop icon theme does
// ("icons/hicolor/<n>x<n>/apps/<name>.png"), in every size found there; the toolkit takes the
// sizes it needs. Without the files the windows keep the window manager's own icon.
#include <string>
#include <vector>

namespace ProgramIcon {
// The sizes in pixels the icons are drawn in, smallest first.
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
constexpr const char* kGame = "quorv4";
constexpr const char* kEditor = "qrvpedit";

// The theme folder's path of the icon `name` in `size` pixels, under the install folder.
std::string FileOf(const std::string& installFolder, const std::string& name, int size);
// The icon files of `name` the install folder holds, smallest first.
std::vector<std::string> Files(const std::string& installFolder, const std::string& name);
// Gives every window of the program, those open and those to come, the icon of these files.
void Set(const std::vector<std::string>& files);
// The files of the icon set last (empty before).
const std::vector<std::string>& Current();
}  // namespace ProgramIcon
