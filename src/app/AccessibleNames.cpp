// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"
#include "words/Words.h"

#include "Fonts.h"
#include "board/BoardInput.h"
#include "layout/Counters.h"

#include <QLabel>

namespace tarvex::app {

namespace {
// Gives the window's pictures, text area and counter fields the names that assistive technologies
// read. NameControls walks the rows and chooses by control kind: a picture's name comes from
// PictureName, a counter field's from the text of its label. Every name goes through
// SetAccessibleName, so repeating the walk with unchanged captions sets nothing again.
QString PictureName(layout::PictureKind picture) {
    switch (picture) {
    case layout::PictureKind::Board:
        return ToQString(words::Tr(board::BoardName));
    case layout::PictureKind::Logo:
        return QStringLiteral("Tarvex logo");
    default:
        return {};
    }
}
} // namespace

void SetAccessibleName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void NameControls(const std::vector<std::pair<const layout::Control*, QWidget*>>& controls) {
    for (const auto& [row, widget] : controls) {
        switch (row->Kind) {
        case layout::ControlKind::Image:
            if (!row->PlacedByGame)
                SetAccessibleName(widget, PictureName(row->Picture));
            break;
        case layout::ControlKind::Memo:
            SetAccessibleName(widget, QStringLiteral("Information"));
            break;
        case layout::ControlKind::Edit:
            // The label may stand before or after its field, so the whole list is searched for it.
            // A field that shows no counter keeps its name.
            if (const layout::Counter* counter = layout::CounterShownIn(row->Name))
                for (const auto& [other, otherWidget] : controls)
                    if (other->Name == counter->Label)
                        if (auto* caption = qobject_cast<QLabel*>(otherWidget)) {
                            caption->setBuddy(widget);
                            // The caption is copied as it reads now; a later change of the label
                            // needs another call.
                            SetAccessibleName(widget, caption->text());
                        }
            break;
        default:
            break;
        }
    }
}

} // namespace tarvex::app
