// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/LayoutTypes.h"

#include <QSize>
#include <QWidget>
#include <cstdint>

#include <span>
#include <utility>
#include <vector>

namespace tarvex::app {

// The client area of a window: creates the controls of a layout table in
// table order (so a later one lies above an earlier one), named as in the
// table, and keeps them at their anchored places when the area is resized.
// Controls placed by the game are left to the window. A caption wider than
// its control in the player's language widens the control, and the area
// with it (FittedWidth).
class ClientArea : public QWidget {
  public:
    ClientArea(std::span<const layout::Control> controls, const layout::Font& windowFont,
               std::int32_t laidOutWidth, QWidget* parent = nullptr);

    // The width the area needs for its captions: the laid-out width, or
    // more where a caption needs it.
    std::int32_t FittedWidth() const { return Fitted; }

    template <class W> W* Find(std::string_view name) const {
        for (const auto& [row, widget] : Controls)
            if (row->Name == name)
                return qobject_cast<W*>(widget);
        return nullptr;
    }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* Create(const layout::Control& row, const layout::Font& windowFont);
    void SetTabOrder(std::span<const layout::Control> controls);

    void FitCaptions(std::span<const layout::Control> controls, std::int32_t laidOutWidth);

    std::vector<std::pair<const layout::Control*, QWidget*>> Controls;
    // Each control as placed for its caption, which the anchors move from.
    std::vector<layout::Control> Placed;
    std::int32_t Fitted = 0;
    QSize LaidOutSize; // the size the anchors count from: the area's first size
};

} // namespace tarvex::app
