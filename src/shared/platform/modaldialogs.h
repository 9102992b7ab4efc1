#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

namespace globals {

// Asks the window manager to offer no minimise, maximise or close on a dialog whose title bar
// has no buttons, each time the dialog is shown. Not every window manager listens (openbox offers
// them anyway), which ModalRecall answers.
void AskForNoWindowFunctions(QWidget* dialog);
// Asks again after the dialog's flags were changed, which makes Qt write its own hints anew.
void RenewWindowFunctions(QWidget* dialog);

} // namespace globals

// While a modal window is open the clock takes no mouse input, and a modal window the user
// minimised, or that went behind other windows, has no taskbar entry to bring it back. A click
// or a double-click on the clock then brings the modal window back to the front.
class ModalRecall : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ModalRecall(QWidget* clock);
    ~ModalRecall() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Brings the program's topmost modal window back: out of its minimised state, raised and
    // active. Does nothing when none is open.
    static void bringModalToFront();

private:
    bool isClock(quintptr nativeWindow) const;

    QPointer<QWidget> m_clock;
};
