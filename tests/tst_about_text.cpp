// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "presentation/AboutText.h"
#include "presentation/VersionInfo.h"

#include <QRegularExpression>
#include <QTest>

// Runs without an application object (QTEST_APPLESS_MAIN), since AboutLines and VersionInfo work
// without one.
class AboutTextTest : public QObject {
    Q_OBJECT
private slots:
    void tenLinesInOrder() {
        // Hour 6 and minute 51 must come out as "06:51" on the last line.
        const QStringList lines = AboutLines(QStringLiteral("2.0"), QStringLiteral("Linux 64-bit"),
                                             QStringLiteral("2024/08/13"), 6, 51);
        const QStringList expected = {
            "Quendrill v. 2.0",
            "",
            "Path finding algorithms are used for robotic navigation, route optimization and "
            "other applications.",
            "The program demonstrates Quendrill.",
            "It uses Depth-First Search algorithm with Backtracking and has two optional "
            "heuristic optimizations: 1) Least Square Method for direction estimation at every "
            "search tree node and 2) elimination of small loops.",
            "",
            "For latest version and more information please visit:",
            "https://quendrill.org/",
            "",
            "Quendrill compiled for Linux 64-bit, compilation date: 2024/08/13, time: 06:51",
        };
        // A list comparison reports the first index at which the lines differ.
        QCOMPARE(lines, expected);
    }

    void buildLineGivesHourAndMinuteTwoDigits_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("ending");
        // The rows cover a single-digit hour and minute, two-digit ones, and midnight, where both
        // are 0 and must still show two digits each.
        QTest::newRow("early morning") << "2025/01/03" << 9 << 5 << "2025/01/03, time: 09:05";
        QTest::newRow("late evening") << "2025/11/30" << 23 << 40 << "2025/11/30, time: 23:40";
        QTest::newRow("midnight") << "2026/12/16" << 0 << 0 << "2026/12/16, time: 00:00";
    }
    void buildLineGivesHourAndMinuteTwoDigits() {
        QFETCH(QString, date);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, ending);
        // Only the last line, the build line, is checked, because the version and platform are
        // fixed.
        const QString buildLine =
            AboutLines(QStringLiteral("2.0"), QStringLiteral("Linux 64-bit"), date, hour, minute)
                .last();
        // The build line is printed on failure.
        QVERIFY2(buildLine.endsWith(QStringLiteral("compilation date: ") + ending),
                 qPrintable(buildLine));
    }

    // Reads the version data built into the program itself.
    void versionInformationIsBuiltIn() {
        const VersionInfo info;
        // Both versions are fixed strings. The date only has to have the yyyy/mm/dd shape, because
        // it changes with every build.
        QCOMPARE(info.Value(QStringLiteral("ProductVersion")), QStringLiteral("2.0"));
        QCOMPARE(info.Value(QStringLiteral("FileVersion")), QStringLiteral("2.0.0.0"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$"))
                    .match(info.BuildDate())
                    .hasMatch());
        // The hour must lie in 0 to 23 and the minute in 0 to 59.
        QVERIFY(info.BuildHour() >= 0 && info.BuildHour() < 24);
        QVERIFY(info.BuildMinute() >= 0 && info.BuildMinute() < 60);
        // A key the version data lacks throws std::runtime_error instead of giving an empty
        // string.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, info.Value(QStringLiteral("NoSuchKey")));
    }
};

QTEST_APPLESS_MAIN(AboutTextTest)
#include "tst_about_text.moc"
