#include "shared/platform/windowservices.h"

#include "shared/platform/modaldialogs.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace globals {

void SetTopMost(QWidget* window, qint16 topMost)
{
    const bool on = topMost == -1;
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* handle = window->windowHandle()) {
        // Telling the native window directly keeps it: QWidget::setWindowFlags() would hide and
        // re-create it, which would also end a modal window's exec().
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
        // Qt has written its own window manager hints with the flags.
        RenewWindowFunctions(window);
    } else {
        window->setWindowFlags(flags);
    }
}

QString GetPath(const QString& fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

void OpenLink(QWidget* window, const QString& target)
{
    Q_UNUSED(window);
    QDesktopServices::openUrl(QUrl(target));
}

} // namespace globals
