#include "about/frmabout.h"
#include "clock/frmmain.h"
#include "reminder/frmalarm.h"
#include "shared/platform/appicon.h"
#include "shared/platform/clockchangewatch.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/platform/translations.h"
#include "shared/reminder/quickreminder.h"
#include "shared/reminder/suspendawaretimer.h"
#include "shared/settings/numbertext.h"
#include "shared/settings/settingscatalogue.h"
#include "shared/widgets/linewidget.h"
#include "support/clockcontrols.h"
#include "support/controls.h"
#include "support/hostiletexts.h"
#include "support/seamguard.h"
#include "support/testsettings.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ClockControls;

namespace {

QuickReminder& reminder()
{
    return QuickReminder::instance();
}

// The clock's Timer1, found by its name as any control is.
SuspendAwareTimer* faceTimer(frmMain& clock)
{
    auto* timer = clock.findChild<SuspendAwareTimer*>(QStringLiteral("Timer1"));
    Q_ASSERT(timer);
    return timer;
}

// Lets a due reminder's queued alert open, as the event loop would right after the tick.
void runQueuedCalls()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Counts paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Waits until every paint the clock has been asked for so far has been made. The window paints
// all that is due in one go, so once a spot of the clock that no child covers, dirtied after
// them, has been painted, so have they. A fixed wait is not enough on a busy machine: the event
// loop may not run at all before it ends.
bool paintsSettled(QWidget& clock)
{
    QRegion free(clock.rect());
    for (QWidget* child : clock.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            free -= child->geometry();
    }
    if (free.isEmpty()) {
        qWarning("no spot of the clock is free of its children");
        return false;
    }
    PaintCounter own(&clock);
    clock.update(QRect(free.begin()->topLeft(), QSize(1, 1)));
    return QTest::qWaitFor([&] { return own.count > 0; });
}

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowIconIsTheDrawing();
    void windowIconComesWithTheFirstPaint();

    void positionRule_data();
    void positionRule();
    void unmovedWindowStoresItsTwipsBack();
    void hostileSettingsStartSanely_data();
    void hostileSettingsStartSanely();
    void frameLinesAndHeight_data();
    void frameLinesAndHeight();
    void fixedColoursWithoutTimeOfDayColouring();
    void faceRewritesOnlyWhatChanged();
    void oneLabelPaintedPerSecond_data();
    void oneLabelPaintedPerSecond();
    void faceWakesAtItsNextChange_data();
    void faceWakesAtItsNextChange();
    void clockSetShowsAtOnce();
    void designFontsNameInstalledFamilies();
    void splashComesBeforeTheClock();
    void rightButtonAndDoubleClickOpenTheMenu();
    void keysOpenTheMenuAtTheClock_data();
    void keysOpenTheMenuAtTheClock();
    void dragKeepsTheGrabbedPointUnderThePointer();

    void reminderRunsToDue();
    void rearmingKeepsTheRunningMinute();
    void dotTellsWhenTheReminderIsDue();
    void cancelReminderAsks_data();
    void cancelReminderAsks();
    void refusedIntervalsLeaveTheStateAlone_data();
    void refusedIntervalsLeaveTheStateAlone();
    void reminderSurvivesASleep();
    void faceRunsOnUnderAnAlertAfterASleep();
    void exitSequence_data();
    void exitSequence();
    void unwritableStoreAtExitIsReported();
    void sessionEndKeepsPlaceAndReminder_data();
    void sessionEndKeepsPlaceAndReminder();

private:
    frmMain& startClock();
    void tickMinutes(int minutes);
    // Runs one minute tick; returns whether the alert was open during it, closing it again.
    bool tickExpectingAlert(bool* dotHiddenFirst = nullptr);

    std::optional<SeamGuard> m_guard;
    std::unique_ptr<TestSettings> m_settings;
    QDateTime m_now;
    qint64 m_suspendAwareMs = 0;
    QStringList m_questions;
    Platform::Answer m_answer = Platform::Answer::Yes;
};

// The window icon is made at build time from the drawing: each of its sizes is that drawing.
void tst_frmMain::windowIconIsTheDrawing()
{
    const QIcon icon = appIcon();
    for (int size : { 16, 24, 32, 48, 64 }) {
        const QImage shown = icon.pixmap(QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(size, size));
        QVERIFY2(shown == appIconImage(size), qPrintable(QString::number(size)));
    }
}

// The icon is given once the first window has been painted, and then to every window.
void tst_frmMain::windowIconComesWithTheFirstPaint()
{
    QApplication::setWindowIcon(QIcon());
    frmMain& clock = frmMain::instance();
    clock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clock));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    for (const QIcon& icon : { QApplication::windowIcon(), clock.windowIcon() }) {
        const QImage shown = icon.pixmap(QSize(32, 32), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, appIconImage(32));
    }
}

void tst_frmMain::init()
{
    m_guard.emplace();
    m_settings = std::make_unique<TestSettings>();
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    m_now = QDateTime(QDate(2026, 12, 22), QTime(17, 30, 0));
    TestSeams& seams = m_guard->seams();
    seams.now = [this] { return m_now; };
    m_suspendAwareMs = 1'000'000;
    seams.suspendAwareMsecs = [this] { return m_suspendAwareMs; };
    m_questions.clear();
    m_answer = Platform::Answer::Yes;
    seams.messageBox = [this](const Platform::MessageBoxRequest& request) {
        m_questions << request.title + u'|' + request.text;
        return m_answer;
    };
}

void tst_frmMain::cleanup()
{
    frmAlarm::unload();
    frmAbout::unload();
    frmMain::unload();
    m_guard.reset();
    m_settings.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty()
            || std::none_of(QApplication::topLevelWidgets().cbegin(),
                QApplication::topLevelWidgets().cend(), [](QWidget* w) { return w->isVisible(); }),
        "a window was left open");
}

frmMain& tst_frmMain::startClock()
{
    frmMain& clock = frmMain::instance();
    clock.show();
    if (!QTest::qWaitForWindowExposed(&clock))
        qWarning("the clock window was not exposed");
    return clock;
}

void tst_frmMain::tickMinutes(int minutes)
{
    for (int i = 0; i < minutes; ++i) {
        m_suspendAwareMs += 60'000;
        reminder().deliverDueTicks();
        runQueuedCalls();
    }
}

bool tst_frmMain::tickExpectingAlert(bool* dotHiddenFirst)
{
    bool opened = false;
    // A local timer: it can only fire inside the alert's own event loop, and dies with this call
    // when no alert came.
    QTimer watcher;
    watcher.setSingleShot(true);
    connect(&watcher, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal && modal == frmAlarm::existing();
        if (dotHiddenFirst)
            *dotHiddenFirst
                = !reminderDot(frmMain::instance())->isVisible() && !reminder().isArmed();
        if (modal)
            modal->hide();
    });
    watcher.start(0);
    tickMinutes(1);
    return opened;
}

void tst_frmMain::positionRule_data()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const int maxTop = screen.height() * 15 - 1230; // the design height, not the later 1260
    const int maxLeft = screen.width() * 15 - 1050;
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("placedTop");
    QTest::addColumn<QString>("placedLeft");
    QTest::newRow("absent") << QString() << QString() << "100"
                            << "100";
    QTest::newRow("exactly at the bottom edge")
        << QString::number(maxTop) << "1500" << QString::number(maxTop) << "1500";
    QTest::newRow("one twip past the bottom") << QString::number(maxTop + 1) << "1500"
                                              << "100"
                                              << "1500";
    QTest::newRow("exactly at the right edge")
        << "1500" << QString::number(maxLeft) << "1500" << QString::number(maxLeft);
    QTest::newRow("one twip past the right") << "1500" << QString::number(maxLeft + 1) << "1500"
                                             << "100";
    QTest::newRow("negative left") << "1500"
                                   << "-15"
                                   << "1500"
                                   << "100";
    QTest::newRow("negative top") << "-1"
                                  << "1500"
                                  << "100"
                                  << "1500";
    QTest::newRow("zero is on the screen") << "0"
                                           << "0"
                                           << "0"
                                           << "0";
    QTest::newRow("fraction of a twip") << "1507.5"
                                        << "1500"
                                        << "1507.5"
                                        << "1500";
    QTest::newRow("not a number") << "abc"
                                  << "1500"
                                  << "100"
                                  << "1500";
}

void tst_frmMain::positionRule()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, placedTop);
    QFETCH(QString, placedLeft);
    if (!top.isNull())
        TestSettings::set(QStringLiteral("Position"), QStringLiteral("Top"), top);
    if (!left.isNull())
        TestSettings::set(QStringLiteral("Position"), QStringLiteral("Left"), left);
    frmMain& clock = startClock();
    QCOMPARE(clock.pos(),
        QPoint(Platform::px(leadingNumber(placedLeft)), Platform::px(leadingNumber(placedTop))));
    // The corrected value reaches the store only with the next save.
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Top")), top);
    clock.SaveSettings();
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Top")), placedTop);
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Left")), placedLeft);
}

void tst_frmMain::unmovedWindowStoresItsTwipsBack()
{
    // 1507 twips is 100.47 pixels: a round trip through pixels would store 1500.
    TestSettings::set(QStringLiteral("Position"), QStringLiteral("Top"), QStringLiteral("1507"));
    TestSettings::set(QStringLiteral("Position"), QStringLiteral("Left"), QStringLiteral("1493"));
    frmMain& clock = startClock();
    menuEntry(clock, "mnuSavePosition")->trigger();
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Top")),
        QStringLiteral("1507"));
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Left")),
        QStringLiteral("1493"));
    clock.move(clock.pos() + QPoint(10, 20));
    menuEntry(clock, "mnuSavePosition")->trigger();
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Top")),
        QString::number((100 + 20) * 15));
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Left")),
        QString::number((100 + 10) * 15));
}

void tst_frmMain::hostileSettingsStartSanely_data()
{
    addHostileTextRows();
}

void tst_frmMain::hostileSettingsStartSanely()
{
    QFETCH(QString, text);
    for (const SettingKey& key : Catalogue::optionsWriteOrder)
        TestSettings::set(QString::fromLatin1(key.section), QString::fromLatin1(key.key), text);
    TestSettings::set(QStringLiteral("Position"), QStringLiteral("Top"), text);
    TestSettings::set(QStringLiteral("Position"), QStringLiteral("Left"), text);
    // Splash is set too, but to "0" or the About window would wait for a user.
    frmMain& clock = startClock();
    for (QLabel* label : dateLabels(clock))
        QVERIFY(label);
    QCOMPARE(dateLabel(clock, 1)->text(), QStringLiteral("22"));
    QVERIFY(clock.isVisible());
    // On screen, whatever the position said.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(clock.geometry()));
    for (int tick = 0; tick < 3; ++tick)
        clock.Timer1_Timer();
    QCOMPARE(clock.width(), 70);
    QVERIFY(clock.height() == 84 || clock.height() == 72);
}

void tst_frmMain::frameLinesAndHeight_data()
{
    QTest::addColumn<QString>("thinBorder");
    QTest::addColumn<QString>("showTime");
    QTest::addColumn<bool>("linesVisible");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bottomLineY");
    QTest::newRow("defaults") << "0"
                              << "1" << true << 84 << 80;
    QTest::newRow("thin border") << "1"
                                 << "1" << false << 84 << 80;
    QTest::newRow("no time row") << "0"
                                 << "0" << true << 72 << 68;
}

void tst_frmMain::frameLinesAndHeight()
{
    QFETCH(QString, thinBorder);
    QFETCH(QString, showTime);
    QFETCH(bool, linesVisible);
    QFETCH(int, height);
    QFETCH(int, bottomLineY);
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ThinBorder"), thinBorder);
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ShowTime"), showTime);
    frmMain& clock = startClock();
    QCOMPARE(clock.size(), QSize(70, height));
    for (LineWidget* line : borderLines(clock)) {
        QCOMPARE(line->isVisible(), linesVisible);
        QCOMPARE(line->color(), Platform::systemColor(Platform::SystemColor::WindowFrame));
        QCOMPARE(line->lineWidth(), 3);
    }
    QCOMPARE(borderLine(clock, 1)->line().y1(), bottomLineY);
    QCOMPARE(borderLine(clock, 1)->line().y2(), bottomLineY);
    QCOMPARE(dateLabel(clock, 3)->text().isEmpty(), showTime == u"0");
}

void tst_frmMain::fixedColoursWithoutTimeOfDayColouring()
{
    TestSettings::set(
        QStringLiteral("Options"), QStringLiteral("ChangeColor"), QStringLiteral("0"));
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("BGcolor"), QStringLiteral("255"));
    TestSettings::set(
        QStringLiteral("Options"), QStringLiteral("FGcolor"), QStringLiteral("65280"));
    TestSettings::set(
        QStringLiteral("Options"), QStringLiteral("DotColor"), QStringLiteral("16711680"));
    frmMain& clock = startClock();
    clock.Timer1_Timer();
    QCOMPARE(clock.backColor(), 255);
    for (QLabel* label : dateLabels(clock))
        QCOMPARE(frmMain::foreColor(label), 65280);
    QCOMPARE(frmMain::foreColor(reminderDot(clock)), 16711680);
    QCOMPARE(clock.grab().toImage().pixelColor(8, 45), QColor(255, 0, 0));
}

void tst_frmMain::faceRewritesOnlyWhatChanged()
{
    TestSettings::set(
        QStringLiteral("Options"), QStringLiteral("ShowSeconds"), QStringLiteral("1"));
    frmMain& clock = startClock();
    QCOMPARE(dateLabel(clock, 3)->text(), QStringLiteral("05:30:00 PM"));
    QCOMPARE(clock.backColor(), 124 + 256 * 104 + 65536 * 33);
    QVERIFY(paintsSettled(clock));
    PaintCounter weekday(dateLabel(clock, 0)), time(dateLabel(clock, 3));
    clock.Timer1_Timer();
    clock.Timer1_Timer();
    QVERIFY(paintsSettled(clock));
    QCOMPARE(weekday.count, 0);
    QCOMPARE(time.count, 0);

    m_now = m_now.addSecs(1);
    clock.Timer1_Timer();
    QCOMPARE(dateLabel(clock, 3)->text(), QStringLiteral("05:30:01 PM"));
    QTRY_VERIFY(time.count > 0);

    // Midnight: weekday, day and month change together on the first tick after it.
    m_now = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    clock.Timer1_Timer();
    QCOMPARE(dateLabel(clock, 0)->text() + u' ' + dateLabel(clock, 1)->text() + u' '
            + dateLabel(clock, 2)->text(),
        QStringLiteral("Thu 31 December"));
    m_now = m_now.addSecs(1);
    clock.Timer1_Timer();
    QCOMPARE(dateLabel(clock, 0)->text() + u' ' + dateLabel(clock, 1)->text() + u' '
            + dateLabel(clock, 2)->text(),
        QStringLiteral("Fri 1 January"));
    QCOMPARE(dateLabel(clock, 3)->text(), QStringLiteral("12:00:00 AM"));

    // An option applied within the same second shows at the next tick all the same.
    globals::Current.Hour24 = HeldValue::fromNumber(1);
    clock.Timer1_Timer();
    QCOMPARE(dateLabel(clock, 3)->text(), QStringLiteral("00:00:00"));
}

void tst_frmMain::oneLabelPaintedPerSecond_data()
{
    QTest::addColumn<QString>("changeColor");
    QTest::addColumn<QTime>("time");
    QTest::newRow("fixed colours") << QStringLiteral("0") << QTime(17, 30, 0);
    // The night's colour stays the same from one second to the next.
    QTest::newRow("time-of-day colours at night") << QStringLiteral("1") << QTime(21, 10, 0);
}

// The month's box overlaps the time's by 2 pixels; only the time may be painted when only the
// time changes.
void tst_frmMain::oneLabelPaintedPerSecond()
{
    QFETCH(QString, changeColor);
    QFETCH(QTime, time);
    TestSettings::set(
        QStringLiteral("Options"), QStringLiteral("ShowSeconds"), QStringLiteral("1"));
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ChangeColor"), changeColor);
    m_now.setTime(time);
    frmMain& clock = startClock();
    QVERIFY(paintsSettled(clock));
    std::vector<std::unique_ptr<PaintCounter>> counters;
    const QList<QWidget*> widgets = clock.findChildren<QWidget*>() << &clock;
    for (QWidget* widget : widgets)
        counters.push_back(std::make_unique<PaintCounter>(widget));
    // Each second painted before the next: the window paints whatever each tick changed in one go.
    const PaintCounter* timeLabel = counters[size_t(widgets.indexOf(dateLabel(clock, 3)))].get();
    for (int second = 1; second <= 3; ++second) {
        m_now = m_now.addSecs(1);
        clock.Timer1_Timer();
        QTRY_COMPARE(timeLabel->count, second);
    }
    QCOMPARE(dateLabel(clock, 3)->text(), time.addSecs(3).toString(QStringLiteral("hh:mm:ss AP")));
    QStringList painted;
    for (size_t i = 0; i < counters.size(); ++i) {
        if (counters[i]->count > 0 && widgets[qsizetype(i)]->isVisible())
            painted << widgets[qsizetype(i)]->objectName() + u'='
                    + QString::number(counters[i]->count);
    }
    QCOMPARE(painted, QStringList { QStringLiteral("lblDate3=3") });
}

void tst_frmMain::faceWakesAtItsNextChange_data()
{
    QTest::addColumn<QString>("showSeconds");
    QTest::addColumn<QString>("changeColor");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("seconds") << QStringLiteral("1") << QStringLiteral("1") << QTime(17, 30, 0, 250)
                             << qint64(751);
    QTest::newRow("minutes, fixed colours")
        << QStringLiteral("0") << QStringLiteral("0") << QTime(17, 30, 5, 250) << qint64(54'751);
    QTest::newRow("minutes, night colours")
        << QStringLiteral("0") << QStringLiteral("1") << QTime(21, 10, 5, 250) << qint64(54'751);
    // From 17:30 red steps from 124 to 123 once 125/248 of the evening's 5 hours have passed:
    // at 17:31:12.6, so the first whole second that shows it is 17:31:13.
    QTest::newRow("minutes, evening colours")
        << QStringLiteral("0") << QStringLiteral("1") << QTime(17, 31, 5, 250) << qint64(7'751);
}

void tst_frmMain::faceWakesAtItsNextChange()
{
    QFETCH(QString, showSeconds);
    QFETCH(QString, changeColor);
    QFETCH(QTime, time);
    QFETCH(qint64, ms);
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ShowSeconds"), showSeconds);
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("ChangeColor"), changeColor);
    m_now.setTime(time);
    frmMain& clock = startClock();
    QVERIFY(faceTimer(clock)->isActive());
    QCOMPARE(faceTimer(clock)->interval(), ms);
}

void tst_frmMain::clockSetShowsAtOnce()
{
    frmMain& clock = startClock();
    QCOMPARE(dateLabel(clock, 3)->text(), QStringLiteral("05:30 PM"));
    QCOMPARE(faceTimer(clock)->interval(), qint64(60'001));
    // Set back to the morning of the day before, in the middle of a minute.
    m_now = QDateTime(QDate(2026, 12, 21), QTime(9, 15, 30, 500));
    Q_EMIT clock.findChild<ClockChangeWatch*>()->changed();
    QCOMPARE(dateLabel(clock, 0)->text() + u' ' + dateLabel(clock, 1)->text() + u' '
            + dateLabel(clock, 3)->text(),
        QStringLiteral("Mon 21 09:15 AM"));
    QCOMPARE(faceTimer(clock)->interval(), qint64(29'501));
}

void tst_frmMain::designFontsNameInstalledFamilies()
{
    // The first family of each font is one the system has, so no font is hunted for; only a
    // system with none of the fallbacks either (Wine's) keeps the design's family first.
    const QStringList known = QFontDatabase::families();
    const bool fallbackKnown
        = known.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive)
        || known.contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive);
    for (const QString& family : { QStringLiteral("Tahoma"), QStringLiteral("Verdana") }) {
        const QStringList families = Platform::designFont(family, 8.25).families();
        QVERIFY2(known.contains(families.constFirst(), Qt::CaseInsensitive) || !fallbackKnown,
            qPrintable(families.join(u',')));
        QCOMPARE(families.constFirst() == family,
            known.contains(family, Qt::CaseInsensitive) || !fallbackKnown);
    }
}

void tst_frmMain::splashComesBeforeTheClock()
{
    TestSettings::clear(); // Splash absent: on
    bool aboutWasModal = false, clockHidden = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        aboutWasModal = modal && modal == frmAbout::existing();
        clockHidden = frmMain::existing() && !frmMain::existing()->isVisible();
        if (frmAbout::existing())
            QTest::mouseClick(
                control<QPushButton>(frmAbout::existing(), "Command1"), Qt::LeftButton);
    });
    frmMain& clock = frmMain::instance();
    QVERIFY(aboutWasModal);
    QVERIFY(clockHidden);
    QVERIFY(!frmAbout::existing()->isVisible());
    QCOMPARE(TestSettings::value(QStringLiteral("Options"), QStringLiteral("Splash")),
        QStringLiteral("1"));
    // The face was filled before the clock is first shown.
    QCOMPARE(dateLabel(clock, 1)->text(), QStringLiteral("22"));
}

void tst_frmMain::rightButtonAndDoubleClickOpenTheMenu()
{
    frmMain& clock = startClock();
    auto menuOpensOn = [&](auto action) {
        bool shown = false;
        QTimer::singleShot(50, this, [&] {
            shown = mainMenu(clock)->isVisible();
            mainMenu(clock)->close();
        });
        action();
        return shown;
    };
    QVERIFY(menuOpensOn([&] { QTest::mousePress(dateLabel(clock, 1), Qt::RightButton); }));
    QVERIFY(menuOpensOn([&] { QTest::mouseDClick(dateLabel(clock, 2), Qt::LeftButton); }));
    QVERIFY(menuOpensOn([&] { QTest::mousePress(&clock, Qt::RightButton, {}, QPoint(2, 60)); }));
    QVERIFY(!menuEntry(clock, "mnuCancelReminder")->isEnabled());
}

void tst_frmMain::keysOpenTheMenuAtTheClock_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << 0 << true;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << shift << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << 0 << false;
    QTest::newRow("Ctrl+Shift+F10")
        << int(Qt::Key_F10) << (shift | int(Qt::ControlModifier)) << false;
    QTest::newRow("Shift+F9") << int(Qt::Key_F9) << shift << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << false;
}

void tst_frmMain::keysOpenTheMenuAtTheClock()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    frmMain& clock = startClock();
    QApplication::setActiveWindow(&clock);
    // The pointer far from the clock: the keyboard's menu comes where the user looks.
    QCursor::setPos(clock.screen()->geometry().bottomRight() - QPoint(5, 5));
    bool shown = false;
    QPoint at;
    QTimer::singleShot(50, this, [&] {
        QMenu* menu = mainMenu(clock);
        shown = menu->isVisible();
        at = menu->pos();
        menu->close();
    });
    QTest::keyClick(&clock, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (!opens) {
        // Nothing opened: the check above would still be waiting.
        QTest::qWait(100);
    }
    QCOMPARE(shown, opens);
    if (opens)
        QVERIFY2(clock.frameGeometry().contains(at),
            qPrintable(QStringLiteral("menu at %1,%2").arg(at.x()).arg(at.y())));
    // The mouse works as it did.
    QVERIFY(!mainMenu(clock)->isVisible());
}

void tst_frmMain::dragKeepsTheGrabbedPointUnderThePointer()
{
    // Offscreen there is no window manager to move the window: the program moves it itself.
    frmMain& clock = startClock();
    QWindow* window = clock.windowHandle();
    QVERIFY(window);
    const QPoint start = clock.pos();
    const QPoint grabbed = start + QPoint(35, 20);
    // Mouse events reach the window at a point on the screen, wherever the window is by then.
    auto pointerTo = [&](QPoint screen) { QTest::mouseMove(window, screen - clock.pos()); };

    QTest::mousePress(window, Qt::LeftButton, {}, grabbed - start);
    pointerTo(grabbed);
    QCOMPARE(clock.pos(), start);
    // The first movement starts the drag, and the window takes that step too.
    pointerTo(grabbed + QPoint(7, 3));
    QCOMPARE(clock.pos(), start + QPoint(7, 3));
    pointerTo(grabbed + QPoint(-40, 90));
    QCOMPARE(clock.pos(), start + QPoint(-40, 90));
    pointerTo(grabbed + QPoint(120, 60));
    QCOMPARE(clock.pos(), start + QPoint(120, 60));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grabbed + QPoint(120, 60) - clock.pos());
    QCOMPARE(clock.pos(), start + QPoint(120, 60));

    // Released, the window stays where it was put.
    pointerTo(grabbed + QPoint(300, 200));
    QCOMPARE(clock.pos(), start + QPoint(120, 60));
    // A click without a movement moves nothing, and a later drag starts from where the window is.
    const QPoint moved = clock.pos();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 30));
    pointerTo(moved + QPoint(60, 60));
    QCOMPARE(clock.pos(), moved);
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 30));
    pointerTo(moved + QPoint(20, 30) + QPoint(-15, -25));
    QCOMPARE(clock.pos(), moved + QPoint(-15, -25));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(20, 30));
    QCOMPARE(clock.pos(), moved + QPoint(-15, -25));
}

void tst_frmMain::reminderRunsToDue()
{
    frmMain& clock = startClock();
    QVERIFY(reminder().SetAlarm(5, QString()));
    QVERIFY(reminder().isArmed());
    QVERIFY(reminderDot(clock)->isVisible());
    QVERIFY(menuEntry(clock, "mnuCancelReminder")->isEnabled());
    QCOMPARE(reminder().ReminderInterval(), 5);
    for (int minute = 1; minute <= 4; ++minute) {
        QVERIFY(!tickExpectingAlert());
        QCOMPARE(reminder().ReminderElapsed(), qint16(minute));
        QVERIFY(reminder().isArmed());
    }
    bool dotHiddenFirst = false;
    QVERIFY(tickExpectingAlert(&dotHiddenFirst));
    QVERIFY(dotHiddenFirst);
    QVERIFY(!menuEntry(clock, "mnuCancelReminder")->isEnabled());
    // Disarmed: no more ticks, no second alert.
    QVERIFY(!tickExpectingAlert());
    QCOMPARE(reminder().ReminderElapsed(), qint16(5));
}

void tst_frmMain::dotTellsWhenTheReminderIsDue()
{
    Translations::install(QLocale(QStringLiteral("en_US")));
    frmMain& clock = startClock();
    QLabel* dot = reminderDot(clock);
    const auto told = [dot] {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dot);
        const QString description = iface ? iface->text(QAccessible::Description) : QString();
        return dot->toolTip() == description ? description
                                             : dot->toolTip() + QStringLiteral(" / ") + description;
    };
    const auto minutePasses = [&] {
        m_now = m_now.addSecs(60);
        tickMinutes(1);
    };
    QVERIFY(reminder().SetAlarm(12, QString()));
    QCOMPARE(told(), QStringLiteral("Due at 5:42 PM, in 12 minutes"));
    minutePasses();
    QCOMPARE(told(), QStringLiteral("Due at 5:42 PM, in 11 minutes"));
    for (int i = 0; i < 10; ++i)
        minutePasses();
    QCOMPARE(told(), QStringLiteral("Due at 5:42 PM, in 1 minute"));

    // Armed anew, it says so at once.
    m_now = m_now.addSecs(30);
    QVERIFY(reminder().SetAlarm(65, QString()));
    QCOMPARE(told(), QStringLiteral("Due at 6:46 PM, in 1 hour 5 minutes"));
    // A clock set forward moves the moment it is due at, not the time left.
    m_now = m_now.addSecs(3600);
    Q_EMIT clock.findChild<ClockChangeWatch*>()->changed();
    QCOMPARE(told(), QStringLiteral("Due at 7:46 PM, in 1 hour 5 minutes"));

    reminder().CancelReminder();
    QCOMPARE(dot->toolTip(), QString());
    Translations::install(QLocale(QStringLiteral("en_US")));
}

void tst_frmMain::rearmingKeepsTheRunningMinute()
{
    startClock();
    QVERIFY(reminder().SetAlarm(10, QString()));
    tickMinutes(3);
    m_suspendAwareMs += 30'000; // halfway through the fourth minute
    QVERIFY(reminder().SetAlarm(5, QString()));
    QCOMPARE(reminder().ReminderElapsed(), qint16(0));
    QCOMPARE(reminder().ReminderInterval(), 5);
    // The fourth minute still ends where it would have: 30 s after the second arming.
    m_suspendAwareMs += 29'999;
    reminder().deliverDueTicks();
    QCOMPARE(reminder().ReminderElapsed(), qint16(0));
    m_suspendAwareMs += 1;
    reminder().deliverDueTicks();
    QCOMPARE(reminder().ReminderElapsed(), qint16(1));
    for (int i = 2; i <= 4; ++i)
        QVERIFY(!tickExpectingAlert());
    QVERIFY(tickExpectingAlert()); // the fifth tick after the second arming
}

void tst_frmMain::cancelReminderAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_frmMain::cancelReminderAsks()
{
    QFETCH(bool, yes);
    frmMain& clock = startClock();
    QVERIFY(reminder().SetAlarm(2, QString()));
    m_answer = yes ? Platform::Answer::Yes : Platform::Answer::No;
    menuEntry(clock, "mnuCancelReminder")->trigger();
    QCOMPARE(m_questions,
        QStringList { QStringLiteral("Vantor Quick Reminder|Cancel Reminder. Are you sure?") });
    QCOMPARE(reminder().isArmed(), !yes);
    QCOMPARE(reminderDot(clock)->isVisible(), !yes);
    QCOMPARE(menuEntry(clock, "mnuCancelReminder")->isEnabled(), !yes);
    // Answered No, the reminder still comes on time.
    QVERIFY(!tickExpectingAlert());
    QCOMPARE(tickExpectingAlert(), !yes);
}

void tst_frmMain::refusedIntervalsLeaveTheStateAlone_data()
{
    QTest::addColumn<qint32>("minutes");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -30;
    QTest::newRow("beyond the count") << 32768;
}

void tst_frmMain::refusedIntervalsLeaveTheStateAlone()
{
    QFETCH(qint32, minutes);
    frmMain& clock = startClock();
    QVERIFY(!reminder().SetAlarm(minutes, QStringLiteral("refused")));
    QVERIFY(!reminder().isArmed());
    QVERIFY(!reminderDot(clock)->isVisible());
    QCOMPARE(reminder().ReminderInterval(), 0);
    QCOMPARE(reminder().ReminderMessage(), QString());

    // An armed reminder stays as it was, its message too: the refusal comes before any change.
    QVERIFY(reminder().SetAlarm(3, QStringLiteral("kept")));
    tickMinutes(1);
    QVERIFY(!reminder().SetAlarm(minutes, QStringLiteral("refused")));
    QCOMPARE(reminder().ReminderInterval(), 3);
    QCOMPARE(reminder().ReminderElapsed(), qint16(1));
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("kept"));
    QVERIFY(reminder().isArmed());
    QVERIFY(reminderDot(clock)->isVisible());
    QVERIFY(reminder().SetAlarm(32767, QStringLiteral("longest")));
    QCOMPARE(reminder().ReminderInterval(), 32767);
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("longest"));
}

void tst_frmMain::reminderSurvivesASleep()
{
    frmMain& clock = startClock();
    QVERIFY(reminder().SetAlarm(30, QString()));
    tickMinutes(10);
    QCOMPARE(reminder().ReminderElapsed(), qint16(10));

    // Two hours asleep: the timers of the toolkit stood still, the suspend-proof clock did not.
    m_suspendAwareMs += 2 * 3600 * 1000;
    int alerts = 0;
    qint16 elapsedAtAlert = 0;
    // A timer of its own, not a queued call: it must fire inside the alert's event loop.
    QTimer watcher;
    watcher.setSingleShot(true);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (frmAlarm::existing() && QApplication::activeModalWidget() == frmAlarm::existing()) {
            ++alerts;
            elapsedAtAlert = reminder().ReminderElapsed();
            frmAlarm::existing()->hide();
        }
    });
    watcher.start(0);
    // The face's timer counts the time asleep too: due within the minute, it fires at waking,
    // shows the time and delivers every minute that came due, once each.
    m_now = m_now.addSecs(2 * 3600 + 600);
    Q_EMIT faceTimer(clock)->timeout();
    QCOMPARE(dateLabel(clock, 3)->text(), QStringLiteral("07:40 PM"));
    runQueuedCalls();
    QCOMPARE(alerts, 1);
    QCOMPARE(elapsedAtAlert, qint16(30));
    QVERIFY(!reminder().isArmed());
    QVERIFY(!tickExpectingAlert());
}

// The alert of a reminder that fell due during a sleep is opened by the clock's own tick; its
// modal loop must not hold that tick, or the face stands still until the alert is closed.
void tst_frmMain::faceRunsOnUnderAnAlertAfterASleep()
{
    TestSettings::set(
        QStringLiteral("Options"), QStringLiteral("ShowSeconds"), QStringLiteral("1"));
    QElapsedTimer running;
    running.start();
    const QDateTime start = m_now;
    m_guard->seams().now = [&] { return start.addMSecs(running.elapsed()); };
    frmMain& clock = startClock();
    QVERIFY(reminder().SetAlarm(30, QStringLiteral("after the sleep")));
    m_suspendAwareMs += 2 * 3600 * 1000;

    bool alertCame = false;
    bool faceMoved = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal != frmAlarm::existing() || alertCame)
            return;
        alertCame = true;
        watcher.stop();
        const QString shown = dateLabel(clock, 3)->text();
        // The face shows seconds: within a few of them the time label must have changed.
        faceMoved = QTest::qWaitFor([&] { return dateLabel(clock, 3)->text() != shown; }, 5000);
        modal->hide();
    });
    watcher.start(10);
    // The real tick, not a direct call: it is the tick's re-arming that an alert opened inside
    // it would hold up.
    QVERIFY(
        QTest::qWaitFor([&] { return alertCame && !frmAlarm::existing()->isVisible(); }, 10000));
    QVERIFY(faceMoved);
    QVERIFY(!reminder().isArmed());
    QCOMPARE(reminder().ReminderElapsed(), qint16(30));
}

void tst_frmMain::exitSequence_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("ends");
    QTest::newRow("nothing armed") << false << true << true;
    QTest::newRow("armed, No") << true << false << false;
    QTest::newRow("armed, Yes") << true << true << true;
}

void tst_frmMain::exitSequence()
{
    QFETCH(bool, armed);
    QFETCH(bool, answerYes);
    QFETCH(bool, ends);
    frmMain& clock = startClock();
    frmAbout::instance(); // a window opened during the run, to be unloaded by Exit
    clock.move(200, 300);
    if (armed)
        QVERIFY(reminder().SetAlarm(5, QString()));
    m_answer = answerYes ? Platform::Answer::Yes : Platform::Answer::No;

    menuEntry(clock, "mnuExit")->trigger();

    const QStringList expectedQuestions = armed
        ? QStringList { QStringLiteral(
            "Confirm|You still have Quick Reminder on.\nDo you really want to quit?") }
        : QStringList {};
    QCOMPARE(m_questions, expectedQuestions);
    QCOMPARE(TestSettings::contains(QStringLiteral("Position"), QStringLiteral("Top")), ends);
    // A reminder the user chose to give up is not brought back by the next start.
    QCOMPARE(
        TestSettings::contains(QStringLiteral("Reminder"), QStringLiteral("Due")), armed && !ends);
    if (ends) {
        QVERIFY(!reminder().isArmed());
        QVERIFY(!reminderDot(clock)->isVisible());
        QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Top")),
            QStringLiteral("4500"));
        QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Left")),
            QStringLiteral("3000"));
        QVERIFY(!frmAbout::existing());
        QVERIFY(!clock.isVisible());
    } else {
        QVERIFY(reminder().isArmed());
        QVERIFY(reminderDot(clock)->isVisible());
        QVERIFY(frmAbout::existing());
        QVERIFY(clock.isVisible());
    }
}

// The position that Exit could not store is lost at the next start: the user hears of it, with
// the place that could not be written, and the program still ends as asked.
void tst_frmMain::unwritableStoreAtExitIsReported()
{
#ifdef Q_OS_WIN
    QSKIP("a full registry cannot be made from a test");
#else
    frmMain& clock = startClock();
    clock.move(200, 300);
    // A full disk: no file beyond a few bytes. Root is held to that too, where a read-only
    // folder would not stop it.
    rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full { 16, limit.rlim_max };
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    menuEntry(clock, "mnuExit")->trigger();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(m_questions.size(), 1);
    QVERIFY2(m_questions[0].startsWith(u"Vantor|Vantor could not store its position in\n"),
        qPrintable(m_questions[0]));
    QVERIFY2(m_questions[0].contains(QDir::toNativeSeparators(m_settings->filePath())),
        qPrintable(m_questions[0]));
    QVERIFY(!TestSettings::contains(QStringLiteral("Position"), QStringLiteral("Top")));
    // Ended all the same.
    QVERIFY(!clock.isVisible());
#endif
}

// The session's end (a logout, a signal, the window manager's close, "vantor --quit") stores the
// place as Exit does, asks nothing, and leaves an armed reminder in the store for the next start.
void tst_frmMain::sessionEndKeepsPlaceAndReminder_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QString>("how");
    QTest::newRow("nothing armed") << false << "end";
    QTest::newRow("armed") << true << "end";
    QTest::newRow("armed, the window closed") << true << "close";
    // What Qt makes of the session manager's "die" (and Windows' end of session).
    QTest::newRow("armed, the application told to quit") << true << "quit";
    QTest::newRow("armed, under a modal window") << true << "modal";
}

void tst_frmMain::sessionEndKeepsPlaceAndReminder()
{
    QFETCH(bool, armed);
    QFETCH(QString, how);
    frmMain& clock = startClock();
    clock.move(200, 300);
    if (armed)
        QVERIFY(reminder().SetAlarm(5, QStringLiteral("call back")));
    m_answer = Platform::Answer::Yes; // a question answered Yes would disarm it

    bool modalCame = false;
    if (how == "end") {
        clock.endQuietly();
    } else if (how == "close") {
        QVERIFY(clock.close());
    } else if (how == "quit") {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    } else {
        frmAbout& about = frmAbout::instance();
        QTimer::singleShot(50, &about, [&] {
            modalCame = QApplication::activeModalWidget() == &about;
            clock.endQuietly();
        });
        // Should the end not end the window's loop, the test must not hang.
        QTimer::singleShot(5000, &about, [&] { about.hide(); });
        about.showModal();
        QVERIFY(modalCame);
        // Its loop ended, not closed by hand: the windows are unloaded once every loop is left.
        QVERIFY(about.isVisible());
    }
    const bool ending = clock.isEnding();
    // QCoreApplication::exit() leaves every loop that runs and the next one at once; this
    // application runs on, so the flag is cleared as the end of exec() clears it.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    QVERIFY(ending);
    QCOMPARE(m_questions, QStringList {});
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Top")),
        QStringLiteral("4500"));
    QCOMPARE(TestSettings::value(QStringLiteral("Position"), QStringLiteral("Left")),
        QStringLiteral("3000"));
    QCOMPARE(reminder().isArmed(), armed);
    QCOMPARE(TestSettings::contains(QStringLiteral("Reminder"), QStringLiteral("Due")), armed);
    if (armed) {
        QCOMPARE(TestSettings::value(QStringLiteral("Reminder"), QStringLiteral("Message")),
            QStringLiteral("call back"));
        reminder().CancelReminder();
    }
    frmMain::unloadAll();
    QVERIFY(!frmAbout::existing());
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
