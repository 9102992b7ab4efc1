#include "clock/facelabel.h"
#include "shared/platform/platform.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>

// The face's labels draw their texts themselves and repaint only the glyphs that changed. Each
// row steps a FaceLabel and a plain QLabel of the same font, size and colours through the same
// texts, one repaint after another, and compares what each window shows after every step: a
// glyph drawn off its place, or a stretch left unpainted by a partial repaint, shows as pixels
// that differ.
class tst_FaceLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsWhatALabelDraws_data();
    void drawsWhatALabelDraws();
};

namespace {

struct Pane {
    QWidget window;
    QLabel* label = nullptr;
};

void setUp(Pane& pane, QLabel* label, const QFont& font, QPoint at)
{
    pane.window.setWindowFlags(Qt::FramelessWindowHint);
    pane.window.setGeometry(QRect(at, QSize(70, 40)));
    pane.window.setAutoFillBackground(true);
    QPalette palette = pane.window.palette();
    palette.setColor(QPalette::Window, QColor(59, 58, 4));
    palette.setColor(QPalette::WindowText, Qt::white);
    pane.window.setPalette(palette);
    label->setParent(&pane.window);
    label->setGeometry(4, 6, 63, 26);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    pane.label = label;
    pane.window.show();
}

// What the window shows: its backing store as the last repaints left it, not a fresh drawing.
QImage shown(Pane& pane)
{
    return pane.window.screen()
        ->grabWindow(pane.window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void tst_FaceLabel::drawsWhatALabelDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QStringList>("texts");
    // Opaque: the face label paints the window's colour itself, beside a label that fills its
    // background; nothing below it is painted, so a stretch it leaves unpainted keeps old glyphs.
    QTest::addColumn<bool>("opaque");
    // Drawn before setFaceText returns, without the window's next repaint.
    QTest::addColumn<bool>("atOnce");
    const QStringList seconds { "11:59:57 PM", "11:59:58 PM", "11:59:59 PM", "12:00:00 AM",
        "12:00:01 AM", "12:00:11 AM", "12:01:10 AM" };
    // A new length, a new separator, a designator of another script, and nothing at all.
    const QStringList shapes { "09:59", "10:00", "10:00:00", "10.00.01", "10:00 \u0645",
        "10:01 \u0645", "", "7", "31" };
    QTest::newRow("time with seconds") << "Tahoma" << 8.25 << false << seconds << false << false;
    QTest::newRow("time in a bold, larger face")
        << "Tahoma" << 12.0 << true << seconds << false << false;
    QTest::newRow("texts of other shapes") << "Tahoma" << 8.25 << false << shapes << false << false;
    QTest::newRow("date texts") << "Verdana" << 23.25 << true
                                << QStringList { "29", "30", "31", "1", "11", "19", "20" } << false
                                << false;
    QTest::newRow("time with seconds, opaque, at once")
        << "Tahoma" << 8.25 << false << seconds << true << true;
    QTest::newRow("texts of other shapes, opaque, at once")
        << "Tahoma" << 8.25 << false << shapes << true << true;
    QTest::newRow("time with seconds, opaque")
        << "Tahoma" << 8.25 << false << seconds << true << false;
}

void tst_FaceLabel::drawsWhatALabelDraws()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QStringList, texts);
    QFETCH(bool, opaque);
    QFETCH(bool, atOnce);
    const QFont font = Platform::designFont(family, points, bold);
    Pane face;
    Pane plain;
    auto* faceLabel = new FaceLabel;
    auto* plainLabel = new QLabel;
    faceLabel->setOpaque(opaque);
    plainLabel->setAutoFillBackground(opaque);
    setUp(face, faceLabel, font, { 0, 0 });
    setUp(plain, plainLabel, font, { 100, 0 });
    QVERIFY(QTest::qWaitForWindowExposed(&face.window));
    QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
    // The first text is laid out and drawn by the first paint.
    QTest::qWait(20);
    for (const QString& text : texts) {
        faceLabel->setFaceText(text, atOnce ? FaceLabel::Paint::Now : FaceLabel::Paint::Later);
        const QImage drawnAtOnce = shown(face);
        plain.label->setText(text);
        QTest::qWait(20);
        const QImage faceImage = atOnce ? drawnAtOnce : shown(face);
        const QImage plainImage = shown(plain);
        QVERIFY2(!faceImage.isNull() && faceImage.size() == plainImage.size(), qPrintable(text));
        QVERIFY2(faceImage == plainImage, qPrintable(QStringLiteral("after \"%1\"").arg(text)));
        // Both show the text, not just their background.
        int inked = 0;
        for (int y = 0; y < plainImage.height(); ++y)
            for (int x = 0; x < plainImage.width(); ++x)
                inked += plainImage.pixel(x, y) != plainImage.pixel(0, 0);
        QCOMPARE(inked > 0, !text.isEmpty());
        QCOMPARE(faceLabel->text(), text);
    }
}

QTEST_MAIN(tst_FaceLabel)
#include "tst_facelabel.moc"
