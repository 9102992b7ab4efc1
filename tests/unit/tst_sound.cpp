/*
 * Builds small WAV files on disk and asks globals::whyUnplayable whether each may be handed over,
 * reading an empty answer as yes. The data rows pair a header made by wavHeader with the silence
 * to write, an optional larger file size and a piece of the expected reason. The declared length
 * and the bytes really present are set apart, so a row can claim gigabytes while its file stays
 * tiny. A device path is tried separately.
 */
#include "shared/platform/sound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// What is handed to the audio stack, which holds a whole sound in memory as long as its header
// says it is.
class tst_Sound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusedBeforeDecoding_data();
    void refusedBeforeDecoding();
    void deviceIsNoSound();
};

namespace {

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A PCM WAV header: 16-bit samples at `rate` per second on `channels`, declaring `dataBytes`.
QByteArray wavHeader(quint32 dataBytes, quint32 rate = 44100, quint16 channels = 2,
    const QByteArray& before = QByteArray())
{
    QByteArray format;
    format += char(1) + QByteArray(1, '\0'); // PCM
    format += char(channels) + QByteArray(1, '\0');
    format += le32(rate);
    // Bytes per second: 44100 * 2 channels * 2 bytes gives 176400, the size used for one second in
    // the rows.
    format += le32(rate * channels * 2);
    // One sample across all channels; only the low byte is filled, so this holds up to 127
    // channels.
    format += char(channels * 2) + QByteArray(1, '\0');
    format += char(16) + QByteArray(1, '\0');
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(format.size())) + format + before
        + "data" + le32(dataBytes);
    // The RIFF size leaves out its own 8 bytes. It is 32-bit and wraps: with 0xffffffff declared,
    // a 36-byte body gives 35.
    return "RIFF" + le32(quint32(body.size()) + dataBytes) + body;
}

} // namespace

void tst_Sound::refusedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<qint64>("dataWritten"); // bytes of silence after the header
    QTest::addColumn<qint64>("sparseSize"); // the file made this large, 0: as written
    QTest::addColumn<QString>("refusal"); // a part of the reason, empty: handed over

    const QByteArray list = "LIST" + le32(6) + "INFOab";
    QTest::newRow("a second of sound") << wavHeader(176400) << qint64(176400) << qint64(0) << "";
    QTest::newRow("a chunk before the sound")
        << wavHeader(17640, 44100, 2, list) << qint64(17640) << qint64(0) << "";
    QTest::newRow("two gigabytes declared, a short file")
        << wavHeader(2000000000u) << qint64(1000) << qint64(0) << "declares 1907 MB";
    // 44 header bytes plus the 2000000000 declared, so header and file size agree.
    QTest::newRow("two gigabytes, sparse")
        << wavHeader(2000000000u) << qint64(0) << qint64(2000000044) << "larger than 50 MB";
    QTest::newRow("length unknown (streamed)")
        << wavHeader(0xffffffffu) << qint64(0) << qint64(0) << "declares";
    // 10560000 bytes, far below 50 MB, so the length in time has to be what refuses it.
    QTest::newRow("eleven minutes, small")
        << wavHeader(8000 * 2 * 660, 8000, 1) << qint64(0) << qint64(0) << "declares 11 minutes";
    QTest::newRow("ten minutes") << wavHeader(8000 * 2 * 600, 8000, 1) << qint64(0) << qint64(0)
                                 << "";
    QTest::newRow("no WAV: left to the player")
        << QByteArray("just some text\n") << qint64(0) << qint64(0) << "";
    // 30 bytes end inside the format chunk, before any data chunk.
    QTest::newRow("a header cut short")
        << wavHeader(176400).left(30) << qint64(0) << qint64(0) << "";
}

void tst_Sound::refusedBeforeDecoding()
{
    QFETCH(QByteArray, header);
    QFETCH(qint64, dataWritten);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sound.wav"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(header + QByteArray(dataWritten, '\0')) == header.size() + dataWritten);
    if (sparseSize > 0)
        QVERIFY(file.resize(sparseSize));
    // Closing flushes the buffered bytes before the file is read again by name.
    file.close();

    const QString why = globals::whyUnplayable(name);
    // Every string contains the empty one, so an expected acceptance needs its own check.
    if (refusal.isEmpty())
        QVERIFY2(why.isEmpty(), qPrintable(why));
    else
        QVERIFY2(why.contains(refusal), qPrintable(why));
}

void tst_Sound::deviceIsNoSound()
{
#ifdef Q_OS_WIN
    QSKIP("no /dev/zero");
#else
    QCOMPARE(globals::whyUnplayable(QStringLiteral("/dev/zero")),
        QStringLiteral("it is not a regular file"));
#endif
}

QTEST_GUILESS_MAIN(tst_Sound)

#include "tst_sound.moc"
