#pragma once

#include "shared/platform/clockwindow.h"
#include "shared/platform/platform.h"
#include "shared/platform/testseams.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/settingscatalogue.h"

// The tests' one door to the seams. Made at the start of a test (or held by its fixture): the
// test sets the seams it needs through seams(), and every one of them is emptied again when the
// guard goes, the current settings and the reminder back at a fresh start's, whatever the test
// did and however it ended.
class SeamGuard {
public:
    SeamGuard() { restore(); }
    ~SeamGuard() { restore(); }
    SeamGuard(const SeamGuard&) = delete;
    SeamGuard& operator=(const SeamGuard&) = delete;

    TestSeams& seams() { return TestSeams::active(); }

private:
    static void restore()
    {
        TestSeams::active() = {};
        globals::Current = globals::defaultSettings();
        QuickReminder::instance().resetForTest();
    }
};
