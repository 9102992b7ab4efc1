#include "shared/platform/platform.h"

#include "shared/platform/appicon.h"
#include "shared/platform/testseams.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

#include "shared/platform/xcbcalls.h"

namespace Platform {

namespace {
TestSeams& seams()
{
    return TestSeams::active();
}
constexpr char formProperty[] = "vantorForm";

// Keeps keys away from a window that is not shown. On X11, Qt hands a key, whichever of the
// program's windows it was addressed to, to the window that last took the keyboard; keys typed
// or sent just as a reminder window closes (before the window system has moved the focus) thus
// reach the closed window, and Enter or Space on its focused button arms a reminder that nobody
// asked for. Qt delivers a key to the window first and then to its focused control, so one
// look at the window is enough.
class HiddenWindowKeyGuard : public QObject {
public:
    static void installOnce()
    {
        static QPointer<HiddenWindowKeyGuard> guard;
        if (!guard && qApp)
            guard = new HiddenWindowKeyGuard(qApp);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return watched->isWindowType() && !static_cast<QWindow*>(watched)->isVisible();
        default:
            return false;
        }
    }

private:
    explicit HiddenWindowKeyGuard(QObject* parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }
};
} // namespace

namespace {

// A message box is only as wide as its text, and the window manager cuts a longer title
// ("Vantor Quic...inder Alert"). The title bar is drawn by the window manager in a font of its
// own: the system's title font, bold where the platform names none (as most title bars draw it),
// and room for the bar's icon, buttons and margins stand in for it.
int titleBarWidth(const QString& title, const QWidget* box)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
#ifndef Q_OS_WIN
    font.setBold(true);
#endif
    const QFontMetrics metrics(font, box);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void widenForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle(), &box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

Answer messageBox(
    QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    if (seams().messageBox)
        return seams().messageBox({ parent, text, title, icon, buttons });

    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    widenForTitle(box);
    const int result = box.exec();
    if (buttons == Buttons::YesNo)
        return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}

Choice<qint32> chooseColor(QWidget* parent, qint32 initial)
{
    if (seams().chooseColor)
        return seams().chooseColor(initial);

    QColorDialog dialog(toQColor(initial), parent);
    Choice<qint32> choice;
    if (dialog.exec() == QDialog::Accepted) {
        choice.outcome = Choice<qint32>::Chosen;
        choice.value = fromQColor(dialog.selectedColor());
    }
    return choice;
}

Choice<QString> chooseOpenFile(QWidget* parent, const FileRequest& request)
{
    if (seams().chooseOpenFile)
        return seams().chooseOpenFile(request);

    QFileDialog dialog(parent, request.title, request.initialFolder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Choice<QString> choice;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        choice.outcome = Choice<QString>::Chosen;
        choice.value = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }
    return choice;
}

void beep()
{
    if (seams().beep) {
        seams().beep();
        return;
    }
    QApplication::beep();
}

namespace {

// The top-left corner that puts the window's frame, title bar included, in the screen's centre.
QPoint frameCentredOn(const QScreen* screen, const QWidget* window)
{
    const QSize frame = window->frameGeometry().size();
    const QRect area = screen->geometry();
    return area.topLeft()
        + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

// Until the window manager has framed a window, Qt knows only its client area, so a window
// centred before its first showing stands off centre by half its title bar. Once the frame is
// known (it arrives as a move of the client inside it), the frame is centred instead.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && m_window->isVisible() && m_window->frameGeometry() != m_window->geometry()) {
            m_window->removeEventFilter(this);
            if (const QScreen* screen = m_window->screen())
                m_window->move(frameCentredOn(screen, m_window));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void centreOnceOnScreen(QWidget* window)
{
    constexpr char placedProperty[] = "vantorCentred";
    if (window->property(placedProperty).toBool())
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(frameCentredOn(screen, window));
        const bool framed = !window->windowFlags().testFlag(Qt::FramelessWindowHint);
        if (framed && window->frameGeometry() == window->geometry())
            new FrameCentring(window);
    }
    window->setProperty(placedProperty, true);
}

void sendWindowRequests()
{
#ifdef VANTOR_XCB_CALLS
    // Only the requests leave: QGuiApplication::sync() would also handle the events waiting,
    // and paint a window exposed meanwhile.
    if (xcb_connection_t* connection = XcbCalls::connection())
        VANTOR_XCB(xcb_flush)(connection);
#endif
}

namespace {

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            // Queued: the paint reaches the screen first.
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::setWindowIcon(appIcon()); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setAppIconAfterFirstPaint()
{
    if (qApp)
        qApp->installEventFilter(new FirstPaintWatch(qApp));
}

void markAsForm(QWidget* window)
{
    HiddenWindowKeyGuard::installOnce();
    window->setProperty(formProperty, true);
}

bool isForm(const QWidget* window)
{
    return window && window->property(formProperty).toBool();
}

QColor toQColor(qint32 value)
{
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 fromQColor(const QColor& color)
{
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

namespace {

// A family that is not installed (Tahoma, Verdana on most Linux desktops) sends fontconfig
// through every installed font each time a font is built with it before the list's next family
// is tried. Each design family is looked up once in the families the toolkit already knows, and
// one that is missing is replaced by the first installed family of its fallback list.
QStringList installedFamilies(const QString& family, const QStringList& fallbacks)
{
    static QHash<QString, QStringList> mapped;
    const auto found = mapped.constFind(family);
    if (found != mapped.cend())
        return *found;
    const QStringList known = QFontDatabase::families();
    QStringList families { family };
    families += fallbacks;
    if (!known.contains(family, Qt::CaseInsensitive)) {
        const auto installed = std::find_if(fallbacks.cbegin(), fallbacks.cend(),
            [&known](const QString& f) { return known.contains(f, Qt::CaseInsensitive); });
        if (installed != fallbacks.cend()) {
            families = QStringList { *installed };
            for (const QString& f : fallbacks) {
                if (f != *installed)
                    families << f;
            }
        }
    }
    mapped.insert(family, families);
    return families;
}

} // namespace

QFont designFont(const QString& family, double pointSize, bool bold, bool italic, FontKind kind)
{
    QFont font;
    // Liberation's families keep the narrow widths the design was drawn for; DejaVu is wider
    // but is on nearly every Linux desktop.
    if (kind == FontKind::Mono)
        font.setFamilies(installedFamilies(
            family, { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") }));
    else
        font.setFamilies(installedFamilies(
            family, { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") }));
    font.setStyleHint(kind == FontKind::Mono ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QColor systemColor(SystemColor which)
{
    const QPalette palette = QApplication::palette();
    switch (which) {
    case SystemColor::WindowFrame:
        return palette.color(QPalette::WindowText);
    case SystemColor::Window:
        return palette.color(QPalette::Base);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Button);
    case SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    case SystemColor::GrayText:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case SystemColor::ButtonHighlight:
        return palette.color(QPalette::Light);
    case SystemColor::ActiveCaption:
        return palette.color(QPalette::Highlight);
    case SystemColor::CaptionText:
        return palette.color(QPalette::HighlightedText);
    }
    return {};
}

} // namespace Platform
