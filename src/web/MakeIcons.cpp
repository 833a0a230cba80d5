// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon's pixel art as raw RGBA bytes (32 x 32, row by
// row) for make_icons.py, which scales it into the page's PNG icons. Runs
// under node at build time. usage: tarvex-icon-art FILE
#include "pictures/Pictures.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvex-icon-art FILE\n");
        return 2;
    }
    const auto art = tarvex::pictures::IconPicture();
    std::vector<unsigned char> rgba;
    for (const auto& p : art.Pixels)
        rgba.insert(rgba.end(), {p.R, p.G, p.B, p.A});
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(rgba.data(), 1, rgba.size(), file) != rgba.size()) {
        std::fprintf(stderr, "tarvex-icon-art: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fclose(file);
    return 0;
}
