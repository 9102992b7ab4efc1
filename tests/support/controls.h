#pragma once

#include <QWidget>
#include <array>

// A window's control as a test finds it: by its object name, as the windows keep their
// controls to themselves. A missing one stops the test run with its name, instead of a crash.
template <typename T> T* control(const QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(window.objectName()), qPrintable(name));
    return found;
}

template <typename T> T* control(const QWidget* window, const QString& name)
{
    return control<T>(*window, name);
}

// The controls named "<base>0" to "<base>N-1".
template <typename T, std::size_t N>
std::array<T*, N> controls(const QWidget& window, const char* base)
{
    std::array<T*, N> found {};
    for (std::size_t i = 0; i < N; ++i)
        found[i] = control<T>(window, QLatin1String(base) + QString::number(i));
    return found;
}
