// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

namespace tarvex::pictures {

// Each picture is decoded the first time it is asked for, and only once: the
// twelve pieces of a side share one picture.
const Picture& PictureOf(layout::PictureKind kind) {
    switch (kind) {
    case layout::PictureKind::GreenKnight: {
        static const Picture green = GreenKnight();
        return green;
    }
    case layout::PictureKind::RedKnight: {
        static const Picture red = RedKnight();
        return red;
    }
    case layout::PictureKind::Mark: {
        static const Picture mark = MarkPicture();
        return mark;
    }
    case layout::PictureKind::Logo: {
        static const Picture logo = LogoPicture();
        return logo;
    }
    case layout::PictureKind::Board:
    case layout::PictureKind::None:
        break;
    }
    static const Picture none;
    return none;
}

} // namespace tarvex::pictures
