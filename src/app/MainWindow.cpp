// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"
#include "words/Words.h"

#include "Announcer.h"
#include "BoardWidget.h"
#include "ClientArea.h"
#include "Fonts.h"
#include "InfoDialog.h"
#include "MessageBox.h"
#include "ModeButton.h"
#include "Palette.h"
#include "Pixmaps.h"
#include "layout/ControlCommands.h"
#include "layout/Counters.h"
#include "layout/MainWindowLayout.h"
#include "layout/MenuTree.h"
#include "layout/Placement.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include <map>
#include <utility>

using tarvex::layout::Command;
namespace layout = tarvex::layout;
namespace app = tarvex::app;
namespace words = tarvex::words;

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), GameData(*this) {
    const auto& window = layout::MainWindow;
    setObjectName(app::ToQString(window.Name));
    setWindowTitle(app::ToQString(window.Caption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(app::ToFont(window.WindowFont));
    setPalette(app::WindowPalette(window));
    setAutoFillBackground(true);

    BuildMenu();
    Area = new app::ClientArea(layout::MainControls, window.WindowFont, layout::MainContentWidth,
                               this);
    Area->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(Area);
    BoardArea = Area->Find<app::BoardWidget>("Image1");
    TheAnnouncer = new app::Announcer(Area);
    for (std::size_t i = 0; i < layout::Counters.size(); ++i)
        Counters[i] = Area->Find<QLineEdit>(layout::Counters[i].Control);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    ConnectControls();

    // The menu bar and the client area fill the laid-out outer size less the
    // frame it was laid out with, wider where a caption in the player's
    // language needs it; the window opens centred on its screen.
    const std::int32_t widened = Area->FittedWidth() - layout::MainContentWidth;
    resize(layout::MainContentWidth + widened, layout::MainContentHeight);
    if (const QScreen* s = screen()) {
        const QRect g = s->geometry();
        const auto at = layout::CentredOn({g.x(), g.y(), g.width(), g.height()},
                                          window.OuterWidth + widened, window.OuterHeight);
        move(at.X, at.Y);
    }

    // F10 opens the menu bar's first menu, as on the desktops, so that the
    // commands only the menus hold (Color, Help, About) are in keyboard reach.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [bar = menuBar()] { bar->setActiveAction(bar->actions().constFirst()); });

    qApp->installEventFilter(this);
    Run({layout::MainWindow.OnCreate});
}

void MainWindow::BuildMenu() {
    auto* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    std::map<std::string_view, QMenu*> menus;
    for (const auto& item : layout::MainMenu) {
        const bool holdsItems = layout::OpensSubmenu(layout::MainMenu, item);
        const QString caption = app::ToQString(words::Tr(item.Caption));
        const QString name = app::ToQString(item.Name);
        if (holdsItems) {
            QMenu* menu = item.Parent.empty() ? bar->addMenu(caption)
                                              : menus.at(item.Parent)->addMenu(caption);
            menu->setObjectName(name);
            menu->setAccessibleName(caption); // the popup, named as the item that opens it
            // A popup is a window of its own and inherits no palette.
            menu->setPalette(app::MenuPalette());
            menu->menuAction()->setObjectName(name);
            menus[item.Name] = menu;
        } else {
            QAction* action = item.Parent.empty() ? bar->addAction(caption)
                                                  : menus.at(item.Parent)->addAction(caption);
            action->setObjectName(name);
            connect(action, &QAction::triggered, this, [this, h = item.Runs, a = item.Argument] {
                Run({h, a});
            });
        }
    }
}

void MainWindow::ConnectControls() {
    for (const auto& row : layout::MainControls) {
        if (row.Runs == Command::None)
            continue;
        switch (row.Kind) {
        case layout::ControlKind::Button:
            connect(Area->Find<QPushButton>(row.Name), &QPushButton::clicked, this,
                    [this, h = row.Runs] { Run({h}); });
            if (auto* mode = Area->Find<app::ModeButton>(row.Name))
                ModeButtons.emplace_back(mode, row.Runs);
            break;
        case layout::ControlKind::Image:
            // The board control runs each press, key and focus change, and
            // the window shows what it changed.
            if (row.Picture == layout::PictureKind::Board)
                BoardArea->Attach(&Control, [this](const tarvex::board::BoardChanges& changes) {
                    Show(changes);
                });
            break;
        case layout::ControlKind::Timer:
            Timer1->setInterval(row.Interval);
            connect(Timer1, &QTimer::timeout, this, [this, h = row.Runs] { Run({h}); });
            break;
        default:
            break;
        }
    }
}

void MainWindow::Run(const layout::WindowEvent& event) {
    // The cells' words are worked out only while a screen reader listens.
    Control.TrackCellWords(QAccessible::isActive());
    Show(Control.Run(event));
}

// Draws what changed, says the words, and mirrors the game's Timer1 as the
// board control says: started when the game enables it, stopped when the
// game disables it.
void MainWindow::Show(const tarvex::board::BoardChanges& changes) {
    if (BoardArea != nullptr)
        BoardArea->Show(changes);
    if (changes.ModeChanged)
        for (const auto& [button, command] : ModeButtons)
            button->SetOn(layout::ModeOn(GameData, command));
    if (!changes.Words.empty())
        TheAnnouncer->Announce(app::ToQString(changes.Words));
    switch (changes.Timer) {
    case tarvex::TimerChange::Start:
        Timer1->start(GameData.Timer1.Interval);
        break;
    case tarvex::TimerChange::Stop:
        Timer1->stop();
        break;
    case tarvex::TimerChange::None:
        break;
    }
}

// A result comes at the end of the computer's turn: its answer is shown and
// said first, then the box, which a screen reader reads as an alert.
void MainWindow::ShowMessage(std::string_view text) {
    Show(Control.BeforeResult());
    app::ShowMessageBox(this, QMessageBox::NoIcon, app::ToQString(text));
}

void MainWindow::SetCounterText(tarvex::CounterField field, std::string_view text) {
    Counters[layout::CounterIndex(field)]->setText(app::ToQString(text));
}

void MainWindow::BuildInfoDialogLater(std::function<InfoDialog*()> build) {
    DialogBuilder = std::move(build);
}

void MainWindow::BuildInfoDialog() {
    if (!DialogBuilder)
        return;
    Dialog = std::exchange(DialogBuilder, nullptr)();
    if (FirstShown)
        Dialog->hide();
}

void MainWindow::ShowInfoDialog() {
    BuildInfoDialog();
    if (Dialog == nullptr)
        return;
    Dialog->show();
    Dialog->raise();
    Dialog->activateWindow();
}

void MainWindow::HideInfoDialog() {
    if (Dialog != nullptr)
        Dialog->hide();
}

void MainWindow::CloseMainWindow() {
    close();
}

// The first game starts when the window first appears: a window manager
// activates the window only later, and without one it is never activated.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FirstShown)
        return;
    FirstShown = true;
    Run({layout::MainWindow.OnActivate});
}

// The window's activation handler runs when the window becomes active while
// another window of this application was active (the information dialog, a
// message box); returning from another application does not count.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Once the board has been painted for the first time, the dialog is
    // built as soon as the event loop comes back.
    if (DialogBuilder && watched == BoardArea && event->type() == QEvent::Paint)
        QMetaObject::invokeMethod(this, &MainWindow::BuildInfoDialog, Qt::QueuedConnection);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow())
        return false;
    if (event->type() == QEvent::WindowActivate) {
        const bool fromOwnWindow = OwnWindowActive && !MainWindowActive;
        OwnWindowActive = true;
        MainWindowActive = widget == this;
        if (MainWindowActive && fromOwnWindow && FirstShown)
            Run({layout::MainWindow.OnActivate});
    } else if (event->type() == QEvent::WindowDeactivate &&
               QApplication::activeWindow() == nullptr) {
        OwnWindowActive = false;
        MainWindowActive = false;
    }
    return false;
}
