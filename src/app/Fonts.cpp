// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

namespace tarvex::app {

namespace {
void InstallStandIns() {
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QString::fromLatin1(StandInFamily));
        return true;
    }();
    (void)installed;
}
} // namespace

QFont ToFont(const layout::Font& font, bool bold) {
    InstallStandIns();
    // Named directly, the stand-in spares the font lookup a search for a
    // family that is not there before it tries the substitute.
    QFont result(font.Family == "MS Sans Serif" ? QString::fromLatin1(StandInFamily)
                                                : ToQString(font.Family));
    result.setPixelSize(layout::PixelHeightOf(font));
    result.setBold(font.Bold || bold);
    return result;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tarvex::app
