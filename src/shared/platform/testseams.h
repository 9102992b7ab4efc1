#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// Declared, not included: the seams hold answers of these types without depending on the
// dialogs that ask for them. Whoever sets or calls a seam includes the full declarations
// (shared/platform/platform.h, shared/platform/clockwindow.h).
enum class ApplyStep;
namespace Platform {
enum class Answer;
struct MessageBoxRequest;
struct FileRequest;
template <typename T> struct Choice;
} // namespace Platform

// Every place where a test stands in for the world, gathered in one struct: the clocks, the
// sound, the standard dialogs and the beep, the end of the program, the settings store's writes
// and Apply's failure points. The program leaves them all empty and only reads them; a test sets
// the ones it needs through a SeamGuard (tests/support/seamguard.h), which empties them all
// again.
struct TestSeams {
    // The wall clock every face, colour and reminder computation asks.
    std::function<QDateTime()> now;
    // The clock that runs on while the computer sleeps, in milliseconds.
    std::function<qint64()> suspendAwareMsecs;
    // What would have been played and stopped, without an audio server.
    std::function<void(const QString& fileName)> playSound;
    std::function<void()> stopSound;
    // Answers for the message boxes, the colour and file choosers, and the beep.
    std::function<Platform::Answer(const Platform::MessageBoxRequest&)> messageBox;
    std::function<Platform::Choice<qint32>(qint32 initial)> chooseColor;
    std::function<Platform::Choice<QString>(const Platform::FileRequest&)> chooseOpenFile;
    std::function<void()> beep;
    // What ends the program after a fatal failure in Apply; empty: the event loops quit.
    std::function<void()> endProgram;
    // Sees every write to the settings store, in the order the program makes them; the file
    // itself keeps its keys sorted and cannot tell.
    std::function<void(const QString& section, const QString& key, const QString& text)> storeWrite;
    // Runs before each of Apply's steps, and may throw to make a failure strike there.
    std::function<void(ApplyStep)> applyFailure;

    static TestSeams& active()
    {
        static TestSeams seams;
        return seams;
    }
};
