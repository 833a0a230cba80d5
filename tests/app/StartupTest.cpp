#include "AppTestSupport.h"
#include "Application.h"

#include <QtTest>

#include <stdexcept>

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    // An exception that escapes start-up or the message loop is shown in an
    // error box, and the program's result is not 0.
    void exceptionsEndTheProgramWithAnErrorBox() {
        auto& app = *static_cast<tarvex::app::Application*>(QCoreApplication::instance());
        const struct {
            const char* Case;
            std::function<int()> Body;
            int Result;
            QStringList Boxes;
        } cases[] = {
            {"normal end", [] { return 0; }, 0, {}},
            {"start-up",
             []() -> int { throw std::runtime_error("start-up failed"); },
             1,
             {"start-up failed"}},
            {"message loop",
             [] {
                 QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
                 return QApplication::exec();
             },
             1,
             {"handler failed"}},
        };
        for (const auto& c : cases) {
            MessageBoxCloser closer;
            QCOMPARE(tarvex::app::RunGuarded(app, c.Body), c.Result);
            QCOMPARE(closer.Texts, c.Boxes);
        }
    }
};

int RunStartupTest(int argc, char** argv) {
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"
