// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon's files from the core's icon picture, on the build
// machine, for every front end, and the page's start board:
//
//   tarvex-icons png SIZE FILE        the picture at SIZE x SIZE pixels (a
//                                     hicolor theme's icon, the page's icons)
//   tarvex-icons maskable SIZE FILE   the page's maskable icon
//   tarvex-icons ico FILE             tarvex.exe's icon
//   tarvex-icons board FILE           the board as the page first shows it,
//                                     a PNG the page shows until its
//                                     WebAssembly draws the board
//
// A PNG's size is a whole multiple of the picture's, so each of its pixels
// is one of the picture's, never a blend. Missing folders of FILE are made.

#include "IcoFile.h"
#include "MaskableIcon.h"
#include "PngFile.h"
#include "StartBoard.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {

using tarvex::icons::Bytes;

constexpr std::string_view Usage = "usage: tarvex-icons png SIZE FILE\n"
                                   "       tarvex-icons maskable SIZE FILE\n"
                                   "       tarvex-icons ico FILE\n"
                                   "       tarvex-icons board FILE\n";

// A size from 1 to 1024 pixels, or 0.
std::int32_t SizeOf(std::string_view text) {
    std::int32_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc{} && end == text.data() + text.size() && size >= 1 && size <= 1024
               ? size
               : 0;
}

bool Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    const tarvex::pictures::Picture icon = tarvex::pictures::IconPicture();
    Bytes bytes;
    const char* file = nullptr;
    if (kind == "ico" && argc == 3) {
        file = argv[2];
        bytes = tarvex::icons::IcoBytes(icon);
    } else if (kind == "board" && argc == 3) {
        file = argv[2];
        bytes = tarvex::icons::PalettePngBytes(tarvex::icons::StartBoardPicture());
    } else if ((kind == "png" || kind == "maskable") && argc == 4 && SizeOf(argv[2]) > 0) {
        const std::int32_t size = SizeOf(argv[2]);
        file = argv[3];
        if (kind == "maskable")
            bytes = tarvex::icons::PngBytes(tarvex::icons::MaskableIcon(icon, size));
        else if (size % icon.Width == 0)
            bytes = tarvex::icons::PngBytes(tarvex::pictures::Resized(icon, size, size));
        else {
            std::fprintf(stderr, "tarvex-icons: %d is not a multiple of the picture's %d pixels\n",
                         size, icon.Width);
            return 2;
        }
    } else {
        std::fputs(Usage.data(), stderr);
        return 2;
    }
    if (!Write(file, bytes)) {
        std::fprintf(stderr, "tarvex-icons: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
