#pragma once

#include "shared/platform/testseams.h"
#include "shared/reminder/quickreminder.h"
#include "shared/settings/currentsettings.h"
#include "shared/settings/settingscatalogue.h"

// Made at the start of a test (or held by its fixture): every seam the test sets is emptied
// again when the guard goes, and the current settings and the reminder are back at a fresh
// start's, whatever the test did and however it ended.
class SeamGuard {
public:
    SeamGuard() { restore(); }
    ~SeamGuard() { restore(); }
    SeamGuard(const SeamGuard&) = delete;
    SeamGuard& operator=(const SeamGuard&) = delete;

private:
    static void restore()
    {
        TestSeams::active() = {};
        globals::Current = globals::defaultSettings();
        QuickReminder::instance().resetForTest();
    }
};
