// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// Replays the maze file fixtures, the fuzzer's seed corpus, through the fuzzer's own checks, so
// that they run in every build and not only in a fuzzing one.
#include "../fuzz/fuzz_maze_reader.cpp"

#include <QDir>
#include <QFile>
#include <QTest>

class FuzzCorpusReplay : public QObject {
    Q_OBJECT

private slots:
    void corpusIsPresent();
    void replay_data();
    void replay();
    void referenceInteger_data();
    void referenceInteger();
};

namespace {

QDir Corpus() {
    return QDir(QStringLiteral(QUENDRILL_TEST_DATA "/maze_files"));
}

QString Check(const QByteArray& bytes) {
    return QString::fromStdString(QuendrillFuzz::CheckMazeRead(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
}

} // namespace

void FuzzCorpusReplay::corpusIsPresent() {
    QVERIFY2(Corpus().entryList(QDir::Files).size() >= 8, qPrintable(Corpus().path()));
}

void FuzzCorpusReplay::replay_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus = Corpus();
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
}

// Each file and every shorter beginning of it: a cut can fall anywhere in a real file too.
void FuzzCorpusReplay::replay() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.isEmpty());
    for (qsizetype length = bytes.size(); length >= 0; --length) {
        // Copied, so that a read past the end is a read past the allocation.
        const QByteArray prefix(bytes.constData(), length);
        const QString problem = Check(prefix);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("%1 bytes: %2").arg(length).arg(problem)));
    }
}

void FuzzCorpusReplay::referenceInteger_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << QByteArray(" \t-12") << true << -12;
    QTest::newRow("hex, sign") << QByteArray("+$7fffffff") << true << 2147483647;
    QTest::newRow("lowest") << QByteArray("-$80000000") << true << -2147483647 - 1;
    QTest::newRow("0x") << QByteArray("0X1f") << true << 31;
    QTest::newRow("binary") << QByteArray("%101") << true << 5;
    QTest::newRow("octal") << QByteArray("&777") << true << 511;
    QTest::newRow("too large") << QByteArray("$80000000") << false << 0;
    QTest::newRow("prefix only") << QByteArray("0x") << false << 0;
    QTest::newRow("sign after prefix") << QByteArray("x-1") << false << 0;
    QTest::newRow("digit beyond base") << QByteArray("%102") << false << 0;
    QTest::newRow("trailing space") << QByteArray("1 ") << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
}

// The fuzzer judges ParseInteger by this reference, so the reference must be right itself.
void FuzzCorpusReplay::referenceInteger() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<qint32> parsed =
        QuendrillFuzz::ReferenceInteger({text.constData(), std::size_t(text.size())});
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, value);
    }
}

QTEST_APPLESS_MAIN(FuzzCorpusReplay)
#include "tst_fuzz_corpus_replay.moc"
