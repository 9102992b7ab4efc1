/*
 * Turns stored settings text into typed options, and tells the time, plays sounds and moves or
 * raises windows on behalf of the rest of the program. Options are read from the store in one pass
 * into the shared Current; text that is no number falls back to the default text of its key. Time
 * and sound calls first look at a replaceable function and go to the system only when none is set.
 * Sound and window dragging each have a fallback: a beep where no plugin loads, and following the
 * mouse where the window system refuses the move.
 */
#include "shared/globals.h"

#include "shared/numbertext.h"
#include "shared/settingsstore.h"
#include "shared/soundplayer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPluginLoader>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <mmsystem.h>
// winmm's PlaySound macro would otherwise rename the PlaySound setting; sndPlaySoundW is all we use.
#undef PlaySound
#else
#include <ctime>
#endif

Q_LOGGING_CATEGORY(lcDesktop, "vantor.desktop")

// The clock asks this for four flags on every tick: the default is read only when the held
// value is no number, not on every call.
bool CurrentSettings::flagOn(const HeldValue &value, const SettingKey &key)
{
    // Any number but 0 counts as on, so both "1" and "-1" switch a flag on.
    if (const std::optional<double> number = value.number())
        return *number != 0;
    return strictNumber(QString::fromLatin1(key.defaultText)).value_or(0) != 0;
}

double CurrentSettings::hourValue(const QString &text, const SettingKey &key)
{
    if (const std::optional<double> value = strictNumber(text))
        return *value;
    return strictNumber(QString::fromLatin1(key.defaultText)).value_or(0);
}

qint32 CurrentSettings::colourValue(const QString &text, const SettingKey &key)
{
    // Two things lead to the default: text that is no number, and a number that roundToInt32 gives
    // no result for.
    if (const std::optional<double> value = strictNumber(text)) {
        if (const std::optional<qint32> colour = roundToInt32(*value))
            return *colour;
    }
    return qint32(QString::fromLatin1(key.defaultText).toLong());
}

namespace globals {

namespace {

// The variable lives inside the function so that it exists at the first call, whatever the order
// in which static objects are built. An empty function means the real clock.
std::function<QDateTime()> &clockOverride()
{
    static std::function<QDateTime()> now;
    return now;
}

std::function<qint64()> &suspendAwareOverride()
{
    static std::function<qint64()> msecs;
    return msecs;
}

SoundCalls &soundOverride()
{
    static SoundCalls calls;
    return calls;
}

// Keeps the held value instead of a bool, so a text that is no number stays recognisable and
// flagOn can choose the default later.
HeldValue readFlag(const SettingsStore &store, const SettingKey &key)
{
    return HeldValue::fromText(store.read(key));
}

qint32 readColour(const SettingsStore &store, const SettingKey &key)
{
    return CurrentSettings::colourValue(store.read(key), key);
}

} // namespace

// Overwrites the fields of Current one by one, so a new option needs a line here and one in
// defaultSettings. The plain names are the keys from Catalogue; the fields of the same name are
// reached through s.
void readOptions(const SettingsStore &store)
{
    using namespace Catalogue;
    CurrentSettings &s = Current;
    s.OnTop = readFlag(store, OnTop);
    s.BGcolor = readColour(store, BGcolor);
    s.FGcolor = readColour(store, FGcolor);
    s.DotColor = readColour(store, DotColor);
    s.ChangeColor = readFlag(store, ChangeColor);
    s.ThinBorder = readFlag(store, ThinBorder);
    s.ShowTime = readFlag(store, ShowTime);
    s.Hour24 = readFlag(store, Hour24);
    s.ShowSeconds = readFlag(store, ShowSeconds);
    s.Morning = store.read(Morning);
    s.Midday = store.read(Midday);
    s.Afternoon = store.read(Afternoon);
    s.Night = store.read(Night);
    s.PlaySound = readFlag(store, PlaySound);
    s.WAVname = store.read(WAVname);
    s.M2A = readColour(store, M2A);
    s.A2M = readColour(store, A2M);
}

// Builds a separate object from the default texts alone; neither the store nor Current is touched.
CurrentSettings defaultSettings()
{
    using namespace Catalogue;
    auto flag = [](const SettingKey &key) { return HeldValue::fromText(QString::fromLatin1(key.defaultText)); };
    auto text = [](const SettingKey &key) { return QString::fromLatin1(key.defaultText); };
    auto colour = [](const SettingKey &key) { return qint32(QString::fromLatin1(key.defaultText).toLong()); };
    CurrentSettings s;
    s.OnTop = flag(OnTop);
    s.ChangeColor = flag(ChangeColor);
    s.ThinBorder = flag(ThinBorder);
    s.ShowTime = flag(ShowTime);
    s.Hour24 = flag(Hour24);
    s.ShowSeconds = flag(ShowSeconds);
    s.PlaySound = flag(PlaySound);
    s.Morning = text(Morning);
    s.Midday = text(Midday);
    s.Afternoon = text(Afternoon);
    s.Night = text(Night);
    s.WAVname = text(WAVname);
    s.BGcolor = colour(BGcolor);
    s.FGcolor = colour(FGcolor);
    s.DotColor = colour(DotColor);
    s.M2A = colour(M2A);
    s.A2M = colour(A2M);
    return s;
}

QDateTime Now()
{
    // The face and the colours work in whole seconds.
    if (clockOverride()) {
        const QDateTime now = clockOverride()();
        // Cuts the replaced clock to whole seconds as well: 12:00:05.730 loses 730 ms and becomes
        // 12:00:05.000.
        return now.addMSecs(-now.time().msec());
    }
    // Asked twice on every tick: rounding the count since the epoch down costs one conversion to
    // local time, taking milliseconds off a local time costs two more.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // For example, a count ending in 5730 ms becomes one ending in 5000.
    return QDateTime::fromMSecsSinceEpoch(ms - ms % 1000);
}

QDateTime NowWithMsecs()
{
    if (clockOverride())
        return clockOverride()();
    return QDateTime::currentDateTime();
}

qint64 SuspendAwareMsecs()
{
    if (suspendAwareOverride())
        return suspendAwareOverride()();
#ifdef Q_OS_WIN
    return qint64(GetTickCount64());
#else
    // CLOCK_BOOTTIME counts the time spent suspended, which CLOCK_MONOTONIC leaves out on Linux.
    // 12 s and 250000000 ns give 12250. Only differences between two readings mean anything, as
    // the count does not start at a calendar date.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
}

// Passing an empty function brings the real clock back.
void setClockForTest(std::function<QDateTime()> now)
{
    clockOverride() = std::move(now);
}

void setSuspendAwareClockForTest(std::function<qint64()> msecs)
{
    suspendAwareOverride() = std::move(msecs);
}

void setSoundForTest(SoundCalls calls)
{
    soundOverride() = std::move(calls);
}

// Only -1 puts the window on top; every other value takes it off.
void SetTopMost(QWidget *window, qint16 topMost)
{
    const bool on = topMost == -1;
    Qt::WindowFlags flags = window->windowFlags();
    // Leaving early when nothing changes spares a window without a native handle the
    // setWindowFlags call, which hides a widget.
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow *handle = window->windowHandle()) {
        // Telling the native window directly keeps it: QWidget::setWindowFlags() would hide and
        // re-create it, which would also end a modal window's exec().
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

#ifndef Q_OS_WIN
namespace {

bool soundPluginAsked = false;

SoundPlayer *soundPlugin()
{
    // Set before the search, so StopWav may call this function only once a play has asked for the
    // plugin.
    soundPluginAsked = true;
    // The search runs once and its result is kept, a null one too: after a failure later plays
    // beep at once, and the warning is logged a single time.
    static SoundPlayer *player = [] () -> SoundPlayer * {
        const QStringList folders{QCoreApplication::applicationDirPath(),
                                  QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/../lib/vantor")};
        for (const QString &folder : folders) {
            // The loader goes out of scope after each round, but its destructor does not unload
            // the library, so the returned player stays valid.
            QPluginLoader loader(QDir(folder).filePath(QStringLiteral("vantorsound")));
            if (QObject *instance = loader.instance()) {
                if (auto *player = qobject_cast<SoundPlayer *>(instance))
                    return player;
            }
        }
        qCWarning(lcDesktop) << "the sound plugin vantorsound was not found beside"
                             << QCoreApplication::applicationDirPath() << "- beeping instead";
        return nullptr;
    }();
    return player;
}

} // namespace
#endif

// Returns 1 once the sound has been handed on, not when it has finished; elsewhere than on
// Windows, 0 means that a beep took its place.
qint16 PlayWav(const QString &fileName)
{
    if (soundOverride().play) {
        soundOverride().play(fileName);
        return 1;
    }
#ifdef Q_OS_WIN
    // SND_ASYNC alone: a name the system cannot play gives its default sound.
    return qint16(sndPlaySoundW(reinterpret_cast<LPCWSTR>(fileName.utf16()), SND_ASYNC) ? 1 : 0);
#else
    if (SoundPlayer *player = soundPlugin()) {
        player->play(fileName);
        return 1;
    }
    QApplication::beep();
    return 0;
#endif
}

void StopWav()
{
    if (soundOverride().stop) {
        soundOverride().stop();
        return;
    }
#ifdef Q_OS_WIN
    sndPlaySoundW(nullptr, SND_PURGE);
#else
    // Nothing can be playing before the first play, so Stop alone never loads the audio stack.
    if (soundPluginAsked) {
        if (SoundPlayer *player = soundPlugin())
            player->stop();
    }
#endif
}

QString GetPath(const QString &fileName)
{
    // Both separators count, and the later one wins: "C:\a/b.wav" has them at 2 and 4, so the
    // first 5 characters, "C:\a/", are returned. With neither, both searches give -1 and the
    // result is empty.
    const qsizetype slash = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    return slash < 0 ? QString() : fileName.left(slash + 1);
}

namespace {

// Where the window system will not move a window for us (no window manager, for one), follow
// the mouse ourselves until the button comes up.
class ManualMove : public QObject
{
public:
    // The offset holds where in the frame the mouse took hold: cursor (500,300) and corner
    // (450,280) give (50,20), so a cursor at (510,300) puts the corner at (460,280). The window is
    // the parent, so this object cannot outlive it.
    explicit ManualMove(QWidget *window)
        : QObject(window), m_window(window),
          m_offset(QCursor::pos() - window->frameGeometry().topLeft())
    {
        window->grabMouse();
        // Filtering at the application shows this object the mouse events whichever object they
        // are meant for.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_window)
            return false;
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_window->move(mouse->globalPosition().toPoint() - m_offset);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_window->releaseMouse();
            // Deletion has to wait for the event loop, since this object's own method is still
            // running.
            deleteLater();
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPoint m_offset;
};

} // namespace

// Meant to be called while a mouse button is down, since the manual move ends only at a button
// release. Any child widget will do, as its top-level window is what moves.
void DragWindow(QWidget *window)
{
    QWidget *top = window->window();
    if (QWindow *handle = top->windowHandle(); handle && handle->startSystemMove())
        return;
    // Not leaked: it deletes itself on release, or goes with its parent window.
    new ManualMove(top);
}

void OpenLink(QWidget *window, const QString &target)
{
    Q_UNUSED(window);
    QDesktopServices::openUrl(QUrl(target));
}

} // namespace globals
