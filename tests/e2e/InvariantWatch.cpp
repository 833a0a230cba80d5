// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into tarvex-checked only: the real program (the same main and
// window) with the game invariant checked before every event the application
// delivers, so after every handler that ran, and once more when the message
// loop ends. The program's behaviour is unchanged; what the watch finds goes
// to stderr:
//   tarvex-checked: invariant broken before event N: WHAT   (the first time)
//   tarvex-checked: invariant held over N events; results W won, L lost, D drawn
//   tarvex-checked: invariant broken                        (at the end)

#include "GameInvariant.h"
#include "InfoDialog.h"
#include "MainWindow.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <string>

namespace {

class InvariantWatch : public QObject {
  public:
    void Check() {
        if (Form == nullptr)
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<MainWindow*>(widget))
                    Form = form;
        // Before its first activation the window holds no game yet; after the
        // loop has ended the window is being taken apart.
        if (Form == nullptr || Form->TheGame().Activated == 0 || !Broken.empty() || Ended)
            return;
        ++Checks;
        Broken = Invariant.Check(Form->TheGame());
        if (!Broken.empty())
            std::fprintf(stderr, "tarvex-checked: invariant broken before event %ld: %s\n", Checks,
                         Broken.c_str());
    }

    void Report() {
        Check();
        Ended = true;
        if (Broken.empty() && Form != nullptr) {
            const auto& game = Form->TheGame();
            std::fprintf(stderr,
                         "tarvex-checked: invariant held over %ld events; results %d won, %d lost, "
                         "%d drawn\n",
                         Checks, game.Wins, game.Losses, game.Draws);
        } else
            std::fprintf(stderr, "tarvex-checked: invariant broken\n");
    }

  protected:
    bool eventFilter(QObject*, QEvent*) override {
        Check();
        return false;
    }

  private:
    QPointer<MainWindow> Form;
    tarvex::check::GameInvariant Invariant;
    std::string Broken;
    long Checks = 0;
    bool Ended = false;
};

void InstallWatch() {
    auto* watch = new InvariantWatch;
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, watch, [watch] { watch->Report(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatch)
