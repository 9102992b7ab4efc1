#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The program's adapter to the desktop where Qt alone does not say enough: the standard dialogs
// (message boxes, the colour and file choosers, the beep), which tests answer through their seams
// (testseams.h); the placing of a window on first showing and the marking of the program's own
// windows; twips to pixels; the program's colour values; the design's fonts and the system
// colours. The rest of the platform's services (sound, clocks, window services) have headers of
// their own beside this one.
namespace Platform {

enum class Icon { Critical, Question, Exclamation };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct MessageBoxRequest {
    QWidget* parent;
    QString text;
    QString title;
    Icon icon;
    Buttons buttons;
};

Answer messageBox(QWidget* parent, const QString& text, const QString& title, Icon icon,
    Buttons buttons = Buttons::Ok);

// A chooser ends in one of three ways; a failure is not a cancel.
template <typename T> struct Choice {
    enum Outcome { Chosen, Cancelled, Failed } outcome = Cancelled;
    T value {};
};

struct FileRequest {
    QString title;
    QString filter; // "WAV Files (*.wav)" style, as QFileDialog takes it
    QString initialFolder; // empty: the dialog's own default
};

// Colours are the program's 0x00BBGGRR values.
Choice<qint32> chooseColor(QWidget* parent, qint32 initial);
Choice<QString> chooseOpenFile(QWidget* parent, const FileRequest& request);

void beep();

// Puts a window in the middle of the primary screen, once: the program's windows are placed
// there when first shown and keep any place the user moves them to afterwards.
void centreOnceOnScreen(QWidget* window);

// The program's own windows (clock, options, reminders, About), as against message boxes and
// choosers: only a return from one of these counts as an activation of another.
void markAsForm(QWidget* window);
bool isForm(const QWidget* window);

// Sends the requests to the window system that the program has made so far (on X11 they wait in
// a buffer until the event loop runs), without handling any event.
void sendWindowRequests();

// Gives the program's windows its icon right after the first of them has been painted: the
// icon's pixels (33 kB in five sizes) would otherwise be converted and sent, and read by the
// window manager, before the first window is mapped, and no icon is seen before that window.
void setAppIconAfterFirstPaint();

// Twips to the logical pixels Qt works in (15 twips a pixel at 96 dots per inch).
constexpr int px(double twips)
{
    return int(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5));
}

// The program's colour value (red in the low byte) and Qt's colour.
QColor toQColor(qint32 value);
qint32 fromQColor(const QColor& color);

// A font of the classic design, or the nearest family this machine has.
enum class FontKind { Sans, Mono };
QFont designFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
    FontKind kind = FontKind::Sans);

enum class SystemColor {
    WindowFrame,
    Window,
    ButtonFace,
    ButtonText,
    GrayText,
    ButtonHighlight,
    ActiveCaption,
    CaptionText,
};
QColor systemColor(SystemColor which);

} // namespace Platform
