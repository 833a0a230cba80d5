// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientArea.h"
#include "words/Words.h"

#include "AccessibleNames.h"
#include "BoardWidget.h"
#include "Fonts.h"
#include "ImageControl.h"
#include "ModeButton.h"
#include "Palette.h"
#include "Pixmaps.h"
#include "layout/Anchoring.h"
#include "layout/CaptionFit.h"
#include "layout/ControlCommands.h"
#include "layout/TabOrder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace tarvex::app {

namespace {
// Sets every colour the control draws its background and text with, so that
// none of them comes from the desktop's theme.
void SetColors(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
               const layout::Control& row, const layout::Font& windowFont) {
    widget->setPalette(ControlPalette(row, windowFont, widget->palette(), background, text));
}
} // namespace

ClientArea::ClientArea(std::span<const layout::Control> controls, const layout::Font& windowFont,
                       std::int32_t laidOutWidth, QWidget* parent)
    : QWidget(parent) {
    for (const auto& row : controls) {
        // The pictures the game places are drawn by the board control.
        if (!layout::PlacedByWindow(row))
            continue;
        QWidget* widget = Create(row, windowFont);
        widget->setObjectName(ToQString(row.Name));
        widget->setVisible(row.Visible);
        Controls.emplace_back(&row, widget);
    }
    FitCaptions(controls, laidOutWidth);
    SetTabOrder(controls);
    NameControls(Controls);
}

QWidget* ClientArea::Create(const layout::Control& row, const layout::Font& windowFont) {
    const QFont font = row.OwnFont != nullptr ? ToFont(*row.OwnFont) : ToFont(windowFont, row.Bold);
    switch (row.Kind) {
    case layout::ControlKind::Button: {
        auto* button = layout::ChoosesMode(row.Runs)
                           ? new ModeButton(ToQString(words::Tr(row.Caption)), this)
                           : new QPushButton(ToQString(words::Tr(row.Caption)), this);
        button->setFont(font);
        button->setAutoDefault(true); // Enter presses a focused button, as Space does
        return button;
    }
    case layout::ControlKind::Label: {
        auto* label = new QLabel(ToQString(words::Tr(row.Caption)), this);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetColors(label, QPalette::Window, QPalette::WindowText, row, windowFont);
        // A label sizes itself to its caption, from the place the table gives
        // it: the box the table gives it fits the caption only in a font as
        // narrow as the stand-in, and a wider one would clip it.
        label->setFixedSize(label->sizeHint());
        return label;
    }
    case layout::ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        edit->setFont(font);
        edit->setReadOnly(row.ReadOnly);
        edit->setFrame(row.Border);
        SetColors(edit, QPalette::Base, QPalette::Text, row, windowFont);
        return edit;
    }
    case layout::ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(this);
        memo->setFont(font);
        memo->setReadOnly(row.ReadOnly);
        if (!row.Border)
            memo->setFrameShape(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(row.VerticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAsNeeded);
        SetColors(memo, QPalette::Base, QPalette::Text, row, windowFont);
        return memo;
    }
    case layout::ControlKind::Image:
        if (row.Picture == layout::PictureKind::Board)
            return new BoardWidget(this);
        break;
    case layout::ControlKind::Timer:
        break;
    }
    auto* image = new ImageControl(this);
    image->SetPicture(PictureOf(row.Picture));
    return image;
}

// Each caption measured in its control's font, and the controls placed
// where the captions fit.
void ClientArea::FitCaptions(std::span<const layout::Control> controls, std::int32_t laidOutWidth) {
    const auto captionWidth = [this](const layout::Control& row) -> std::int32_t {
        const QWidget* widget = Find<QWidget>(row.Name);
        if (widget == nullptr)
            return 0;
        // A label sizes itself to its caption; a button's text is its caption.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->sizeHint().width();
        return widget->fontMetrics().horizontalAdvance(ToQString(words::Tr(row.Caption)));
    };
    const layout::FittedWindow fitted = layout::FitCaptions(controls, laidOutWidth, captionWidth);
    Fitted = fitted.ClientWidth;
    for (auto& [row, widget] : Controls) {
        const auto index = static_cast<std::size_t>(row - controls.data());
        const layout::Rect& place = fitted.Places[index];
        layout::Control placed = *row;
        placed.Left = place.Left;
        placed.Top = place.Top;
        placed.Width = place.Width;
        placed.Height = place.Height;
        Placed.push_back(placed);
        widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
    }
}

// The layout's tab stops in their order, then the board, which keyboard play
// adds after them.
void ClientArea::SetTabOrder(std::span<const layout::Control> controls) {
    QWidget* board = nullptr;
    for (const auto& [row, widget] : Controls) {
        if (auto* b = qobject_cast<BoardWidget*>(widget))
            board = b;
        else if (row->TabOrder < 0)
            widget->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* previous = nullptr;
    for (const layout::Control* stop : layout::TabStops(controls)) {
        QWidget* widget = Find<QWidget>(stop->Name);
        if (previous != nullptr)
            setTabOrder(previous, widget);
        previous = widget;
    }
    if (previous != nullptr && board != nullptr)
        setTabOrder(previous, board);
    // The window opens with the keyboard on its first stop.
    if (const auto stops = layout::TabStops(controls); !stops.empty())
        Find<QWidget>(stops.front()->Name)->setFocus();
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    if (LaidOutSize.isEmpty()) {
        LaidOutSize = event->size();
        return;
    }
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        const auto r = layout::AnchoredRect(Placed[i], LaidOutSize.width(), LaidOutSize.height(),
                                            width(), height());
        Controls[i].second->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
}

} // namespace tarvex::app
