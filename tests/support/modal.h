#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

// Driving a modal window as a user would: `act` runs from inside the window's exec() once it is
// the active modal window, so that its focus and keys behave as they do for the user. Record in
// variables what `act` sees and assert after exec() has returned: a QVERIFY inside `act` only
// leaves `act`. Should the window not come within five seconds, or `act` leave it open, it is
// closed, so that a failing test cannot hang, and leftOpen() counts it.
namespace Modal {

inline int& leftOpen()
{
    static int count = 0;
    return count;
}

inline void whenModal(QWidget* window, std::function<void()> act, bool* came = nullptr)
{
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        if (QApplication::activeModalWidget() == window && window->isVisible()
            && !window->isActiveWindow()
            && QGuiApplication::focusWindow() == window->windowHandle()) {
            // The offscreen platform keeps a hidden window as its focus window, so showing it
            // again activates nothing; a window manager would activate it.
            QApplication::setActiveWindow(window);
        }
        if (QApplication::activeModalWidget() == window && window->isActiveWindow()) {
            timer->stop();
            timer->deleteLater();
            if (came)
                *came = true;
            act();
            if (window->isVisible()) {
                ++leftOpen();
                window->hide();
            }
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            while (QWidget* modal = QApplication::activeModalWidget()) {
                ++leftOpen();
                modal->hide();
            }
        }
    });
    timer->start(10);
}

} // namespace Modal
