/*
 * Drives the Colors page of a live options dialog with simulated clicks and keys, then checks the
 * chooser requests, the box colours, the focus and the Apply button. A test first writes the
 * settings into globals::Current and, where the chooser matters, a scripted answer into the
 * fixture, because the dialog takes its values from there when it opens. The callback given to
 * whileOpen then acts on the dialog and copies what it sees into locals. The comparisons stand
 * after whileOpen: a failing QCOMPARE returns from the function around it, which inside the
 * callback would be just the lambda.
 */
#include "support/controls.h"
#include "widgets/optionsfixture.h"

#include <QLabel>

// The five colour boxes of the Colors page: the chooser, the keys, the labels, the swap links.
class tst_optionsColours : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before and cleanup after each data row, so a row has its own start and
    // stop of the fixture.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void chooserOutcome_data();
    void chooserOutcome();
    void keysOnAFocusedBox_data();
    void keysOnAFocusedBox();
    void labelClickOpensForItsBox_data();
    void labelClickOpensForItsBox();
    void swapTwice_data();
    void swapTwice();
    void focusHighlightMovesWithTab_data();
    void focusHighlightMovesWithTab();
    void boxPaintsItsColour();

private:
    // Shared by all the tests: colorAnswer carries the scripted reply in, colorRequests and
    // messages carry out what the dialog asked for and showed.
    OptionsFixture f;
};

void tst_optionsColours::init()
{
    f.start();
}

void tst_optionsColours::cleanup()
{
    // A failure raised here still counts against the row that just ran, so a leftover window is
    // reported where it arose.
    QVERIFY2(f.stop(), "a window was left open");
}

// In the cancelled and failed rows the answer differs from the held 0x123456, so a dialog that
// took the value without looking at the outcome would show 0x00FF00 and fail.
void tst_optionsColours::chooserOutcome_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<qint32>("expected");
    QTest::addColumn<bool>("applyEnabled");
    // Separates cancelled from failed: after a cancel the focus still moves to the box, after a
    // failure it stays where it was.
    QTest::addColumn<bool>("focusOnBox");
    QTest::newRow("a new colour") << int(Platform::Choice<qint32>::Chosen) << 0x00FF00 << 0x00FF00
                                  << true << true;
    // The answer equals the held colour, so Apply can be enabled here just by the choice itself,
    // not by a comparison of old and new.
    QTest::newRow("the same colour still counts")
        << int(Platform::Choice<qint32>::Chosen) << 0x123456 << 0x123456 << true << true;
    QTest::newRow("cancelled") << int(Platform::Choice<qint32>::Cancelled) << 0x00FF00 << 0x123456
                               << false << true;
    QTest::newRow("failed: nothing at all")
        << int(Platform::Choice<qint32>::Failed) << 0x00FF00 << 0x123456 << false << false;
}

void tst_optionsColours::chooserOutcome()
{
    QFETCH(int, outcome);
    QFETCH(qint32, answer);
    QFETCH(qint32, expected);
    QFETCH(bool, applyEnabled);
    QFETCH(bool, focusOnBox);
    globals::Current.DotColor = 0x123456;
    // The outcome travels through the table as an int and becomes the enum again here.
    f.colorAnswer = { Platform::Choice<qint32>::Outcome(outcome), answer };
    qint32 colour = 0;
    bool apply = false, focused = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 4);
        // Parks the focus on a known widget away from the box, so that a focused box afterwards
        // proves a move.
        control<QPushButton>(d, "btnOK")->setFocus();
        // The label takes no focus, so where the focus ends up is the handler's doing.
        QTest::mouseClick(control<QLabel>(d, "lblDot"), Qt::LeftButton);
        colour = control<ColorBox>(d, "boxDotcolor")->color();
        apply = control<QPushButton>(d, "btnApply")->isEnabled();
        focused = control<ColorBox>(d, "boxDotcolor")->hasFocus();
    }));
    // One request, opened with the colour the box had before the click; this holds for the failed
    // row too.
    QCOMPARE(f.colorRequests, QList<qint32> { 0x123456 });
    QCOMPARE(colour, expected);
    QCOMPARE(apply, applyEnabled);
    QCOMPARE(focused, focusOnBox);
    // A failed chooser is passed over silently, without a message box.
    QVERIFY(f.messages.isEmpty());
}

void tst_optionsColours::keysOnAFocusedBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

// Sends one key to the focused Dot box and looks at two things: whether the chooser was asked, and
// whether the dialog survived the key.
void tst_optionsColours::keysOnAFocusedBox()
{
    QFETCH(int, key);
    QFETCH(bool, opens);
    f.colorAnswer = { Platform::Choice<qint32>::Chosen, 0x0000FF };
    bool open = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 4);
        control<ColorBox>(d, "boxDotcolor")->setFocus();
        QTest::keyClick(control<ColorBox>(d, "boxDotcolor"), Qt::Key(key));
        // Has to be read inside the callback, while the dialog has not yet been closed by the
        // fixture.
        open = d.isVisible();
    }));
    QCOMPARE(f.colorRequests.size(), opens ? 1 : 0);
    // No default or cancel button: neither Enter nor Escape ends the dialog.
    QVERIFY(open);
}

// Which captions respond depends on the colouring setting: the Text and Background pair works with
// it off, the Day and Night pair with it on, and the Dot in both cases.
void tst_optionsColours::labelClickOpensForItsBox_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("changeColor");
    QTest::addColumn<QString>("box"); // empty: the label is disabled and nothing happens
    QTest::newRow("Text, colouring off") << "lblFG"
                                         << "0"
                                         << "boxFGcolor";
    QTest::newRow("Background, colouring off") << "lblBG"
                                               << "0"
                                               << "boxBGcolor";
    QTest::newRow("Text, colouring on: disabled") << "lblFG"
                                                  << "1"
                                                  << "";
    QTest::newRow("Day time, colouring on") << "lblM2A"
                                            << "1"
                                            << "boxM2Acolor";
    QTest::newRow("Night time, colouring on") << "lblA2M"
                                              << "1"
                                              << "boxA2Mcolor";
    QTest::newRow("Night time, colouring off: disabled") << "lblA2M"
                                                         << "0"
                                                         << "";
    QTest::newRow("Reminder Dot, colouring on") << "lblDot"
                                                << "1"
                                                << "boxDotcolor";
    QTest::newRow("Reminder Dot, colouring off") << "lblDot"
                                                 << "0"
                                                 << "boxDotcolor";
}

void tst_optionsColours::labelClickOpensForItsBox()
{
    QFETCH(QString, label);
    QFETCH(QString, changeColor);
    QFETCH(QString, box);
    globals::Current.ChangeColor = HeldValue::fromText(changeColor);
    // Five different values, none of them the chooser's 0x00FF00, so a box that shows 0x00FF00
    // later was recoloured by the click.
    globals::Current.FGcolor = 1;
    globals::Current.BGcolor = 2;
    globals::Current.M2A = 3;
    globals::Current.A2M = 4;
    globals::Current.DotColor = 5;
    f.colorAnswer = { Platform::Choice<qint32>::Chosen, 0x00FF00 };
    QStringList recoloured;
    QString focused;
    bool highlighted = false, apply = false;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 4);
        control<QPushButton>(d, "btnOK")->setFocus();
        auto* caption = d.findChild<QLabel*>(label);
        QTest::mouseClick(caption, Qt::LeftButton);
        // Looks at all five boxes rather than the expected one, so a click that recolours a wrong
        // or a second box is noticed.
        for (ColorBox* b : { control<ColorBox>(d, "boxFGcolor"), control<ColorBox>(d, "boxBGcolor"),
                 control<ColorBox>(d, "boxM2Acolor"), control<ColorBox>(d, "boxA2Mcolor"),
                 control<ColorBox>(d, "boxDotcolor") }) {
            if (b->color() == 0x00FF00)
                recoloured << b->objectName();
        }
        focused = QApplication::focusWidget()->objectName();
        highlighted = caption->autoFillBackground();
        apply = control<QPushButton>(d, "btnApply")->isEnabled();
    }));
    // For a disabled caption the evidence is that nothing moved: no request, no new colour, and
    // the focus still on btnOK.
    if (box.isEmpty()) {
        QVERIFY(f.colorRequests.isEmpty());
        QVERIFY(recoloured.isEmpty());
        QCOMPARE(focused, QStringLiteral("btnOK"));
        QVERIFY(!apply);
    } else {
        QCOMPARE(f.colorRequests.size(), 1);
        QCOMPARE(recoloured, QStringList { box });
        QCOMPARE(focused, box);
        QVERIFY(highlighted);
        QVERIFY(apply);
    }
}

// Both links are tried with their own pair usable; the last row takes a link whose pair is
// disabled and expects both clicks to do nothing.
void tst_optionsColours::swapTwice_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("changeColor");
    QTest::addColumn<bool>("swaps");
    QTest::newRow("Normal pair, colouring off") << "lblSwapBGFG"
                                                << "0" << true;
    QTest::newRow("Text pair, colouring on") << "lblSwapAM"
                                             << "1" << true;
    QTest::newRow("Normal pair, colouring on: disabled") << "lblSwapBGFG"
                                                         << "1" << false;
}

void tst_optionsColours::swapTwice()
{
    QFETCH(QString, link);
    QFETCH(QString, changeColor);
    QFETCH(bool, swaps);
    globals::Current.ChangeColor = HeldValue::fromText(changeColor);
    globals::Current.FGcolor = 1;
    globals::Current.BGcolor = 2;
    globals::Current.M2A = 3;
    globals::Current.A2M = 4;
    QList<qint32> once, twice;
    bool applyOnce = false, applyTwice = false;
    QString tooltip, focusBefore, focusAfter;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 4);
        auto* swap = d.findChild<QLabel*>(link);
        tooltip = swap->toolTip();
        focusBefore = QApplication::focusWidget()->objectName();
        // The order is Text, Background, Day, Night, the same as in the expected lists below.
        auto colours = [&] {
            return QList<qint32> { control<ColorBox>(d, "boxFGcolor")->color(),
                control<ColorBox>(d, "boxBGcolor")->color(),
                control<ColorBox>(d, "boxM2Acolor")->color(),
                control<ColorBox>(d, "boxA2Mcolor")->color() };
        };
        QTest::mouseClick(swap, Qt::LeftButton);
        once = colours();
        applyOnce = control<QPushButton>(d, "btnApply")->isEnabled();
        QTest::mouseClick(swap, Qt::LeftButton);
        twice = colours();
        applyTwice = control<QPushButton>(d, "btnApply")->isEnabled();
        focusAfter = QApplication::focusWidget()->objectName();
    }));
    QCOMPARE(tooltip, QStringLiteral("Swap colors"));
    const QList<qint32> original { 1, 2, 3, 4 };
    // From 1, 2, 3, 4 the first link gives 2, 1, 3, 4 and the second 1, 2, 4, 3; the other pair
    // must stay as it was.
    const QList<qint32> swapped = !swaps ? original
        : link == u"lblSwapBGFG"         ? QList<qint32> { 2, 1, 3, 4 }
                                         : QList<qint32> { 1, 2, 4, 3 };
    QCOMPARE(once, swapped);
    QCOMPARE(twice, original);
    QCOMPARE(applyOnce, swaps);
    // The second swap restores the colours, yet Apply stays enabled: a swap counts as an edit even
    // when its net effect is nil.
    QCOMPARE(applyTwice, swaps);
    // A click on a link must not pull the focus to itself or to a box.
    QCOMPARE(focusAfter, focusBefore);
    QVERIFY(f.colorRequests.isEmpty());
}

void tst_optionsColours::focusHighlightMovesWithTab_data()
{
    QTest::addColumn<QString>("changeColor");
    // The focus, Tab after Tab, from the first box: the usable boxes and the swap arrows of
    // their pair, which light no caption.
    QTest::addColumn<QStringList>("boxes");
    // One entry shorter than the boxes, because the step on the swap arrow lights nothing.
    QTest::addColumn<QStringList>("labels"); // the labels lit, step by step
    QTest::newRow("colouring off")
        << "0" << QStringList { "boxFGcolor", "boxBGcolor", "lblSwapBGFG", "boxDotcolor" }
        << QStringList { "lblFG", "lblBG", "lblDot" };
    QTest::newRow("colouring on") << "1"
                                  << QStringList { "boxM2Acolor", "boxA2Mcolor", "lblSwapAM",
                                         "boxDotcolor" }
                                  << QStringList { "lblM2A", "lblA2M", "lblDot" };
}

void tst_optionsColours::focusHighlightMovesWithTab()
{
    QFETCH(QString, changeColor);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, labels);
    globals::Current.ChangeColor = HeldValue::fromText(changeColor);
    const QColor text = Platform::systemColor(Platform::SystemColor::ButtonText);
    QStringList focusSeen, litSeen;
    bool othersPlain = true;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        // The Colors tab puts the focus on the first usable box.
        OptionsFixture::clickTab(d, 4);
        // Samples the focus before pressing Tab, so step 0 records where the tab click put it. The
        // Tab after the last step goes unobserved.
        for (int step = 0; step < boxes.size(); ++step) {
            focusSeen << QApplication::focusWidget()->objectName();
            for (QLabel* label : { control<QLabel>(d, "lblFG"), control<QLabel>(d, "lblBG"),
                     control<QLabel>(d, "lblM2A"), control<QLabel>(d, "lblA2M"),
                     control<QLabel>(d, "lblDot") }) {
                // Lit: on the selection band; plain: button text on the page.
                if (label->autoFillBackground())
                    litSeen << label->objectName();
                else if (label->palette().color(QPalette::Active, QPalette::WindowText) != text)
                    othersPlain = false;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }));
    QCOMPARE(focusSeen, boxes);
    // Lit captions are collected over all steps, so one that stayed lit after the focus had moved
    // on would appear twice and break the comparison.
    QCOMPARE(litSeen, labels);
    QVERIFY(othersPlain);
}

void tst_optionsColours::boxPaintsItsColour()
{
    globals::Current.DotColor = 0x00FF00; // green: red in the low byte is 0
    QColor painted;
    QVERIFY(OptionsFixture::whileOpen([&](frmOptions& d) {
        OptionsFixture::clickTab(d, 4);
        // grab renders the box itself, so nothing lying over it on the screen can enter the
        // picture.
        const QImage image = control<ColorBox>(d, "boxDotcolor")->grab().toImage();
        // The centre keeps clear of a frame or focus mark at the edge. It is computed from the
        // image's own size, which may differ from the widget's on a scaled display.
        painted = image.pixelColor(image.width() / 2, image.height() / 2);
    }));
    QCOMPARE(painted, QColor(0, 255, 0));
}

// Supplies main with a QApplication; the moc file is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(tst_optionsColours)
#include "tst_optionscolours.moc"
