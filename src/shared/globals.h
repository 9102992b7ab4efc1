#pragma once

// The program's shared state and services, one header per job: the current settings, the
// clocks, the sound, and the services of the desktop to the windows.
#include "shared/platform/clocks.h"
#include "shared/platform/sound.h"
#include "shared/platform/windowservices.h"
#include "shared/settings/currentsettings.h"
#include "shared/settings/settingscatalogue.h"
