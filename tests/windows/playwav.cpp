// vantor_playwav FILE [STOP-AFTER-MS [LINGER-MS]]: plays FILE through the program's own PlayWav,
// as the reminder alert does; with STOP-AFTER-MS, stops it with StopWav after that long. Then
// stays alive for LINGER-MS more (1500 unless given): an asynchronous sound ends with the process
// that started it.
#include "shared/platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool stopOk = true;
    bool lingerOk = true;
    const int stopAfter = args.size() >= 3 ? args[2].toInt(&stopOk) : -1;
    const int linger = args.size() >= 4 ? args[3].toInt(&lingerOk) : 1500;
    if (args.size() < 2 || args.size() > 4 || !stopOk || !lingerOk
        || (args.size() >= 3 && stopAfter < 0) || linger < 0) {
        std::fprintf(stderr, "usage: vantor_playwav FILE [STOP-AFTER-MS [LINGER-MS]]\n");
        return 2;
    }
    const qint16 played = globals::PlayWav(QDir::toNativeSeparators(args[1]));
    std::printf("PlayWav returned %d\n", int(played));
    std::fflush(stdout);
    if (stopAfter >= 0) {
        QThread::msleep(stopAfter);
        globals::StopWav();
        std::printf("StopWav called\n");
        std::fflush(stdout);
    }
    QThread::msleep(linger);
    return 0;
}
