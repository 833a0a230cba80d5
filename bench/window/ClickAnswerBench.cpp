// SPDX-License-Identifier: GPL-3.0-or-later
// Click to answer, in process: the time from a board click that makes a legal
// move to the computer's moved piece being painted, over 200 such clicks.
//
// Each sample selects a red piece, then clicks a free knight target of it on
// the board with QTest. Event filters stamp the moments without changing what
// the window does: the click's return, the tick of Timer1, and the end of the
// board control's first paint after the tick (its paint event is delivered
// from the filter, so the stamp follows the drawing). Games that end are restarted
// with New; the answer that announces a result (its message box) is not
// sampled, nor a turn in which the computer made no move.
//
// prints one JSON object: per-sample milliseconds of the whole answer, of the
// click's own handling, of the wait for the timer and of the part after the
// tick.

#include "BoardWidget.h"
#include "CellState.h"
#include "ClientArea.h"
#include "InfoDialog.h"
#include "MainWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using tarvex::Cell;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Stamps the tick of Timer1 and the board's painting of the computer's move.
class Stamps : public QObject {
  public:
    std::optional<Clock::time_point> Tick;
    std::optional<Clock::time_point> Painted;
    QWidget* Board = nullptr;
    QEventLoop Wait; // runs from the click until the answer is painted

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !Tick) {
            Tick = Clock::now();
            return false;
        }
        if (event->type() != QEvent::Paint || !Tick || Painted)
            return false;
        if (watched != Board)
            return false;
        watched->event(event); // paint it now, then stamp
        Painted = Clock::now();
        Wait.quit();
        return true;
    }
};

struct Sample {
    double Total;
    double Click;
    double Wait;
    double AfterTick;
};

struct Move {
    std::int32_t Piece;
    Cell To;
};

bool FreeForRed(const tarvex::Game& game, Cell cell) {
    if (!tarvex::IsPlayable(cell) || game.MarkStandsOn(cell))
        return false;
    const std::int32_t state = game.CellState[cell];
    return state == tarvex::csEmpty || state == tarvex::csHumanOnly;
}

// A legal move that carries a red piece toward the green start block, chosen
// at random among the better ones so that games run on to their end.
std::optional<Move> ChooseMove(const tarvex::Game& game, std::mt19937& random) {
    static constexpr std::array<std::array<std::int32_t, 2>, 8> steps{
        {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}};
    std::optional<Move> best;
    std::uint32_t bestScore = 0;
    for (std::int32_t k = 1; k <= 12; ++k) {
        const auto& image = game.Image[static_cast<std::size_t>(tarvex::RedImageOf(k))];
        const Cell from{2 + (image.Left - 28) / 40, 2 + (image.Top - 54) / 40};
        for (const auto& s : steps) {
            const Cell to{from.Col + s[0], from.Row + s[1]};
            const bool inGoal = from.Col <= 4 && from.Row <= 5;
            if (!FreeForRed(game, to) || (inGoal && (to.Col > 4 || to.Row > 5)))
                continue;
            const auto progress =
                static_cast<std::uint32_t>(40 + from.Col + from.Row - to.Col - to.Row);
            const std::uint32_t score = progress * 16 + random() % 16;
            if (score > bestScore) {
                bestScore = score;
                best = Move{k, to};
            }
        }
    }
    return best;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[i];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int wanted = argc > 1 ? std::atoi(argv[1]) : 200;
    MainWindow form1;
    InfoDialog form2(form1.TheGame());
    form1.SetInfoDialog(&form2);
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1)) {
        std::fprintf(stderr, "click-answer-bench: the window was not shown\n");
        return 1;
    }
    auto& game = form1.TheGame();
    auto* area = form1.Client();
    auto* board = form1.Board();
    auto* timer = form1.findChild<QTimer*>(QStringLiteral("Timer1"));
    Stamps stamps;
    timer->installEventFilter(&stamps);
    stamps.Board = board;
    board->installEventFilter(&stamps);
    // A result's message box is closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(20);
    // After the turn (this runs after the window's own handler of the tick):
    // a turn that moved nothing or announced a result is not sampled.
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (game.ComputerMoved == 0 || game.GameOver != 0)
            stamps.Wait.quit();
    });

    QTimer guard; // ends a wait for an answer that does not come
    guard.setSingleShot(true);
    guard.setInterval(1000);
    QObject::connect(&guard, &QTimer::timeout, &stamps.Wait, &QEventLoop::quit);

    std::mt19937 random(6);
    std::vector<Sample> samples;
    int skipped = 0;
    int idleTurns = 0; // turns in a row in which the computer did not move
    while (static_cast<int>(samples.size()) < wanted) {
        const auto move = game.GameOver != 0 ? std::nullopt : ChooseMove(game, random);
        if (!move) {
            QTest::mouseClick(area->Find<QPushButton>("Button1"), Qt::LeftButton);
            QTest::qWait(20);
            continue;
        }
        const auto& red = game.Image[static_cast<std::size_t>(tarvex::RedImageOf(move->Piece))];
        QTest::mousePress(
            board, Qt::LeftButton, {},
            QPoint(red.Left - tarvex::BoardLeft + 17, red.Top - tarvex::BoardTop + 17));
        QTest::qWait(20); // let the window settle before the timed click
        stamps.Tick.reset();
        stamps.Painted.reset();
        const std::int32_t overBefore = game.GameOver;
        const auto click = Clock::now();
        QTest::mousePress(
            board, Qt::LeftButton, {},
            QPoint(tarvex::CellLeftOf(move->To.Col) + 20, tarvex::CellTopOf(move->To.Row) + 20));
        const auto clicked = Clock::now();
        // An event loop of its own: QTest's waits sleep between their rounds.
        guard.start();
        stamps.Wait.exec();
        guard.stop();
        if (!stamps.Painted || game.GameOver != overBefore) {
            ++skipped;
            // A game in which the computer can no longer move starts anew.
            if (game.ComputerMoved == 0 && ++idleTurns == 3) {
                QTest::mouseClick(area->Find<QPushButton>("Button1"), Qt::LeftButton);
                idleTurns = 0;
            }
            continue;
        }
        idleTurns = 0;
        samples.push_back({Ms(click, *stamps.Painted), Ms(click, clicked),
                           Ms(clicked, *stamps.Tick), Ms(*stamps.Tick, *stamps.Painted)});
    }

    std::vector<double> total, notTimer, afterTick;
    for (const auto& s : samples) {
        total.push_back(s.Total);
        notTimer.push_back(s.Click + s.AfterTick);
        afterTick.push_back(s.AfterTick);
    }
    std::printf("{\"clicks\": %zu, \"skipped\": %d, "
                "\"total_median_ms\": %.4f, \"total_p99_ms\": %.4f, "
                "\"not_timer_median_ms\": %.4f, \"not_timer_p99_ms\": %.4f, "
                "\"after_tick_median_ms\": %.4f, \"after_tick_p99_ms\": %.4f}\n",
                samples.size(), skipped, Percentile(total, 0.5), Percentile(total, 0.99),
                Percentile(notTimer, 0.5), Percentile(notTimer, 0.99), Percentile(afterTick, 0.5),
                Percentile(afterTick, 0.99));
    return 0;
}
