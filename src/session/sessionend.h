#pragma once

#include <QObject>

class QSocketNotifier;

// The end of the session as the system tells it to a program: SIGTERM (a logout or a shutdown
// ends the programs of the session so) and SIGHUP (the session or terminal it ran in is gone).
// Either arrives as endRequested, in the event loop, where the clock can store its place.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

Q_SIGNALS:
    void endRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};
