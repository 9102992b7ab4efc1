#pragma once

// The program's shared state and services, one header per job: the current settings, the
// clocks, the sound, and the services of the desktop to the windows.
#include "shared/clocks.h"
#include "shared/currentsettings.h"
#include "shared/settingscatalogue.h"
#include "shared/sound.h"
#include "shared/windowservices.h"
