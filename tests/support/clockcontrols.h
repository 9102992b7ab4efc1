#pragma once

#include "shared/widgets/linewidget.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>

// The clock window's controls as a test finds them: by object name, as the clock keeps them
// to itself. A missing one is a failed test, not a crash.
namespace ClockControls {

template <typename T> T* named(const QWidget& window, const QString& name)
{
    T* control = window.findChild<T*>(name);
    if (!control)
        qFatal("the clock window has no %s", qPrintable(name));
    return control;
}

inline QLabel* dateLabel(const QWidget& clock, int index)
{
    return named<QLabel>(clock, QStringLiteral("lblDate%1").arg(index));
}

inline std::array<QLabel*, 4> dateLabels(const QWidget& clock)
{
    return { dateLabel(clock, 0), dateLabel(clock, 1), dateLabel(clock, 2), dateLabel(clock, 3) };
}

inline LineWidget* borderLine(const QWidget& clock, int index)
{
    return named<LineWidget>(clock, QStringLiteral("lineBorder%1").arg(index));
}

inline std::array<LineWidget*, 4> borderLines(const QWidget& clock)
{
    return { borderLine(clock, 0), borderLine(clock, 1), borderLine(clock, 2),
        borderLine(clock, 3) };
}

inline QLabel* reminderDot(const QWidget& clock)
{
    return named<QLabel>(clock, QStringLiteral("lblAlarm"));
}

// The clock makes its menu when it first pops up; a test asks for it as a right-click would.
inline QMenu* mainMenu(const QWidget& clock)
{
    QMenu* menu = nullptr;
    QMetaObject::invokeMethod(
        const_cast<QWidget*>(&clock), "menu", Qt::DirectConnection, Q_RETURN_ARG(QMenu*, menu));
    if (!menu)
        qFatal("the clock window has no menu");
    return menu;
}

// A menu entry, such as "mnuExit" or "mnuReminder5"; trigger() runs it as a click would.
inline QAction* menuEntry(const QWidget& clock, const char* name)
{
    mainMenu(clock);
    return named<QAction>(clock, QLatin1String(name));
}

} // namespace ClockControls
