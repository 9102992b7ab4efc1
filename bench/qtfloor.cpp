// The toolkit's floor for a desk clock: the least a Qt Widgets program does to show what Vantor
// shows. A frameless 70 x 84 tool window (the clock's own window type) with four labels whose
// texts a 250 ms timer rewrites from the current time; no settings, no menu, no colouring, no
// phase-locking. What Vantor costs beyond this program is Vantor's own.
//
//   bench_qtfloor                      the clock alone
//   bench_qtfloor --reminder SECONDS   also the reminder at its barest: a dialog titled "Arm"
//                                      whose OK (Enter) hides it and starts one precise timer of
//                                      SECONDS; its timeout shows a dialog titled "Alert". The
//                                      timer runs on Qt's monotonic clock, as any QTimer does.

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

namespace {

QDialog* makeDialog(const QString& title, QWidget* content)
{
    auto* dialog = new QDialog;
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(content);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(buttons);
    return dialog;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A tool window does not count as a window that keeps the program running.
    app.setQuitOnLastWindowClosed(false);

    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    window.setWindowTitle(QStringLiteral("Qt floor"));
    window.setFixedSize(70, 84);
    std::array<QLabel*, 4> labels {};
    const std::array<int, 4> tops { 4, 17, 50, 64 };
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel(&window);
        labels[i]->setGeometry(3, tops[i], 64, i == 1 ? 33 : 14);
        labels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    auto update = [&labels] {
        const QLocale locale;
        const QDateTime now = QDateTime::currentDateTime();
        labels[0]->setText(locale.dayName(now.date().dayOfWeek(), QLocale::ShortFormat));
        labels[1]->setText(QString::number(now.date().day()));
        labels[2]->setText(locale.standaloneMonthName(now.date().month()));
        labels[3]->setText(locale.toString(now.time(), QStringLiteral("hh:mm:ss AP")));
    };
    update();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, update);
    tick.start(250);
    window.show();

    const QStringList args = app.arguments();
    const qsizetype reminder = args.indexOf(QStringLiteral("--reminder"));
    if (reminder > 0 && reminder + 1 < args.size()) {
        const int ms = int(args.at(reminder + 1).toDouble() * 1000);
        QDialog* arm = makeDialog(QStringLiteral("Arm"), new QLineEdit);
        QDialog* alert
            = makeDialog(QStringLiteral("Alert"), new QLabel(QStringLiteral("Time's up")));
        QObject::connect(arm, &QDialog::accepted, alert,
            [alert, ms] { QTimer::singleShot(ms, Qt::PreciseTimer, alert, &QDialog::show); });
        arm->show();
    }
    return app.exec();
}
