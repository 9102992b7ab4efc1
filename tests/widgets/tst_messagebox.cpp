#include "shared/platform/platform.h"
#include "support/seamguard.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The program's message boxes as the platform shows them (no test's answer in between).
class tst_MessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wideEnoughForItsTitle_data();
    void wideEnoughForItsTitle();
};

void tst_MessageBox::wideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("the alert's refusal") << "Vantor Quick Reminder Alert"
                                         << "Please specify SNOOZE interval";
    QTest::newRow("German") << QStringLiteral("Vantor-Schnellerinnerung \u2013 Hinweis")
                            << QStringLiteral("Bitte SNOOZE-Zeit angeben");
    QTest::newRow("short text, short title") << "Vantor"
                                             << "Yes?";
}

// A box as narrow as its one-line text had its title cut by the window manager. Its title bar
// holds the title in a bold face beside an icon and the window manager's buttons: a box is at
// least as wide as the title and five lines' height for those.
void tst_MessageBox::wideEnoughForItsTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    const SeamGuard guard;
    int width = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->frameGeometry().width();
            box->accept();
        }
    });
    poll.start(10);
    Platform::messageBox(nullptr, text, title, Platform::Icon::Exclamation);

    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int needed = metrics.horizontalAdvance(title) + 5 * metrics.height();
    QVERIFY2(width >= needed,
        qPrintable(QStringLiteral("%1 pixels wide, the title needs %2").arg(width).arg(needed)));
}

QTEST_MAIN(tst_MessageBox)

#include "tst_messagebox.moc"
