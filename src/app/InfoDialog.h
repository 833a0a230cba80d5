// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "layout/InfoDialogLayout.h"

#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;

namespace tarvex::app {
class ClientArea;
}

// The information dialog: the About or the Rules page in a read-only text
// area beside the logo and three credit lines. The main window picks the page
// through InfoPage; the dialog builds it each time it becomes active. Closing
// it only hides it. Visible from its creation.
class InfoDialog : public QWidget, private tarvex::layout::InfoPageView {
    Q_OBJECT
  public:
    explicit InfoDialog(const tarvex::GameState& state, QWidget* parent = nullptr);

    tarvex::app::ClientArea* Client() const { return Area; }

  protected:
    bool event(QEvent* event) override;

  private:
    void ClearText() override;
    void SetTextFontPoints(std::int32_t points) override;
    void SetFirstLine(std::string_view line) override;
    void AppendLine(std::string_view line) override;
    void SetLabelsVisible(bool visible) override;

    const tarvex::GameState& State;
    tarvex::app::ClientArea* Area = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::array<QLabel*, 3> Labels{};
};
