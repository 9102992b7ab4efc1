#include "about/frmabout.h"
#include "clock/frmmain.h"
#include "reminder/frmalarm.h"
#include "shared/platform/clockchangewatch.h"
#include "shared/platform/clocks.h"
#include "shared/platform/platform.h"
#include "shared/reminder/keptreminder.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/settingsstore.h"
#include "support/clockcontrols.h"
#include "support/controls.h"
#include "support/hostiletexts.h"
#include "support/seamguard.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QLabel>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// A reminder armed when the program ends, however it ends, is kept in the settings store and
// comes back at the next start.
namespace {

constexpr qint64 minuteMs = 60'000;
const QString reminderSection = QStringLiteral("Reminder");

QuickReminder& reminder()
{
    return QuickReminder::instance();
}

QString keptDue()
{
    return TestSettings::value(reminderSection, QStringLiteral("Due"));
}

QString keptMessage()
{
    return TestSettings::value(reminderSection, QStringLiteral("Message"));
}

bool keptAnything()
{
    return TestSettings::contains(reminderSection, QStringLiteral("Due"))
        || TestSettings::contains(reminderSection, QStringLiteral("Message"));
}

// What an alert showed while it was open; it is closed by OK or, when `snooze`, by SNOOZE.
struct AlertSeen {
    int count = 0;
    QString message;
    bool keptWhileOpen = true;
};

} // namespace

class tst_KeptReminder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void restartRule_data();
    void restartRule();
    void unreadableDueOpensTheAlertNow_data();
    void unreadableDueOpensTheAlertNow();
    void resumeComesDueAtTheTimeLeft_data();
    void resumeComesDueAtTheTimeLeft();

    void keptWhileArmedAndNothingElseTouched();
    void dueForgetsBeforeTheAlertAndSnoozeKeepsAgain();
    void keptReminderAheadComesBackForTheTimeLeft();
    void keptReminderDueMeanwhileAlertsOnce_data();
    void keptReminderDueMeanwhileAlertsOnce();
    void keptReminderIsNotLateByASleep();
    void keptReminderRunsUnderTheStartUpSplash();
    void reminderThatCannotBeKeptIsTold();
    void reminderThatCannotBeForgottenAlertsOnce();

private:
    frmMain& startClock();
    // Runs `step`; an alert it opens is recorded and closed.
    AlertSeen alertDuring(const std::function<void()>& step, bool snooze = false);

    std::optional<SeamGuard> m_guard;
    std::unique_ptr<TestSettings> m_settings;
    qint64 m_wallMs = 0;
    qint64 m_bootMs = 0;
};

void tst_KeptReminder::init()
{
    m_guard.emplace();
    m_settings = std::make_unique<TestSettings>();
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("0"));
    m_wallMs = QDateTime(QDate(2026, 12, 22), QTime(17, 30, 0, 250), Qt::UTC).toMSecsSinceEpoch();
    TestSeams& seams = m_guard->seams();
    seams.now = [this] { return QDateTime::fromMSecsSinceEpoch(m_wallMs, Qt::UTC); };
    m_bootMs = 1'000'000;
    seams.suspendAwareMsecs = [this] { return m_bootMs; };
    frmMain::unload();
    seams.messageBox = [](const Platform::MessageBoxRequest&) { return Platform::Answer::Yes; };
}

void tst_KeptReminder::cleanup()
{
    frmAbout::unload();
    frmAlarm::unload();
    frmMain::unload();
    m_guard.reset();
    m_settings.reset();
}

frmMain& tst_KeptReminder::startClock()
{
    frmMain& clock = frmMain::instance();
    clock.show();
    if (!QTest::qWaitForWindowExposed(&clock))
        qWarning("the clock window was not exposed");
    return clock;
}

AlertSeen tst_KeptReminder::alertDuring(const std::function<void()>& step, bool snooze)
{
    AlertSeen seen;
    // Fires only inside the alert's own event loop; dies with this call when no alert came.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* alert = frmAlarm::existing();
        if (!alert || QApplication::activeModalWidget() != alert)
            return;
        ++seen.count;
        seen.message = control<QPlainTextEdit>(alert, "txtMessage")->toPlainText();
        seen.keptWhileOpen = keptAnything();
        if (snooze)
            control<QPushButton>(alert, "btnSnooze")->click();
        else
            control<QPushButton>(alert, "btnOK")->click();
    });
    watcher.start(0);
    step();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return seen;
}

void tst_KeptReminder::restartRule_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("msLeft");
    const int rearm = KeptReminder::Restart::Rearm;
    const int alertNow = KeptReminder::Restart::AlertNow;
    // Now is 2026-12-22 17:30:00.250 UTC.
    QTest::newRow("nothing kept") << "" << int(KeptReminder::Restart::Nothing) << qint64(0);
    QTest::newRow("a millisecond ahead") << "2026-12-22T17:30:00.251Z" << rearm << qint64(1);
    QTest::newRow("90 s ahead") << "2026-12-22T17:31:30.250Z" << rearm << qint64(90'000);
    QTest::newRow("whole seconds, no milliseconds")
        << "2026-12-22T17:35:00Z" << rearm << qint64(299'750);
    QTest::newRow("the longest reminder ahead")
        << "2027-01-14T11:37:00.250Z" << rearm << qint64(32767) * minuteMs;
    QTest::newRow("just beyond the longest reminder")
        << "2027-01-14T11:37:00.251Z" << alertNow << qint64(0);
    QTest::newRow("year 9999: the clock went back")
        << "9999-12-31T23:59:59.999Z" << alertNow << qint64(0);
    QTest::newRow("due this very moment") << "2026-12-22T17:30:00.250Z" << alertNow << qint64(0);
    QTest::newRow("fell due an hour ago") << "2026-12-22T16:30:00.000Z" << alertNow << qint64(0);
    QTest::newRow("year 1970: the clock ran ahead")
        << "1970-01-01T00:00:00.000Z" << alertNow << qint64(0);
}

void tst_KeptReminder::restartRule()
{
    QFETCH(QString, due);
    QFETCH(int, kind);
    QFETCH(qint64, msLeft);
    const KeptReminder::Restart restart = KeptReminder::restartFor(due, m_wallMs);
    QCOMPARE(int(restart.kind), kind);
    QCOMPARE(restart.msLeft, msLeft);
}

// A due moment that no run of this program wrote is not guessed at: the alert opens at once,
// which loses nothing.
void tst_KeptReminder::unreadableDueOpensTheAlertNow_data()
{
    addHostileTextRows();
    QTest::newRow("an offset instead of Z") << "2026-12-22T18:31:00.000+01:00";
    QTest::newRow("no zone") << "2026-12-22T17:31:00.000";
    QTest::newRow("a date only") << "2026-12-22";
    QTest::newRow("no such day") << "2026-02-30T17:31:00.000Z";
    QTest::newRow("no such hour") << "2026-12-22T25:00:00.000Z";
    QTest::newRow("a blank after it") << "2026-12-22T17:31:00.000Z ";
    QTest::newRow("milliseconds since 1970") << "1797960660000";
    QTest::newRow("a typed value") << "@Variant(\\0\\0\\0\\x10\\0\\0\\0\\0)";
}

void tst_KeptReminder::unreadableDueOpensTheAlertNow()
{
    QFETCH(QString, text);
    const KeptReminder::Restart restart = KeptReminder::restartFor(text, m_wallMs);
    const auto expected
        = text.isEmpty() ? KeptReminder::Restart::Nothing : KeptReminder::Restart::AlertNow;
    QCOMPARE(restart.kind, expected);
    QCOMPARE(restart.msLeft, qint64(0));
}

// Brought back for the time it had left, the reminder comes due at that moment exactly, not
// a millisecond before, and not rounded to whole minutes.
void tst_KeptReminder::resumeComesDueAtTheTimeLeft_data()
{
    QTest::addColumn<qint64>("msLeft");
    QTest::newRow("half a second") << qint64(500);
    QTest::newRow("one minute") << minuteMs;
    QTest::newRow("a minute and a half") << qint64(90'000);
    QTest::newRow("the longest reminder") << qint64(32767) * minuteMs;
}

void tst_KeptReminder::resumeComesDueAtTheTimeLeft()
{
    QFETCH(qint64, msLeft);
    int dues = 0;
    const auto connection = connect(&reminder(), &QuickReminder::due, this, [&] { ++dues; });
    QVERIFY(reminder().resume(msLeft, QStringLiteral("kept")));
    QVERIFY(reminder().isArmed());
    QCOMPARE(reminder().msUntilDue(), msLeft);
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("kept"));

    const qint64 start = m_bootMs;
    // Every minute tick on the way, as the minute timer would deliver them.
    for (qint64 t = msLeft % minuteMs; t < msLeft; t += minuteMs) {
        m_bootMs = start + t;
        reminder().deliverDueTicks();
    }
    m_bootMs = start + msLeft - 1;
    reminder().deliverDueTicks();
    QCOMPARE(dues, 0);
    m_bootMs = start + msLeft;
    reminder().deliverDueTicks();
    QCOMPARE(dues, 1);
    QVERIFY(!reminder().isArmed());
    disconnect(connection);

    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("refused a reminder due in")));
    QVERIFY(!reminder().resume(qint64(32767) * minuteMs + 1, QStringLiteral("too far")));
    QVERIFY(!reminder().isArmed());
    QCOMPARE(reminder().ReminderMessage(), QStringLiteral("kept"));
}

void tst_KeptReminder::keptWhileArmedAndNothingElseTouched()
{
    const QMap<QString, QString> others { { "Position/Top", "1500" }, { "Position/Left", "abc" },
        { "Options/BGcolor", "255" }, { "Options/Splash", "0" } };
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        TestSettings::set(it.key().section(u'/', 0, 0), it.key().section(u'/', 1), it.value());
    auto othersUntouched = [&] {
        for (auto it = others.cbegin(); it != others.cend(); ++it) {
            if (TestSettings::value(it.key().section(u'/', 0, 0), it.key().section(u'/', 1))
                != it.value())
                return false;
        }
        return true;
    };
    int writes = 0;
    m_guard->seams().storeWrite = [&](const QString&, const QString&, const QString&) { ++writes; };
    frmMain& clock = startClock();

    QVERIFY(reminder().SetAlarm(5, QStringLiteral("Call Bob\nnow")));
    QCOMPARE(keptDue(), QStringLiteral("2026-12-22T17:35:00.250Z"));
    QCOMPARE(keptMessage(), QStringLiteral("Call Bob\nnow"));
    QVERIFY(othersUntouched());

    // Armed again two minutes on: the running minute goes on, so due 5 minutes after its tick.
    m_bootMs += 2 * minuteMs + 20'000;
    m_wallMs += 2 * minuteMs + 20'000;
    reminder().deliverDueTicks();
    QVERIFY(reminder().SetAlarm(5, QStringLiteral("Call Alice")));
    QCOMPARE(keptDue(), QStringLiteral("2026-12-22T17:37:00.250Z"));
    QCOMPARE(keptMessage(), QStringLiteral("Call Alice"));

    // A minute passes, the wall clock with it: nothing to write.
    writes = 0;
    m_bootMs += minuteMs;
    m_wallMs += minuteMs;
    reminder().deliverDueTicks();
    QCOMPARE(writes, 0);

    // The wall clock is set back an hour while the reminder runs: it still comes due by the
    // suspend-proof clock, and what is kept for a restart says the same moment on the new wall
    // clock.
    m_wallMs += minuteMs - 3600'000;
    m_bootMs += minuteMs;
    reminder().deliverDueTicks();
    QCOMPARE(keptDue(), QStringLiteral("2026-12-22T16:37:00.250Z"));
    // Told that the clock was set, it follows at once, without waiting for the next tick.
    m_wallMs += 3600'000;
    auto* watch = clock.findChild<ClockChangeWatch*>();
    QVERIFY(watch);
    Q_EMIT watch->changed();
    QCOMPARE(keptDue(), QStringLiteral("2026-12-22T17:37:00.250Z"));

    ClockControls::menuEntry(clock, "mnuCancelReminder")->trigger();
    QVERIFY(!reminder().isArmed());
    QVERIFY(!keptAnything());
    QVERIFY(othersUntouched());
    QVERIFY(!m_settings->fileText().contains(u"[Reminder]"));
}

void tst_KeptReminder::dueForgetsBeforeTheAlertAndSnoozeKeepsAgain()
{
    startClock();
    QVERIFY(reminder().SetAlarm(1, QStringLiteral("Stand up")));
    QVERIFY(keptAnything());
    const AlertSeen seen = alertDuring(
        [&] {
            m_bootMs += minuteMs;
            m_wallMs += minuteMs;
            reminder().deliverDueTicks();
        },
        true);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.message, QStringLiteral("Stand up"));
    // Forgotten as it came due: a kill while the alert is open must not bring it back again.
    QVERIFY(!seen.keptWhileOpen);
    // SNOOZE's five minutes are a reminder like any other.
    QVERIFY(reminder().isArmed());
    QCOMPARE(keptDue(), QStringLiteral("2026-12-22T17:36:00.250Z"));
    QCOMPARE(keptMessage(), QStringLiteral("Stand up"));
}

void tst_KeptReminder::keptReminderAheadComesBackForTheTimeLeft()
{
    TestSettings::set(
        reminderSection, QStringLiteral("Due"), QStringLiteral("2026-12-22T17:31:30.250Z"));
    TestSettings::set(reminderSection, QStringLiteral("Message"), QStringLiteral("Call Bob"));
    frmMain& clock = startClock();
    QVERIFY(reminder().isArmed());
    QVERIFY(ClockControls::reminderDot(clock)->isVisible());
    QVERIFY(ClockControls::menuEntry(clock, "mnuCancelReminder")->isEnabled());
    QCOMPARE(reminder().msUntilDue(), qint64(90'000));
    // Kept exactly as it was: bringing it back writes nothing.
    QCOMPARE(keptDue(), QStringLiteral("2026-12-22T17:31:30.250Z"));

    m_bootMs += 30'000;
    reminder().deliverDueTicks();
    m_bootMs += minuteMs - 1;
    AlertSeen seen = alertDuring([&] { reminder().deliverDueTicks(); });
    QCOMPARE(seen.count, 0);
    m_bootMs += 1;
    seen = alertDuring([&] { reminder().deliverDueTicks(); });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.message, QStringLiteral("Call Bob"));
    QVERIFY(!reminder().isArmed());
    QVERIFY(!ClockControls::reminderDot(clock)->isVisible());
    QVERIFY(!keptAnything());
}

void tst_KeptReminder::keptReminderDueMeanwhileAlertsOnce_data()
{
    QTest::addColumn<QString>("due");
    QTest::newRow("fell due while the program was not running") << "2026-12-22T17:00:00.000Z";
    QTest::newRow("unreadable") << "soon";
    QTest::newRow("further ahead than any reminder") << "2030-01-01T00:00:00.000Z";
}

void tst_KeptReminder::keptReminderDueMeanwhileAlertsOnce()
{
    QFETCH(QString, due);
    TestSettings::set(reminderSection, QStringLiteral("Due"), due);
    TestSettings::set(reminderSection, QStringLiteral("Message"), QStringLiteral("Call Bob"));
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("BGcolor"), QStringLiteral("255"));

    AlertSeen seen = alertDuring([&] {
        startClock();
        // The minute timer, started for no time at all, fires at the first turn of the loop.
        QTest::qWait(50);
    });
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.message, QStringLiteral("Call Bob"));
    QVERIFY(!seen.keptWhileOpen);
    QVERIFY(!reminder().isArmed());
    QCOMPARE(TestSettings::value(QStringLiteral("Options"), QStringLiteral("BGcolor")),
        QStringLiteral("255"));

    // The next start finds nothing.
    frmMain::unload();
    frmAlarm::unload();
    seen = alertDuring([&] {
        startClock();
        QTest::qWait(50);
    });
    QCOMPARE(seen.count, 0);
    QVERIFY(!reminder().isArmed());
}

// Brought back for ten minutes, then the computer sleeps for eight hours: the alert comes at
// the first tick after waking, not ten minutes later.
void tst_KeptReminder::keptReminderIsNotLateByASleep()
{
    TestSettings::set(
        reminderSection, QStringLiteral("Due"), QStringLiteral("2026-12-22T17:40:00.250Z"));
    frmMain& clock = startClock();
    QVERIFY(reminder().isArmed());
    m_bootMs += 8 * 3600'000;
    m_wallMs += 8 * 3600'000;
    const AlertSeen seen = alertDuring([&] { clock.Timer1_Timer(); });
    QCOMPARE(seen.count, 1);
    QVERIFY(!reminder().isArmed());
    QVERIFY(!keptAnything());
}

// The start-up About window stays open as long as the user likes: the kept reminder runs under
// it, and its alert comes on time, above it.
void tst_KeptReminder::keptReminderRunsUnderTheStartUpSplash()
{
    TestSettings::set(QStringLiteral("Options"), QStringLiteral("Splash"), QStringLiteral("1"));
    TestSettings::set(
        reminderSection, QStringLiteral("Due"), QStringLiteral("2026-12-22T17:31:30.250Z"));
    TestSettings::set(reminderSection, QStringLiteral("Message"), QStringLiteral("Call Bob"));
    bool armedUnderSplash = false;
    bool splashSeen = false;
    int alerts = 0;
    int waited = 0;
    QString shown;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == frmAbout::existing() && !splashSeen) {
            splashSeen = true;
            armedUnderSplash = reminder().isArmed();
            m_bootMs += 90'000;
            reminder().deliverDueTicks();
        } else if (modal && modal == frmAlarm::existing()) {
            ++alerts;
            shown = control<QPlainTextEdit>(frmAlarm::existing(), "txtMessage")->toPlainText();
            control<QPushButton>(frmAlarm::existing(), "btnOK")->click();
        } else if (modal && modal == frmAbout::existing() && (alerts > 0 || ++waited > 200)) {
            watcher.stop();
            control<QPushButton>(frmAbout::existing(), "Command1")->click();
        }
    });
    watcher.start(10);
    frmMain::instance();
    watcher.stop();
    QVERIFY(splashSeen);
    QVERIFY(armedUnderSplash);
    QCOMPARE(alerts, 1);
    QCOMPARE(shown, QStringLiteral("Call Bob"));
    QVERIFY(!keptAnything());
}

// Another process's lock on the settings file makes every save fail, root or not.
void tst_KeptReminder::reminderThatCannotBeKeptIsTold()
{
    QStringList told;
    m_guard->seams().messageBox = [&](const Platform::MessageBoxRequest& request) {
        told << request.text;
        return Platform::Answer::Ok;
    };
#ifdef Q_OS_WIN
    QSKIP("the registry has no lock file that another process could hold");
#endif
    startClock();
    QLockFile busy(m_settings->filePath() + QStringLiteral(".lock"));
    QVERIFY(busy.tryLock(0));
    QVERIFY(reminder().SetAlarm(5, QStringLiteral("Stand up")));
    QTRY_COMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QStringLiteral("could not keep the reminder")), qPrintable(told[0]));
    QVERIFY(told[0].contains(QDir::toNativeSeparators(m_settings->filePath())));
    // It still comes due in this run.
    QVERIFY(reminder().isArmed());
    busy.unlock();
    QVERIFY(!keptAnything());

    // Armed anew once the file can be written, it is kept, and nothing more is said.
    QVERIFY(reminder().SetAlarm(10, QStringLiteral("Stand up")));
    QCOMPARE(keptMessage(), QStringLiteral("Stand up"));
    QTest::qWait(20);
    QCOMPARE(told.size(), 1);
}

// The alert opened, the kept reminder could not be removed, and the next start alerted again.
void tst_KeptReminder::reminderThatCannotBeForgottenAlertsOnce()
{
    QStringList told;
    m_guard->seams().messageBox = [&](const Platform::MessageBoxRequest& request) {
        told << request.text;
        return Platform::Answer::Ok;
    };
#ifdef Q_OS_WIN
    QSKIP("the registry has no lock file that another process could hold");
#endif
    startClock();
    QVERIFY(reminder().SetAlarm(1, QStringLiteral("Stand up")));
    QVERIFY(keptAnything());
    QLockFile busy(m_settings->filePath() + QStringLiteral(".lock"));
    QVERIFY(busy.tryLock(0));
    AlertSeen seen = alertDuring([&] {
        m_bootMs += minuteMs;
        m_wallMs += minuteMs;
        reminder().deliverDueTicks();
    });
    QCOMPARE(seen.count, 1);
    // Told once the alert is closed, not in front of it.
    QCOMPARE(told.size(), 1);
    QVERIFY2(
        told[0].contains(QStringLiteral("could not remove the reminder")), qPrintable(told[0]));
    QVERIFY(keptAnything());

    // Ended before the store could be written again, then started with the file still locked.
    frmMain::unload();
    frmAlarm::unload();
    seen = alertDuring([&] {
        startClock();
        QTest::qWait(50);
    });
    QCOMPARE(seen.count, 0);
    QVERIFY(!reminder().isArmed());

    // The first chance to write removes it.
    busy.unlock();
    frmMain::unload();
    QVERIFY(!keptAnything());
}

QTEST_MAIN(tst_KeptReminder)

#include "tst_keptreminder.moc"
