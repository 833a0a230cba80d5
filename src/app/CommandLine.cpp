// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "ProgramVersion.h"
#include "words/Words.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <vector>

namespace tarvex::app {

namespace {

constexpr int UsageError = 2;
const QString LanguageOption = QStringLiteral("lang");

void Describe(QCommandLineParser& parser) {
    // "-reverse" is one of Qt's options, not -r -e -v -e -r -s -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "A race of knights on a 10 x 10 board: bring your twelve red knights into the green "
        "start block before the computer's green knights have filled yours."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({LanguageOption,
                      QStringLiteral("Play in the language CODE (de, fr, pt_BR, ...) rather than "
                                     "the desktop's; C or en for English."),
                      QStringLiteral("CODE")});
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Whether the game starts: parses `arguments` into `parser` and reports
// whether they were read whole and ask for no text.
bool StartsGame(QCommandLineParser& parser, const QStringList& arguments) {
    Describe(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return false;
    for (const char* name : {"help", "help-all", "version"})
        if (parser.isSet(QString::fromLatin1(name)))
            return false;
    return true;
}

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        qt_message_output(type, context, text);
}

} // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    QCommandLineParser quick;
    if (StartsGame(quick, Arguments(argc, argv)))
        return std::nullopt;

    // Something besides the game: the application object takes Qt's options
    // first and lists them for --help-all. It runs on Qt's minimal platform,
    // which needs no display (the last -platform counts), and keeps quiet.
    std::vector<char*> withPlatform(argv, argv + argc);
    char platformOption[] = "-platform";
    char minimal[] = "minimal";
    withPlatform.insert(withPlatform.end(), {platformOption, minimal, nullptr});
    int count = argc + 2;
    const QtMessageHandler previous = qInstallMessageHandler(QuietMessages);
    QApplication app(count, withPlatform.data());
    qInstallMessageHandler(previous);
    QCoreApplication::setApplicationName(QStringLiteral(TARVEX_PROGRAM_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION_TEXT));

    QCommandLineParser parser;
    if (StartsGame(parser, QCoreApplication::arguments()))
        return std::nullopt; // only Qt's options
    QString error = parser.errorText();
    if (error.isEmpty() && !parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1': the game opens no files.")
                    .arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tarvex: %s See 'tarvex --help'.\n", qUtf8Printable(error));
        return UsageError;
    }
    parser.process(app); // prints the help or the version and exits with 0
    return 0;
}

void UsePlayersLanguage(int argc, char** argv) {
    QCommandLineParser parser;
    Describe(parser);
    parser.parse(Arguments(argc, argv));
    if (parser.isSet(LanguageOption)) {
        const QString code = parser.value(LanguageOption);
        if (words::UseLanguage(code.toStdString()))
            return;
        std::fprintf(stderr, "tarvex: no words in language '%s'; the desktop's language is used.\n",
                     qUtf8Printable(code));
    }
    words::UseFirstOf(words::LanguagesFromEnvironment());
}

void UseQtWordsOfPlayersLanguage(QCoreApplication& app) {
    const QLocale language(QString::fromStdString(words::LanguageTag()));
    QLocale::setDefault(language);
    auto* qtWords = new QTranslator(&app);
    if (qtWords->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtWords);
    else
        delete qtWords;
}

} // namespace tarvex::app
